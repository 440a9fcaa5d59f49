"""The program under the two big desktops' own compositors, headless (desktops.py): GNOME Shell and
KDE Plasma's KWin, as a native Wayland client and as an X client of the desktop's XWayland.

One session of a desktop runs every flow in turn, natively and then through XWayland: the first
run's warning, New Joke, censorship, Find and Find Next, Copy Joke by keyboard, by mouse and clicked
in the Edit menu opened by keys (under KWin natively also with another program's copy made before
the next key), About, Sound and Exit (flows.py); and the window's size, and its place where the desktop lets the program
place it (through XWayland: half the screen wide, the outer height of the design less the frame
and the menu bar, centred, frame and all). Each flow is a subtest; the table of them is printed.

Run one desktop with: test_desktops.py --program-dir build/quirbel GnomeTest (or KdeTest).
"""

import desktops
import harness
from flows import MainFlows, display_corner

DESIGN_OUTER_HEIGHT = 4056  # twips
TWIPS_PER_INCH = 1440
SLACK = 2  # pixels: the program's rounding of the frame and of the menu bar
OTHER_COPY = "Copied in another program while the joke waited for the keyboard."


class DesktopTest(MainFlows):
    rig = None  # the desktop's class in desktops.py

    def display_server(self):
        reason = dict(desktops.rigs())[self.rig]
        if reason:
            self.skipTest(reason)
        desktop = self.rig()
        self.native = desktops.NativeDisplay(desktop, owner=True)
        self.xwayland = desktops.XWaylandDisplay(desktop)
        self.addCleanup(self.xwayland.close)
        return self.native

    def start(self, *args, **kwargs):
        app = super().start(*args, **kwargs)
        self._apps.append(app)
        return app

    def test_every_flow_natively_and_through_xwayland(self):
        desktop = self.native.desktop
        release = f"{desktop.name} {desktop.release}"
        modes = [("native", self.native, {"QT_QPA_PLATFORM": ""}, self.check_native_window,
                  lambda wid: self.native.geometry(wid)),
                 ("XWayland", self.xwayland, {"QT_QPA_PLATFORM": "xcb"}, self.check_outer_rectangle,
                  lambda wid: self.xwayland.geometry(wid))]
        table = []
        for mode, display, env, check_window, frame_of in modes:
            self.x = display
            flows = [("main flows, window", lambda: self.main_flows(env, check_main=check_window,
                                                                     shot=f"{mode}-main-window")),
                     ("Copy Joke by mouse", lambda: self.copy_by_mouse(env, frame_of, shot=f"{mode}-")),
                     ("Edit by keys, Copy Joke by mouse",
                      lambda: self.copy_by_keys_and_mouse(env, frame_of, shot=f"{mode}-"))]
            if mode == "native" and self.rig is desktops.KWin:
                # KWin 5 leaves the keyboard with no one after that click, and the copy is held until the
                # next key: another program's copy made meanwhile is the newer one, and stays.
                flows.append(("Edit by keys, a copy elsewhere",
                              lambda: self.copy_by_keys_and_mouse(env, frame_of, shot=f"{mode}-other-",
                                                                  copied_meanwhile=OTHER_COPY)))
            for name, flow in flows:
                self._apps = []
                outcome = "FAIL"
                desktop.rest_pointer()  # where the last flow's clicks left it, the next menu may open
                with self.subTest(f"{release}, {mode}: {name}"):
                    try:
                        flow()
                        outcome = "pass"
                    except BaseException:
                        print(f"\n{release}, {mode}: {name} failed; the session as it stands:\n"
                              + desktop.report(), flush=True)
                        raise
                    finally:
                        for app in self._apps:  # a flow that failed may leave its program running
                            if app.running():
                                self._stop_program(app)
                table.append(f"{release:14} | {mode:8} | {name:32} | {outcome}")
        print("\n" + "\n".join(table), flush=True)

    def check_native_window(self, wid):
        """A Wayland client sizes its window, not the frame a desktop may draw around it, and cannot
        place it: half the screen wide."""
        client, frame = self.x.geometry(wid), self.x.frame(wid)
        print(f"\n{self.x.desktop.name} native: client {client}, frame {frame}", flush=True)
        self.assertEqual(client.width, self.x.width // 2, client)

    def check_outer_rectangle(self, wid):
        """An X client places itself: the outer rectangle of the rule, centred on the screen."""
        def measure():
            client = self.x.geometry(wid)
            left, right, top, bottom = self.x.frame_extents(wid)
            outer = harness.Rect(client.x - left, client.y - top, client.width + left + right,
                                 client.height + top + bottom)
            corner = display_corner(self.screenshot("outer"), client)
            menu_bar = corner[1] - client.y
            expected = DESIGN_OUTER_HEIGHT * 96 / TWIPS_PER_INCH - top - bottom - menu_bar
            return client, (left, right, top, bottom), outer, menu_bar, expected

        def follows_rule():
            _, _, outer, _, expected = measure()
            return (abs(outer.height - expected) <= SLACK and abs(outer.width - self.x.width / 2) <= SLACK
                    and abs(outer.x + outer.width / 2 - self.x.width / 2) <= SLACK
                    and abs(outer.y + outer.height / 2 - self.x.height / 2) <= SLACK)
        try:
            harness.wait_for(follows_rule, harness.ANSWER, what="the outer rectangle of the rule")
        except AssertionError:
            pass  # the assertions below say by how much
        client, frame, outer, menu_bar, expected = measure()
        centre = (outer.x + outer.width / 2 - self.x.width / 2, outer.y + outer.height / 2 - self.x.height / 2)
        info = (f"client {client}, frame {frame}, menu bar {menu_bar}, outer {outer}, expected height {expected:.1f}, "
                f"centre off by {centre}")
        print(f"\n{self.x.desktop.name} XWayland: {info}", flush=True)
        self.assertLessEqual(abs(outer.height - expected), SLACK, info)
        self.assertLessEqual(abs(outer.width - self.x.width / 2), SLACK, info)
        self.assertLessEqual(abs(centre[0]), SLACK, info)
        self.assertLessEqual(abs(centre[1]), SLACK, info)


class GnomeTest(DesktopTest, harness.QuirbelTestCase):
    rig = desktops.Gnome


class KdeTest(DesktopTest, harness.QuirbelTestCase):
    rig = desktops.KWin


if __name__ == "__main__":
    harness.main()
