"""The window's outer rectangle after start-up, to the pixel, with openbox's real frame.

The window is designed 4056 twips tall, outside. Its load handling makes it half the screen
wide, then gives it, as its outer height, the client height it had at that design height:
4056 twips less the title bar, the menu bar and the frame. Then it centres it.

Everything but the design's twips is read from the X server, as another client sees it:
the frame (title bar included) from _NET_FRAME_EXTENTS, the client window from xwininfo,
and the menu bar's height from the screen, as the rows of the client window above the
display's frame line. All in the X server's pixels.

Qt draws each of the program's pixels as dpi / 96 of the X server's (its scale factor from
Xft.dpi), and the program works in whole pixels of its own: a frame of an odd number of the
server's pixels at 192 dpi is half a pixel of the program's. So the checks allow two of the
program's pixels, one for each rounding of the steps.

Without a window manager there is no frame and no title bar, and the rule still holds: also
when the desktop claims a window manager that offers to tell the frame but none answers, and
when the frame is set on the shown window only, first as none and then as it is drawn (as
mutter 48 does, whose frames come from a client of its own), also when the window is meanwhile
put back at the size Qt made it with (640 x 480), as mutter 48 now and then frames it.
"""

import subprocess

import harness
from harness import MAIN_TITLE

DESIGN_OUTER_HEIGHT = 4056  # twips
TWIPS_PER_INCH = 1440
SLACK = 2  # of the program's pixels

# (name, dots per inch, screen size, window manager): the Xft.dpi the X server announces, a
# screen to suit it, and "openbox", None (openbox has ended), "silent" (openbox has ended,
# but the root window still lists the frame request among the window manager's features), or
# "late" (openbox has ended; the test sets the shown window's frame extents, none, then a title
# bar's), or "late at the made size" (as "late", with the window put back at Qt's size for a new
# window in between).
CASES = [
    ("At96Dpi", 96, (1024, 768), "openbox"),
    ("At120Dpi", 120, (1280, 1024), "openbox"),
    ("At192Dpi", 192, (2560, 1600), "openbox"),
    ("WithoutWindowManager", 96, (1024, 768), None),
    ("WithASilentWindowManager", 96, (1024, 768), "silent"),
    ("WithTheFrameSetTwiceAfterShowing", 96, (1024, 768), "late"),
    ("WithTheFrameSetAtTheMadeSize", 96, (1024, 768), "late at the made size"),
]
LATE_TITLE_BAR = 37  # pixels, mutter 48's
QT_NEW_WINDOW_SIZE = (640, 480)


def column(shot, x, y, height):
    """The colours of one column of a screenshot, from row y down, as (r, g, b)."""
    rgb = subprocess.run(["convert", str(shot), "-crop", f"1x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                         check=True, stdout=subprocess.PIPE, timeout=30).stdout
    return [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]


class OuterRectangle:
    """The test of one case; the classes below give it its resolution, screen and window manager."""

    def setUp(self):
        super().setUp()
        if self.window_manager == "openbox":
            return
        self.x.run("openbox", "--exit")
        harness.wait_for(lambda: b"_NET_SUPPORTED(ATOM)" not in self.x.run("xprop", "-root", "_NET_SUPPORTED"),
                         harness.ANSWER,
                         what="openbox to end")
        if self.window_manager == "silent":
            self.x.run("xprop", "-root", "-format", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED",
                       "_NET_REQUEST_FRAME_EXTENTS,_NET_FRAME_EXTENTS")

    def set_frame_extents(self, wid, left, right, top, bottom):
        self.x.run("xprop", "-id", str(wid), "-f", "_NET_FRAME_EXTENTS", "32c", "-set", "_NET_FRAME_EXTENTS",
                   f"{left},{right},{top},{bottom}")

    def menu_bar_height(self, wid):
        """Rows of the client window above the display: the display's frame line runs down the client
        window's left edge from the display's top, so its run upwards from the middle ends at the menu bar.
        None while the window is not drawn yet, or moved or sized while the screen was read (the program
        may still be fitting it to its frame)."""
        client = self.x.geometry(wid)
        shot = self.screenshot("window")
        if self.x.geometry(wid) != client:
            return None
        pixels = column(shot, client.x, client.y, client.height)
        middle = len(pixels) // 2
        line = pixels[middle] if pixels else None
        if line is None or line == (255, 255, 255):
            return None
        top = middle
        while top > 0 and pixels[top - 1] == line:
            top -= 1
        return top if 0 < top < middle else None

    def measure(self, wid):
        client = self.x.geometry(wid)
        left, right, top, bottom = self.x.frame_extents(wid)
        outer = harness.Rect(client.x - left, client.y - top, client.width + left + right,
                             client.height + top + bottom)
        return client, (left, right, top, bottom), outer

    def expected_outer_height(self, frame, menu_bar):
        _, _, top, bottom = frame
        return DESIGN_OUTER_HEIGHT * self.dpi / TWIPS_PER_INCH - top - bottom - menu_bar

    def test_outer_height_is_the_design_height_less_title_bar_menu_bar_and_frame(self):
        slack = SLACK * self.dpi / 96
        self.start(files={"quirbl.dat": harness.collection("A short joke.")})
        wid = self.x.wait_window(MAIN_TITLE)
        if self.window_manager == "openbox":
            harness.wait_for(lambda: self.x.frame_extents(wid) != (0, 0, 0, 0), harness.ANSWER,
                             what="openbox to frame the window")
        if self.window_manager in ("late", "late at the made size"):
            self.set_frame_extents(wid, 0, 0, 0, 0)
            # Copy Joke answers once the program has handled every event before it: the first extents too.
            self.x.run("xdotool", "windowfocus", "--sync", str(wid))
            self.assertNotEqual(self.copy_joke(), b"", "the program did not answer")
            if self.window_manager == "late at the made size":
                self.x.run("xdotool", "windowsize", "--sync", str(wid), *map(str, QT_NEW_WINDOW_SIZE))
                self.assertNotEqual(self.copy_joke(), b"", "the program did not answer")
            self.set_frame_extents(wid, 0, 0, LATE_TITLE_BAR, 0)
        menu_bar = harness.wait_for(lambda: self.menu_bar_height(wid), harness.ANSWER, what="the window drawn")

        # The program may still be fitting its size and place to the frame: wait for the rule (height,
        # and centred on the screen frame and all), then check it. The menu bar is read again each
        # time, since a reading taken while the window was still moving is no measure of it.
        def follows_rule():
            nonlocal menu_bar
            menu_bar = self.menu_bar_height(wid) or menu_bar
            client, frame, outer = self.measure(wid)
            return (abs(outer.height - self.expected_outer_height(frame, menu_bar)) <= slack
                    and abs(outer.y + outer.height / 2 - self.x.height / 2) <= slack
                    and abs(outer.x + outer.width / 2 - self.x.width / 2) <= slack)
        try:
            harness.wait_for(follows_rule, harness.ANSWER, what="the outer rectangle of the rule")
        except AssertionError:
            pass  # the assertions below say by how much
        client, frame, outer = self.measure(wid)
        expected = self.expected_outer_height(frame, menu_bar)
        info = f"client {client}, frame {frame}, menu bar {menu_bar}, outer {outer}, expected height {expected:.1f}"
        self.assertLessEqual(abs(outer.height - expected), slack, info)
        # Half the screen wide, and centred on the screen, frame and all.
        self.assertLessEqual(abs(outer.width - self.x.width / 2), slack, info)
        self.assertLessEqual(abs(outer.x + outer.width / 2 - self.x.width / 2), slack, info)
        self.assertLessEqual(abs(outer.y + outer.height / 2 - self.x.height / 2), slack, info)


for _name, _dpi, _screen, _manager in CASES:
    globals()["OuterRectangle" + _name] = type("OuterRectangle" + _name, (OuterRectangle, harness.QuirbelTestCase),
                                               {"dpi": _dpi, "screen": _screen, "window_manager": _manager})


if __name__ == "__main__":
    harness.main()
