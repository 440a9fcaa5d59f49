"""The window on an X screen of two monitors (RandR monitors on one wide Xvfb screen, with
openbox), where the primary monitor does not start at the screen's top left corner: the
window opens half as wide as the primary monitor and centred on it, frame and all.

Each layout gives the screen's size and the two monitors (name, x, y, width, height, whether it
is the primary one), in the X server's pixels at 96 dpi; the expected rectangle follows from
them alone. The check allows two pixels for the rounding of halves.
"""

import harness
from harness import MAIN_TITLE

SLACK = 2  # pixels
MM_PER_INCH = 25.4

# (name, screen size, monitors)
LAYOUTS = [
    ("PrimaryRightOfTheOther", (2304, 1024),
     [("SIDE", 0, 0, 1024, 768, False), ("MAIN", 1024, 224, 1280, 800, True)]),
    ("PrimaryBelowTheOther", (1280, 1792),
     [("TOP", 0, 0, 1280, 1024, False), ("MAIN", 128, 1024, 1024, 768, True)]),
]


class CentredOnThePrimaryMonitor:
    """The test of one layout; the classes below give it its screen and monitors."""

    def setUp(self):
        super().setUp()
        for name, x, y, width, height, primary in self.monitors:
            mm = lambda pixels: round(pixels * MM_PER_INCH / self.dpi)  # noqa: E731
            self.x.run("xrandr", "--setmonitor", ("*" if primary else "") + name,
                       f"{width}/{mm(width)}x{height}/{mm(height)}+{x}+{y}", "none")
        listed = self.x.run("xrandr", "--listmonitors").decode()
        for name, *_ in self.monitors:
            self.assertIn(f" {name} " if name != self.primary[0] else f"*{name} ", listed)

    @property
    def primary(self):
        return next(m for m in self.monitors if m[5])

    def outer(self, wid):
        client = self.x.geometry(wid)
        left, right, top, bottom = self.x.frame_extents(wid)
        return harness.Rect(client.x - left, client.y - top, client.width + left + right,
                            client.height + top + bottom)

    def test_the_window_opens_half_as_wide_as_the_primary_monitor_and_centred_on_it(self):
        _, x, y, width, height, _ = self.primary
        self.start(files={"quirbl.dat": harness.collection("A short joke.")})
        wid = self.x.wait_window(MAIN_TITLE)
        harness.wait_for(lambda: self.x.frame_extents(wid) != (0, 0, 0, 0), harness.ANSWER,
                         what="openbox to frame the window")
        centre = (x + width / 2, y + height / 2)

        def placed():
            o = self.outer(wid)
            return (abs(o.width - width / 2) <= SLACK and abs(o.x + o.width / 2 - centre[0]) <= SLACK
                    and abs(o.y + o.height / 2 - centre[1]) <= SLACK)

        try:
            harness.wait_for(placed, harness.ANSWER, what="the window centred on the primary monitor")
        except AssertionError:
            pass  # the assertions below say by how much
        o = self.outer(wid)
        info = f"outer {o}, primary monitor {self.primary}"
        self.assertLessEqual(abs(o.width - width / 2), SLACK, info)
        self.assertLessEqual(abs(o.x + o.width / 2 - centre[0]), SLACK, info)
        self.assertLessEqual(abs(o.y + o.height / 2 - centre[1]), SLACK, info)


for _name, _screen, _monitors in LAYOUTS:
    globals()["CentredOnThePrimaryMonitor" + _name] = type(
        "CentredOnThePrimaryMonitor" + _name, (CentredOnThePrimaryMonitor, harness.QuirbelTestCase),
        {"screen": _screen, "monitors": _monitors})


if __name__ == "__main__":
    harness.main()
