"""Drives the real executable on a real X server, with a window manager, a tray and a sound server.

QURAN_BUILD names a build folder for Linux. If QURAN_WINDOWS_BUILD names one too, its program is driven, under Wine.
"""

import os
import re
import subprocess
import unittest
from pathlib import Path

from desktop import Desktop, Ear, wait_for
from player_driver import TITLE, LocalArchive, Player
from wine import WinePrefix

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(os.environ["QURAN_BUILD"]).resolve()
UNDER_WINE = "QURAN_WINDOWS_BUILD" in os.environ
PROGRAM_BUILD = Path(os.environ.get("QURAN_WINDOWS_BUILD", BUILD)).resolve()
COMMAND = ["wine", PROGRAM_BUILD / "quran-player.exe"] if UNDER_WINE else [PROGRAM_BUILD / "quran-player"]
TRAY_ICON_OWNER = "explorer.exe" if UNDER_WINE else "quran-player"
SETTINGS = dict(re.findall(r"^(QURAN_\w+):\w+=(.*)$", (PROGRAM_BUILD / "CMakeCache.txt").read_text(), re.MULTILINE))
ABOUT = "نبذة عن البرنامج"
FAREWELL = "مكتبة Velmarin للمعلومات الدينية"
TONE_SECONDS = 8


class Journey(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = cls.enterClassContext(WinePrefix()) if UNDER_WINE else None

    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.ear = Ear(self.desktop)
        self.archive = LocalArchive(self.desktop, BUILD)

        browser = self.desktop.home / "browser"
        self.visits = self.desktop.home / "visits"
        self.visits.touch()
        browser.write_text(f'#!/bin/sh\necho "$1 via ${{http_proxy-nothing}}" >> {self.visits}\n')
        browser.chmod(0o755)
        self.desktop.env["BROWSER"] = str(browser)
        if self.wine:
            self.wine.boot(self.desktop)

    def start(self, *arguments):
        process = self.desktop.start(*COMMAND, *arguments, env={"http_proxy": self.archive.proxy})
        return Player(self.desktop, process)

    def start_playing(self):
        player = self.start()
        player.choose(sura=1, reciter=1)
        player.click("play")
        self.ear.wait_for_sound()
        return player

    def expect_visits(self, *settings, proxy):
        wait_for(lambda: self.visits.read_text().count("\n") >= len(settings), "the browser")
        self.assertEqual(self.visits.read_text().splitlines(),
                         [f"http://{SETTINGS[name]}/ via {proxy}" for name in settings])

    def expect_end(self, player):
        self.assertEqual(player.process.wait(30), 0)

    def test_from_start_to_farewell(self):
        player = self.start("-platform", "offscreen", "-reverse")  # options that the toolkit would obey
        left, top, width, height = player.window.geometry()
        self.assertAlmostEqual(left + width / 2, Desktop.WIDTH / 2, delta=1)
        self.assertAlmostEqual(top + height / 2, Desktop.HEIGHT / 2, delta=1)
        wait_for(lambda: self.desktop.tray_icons() == [TRAY_ICON_OWNER], "the tray icon")

        player.choose(sura=18, reciter=4)
        player.click("play")
        self.ear.wait_for_sound(0.5)
        self.assertEqual(self.archive.requests,
                         [f"http://{SETTINGS['QURAN_SECOND_ARCHIVE_HOST']}/media/quran/ostrivel/018.mp3"])
        player.click("pause")
        self.ear.wait_for_silence()
        self.assertLess(self.ear.seconds_of_sound(), TONE_SECONDS - 1)
        player.click("resume")
        self.ear.wait_for_sound()
        wait_for(lambda: self.ear.seconds_of_sound() > TONE_SECONDS - 0.2, "the rest of the tone")
        self.ear.wait_for_silence()
        self.assertAlmostEqual(self.ear.seconds_of_sound(), TONE_SECONDS, delta=0.2)

        player.click("play")
        self.ear.wait_for_sound(0.5)
        player.click("stop")
        self.ear.wait_for_silence()
        self.assertLess(self.ear.seconds_of_sound(), 2 * TONE_SECONDS - 1)

        player.click("library")
        self.expect_visits("QURAN_LIBRARY_SITE_HOST", proxy=self.archive.proxy)
        player.click("about")
        about = self.desktop.wait_for_window(ABOUT)
        self.assertEqual(about.geometry(), (270 - 3, 239 - 30, 262 + 6, 162 + 33))
        player.window.activate()
        player.click("about")
        wait_for(lambda: about.is_above(player.window), "the About window to come to the front")
        if not UNDER_WINE:  # there it is raised, but the window manager's active window does not follow
            wait_for(about.is_active, "the About window to become active")
        about.click((60, 110), times=2)
        self.expect_visits("QURAN_LIBRARY_SITE_HOST", "QURAN_MAIN_SITE_HOST", proxy=self.archive.proxy)

        player.click("play")
        player.click("exit")
        farewell = self.desktop.wait_for_window(FAREWELL)
        heard = self.ear.seconds_of_sound()
        wait_for(lambda: self.ear.seconds_of_sound() > heard + 1, "sound behind the farewell message")
        farewell.activate()
        self.desktop.xdotool("key", "Return")
        self.expect_end(player)
        wait_for(lambda: not self.desktop.tray_icons(), "the tray icon to go")

    def test_shortcuts_with_each_keyboard_layout(self):
        key_e, key_h = 26, 43  # by key code, whatever letter is on them
        for layouts in "us", "ara", "ara,us":
            with self.subTest(layouts):
                self.assertIsNotNone(self.desktop.run("setxkbmap", layouts))
                player = self.start()
                self.desktop.xdotool("key", f"ctrl+{key_h}")
                wait_for(self.desktop.wait_for_window(ABOUT).is_active, "the About window to become active")
                player.window.activate()
                self.desktop.xdotool("key", f"ctrl+{key_e}")
                self.expect_end(player)
                wait_for(lambda: len(self.desktop.windows()) == 1, "both windows to go")

    def test_closing_stops_the_sound_and_the_last_window_ends_the_process(self):
        player = self.start_playing()
        player.click("about")
        about = self.desktop.wait_for_window(ABOUT)
        player.click("close")
        self.ear.wait_for_silence()
        self.assertLess(self.ear.seconds_of_sound(), TONE_SECONDS - 1)
        self.assertIsNone(player.process.poll())
        about.activate()
        self.desktop.xdotool("key", "alt+F4")
        self.expect_end(player)

    def test_pause_rests_and_keeps_the_place_while_the_sound_server_restarts(self):
        player = self.start_playing()
        if not UNDER_WINE:  # Wine names its streams itself
            self.assertIn(f'"{TITLE}"', self.desktop.sound_streams())
        self.ear.wait_for_sound(1)
        player.click("pause")
        wait_for(lambda: self.desktop.sound_streams() == "", "the stream to be closed")

        self.desktop.restart_sound_server()
        later = Ear(self.desktop)
        player.click("resume")
        later.wait_for_sound()
        wait_for(lambda: self.desktop.sound_streams() == "", "the end of the tone")
        self.assertAlmostEqual(self.ear.seconds_of_sound() + later.seconds_of_sound(), TONE_SECONDS, delta=0.2)

    def test_plays_again_after_the_sound_server_restarts(self):
        player = self.start_playing()
        self.desktop.restart_sound_server()
        ear = Ear(self.desktop)
        player.click("play")
        ear.wait_for_sound(0.5)

    @unittest.skipUnless(PROGRAM_BUILD == ROOT / "build/release", "scripts/run starts the release build")
    @unittest.skipUnless(all(value.endswith(".example") for value in SETTINGS.values()), "real hosts are configured")
    def test_run_script(self):
        player = Player(self.desktop, self.desktop.start(ROOT / "scripts/run", stdout=subprocess.DEVNULL))
        player.choose(sura=114, reciter=3)
        player.click("play")
        self.ear.wait_for_sound(0.5)
        player.click("seminary")
        self.expect_visits("QURAN_SEMINARY_SITE_HOST", proxy="nothing")

        pid = player.process.pid
        archive, = Path(f"/proc/{pid}/task/{pid}/children").read_text().split()
        self.assertTrue(Path(f"/proc/{archive}/exe").exists())
        player.process.kill()
        wait_for(lambda: not Path(f"/proc/{archive}/exe").exists(), "the local archive to end")

    @unittest.skipUnless(UNDER_WINE, "only the program for Windows is one file")
    def test_executable_stands_alone(self):
        self.assertLessEqual(COMMAND[-1].stat().st_size, 25_000_000)
        headers = self.desktop.run("x86_64-w64-mingw32-objdump", "-p", COMMAND[-1])
        needed = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
        self.assertIn("kernel32.dll", needed)
        self.assertEqual({name for name in needed if not self.wine.has_library(name)}, set())

    @unittest.skipIf(UNDER_WINE, "the program for Windows is not installed")
    def test_installed_desktop_entry_is_valid(self):
        prefix = self.desktop.home / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.assertEqual(self.desktop.run("desktop-file-validate", prefix / "share/applications/quran-player.desktop"),
                         "")
        self.assertTrue(os.access(prefix / "bin/quran-player", os.X_OK))
        self.assertTrue((prefix / "share/icons/hicolor/scalable/apps/quran-player.svg").is_file())


if __name__ == "__main__":
    unittest.main()
