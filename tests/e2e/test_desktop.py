"""Quirbel as a program of the Linux desktop, in a real X server (Xvfb with openbox): what a screen
reader finds through the accessibility tree (AT-SPI), the window on high-resolution screens, and the
program installed for one user, started through its link and its menu entry, then taken away again.

The screen reader's view is read through atspi.py (Debian's pyatspi, over a D-Bus session bus that
each test starts for itself, as a desktop session would). The make targets run with NO_DEPS=1: a
test installs no package.
"""

import math
import os
import subprocess
from pathlib import Path

import atspi
import harness
from harness import MAIN_TITLE, WHITE

REPO = Path(__file__).resolve().parents[2]

JOKE = ("My neighbour's parrot learned to ring the doorbell, and now every time I answer the door it asks "
        "me who is there.")
OTHER_JOKE = "The library fined me for an overdue book on procrastination; I will pay it tomorrow."
SETTINGS_FILES = {"censor.dat", "jokereg.dat"}  # written by the program beside itself
APP_ID = "io.github.quirbel.Quirbel"
ENTRY = f"{APP_ID}.desktop"  # the menu entry, named by the AppStream id
walk = atspi.walk


class DesktopTestCase(harness.QuirbelTestCase):
    def accessibility_bus(self):
        return atspi.bus(self)

    def accessible_tree(self):
        """The program's accessibility tree once the display is in it."""
        return atspi.tree(self, self.joke_node)

    @staticmethod
    def joke_node(tree):
        found = [n for n in walk(tree) if n["role"] == "text" and n["name"] == "Joke"]
        return found[0] if len(found) == 1 else None


class ScreenReaderTest(DesktopTestCase):
    def test_a_screen_reader_reads_the_joke_from_the_display_and_hears_every_control_named(self):
        self.start(files={"quirbl.dat": harness.collection(JOKE, OTHER_JOKE)}, env=self.accessibility_bus())
        self.x.wait_window(MAIN_TITLE)
        shown = self.copy_joke().decode()[:-2]
        tree = self.accessible_tree()

        frame = [n for n in tree["children"] if n["role"] == "frame"]
        self.assertEqual([n["name"] for n in frame], [MAIN_TITLE])
        joke = self.joke_node(tree)
        self.assertEqual(joke["text"], shown)
        self.assertIn("joke", joke["description"].lower())
        # The focus rests in the unseen control, which a screen reader announces: it says what it is.
        keeper = [n for n in walk(tree) if n.get("text") == "DummyText"]
        self.assertEqual([(n["role"], n["name"], n["focused"]) for n in keeper], [("text", "Keyboard focus", True)])
        self.assertIn("Joke", keeper[0]["description"])

        bar = [n for n in walk(tree) if n["role"] == "menu bar"][0]
        self.assertEqual([n["name"] for n in bar["children"]], ["File", "Edit", "Search", "Options", "Help"])
        popups = [n for n in walk(bar) if n["role"] == "popup menu"]
        self.assertEqual([(p["name"], bool(p["description"])) for p in popups],
                         [(name, True) for name in ("File", "Edit", "Search", "Options", "Censorship", "Help")])
        censorship = [p for p in popups if p["name"] == "Censorship"][0]
        self.assertEqual([n["name"] for n in censorship["children"]][:5], ["All", "None", "", "Blonde", "Criminal"])
        unnamed = [n for n in walk(bar) if n["role"] == "menu item" and not n["name"]]
        self.assertEqual(unnamed, [])

        # The display's text follows each new joke.
        for _ in range(30):
            self.new_joke()
            now = self.copy_joke().decode()[:-2]
            if now != shown:
                break
        self.assertNotEqual(now, shown, "thirty draws from two jokes gave the same one")
        harness.wait_for(lambda: self.joke_node(self.accessible_tree())["text"] == now, harness.ANSWER,
                         what="the display's accessible text to be the new joke")


class Screen:
    """The pixels of a screenshot's rectangle, addressed relative to it."""

    def __init__(self, shot, rect):
        self.rect = rect
        self.rgb = subprocess.run(["convert", str(shot), "-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}",
                                   "-depth", "8", "rgb:-"], check=True, stdout=subprocess.PIPE, timeout=30).stdout

    def __call__(self, x, y):
        i = 3 * (y * self.rect.width + x)
        return tuple(self.rgb[i:i + 3])


class ResolutionChecks:
    """The window at a resolution told by the X server (Xft.dpi) or by Qt's own scale factor; the
    table RESOLUTIONS below makes one test class of each row (each needs an X server of its own)."""

    scale = None  # QT_SCALE_FACTOR

    def test_the_window_is_half_the_screen_centred_and_the_display_covers_it_with_text_to_scale(self):
        env = self.accessibility_bus()
        if self.scale:
            env["QT_SCALE_FACTOR"] = self.scale
        self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=env)
        wid = self.x.wait_window(MAIN_TITLE)
        ratio = self.dpi * float(self.scale or 1) / 96  # device pixels to the program's pixel
        slack = math.ceil(ratio) - 1  # device pixels by which a line one program pixel wide may miss an edge
        tree = self.accessible_tree()  # the window is up and laid out

        # Half the screen wide and centred, with the window manager's frame counted as in the other tests.
        client = self.x.geometry(wid)
        left, right, top, bottom = self.x.frame_extents(wid)
        outer = harness.Rect(client.x - left, client.y - top, client.width + left + right,
                             client.height + top + bottom)
        info = (client, outer, self.x.width, self.x.height)
        self.assertLessEqual(abs(client.width - self.x.width / 2), left + right + 2, info)
        self.assertLessEqual(abs(outer.x + outer.width / 2 - self.x.width / 2), (left + right) / 2 + 2, info)
        self.assertLessEqual(abs(outer.y + outer.height / 2 - self.x.height / 2), (top + bottom) / 2 + 2, info)
        # The design height of 4056 twips, at the resolution, less the frame and a menu bar to scale.
        design = 4056 * self.dpi * float(self.scale or 1) / 1440
        self.assertTrue(design - top - bottom - 30 * ratio <= outer.height <= design, (info, design))

        # For the screen reader, the display fills the window's client area under the menu bar.
        joke = self.joke_node(tree)
        holder = [n for n in walk(tree) if joke in n["children"]][0]
        self.assertEqual(joke["extents"], holder["extents"])

        # On the screen: the display's frame line runs along the client area's left edge, and the display
        # (its frame line, or its white page where a fractional scale puts that line past the last row)
        # reaches within one of the program's pixels of the right and bottom edges.
        px = Screen(self.screenshot("window"), client)
        w, h = client.width, client.height
        cx = w // 2  # clear of the menu captions
        page_top = next(y for y in range(h) if px(cx, y) == WHITE)
        page_bottom = next(y for y in range(h - 1, 0, -1) if px(cx, y) == WHITE)
        cy = (page_top + page_bottom) // 2  # below the joke's few lines
        page_left = next(x for x in range(w) if px(x, cy) == WHITE)
        page_right = next(x for x in range(w - 1, 0, -1) if px(x, cy) == WHITE)
        background = px(w - 3, 3)
        self.assertTrue(harness.display_edge(px(0, cy), background), "no frame line at the client area's left edge")

        def display(p):  # the display's page, or its frame line however blended
            return p == WHITE or harness.display_edge(p, background)

        last_x = max(x for x in range(cx, w) if display(px(x, cy)))
        last_y = max(y for y in range(page_top, h) if display(px(cx, y)))
        self.assertLessEqual(w - 1 - last_x, slack, "the display ends short of the client area's right edge")
        self.assertLessEqual(h - 1 - last_y, slack, "the display ends short of the client area's bottom edge")

        # The joke's text: wrapped inside the page with its margin, its last line whole, and its lines as
        # far apart as 10.8 points are tall at this resolution.
        ink_rows = [y for y in range(page_top, page_bottom + 1)
                    if any(max(px(x, y)) < 128 for x in range(page_left, page_right + 1))]
        self.assertTrue(ink_rows, "no text in the display")
        ink_right = max(x for x in range(page_left, page_right + 1)
                        if any(max(px(x, y)) < 128 for y in ink_rows))
        self.assertLess(ink_right, page_right - 2 * slack - 1, "the text runs into the display's right edge")
        self.assertLess(ink_rows[-1], page_bottom - 2 * slack - 1, "the last line is cut at the bottom")
        tops = [y for i, y in enumerate(ink_rows) if i == 0 or ink_rows[i - 1] != y - 1]
        self.assertGreaterEqual(len(tops), 2, "the joke did not wrap")
        em = 10.8 * self.dpi * float(self.scale or 1) / 72
        self.assertTrue(1.0 <= (tops[1] - tops[0]) / em <= 1.5, (tops, em))


# Name: (screen, dots per inch, QT_SCALE_FACTOR).
RESOLUTIONS = {
    "At96DpiTest": ((1024, 768), 96, None),
    "At120DpiTest": ((1280, 1024), 120, None),
    "At192DpiTest": ((2560, 1600), 192, None),  # twice as many pixels to the inch
    "ScaleFactor2Test": ((2048, 1536), 96, "2"),
    "ScaleFactor125Test": ((1280, 1024), 96, "1.25"),
}
for _name, (_screen, _dpi, _scale) in RESOLUTIONS.items():
    globals()[_name] = type(_name, (ResolutionChecks, DesktopTestCase), {"screen": _screen, "dpi": _dpi, "scale": _scale})


class InstallTest(DesktopTestCase):
    """make install into a prefix of the user's (one with a space in it, which the menu entry must
    quote), the program started through the link and through the menu entry, autostart, uninstall."""

    def run_tool(self, *args):
        # A make of its own, not a sub-make of one that may be running the tests.
        env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
        result = subprocess.run(list(args), env=env, cwd=REPO, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout.decode(errors="replace"))
        return result.stdout.decode(errors="replace")

    def make(self, target, **variables):
        return self.run_tool("make", "--no-print-directory", target, f"BUILD={self.build}", f"PREFIX={self.prefix}",
                             f"AUTOSTART_DIR={self.autostart}", "NO_DEPS=1", *(f"{k}={v}" for k, v in variables.items()))

    def tree(self):
        return {str(p.relative_to(self.prefix)) + ("/" if p.is_dir() and not p.is_symlink() else "")
                for p in self.prefix.rglob("*")}

    def launch(self, args, cwd):
        return self.start(folder=self.prefix / "lib/quirbel", cwd=cwd, command=lambda folder: args).proc

    def exit_program(self, wid):
        """File > Exit; gives the id of the process that owned the window, once it has gone."""
        pid = int(self.x.run("xprop", "-id", str(wid), "_NET_WM_PID").split()[-1])
        self.x.activate(wid)
        self.x.key("alt+f", "x")
        harness.wait_for(lambda: not os.path.exists(f"/proc/{pid}") or
                         Path(f"/proc/{pid}/stat").read_text().split()[2] == "Z", harness.ANSWER,
                             what="the program to end")
        return pid

    def test_installed_for_the_user_started_from_the_link_and_the_menu_then_uninstalled(self):
        self.build = harness.program_dir().parent
        self.prefix = self.make_dir("my prefix")
        self.autostart = self.make_dir("config") / "autostart"
        (self.prefix / "share" / "applications").mkdir(parents=True)  # the user's own, there before
        before = self.tree()

        self.run_tool("cmake", "--install", str(self.build), "--prefix", str(self.prefix))
        program = self.prefix / "lib/quirbel"
        # The program folder as built, with its modules (less the settings of a run there), and the manifest.
        built = {p.name for p in harness.program_dir().iterdir()} - SETTINGS_FILES - {"translations"}
        # and its translations, in a folder of their own.
        translations = {f"lib/quirbel/translations/{p.name}" for p in (harness.program_dir() / "translations").iterdir()}
        self.assertIn("lib/quirbel/translations/quirbel_de.qm", translations)
        self.assertTrue({"quirbel", "quirbl.dat", "laugh01.wav", "libquirbel_sound.so"} <= built, built)
        installed = {"bin/", "bin/quirbel", "lib/", "lib/quirbel/", "share/icons/", "share/icons/hicolor/",
                     "share/icons/hicolor/48x48/", "share/icons/hicolor/48x48/apps/",
                     "share/icons/hicolor/48x48/apps/quirbel.png", "share/icons/hicolor/scalable/",
                     "share/icons/hicolor/scalable/apps/", "share/icons/hicolor/scalable/apps/quirbel.svg",
                     f"share/applications/{ENTRY}", "share/metainfo/", f"share/metainfo/{APP_ID}.metainfo.xml",
                     "share/man/", "share/man/man6/", "share/man/man6/quirbel.6",
                     "bin/quirbel-collect", "share/man/man1/", "share/man/man1/quirbel-collect.1.gz",
                     "lib/quirbel/install-manifest.txt", "lib/quirbel/translations/"} | translations | {
            f"lib/quirbel/{name}" for name in built}
        self.assertEqual(self.tree() - before, installed)
        self.assertEqual(os.readlink(self.prefix / "bin/quirbel"), "../lib/quirbel/quirbel")
        self.assertTrue(os.access(program, os.W_OK))
        self.assertEqual((program / "quirbl.dat").read_bytes(), (REPO / "data/quirbl.dat").read_bytes())
        entry = self.prefix / f"share/applications/{ENTRY}"
        self.run_tool("desktop-file-validate", str(entry))
        self.assertIn(f'\nExec="{program}/quirbel"\n', entry.read_text())

        # First start, through the link from another folder: the first-run warning, and the settings
        # written beside the program, which found its folder through the link.
        elsewhere = self.make_dir("elsewhere")
        first = self.launch([str(self.prefix / "bin/quirbel")], cwd=elsewhere)
        self.assertTrue(self.read_box().text.startswith("WARNING\n\n"))
        self.close_box()
        wid = self.x.wait_window(MAIN_TITLE)
        stored = program / "censor.dat"
        self.assertEqual(stored.read_bytes(), b'" 131070"\r\n')
        self.x.key("alt+o", "c", "l")  # Lawyer unchecked: not every category is censored now
        harness.wait_for(lambda: stored.read_bytes() == b'" 129022"\r\n', harness.ANSWER,
                         what="censor.dat to hold 129022")
        self.assertEqual(self.exit_program(wid), first.pid)
        self.assertEqual(first.wait(5), 0)
        self.assertEqual(os.listdir(elsewhere), [])

        # Through the menu entry, as a desktop's launcher runs it: the stored settings, so no warning.
        launcher = self.launch(["gio", "launch", str(entry)], cwd=elsewhere)
        wid = self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.x.find_windows("Quirbel"), [])
        self.assertEqual(launcher.wait(10), 0)
        self.exit_program(wid)

        # Autostart: the same entry into the session's autostart folder, and out again.
        self.make("autostart")
        self.assertEqual((self.autostart / ENTRY).read_bytes(), entry.read_bytes())
        self.make("no-autostart")
        self.assertEqual(os.listdir(self.autostart), [])
        self.make("autostart")

        # Uninstalled: everything it put down goes, the autostart entry too; the settings stay.
        self.make("uninstall")
        self.assertEqual(self.tree() - before, {"lib/", "lib/quirbel/"} | {f"lib/quirbel/{n}" for n in SETTINGS_FILES})
        self.assertEqual(before - self.tree(), set())
        self.assertEqual(os.listdir(self.autostart), [])
        # Asked to, it takes the settings too. No manifest is left to say that lib/ came with the install,
        # so that folder stays.
        self.make("uninstall", PURGE="1")
        self.assertEqual(self.tree() - before, {"lib/"})

        # Installed again and purged at once: the prefix is as it was.
        (self.prefix / "lib").rmdir()
        self.run_tool("cmake", "--install", str(self.build), "--prefix", str(self.prefix))
        self.make("uninstall", PURGE="1")
        self.assertEqual(self.tree(), before)

    def test_autostart_for_a_package_user_copies_the_package_entry_and_builds_nothing(self):
        # The package's menu entry, as it names the command; no private copy in the prefix. A build
        # folder that cannot be made (its parent is a file): anything that tried to build or install
        # would fail the make, and fast.
        system = self.make_dir("usr") / "share/applications"
        system.mkdir(parents=True)
        package_entry = (REPO / f"data/{ENTRY}.in").read_text()
        for key in ("EXEC", "TRYEXEC"):
            package_entry = package_entry.replace(f"@QUIRBEL_{key}@", "/usr/games/quirbel")
        (system / ENTRY).write_text(package_entry)
        blocker = self.make_dir("scratch") / "plain-file"
        blocker.write_text("")
        self.build = blocker / "build"
        self.prefix = self.make_dir("prefix")
        self.autostart = self.make_dir("config") / "autostart"

        self.make("autostart", SYSTEM_APPLICATIONS=str(system))
        self.assertEqual((self.autostart / ENTRY).read_text(), package_entry)
        self.assertEqual(self.tree(), set())
        self.make("no-autostart")
        self.assertEqual(os.listdir(self.autostart), [])


if __name__ == "__main__":
    harness.main()
