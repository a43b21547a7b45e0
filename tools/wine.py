"""Starts a Windows program on a Desktop."""

import contextlib
import tempfile
from pathlib import Path


class WinePrefix(contextlib.ExitStack):
    """A Windows of its own that cannot see the machine's fonts. It is deleted when it is closed."""

    def __enter__(self):
        folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="wine-")))
        (folder / "fonts.conf").write_text("<fontconfig/>")
        self.env = {
            "WINEPREFIX": str(folder / "prefix"),
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",  # no offers to download, no menu entries
            "FONTCONFIG_FILE": str(folder / "fonts.conf"),
        }
        return self

    def boot(self, desktop):
        """From now on the desktop runs `wine`. Wine's own processes hold on to the display, so they end with it."""
        desktop.env |= self.env
        desktop.callback(desktop.run, "wineserver", "--wait")
        desktop.callback(desktop.run, "wineserver", "--kill")
        if desktop.start_quietly("wine", "wineboot").wait(300) != 0:
            raise RuntimeError("Wine did not start")

    def has_library(self, name):
        """Whether Windows brings it. The api-ms- names are no files: they stand for parts of Windows."""
        return name.startswith("api-ms-") or Path(self.env["WINEPREFIX"], "drive_c/windows/system32", name).exists()
