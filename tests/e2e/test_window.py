"""The main window as a user resizes it in a real X server (Xvfb with openbox): the display
keeps covering the client area exactly, to the pixel, however the size changes.

The display draws a one-pixel frame line around its white page, so on a screenshot it
covers the client area exactly when the client area's last row and column are that
line and the pixels just inside are white. Were the display smaller, the window's grey
background would show at the edge; were it larger, its frame line would lie outside.
"""

import subprocess

import harness
from harness import MAIN_TITLE, WHITE


class WindowResizeTest(harness.QuirbelTestCase):
    @staticmethod
    def pixels(shot, x, y, width, height):
        """The colours of a rectangle of a screenshot, row by row, as (r, g, b)."""
        rgb = subprocess.run(["convert", str(shot), "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                             check=True, stdout=subprocess.PIPE, timeout=30).stdout
        return [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]

    def covers(self, name):
        """Whether the display's frame line runs along the bottom and right edges of the client area
        and along its left edge at the bottom, one pixel wide, with white just inside on the left."""
        g = self.x.geometry(self.main)
        shot = self.screenshot(name)
        corner = self.pixels(shot, g.x + g.width - 4, g.y + g.height - 4, 4, 4)  # bottom right, 4 x 4
        left = self.pixels(shot, g.x, g.y + g.height - 4, 3, 1)  # bottom left
        background = self.pixels(shot, g.x + g.width - 3, g.y + 3, 1, 1)  # the menu bar's, at its right end
        if len(corner) < 16 or len(left) < 3 or not background:
            return False  # the window is not (wholly) on the screen yet, as while it is restored
        inside = corner[10]
        edges = corner[12:16] + corner[3::4]  # the bottom row and the right column
        # Inside the bottom right corner lies the display's vertical scroll bar, not its frame line.
        return (all(harness.display_edge(p, background[0]) for p in edges) and inside not in edges
                and harness.display_edge(left[0], background[0]) and left[2] == WHITE)

    def expect_covered(self, name):
        harness.wait_for(lambda: self.covers(name), 5, what=f"the display to cover the client area ({name})")

    def resize(self, width, height, name):
        """Resizes the window once, as a user would, and checks that the size is kept: once the
        display covers the new client area the program has handled the change, and the window
        still has the size the user gave it."""
        self.x.run("xdotool", "windowsize", str(self.main), str(width), str(height))
        harness.wait_for(lambda: self.size() == (width, height), 5, what=f"the window at {width} x {height}")
        self.expect_covered(name)
        self.assertEqual(self.size(), (width, height), f"the size the user gave the window was undone ({name})")

    def size(self):
        g = self.x.geometry(self.main)
        return g.width, g.height

    def test_the_display_covers_the_client_area_through_every_change_of_size(self):
        self.start(files={"quirbl.dat": harness.collection("A short joke, with room to spare.")})
        self.main = self.x.wait_window(MAIN_TITLE)
        self.expect_covered("start")

        self.resize(700, 520, "larger")
        self.resize(300, 160, "smaller")

        # A double click on the title bar maximises the window (openbox's default).
        before = self.x.geometry(self.main)
        left, right, top, _ = self.x.frame_extents(self.main)
        self.x.run("xdotool", "mousemove", "--sync", str(before.x + 40), str(before.y - top // 2),
                   "click", "--repeat", "2", "--delay", "80", "1")
        harness.wait_for(lambda: self.x.geometry(self.main).width > self.x.width - 20, 5, what="the window maximised")
        self.expect_covered("maximised")

        self.x.run("xdotool", "windowminimize", "--sync", str(self.main))
        self.x.activate(self.main)  # openbox restores an iconified window that is activated
        self.expect_covered("restored")

    def test_a_resize_the_moment_the_window_shows_is_kept(self):
        # The program may still be fitting its window to the frame the window manager drew: the
        # user's size wins all the same.
        self.start(files={"quirbl.dat": harness.collection("A short joke, with room to spare.")})
        self.main = self.x.wait_window(MAIN_TITLE)
        self.resize(640, 400, "at once")


if __name__ == "__main__":
    harness.main()
