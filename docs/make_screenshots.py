"""Takes the README's two screenshots of the built program in a real X server (Xvfb with openbox),
through the end-to-end harness: the window with a joke (docs/screenshot.png), and the Options >
Censorship submenu open (docs/screenshot-censorship.png). Both with Blonde and Lawyer censored.
And the translated program, in German and in Russian at 96 dpi and in German at 192 dpi: the
first-run warning (docs/screenshot-<language>-warning.png) and the Options > Censorship submenu
open (docs/screenshot-<language>-censorship.png, docs/screenshot-de-192dpi-censorship.png).

    python3 -m docs.make_screenshots --program-dir build/quirbel    (from the source tree's top)
"""

import subprocess
import time
from pathlib import Path

from tests.e2e import harness
from tests.e2e.harness import MAIN_TITLE

DOCS = Path(__file__).resolve().parent

COLLECTION = (DOCS.parent / "data" / "quirbl.dat").read_bytes()
GREETING = COLLECTION.splitlines(keepends=True)[0]  # the houseplant, a joke nobody censors
CENSORED = {"censor.dat": b'" 2050"\r\n'}  # Blonde (2) and Lawyer (2048)
BACKDROP = "#5a7d9a"


class Backdrop(harness.QuirbelTestCase):
    """A screenshot's desktop and its saving."""

    def setUp(self):
        super().setUp()
        # A quiet desktop colour behind the window, which the trim below cuts away to a margin.
        backdrop = self.make_dir("backdrop") / "backdrop.png"
        subprocess.run(["convert", "-size", f"{self.x.width}x{self.x.height}", f"xc:{BACKDROP}", str(backdrop)],
                       check=True)
        self.x.run("display", "-window", "root", str(backdrop), check=False)

    def save(self, name):
        time.sleep(0.5)  # the last paint
        shot = self.screenshot(name)
        subprocess.run(["convert", str(shot), "-trim", "+repage", "-bordercolor", BACKDROP, "-border", "16",
                        str(DOCS / f"{name}.png")], check=True)


class Screenshots(Backdrop):
    def test_the_window_with_a_joke(self):
        self.start(files={**CENSORED, "quirbl.dat": GREETING})
        self.x.wait_window(MAIN_TITLE)
        self.save("screenshot")

    def test_the_censorship_submenu(self):
        self.start(files={**CENSORED, "quirbl.dat": COLLECTION})
        self.x.wait_window(MAIN_TITLE)
        while self.copy_joke() == b"CENSORED\r\n":
            self.x.key("alt+f", "Return")  # New Joke
        self.x.key("alt+o", "c")
        self.save("screenshot-censorship")


def locale_env(lang):
    return {"LANG": lang, "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}


class TranslatedScreenshots:
    """The first-run warning, then the window with its Options > Censorship submenu open, in one
    language (the keys that open the menu are that language's access keys)."""

    def shots(self, name, lang, menu_keys):
        self.start(files={"quirbl.dat": COLLECTION, "censor.dat": None}, env=locale_env(lang))
        self.x.wait_window(harness.BOX_TITLE)
        self.save(f"screenshot-{name}-warning")
        self.close_box()
        # Found by its class: xdotool matches no title outside Latin-1.
        harness.wait_for(lambda: self.x.run("xdotool", "search", "--onlyvisible", "--class", "quirbel",
                                            check=False).strip(), 10, what="the main window")
        self.x.key(*menu_keys)
        self.save(f"screenshot-{name}-censorship")


class GermanAndRussianScreenshots(TranslatedScreenshots, Backdrop):
    def test_german(self):
        self.shots("de", "de_DE.UTF-8", ["alt+o", "z"])

    def test_russian(self):
        self.shots("ru", "ru_RU.UTF-8", ["alt+Cyrillic_en", "Cyrillic_tse"])


class At192DpiScreenshots(TranslatedScreenshots, Backdrop):
    dpi = 192
    screen = (2560, 1600)

    def test_german(self):
        self.shots("de-192dpi", "de_DE.UTF-8", ["alt+o", "z"])


if __name__ == "__main__":
    harness.main()
