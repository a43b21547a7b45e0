"""Works the real program on a Desktop with the mouse and the keyboard."""

import subprocess
import threading

TITLE = "برنامج القرآن الكريم"


def in_client_area(x, y):
    return lambda width, height: (3 + x, height - 3 - 283 + y)


# The middle of each control that is clicked, given the window's size: the menu bar's height depends on the font.
CONTROLS = {
    "suras": in_client_area(90, 98),
    "reciters": in_client_area(90, 122),
    "play": in_client_area(208, 96),
    "pause": in_client_area(208, 112),
    "stop": in_client_area(208, 128),
    "resume": in_client_area(208, 212),
    "exit": in_client_area(36, 260),
    "seminary": in_client_area(84, 260),
    "library": in_client_area(132, 260),
    "about": in_client_area(228, 260),
    "close": lambda width, height: (width - 16, 15),
}


class LocalArchive:
    def __init__(self, desktop, build, *arguments):
        process = desktop.start(build / "tools/local-archive", "--log", *arguments, stdout=subprocess.PIPE, text=True)
        self.proxy = f"http://127.0.0.1:{int(process.stdout.readline())}"
        self.requests = []
        threading.Thread(target=self._read_log, args=[process.stdout], daemon=True).start()

    def _read_log(self, log):
        for line in log:
            self.requests.append(line.strip())


class Player:
    def __init__(self, desktop, process):
        self.desktop, self.process = desktop, process
        self.window = desktop.wait_for_window(TITLE)
        self.window.activate()

    def place_of(self, control):
        return CONTROLS[control](*self.window.geometry()[2:])

    def click(self, control):
        self.window.click(self.place_of(control))

    def choose(self, sura, reciter):
        """Picks by number, in lists that have no selection yet."""
        for control, number in ("suras", sura), ("reciters", reciter):
            self.click(control)
            self.desktop.xdotool("key", *["Down"] * number)
