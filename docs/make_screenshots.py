"""Takes the README's two screenshots of the built program in a real X server (Xvfb with openbox),
through the end-to-end harness: the window with a joke (docs/screenshot.png), and the Options >
Censorship submenu open (docs/screenshot-censorship.png). Both with Blonde and Lawyer censored.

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


class Screenshots(harness.QuirbelTestCase):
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


if __name__ == "__main__":
    harness.main()
