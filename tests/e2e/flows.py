"""The flows a user meets first, run the same way on every display of the Wayland and desktop rigs
(mixed into a harness.QuirbelTestCase whose self.x is the display), and the mouse's way to Edit >
Copy Joke. The rules that do not depend on the display are tested once, under X11, by the test
files of their own.

Python 3 standard library only.
"""

import subprocess
import time

import harness
from harness import MAIN_TITLE

# Each joke names a lawyer, a keyword of the Lawyer category: censored whenever it is checked.
PLAIN = "A lawyer's clock kept perfect time."
ZEBRA = "The lawyer's zebra crossed the road in black and white."
MIDDLE = "A middle joke: the lawyer ordered soup."
ZEBRA_AGAIN = "Another zebra story, the lawyer told it twice."
LAST = "The last joke: a lawyer in a quiet library."
JOKES = [PLAIN, ZEBRA, MIDDLE, ZEBRA_AGAIN, LAST]

WARNING = "\n\n".join([
    "WARNING",
    "Many of the jokes displayed by this program may be found to be offensive to some. However, this version of "
    "Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). "
    "In this default condition, very few jokes will be displayed without censorship. In order to see the jokes "
    "for a particular censorship category, the user must explicitly uncheck the category in the 'Options, "
    "Censorship' menu.",
    "We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there "
    "should no longer be any credible reason for complaint on correctness grounds.",
    "We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in "
    "which it is intended."])
# censor.dat: the value in quotes with a space in front, CR LF.
ALL_CENSORED = b'" 131070"\r\n'
NONE_CENSORED = b'" 0"\r\n'
LAWYER_CENSORED = b'" 2048"\r\n'
# jokereg.dat after Options > Sound on a file that start-up created empty: bytes 128 and 129 are -1.
SOUND_TURNED_ON = bytes(128) + b"\xff\xff"
ABOUT_FIRST_LINES = ["Quirbel version 1.13", ""]
ABOUT_SENTENCE = "Drag this program's icon into your startup group to see a new joke every time you start Windows."

WHITE = (255, 255, 255)


# How long a person reads after clicking a menu item before pressing the next key: longer than a
# program may hold its input waiting for the keyboard to come back.
READING = 3.0  # seconds


def pixels(shot, x, y, width, height):
    """The colours of a rectangle of a screenshot, row by row, as (r, g, b)."""
    rgb = subprocess.run(["convert", str(shot), "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                          "rgb:-"], check=True, stdout=subprocess.PIPE, timeout=30).stdout
    return [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]


def display_corner(shot, frame):
    """The top left corner of the joke display inside the window's frame, found on the screen: the
    display is a white page inside a one-pixel frame line, and the menu bar lies right above it.
    From the middle of the window's left side, rightwards to the first white pixel (the line is the
    pixel before it), then up the line to its top."""
    y = frame.y + frame.height // 2
    row = pixels(shot, frame.x, y, frame.width // 2, 1)
    x = next(i for i, p in enumerate(row) if p == WHITE and i > 0) - 1
    line = row[x]
    column = pixels(shot, frame.x + x, frame.y, 1, frame.height // 2 + 1)
    top = len(column) - 1
    while top > 0 and column[top - 1] == line:
        top -= 1
    return frame.x + x, frame.y + top


class MainFlows:
    """The flows a user meets first, the same through any display (mixed into a test case)."""

    def wait_file(self, path, data):
        harness.wait_for(lambda: path.exists() and path.read_bytes() == data, harness.ANSWER,
                         what=f"{path.name} to hold {data!r}")

    def wait_active(self, wid):
        harness.wait_for(lambda: self.x.active_window() == wid, harness.ANSWER,
                         what="the main window to have the focus")

    def main_flows(self, env, check_main=None, shot="main-window"):
        """The first run's warning, New Joke, censorship, Find and Find Next, Copy Joke by keyboard,
        About, Sound and Exit; check_main(wid) checks the main window besides."""
        app = self.start(files={"censor.dat": None, "jokereg.dat": None, "quirbl.dat": harness.collection(*JOKES)},
                         env=env)
        box = self.read_box()
        self.assertEqual((box.title, box.text), ("Quirbel", WARNING))
        censor = app.folder / "censor.dat"
        self.assertEqual(censor.read_bytes(), ALL_CENSORED)
        self.close_box()
        main = self.x.wait_window(MAIN_TITLE)
        self.wait_active(main)
        if check_main:
            check_main(main)
        self.assertEqual(self.copy_joke(), harness.copied("CENSORED"))

        self.censorship("None")
        self.wait_file(censor, NONE_CENSORED)
        self.new_joke()
        self.assertIn(self.copy_joke(), [harness.copied(joke) for joke in JOKES])

        self.find("zebra")
        self.wait_active(main)  # the focus back from the closed box, as a user waits for it
        self.assertEqual(self.copy_joke(), harness.copied(ZEBRA))
        self.find_next()
        self.assertEqual(self.copy_joke(), harness.copied(ZEBRA_AGAIN))

        self.censorship("Lawyer")
        self.wait_file(censor, LAWYER_CENSORED)
        self.new_joke()
        self.assertEqual(self.copy_joke(), harness.copied("CENSORED"))

        self.about()
        box = self.read_box()
        self.assertEqual(box.text.split("\n")[:2], ABOUT_FIRST_LINES, box.text)
        self.assertIn(ABOUT_SENTENCE, box.text)
        self.close_box()

        sound = app.folder / "jokereg.dat"
        self.assertEqual(sound.read_bytes(), b"")
        self.x.activate(main)
        self.sound()
        self.wait_file(sound, SOUND_TURNED_ON)
        self.screenshot(shot)
        self.exit(app)
        self.assertEqual(app.log(), "")

    def copy_by_mouse(self, env, frame_of, shot=""):
        """Edit > Copy Joke with the mouse: a click on Edit in the menu bar, one on its first item.
        frame_of(wid) gives the window's frame on the screen. The menu bar lies right above the joke
        display, whose corner the screen shows: Edit is the second caption in it, its menu opens
        below it, over the display."""
        app = self.start(files={"quirbl.dat": harness.collection(ZEBRA)}, env=env)
        main = self.x.wait_window(MAIN_TITLE)
        self.wait_active(main)
        self.x.clear_clipboard()
        left, top = harness.wait_for(self.steady_corner(frame_of, main, shot), harness.ANSWER,
                                     what="the joke display drawn")
        edit, item = (left + 50, top - 8), (left + 60, top + 10)
        under_menu = (left + 2, top + 1, 150, 20)  # the display's first line, where the menu opens
        x_server = hasattr(self.x, "watch_popups")
        # A click that goes through the compositor lands where its picture shows the menu: the
        # screen is watched there (a Wayland client's popup shows only on the screen anyway).
        on_screen = not x_server or self.x.clicks_through_compositor
        closed = pixels(self.screenshot(shot + "menu-closed"), *under_menu) if on_screen else None
        if x_server:  # an X server: the menu is open once its window is mapped
            popups = self.x.watch_popups()
            before = len(popups.maps())
            self.x.click(*edit)
            popups.wait_map(before, harness.ANSWER, what="the Edit menu to open")
        else:
            self.x.click(*edit)
        if on_screen:
            harness.wait_for(lambda: pixels(self.screenshot(shot + "menu-open"), *under_menu) != closed, harness.ANSWER,
                             what="the Edit menu to show on the screen")
        self.x.click(*item)
        copied = harness.wait_for(self.x.clipboard, harness.ANSWER, what="the joke on the clipboard")
        self.assertEqual(copied, harness.copied(ZEBRA))
        self.exit(app)
        self.assertEqual(app.log(), "")

    def copy_by_keys_and_mouse(self, env, frame_of, shot="", copied_meanwhile=None):
        """Edit opened from the keyboard (Alt+E, held as a person holds it), Copy Joke then clicked
        with the mouse, and the next key a person presses (Shift alone, which does nothing): the joke
        is on the clipboard. (KWin 5 gives the keyboard back to the window only at that key, and drops
        a clipboard offered before it: the copy must be made once the window holds it.)
        copied_meanwhile: a text another program copies before that key; the newer copy stays, and
        the box of Help > About, opened after the key, shows that the program has had the keyboard."""
        app = self.start(files={"quirbl.dat": harness.collection(ZEBRA)}, env=env)
        main = self.x.wait_window(MAIN_TITLE)
        self.wait_active(main)
        self.x.clear_clipboard()
        left, top = harness.wait_for(self.steady_corner(frame_of, main, shot), harness.ANSWER,
                                     what="the joke display drawn")
        under_menu = (left + 2, top + 1, 150, 20)
        closed = pixels(self.screenshot(shot + "keys-menu-closed"), *under_menu)
        self.x.key("alt+e")
        harness.wait_for(lambda: pixels(self.screenshot(shot + "keys-menu-open"), *under_menu) != closed,
                         harness.ANSWER,
                         what="the Edit menu to open")
        self.x.click(left + 60, top + 10)
        time.sleep(READING)  # the person's pause before the next key: the subject of the test, not a wait
        if copied_meanwhile is None:
            self.x.key("shift")
            copied = harness.wait_for(self.x.clipboard, harness.ANSWER, what="the joke on the clipboard")
            self.assertEqual(copied, harness.copied(ZEBRA))
        else:
            self.x.copy(copied_meanwhile)
            self.x.key("shift")
            self.about()
            self.x.wait_window(harness.BOX_TITLE)
            self.assertEqual(self.x.clipboard(), copied_meanwhile.encode())
            self.close_box()
        self.exit(app)
        self.assertEqual(app.log(), "")

    def steady_corner(self, frame_of, wid, shot=""):
        """A reading for wait_for of the joke display's corner on the screen: the corner once two
        readings in a row, each of a screen taken while the window stood still, agree. The program may
        still be fitting the window to the frame the desktop gives it (GNOME 48 frames an X window in
        steps), and a click measured from a window on its way missed the menu bar."""
        readings = [None]

        def reading():
            frame = frame_of(wid)
            corner = self.corner_of(frame, shot)
            steady = corner if frame_of(wid) == frame else None
            readings.append(steady)
            return steady if steady == readings[-2] else None
        return reading

    def corner_of(self, frame, shot=""):
        try:
            return display_corner(self.screenshot(shot + "window"), frame)
        except StopIteration:  # not drawn yet
            return None
