"""A private desktop for driving real programs from the outside: X server, window manager, tray and sound server."""

import array
import contextlib
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path


def wait_for(condition, what, timeout=30):
    """Returns the condition's first true result."""
    deadline = time.monotonic() + timeout
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {timeout} s for {what}")
        time.sleep(0.02)
    return result


class Desktop(contextlib.ExitStack):
    """Everything started through it ends when it is closed."""

    WIDTH, HEIGHT = 1280, 960

    def __enter__(self):
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="desktop-")))
        self.env = {
            "PATH": os.environ["PATH"],
            "LANG": "C.UTF-8",
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "PULSE_SERVER": f"unix:{self.home}/pulse/native",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        }
        try:
            self._start_display()
            self._start_sound_server()
        except BaseException:
            self.close()
            raise
        return self

    def start(self, *command, env=None, **options):
        process = subprocess.Popen([str(word) for word in command], env=self.env | (env or {}), **options)
        self.callback(self._end, process)
        return process

    def start_quietly(self, *command, stdout=subprocess.DEVNULL):
        return self.start(*command, stdout=stdout, stderr=subprocess.DEVNULL)

    def run(self, *command):
        """Returns the command's output, or None if it fails."""
        result = subprocess.run([str(word) for word in command], env=self.env, capture_output=True, text=True,
                                timeout=30)
        return result.stdout if result.returncode == 0 else None

    def xdotool(self, *words):
        if self.run("xdotool", *words) is None:
            raise RuntimeError(f"xdotool {words} failed")

    def windows(self):
        """The windows that the window manager knows, from the bottom of the stack to the top."""
        listing = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [Window(self, int(number, 16)) for number in re.findall(r"0x[0-9a-f]+", listing)]

    def find_window(self, title):
        return next((window for window in self.windows() if window.title() == title and window.is_shown()), None)

    def wait_for_window(self, title):
        return wait_for(lambda: self.find_window(title), f"the window {title}")

    def tray_icons(self):
        """The class names of the windows that are docked in the tray."""
        return re.findall(r'\("([^"]+)"', self.run("xwininfo", "-tree", "-id", self.tray.id))

    def sound_streams(self):
        """What a volume mixer gets to know about all that is playing."""
        return self.run("pactl", "list", "sink-inputs")

    def restart_sound_server(self):
        for process in reversed(self._sound_server):
            self._end(process)
        self._start_sound_server()

    def _start_sound_server(self):
        """Of the kind that is installed. Neither opens any hardware, so the user's own is not disturbed."""
        self._sound_server = self._start_pulseaudio() if shutil.which("pulseaudio") else self._start_pipewire()
        wait_for(lambda: self.run("pactl", "info"), "the sound server")
        self.run("pactl", "load-module", "module-null-sink", "sink_name=speakers", "rate=44100")
        wait_for(lambda: self.run("pactl", "get-default-sink") == "speakers\n", "the null sink")

    def _start_pulseaudio(self):
        return [self.start_quietly("pulseaudio", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
                                   "-L", "module-native-protocol-unix auth-anonymous=1")]

    def _start_pipewire(self):
        # WirePlumber's policy part needs these two to pick a default sink. Its main part would open the hardware.
        policy = self.home / ".config/wireplumber/policy.lua.d"
        policy.mkdir(parents=True, exist_ok=True)
        (policy / "80-default-sink.lua").write_text('load_module("metadata")\nload_module("default-nodes")\n')
        core = self.start_quietly("pipewire")
        wait_for(lambda: self.run("pw-cli", "info", 0), "PipeWire")
        return [core, self.start_quietly("wireplumber", "--config-file=policy.conf"),
                self.start_quietly("pipewire-pulse")]

    def _start_display(self):
        server = self.start_quietly("Xvfb", "-displayfd", 1, "-nolisten", "tcp", "-noreset", "-dpi", 96,
                                    "-screen", 0, f"{self.WIDTH}x{self.HEIGHT}x24", stdout=subprocess.PIPE)
        self.env["DISPLAY"] = f":{int(server.stdout.readline())}"
        ready = self.home / "window-manager-ready"
        self.start_quietly("openbox", "--startup", f"touch {ready}")
        wait_for(ready.exists, "the window manager")
        self.start_quietly("trayer", "--edge", "bottom", "--align", "right", "--width", 10)
        self.tray = self.wait_for_window("panel")

    @staticmethod
    def _end(process):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Window:
    def __init__(self, desktop, window_id):
        self.desktop, self.id = desktop, window_id

    def title(self):
        return (self.desktop.run("xdotool", "getwindowname", self.id) or "").rstrip("\n")

    def is_shown(self):
        return "IsViewable" in (self.desktop.run("xwininfo", "-id", self.id) or "")

    def is_active(self):
        return int(self.desktop.run("xdotool", "getactivewindow") or 0) == self.id

    def is_above(self, other):
        stack = [window.id for window in self.desktop.windows()]
        return stack.index(self.id) > stack.index(other.id)

    def geometry(self):
        """Left, top, width and height."""
        facts = self.desktop.run("xwininfo", "-id", self.id)
        names = "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"
        return tuple(int(re.search(name + r":\s+(-?\d+)", facts)[1]) for name in names)

    def activate(self):
        self.desktop.xdotool("windowactivate", self.id)
        wait_for(self.is_active, "the window to become active")

    def point_at(self, place):
        left, top, _, _ = self.geometry()
        self.desktop.xdotool("mousemove", left + place[0], top + place[1])

    def click(self, place, times=1):
        self.point_at(place)
        self.desktop.xdotool("click", "--repeat", times, "--delay", 30, 1)


class Ear:
    """Listens to what the sound server plays, in blocks of 5 ms."""

    RATE, BLOCK = 44100, 220

    def __init__(self, desktop):
        self.blocks = []  # (when it arrived, whether it held sound)
        recorder = desktop.start("parec", "--device=speakers.monitor", "--format=s16le", "--channels=1",
                                 f"--rate={self.RATE}", "--latency-msec=5", stdout=subprocess.PIPE)
        threading.Thread(target=self._listen, args=[recorder.stdout], daemon=True).start()
        wait_for(lambda: self.blocks, "the recording to start")

    def wait_for_sound(self, seconds=0.0):
        """Waits for that much unbroken sound, and returns when it began."""
        return self._wait_for_run(True, seconds)

    def wait_for_silence(self, seconds=0.5):
        """Waits for that much unbroken silence, and returns when it began."""
        return self._wait_for_run(False, seconds)

    def seconds_of_sound(self):
        return sum(loud for _, loud in self.blocks) * self.BLOCK / self.RATE

    def _wait_for_run(self, loud, seconds):
        count = max(1, round(seconds * self.RATE / self.BLOCK))

        def start_of_run():
            start = end = len(self.blocks)
            while start > 0 and self.blocks[start - 1][1] == loud:
                start -= 1
            return end - start >= count and self.blocks[start][0]

        return wait_for(start_of_run, "sound" if loud else "silence")

    def _listen(self, stream):
        while len(data := stream.read(2 * self.BLOCK)) == 2 * self.BLOCK:
            block = array.array("h", data)
            self.blocks.append((time.monotonic(), max(block) - min(block) > 200))
