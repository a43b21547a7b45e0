"""Runs the program and mpv in turn on one private desktop and one local archive, and listens at the sound server."""

import argparse
import contextlib
import decimal
import json
import re
import socket
import statistics
import struct
import subprocess
import sys
import time
import urllib.request
from pathlib import Path

from desktop import Desktop, Ear, wait_for
from player_driver import LocalArchive, Player

RECORDING = "qorvat/001.mp3"
BYTES_PER_SECOND = 16_000  # 128 kbit/s

LAUNCH = "Launch to window shown"
FIRST_SOUND = "Play to first sound"
SLOW_FIRST_SOUND = "The same on a link of twice the bit rate"
MEMORY = "Resident memory while playing a 3-hour recording"
CPU = "CPU while playing"
PAUSE = "Pause to silence"
STOP = "Stop to silence"
PAUSED_WAKE_UPS = "Wake-ups when paused for 5 seconds"
WAKE_UPS = "Wake-ups when stopped, focus on a button"

# The unit, and the limit: as a ratio to mpv, or else in that unit.
FIGURES = {
    LAUNCH: ("ms", 1.0, None),
    FIRST_SOUND: ("ms", 1.0, None),
    SLOW_FIRST_SOUND: ("ms", 0.6, None),
    MEMORY: ("MiB", 0.25, None),
    CPU: ("%", 0.6, None),
    PAUSE: ("ms", None, 70),
    STOP: ("ms", None, 70),
    PAUSED_WAKE_UPS: ("a second", None, 5),
    WAKE_UPS: ("a second", None, 5),
}


class OurPlayer:
    """Worked with the mouse. A press counts from the moment at which xdotool is told to release the button."""

    def __init__(self, desktop, build):
        self.desktop, self.command = desktop, [build / "quran-player"]
        self.mouse = desktop.start("xdotool", "-", stdin=subprocess.PIPE, text=True, bufsize=1).stdin

    def attach(self, process):
        self.player = Player(self.desktop, process)
        self.player.choose(sura=1, reciter=1)

    def press(self, control):
        self.player.window.point_at(self.player.place_of(control))
        print("mousedown 1", file=self.mouse)
        time.sleep(0.1)
        pressed = time.monotonic()
        print("mouseup 1", file=self.mouse)
        return pressed


class Mpv:
    """Idle in its own window, and worked through its control socket."""

    COMMANDS = {
        "play": ["loadfile", f"http://archive.example/{RECORDING}"],
        "pause": ["set_property", "pause", True],
        "resume": ["set_property", "pause", False],
        "stop": ["stop"],
    }

    def __init__(self, desktop):
        self.desktop, self.path = desktop, desktop.home / "mpv-socket"
        self.command = ["mpv", "--no-config", "--no-terminal", "--idle", "--force-window",
                        "--vo=x11",  # on Xvfb its default output would draw through software OpenGL
                        f"--input-ipc-server={self.path}"]

    def attach(self, process):
        self.control = self.desktop.enter_context(socket.socket(socket.AF_UNIX))
        wait_for(lambda: self.control.connect_ex(str(self.path)) == 0, "mpv's control socket")

    def press(self, control):
        pressed = time.monotonic()
        self.control.sendall(json.dumps({"command": self.COMMANDS[control]}).encode() + b"\n")
        return pressed


def write_long_recording(desktop, build, folder):
    """Repeats the test tone for three hours, and corrects the counts of frames and bytes in its header to match."""
    with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(LocalArchive(desktop, build).proxy) as reply:
        tone = reply.read()
    header, frames = bytearray(tone[:417]), tone[417:]
    repeats = 3 * 3600 * BYTES_PER_SECOND // len(frames)
    counts = header.index(b"Info") + 8
    frame_count, = struct.unpack_from(">I", header, counts)
    struct.pack_into(">II", header, counts, frame_count * repeats, len(header) + len(frames) * repeats)

    path = folder / RECORDING
    path.parent.mkdir(parents=True)
    path.write_bytes(header + frames * repeats)


@contextlib.contextmanager
def launched(desktop, contender, archive):
    """Yields the process, and the seconds until the window manager had its window."""
    watcher = desktop.start("xprop", "-root", "-spy", "_NET_CLIENT_LIST", stdout=subprocess.PIPE)
    windows = watcher.stdout.readline().count(b"0x")
    started = time.monotonic()
    process = desktop.start(*contender.command, env={"http_proxy": archive.proxy}, stderr=subprocess.DEVNULL)
    while watcher.stdout.readline().count(b"0x") <= windows:
        pass
    seconds = time.monotonic() - started
    watcher.terminate()
    contender.attach(process)
    time.sleep(1)  # lets start-up work die down
    yield process, seconds
    process.terminate()
    process.wait()
    wait_for(lambda: len(desktop.windows()) == windows, "the window to go")


def rate_of(count, process, seconds):
    """How fast a count, summed over the process's threads, grows in a second."""
    def total():
        return sum(count(task) for task in Path(f"/proc/{process.pid}/task").iterdir())

    before, started = total(), time.monotonic()
    time.sleep(seconds)
    return (total() - before) / (time.monotonic() - started)


def cpu_seconds(task):
    return int((task / "schedstat").read_text().split()[0]) / 1e9


def status_field(task, name):
    return int(re.search(rf"^{name}:\s+(\d+)", (task / "status").read_text(), re.MULTILINE)[1])


def wake_ups(task):
    return status_field(task, "voluntary_ctxt_switches")


def measure(desktop, ear, contender, fast_archive, slow_archive, seconds):
    def milliseconds_to(outcome, control):
        pressed = contender.press(control)
        return 1000 * (outcome() - pressed)

    figures = {}
    with launched(desktop, contender, fast_archive) as (process, launch):
        figures[LAUNCH] = 1000 * launch
        figures[FIRST_SOUND] = milliseconds_to(ear.wait_for_sound, "play")
        time.sleep(3)  # both are still filling their buffers
        figures[CPU] = 100 * rate_of(cpu_seconds, process, seconds)
        figures[MEMORY] = status_field(Path(f"/proc/{process.pid}"), "VmRSS") / 1024
        figures[PAUSE] = milliseconds_to(ear.wait_for_silence, "pause")
        time.sleep(4.5)  # with the half second that silence takes to be sure of
        figures[PAUSED_WAKE_UPS] = rate_of(wake_ups, process, 3)
        contender.press("resume")
        ear.wait_for_sound(0.5)
        figures[STOP] = milliseconds_to(ear.wait_for_silence, "stop")
        time.sleep(1)
        figures[WAKE_UPS] = rate_of(wake_ups, process, 3)
    with launched(desktop, contender, slow_archive):
        figures[SLOW_FIRST_SOUND] = milliseconds_to(ear.wait_for_sound, "play")
    ear.wait_for_silence()
    return figures


def rounded(figure):
    """To two significant digits, without an exponent."""
    return f"{decimal.Decimal(f'{figure:#.2g}'):f}" if figure else "0"


def print_table(our_rounds, mpv_rounds):
    """Returns whether every figure is within its limit."""
    print("| Figure | Quran Player | mpv | Ratio | Limit | Met |\n|---|---|---|---|---|---|")
    all_met = True
    for name, (unit, most_ratio, most) in FIGURES.items():
        ours, mpv = (statistics.median(figures[name] for figures in rounds) for rounds in (our_rounds, mpv_rounds))
        if most_ratio:
            ratio, limit, met = rounded(ours / mpv), f"{most_ratio} × mpv", ours <= most_ratio * mpv
        else:
            ratio, limit, met = "", f"{most} {unit}", ours < most
        print(f"| {name} | {rounded(ours)} {unit} | {rounded(mpv)} {unit} | {ratio} | {limit} |",
              "yes |" if met else "NO |")
        all_met &= met
    return all_met


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("--rounds", type=int, default=7, help="how many runs of each the medians are taken from")
    parser.add_argument("--seconds", type=float, default=10, help="how long CPU use is watched in each")
    options = parser.parse_args()

    with Desktop() as desktop:
        folder = desktop.home / "recordings"
        write_long_recording(desktop, options.build, folder)
        fast_archive = LocalArchive(desktop, options.build, folder)
        slow_archive = LocalArchive(desktop, options.build, "--rate", 2 * BYTES_PER_SECOND, folder)
        ear = Ear(desktop)

        results = {OurPlayer(desktop, options.build): [], Mpv(desktop): []}
        for number in range(1, options.rounds + 1):
            print(f"Round {number} of {options.rounds}", file=sys.stderr)
            for contender, rounds in results.items():
                rounds.append(measure(desktop, ear, contender, fast_archive, slow_archive, options.seconds))
    return 0 if print_table(*results.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
