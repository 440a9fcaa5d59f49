"""The program in a Wayland session (headless sway): its main flows as a native Wayland client
and as an X client through XWayland, the platform it starts with for each set of display
variables, and the copied joke kept after Exit by a clipboard manager. The rules that do not
depend on the display are tested once, under X11, by the other files."""

import glob
import os
import shutil
import subprocess
from pathlib import Path

import harness
import wayland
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

NO_DISPLAY = "quirbel: cannot open a display: set DISPLAY or WAYLAND_DISPLAY\n"
NO_WAYLAND_PLUGIN = ("quirbel: cannot open a display: Qt's Wayland platform plugin (package qt6-wayland) is not "
                     "installed and DISPLAY is not set\n")


def skip_without_rig(case, *extra):
    missing = wayland.missing_tools(*extra)
    if missing:
        case.skipTest("the Wayland rig needs " + ", ".join(missing))


def qt_platforms_folder():
    """Qt's folder of platform plugins, found by its X11 plugin."""
    found = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqxcb.so")
    return Path(found[0]).parent if found else None


def skip_without_wayland_plugin(case):
    if not (qt_platforms_folder() or Path()).joinpath("libqwayland-generic.so").exists():
        case.skipTest("qt6-wayland, Qt's Wayland plugin, is not installed")


class MainFlows:
    """The flows a user meets first, the same through either display (mixed into a test case)."""

    def wait_file(self, path, data):
        harness.wait_for(lambda: path.exists() and path.read_bytes() == data, 5, what=f"{path.name} to hold {data!r}")

    def test_main_flows(self):
        app = self.start(files={"censor.dat": None, "jokereg.dat": None, "quirbl.dat": harness.collection(*JOKES)},
                         env=self.program_env)
        box = self.read_box()
        self.assertEqual((box.title, box.text), ("Quirbel", WARNING))
        censor = app.folder / "censor.dat"
        self.assertEqual(censor.read_bytes(), ALL_CENSORED)
        self.close_box()
        main = self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.shell(main), self.expected_shell)
        self.assertEqual(self.copy_joke(), harness.copied("CENSORED"))

        self.censorship("None")
        self.wait_file(censor, NONE_CENSORED)
        self.new_joke()
        self.assertIn(self.copy_joke(), [harness.copied(joke) for joke in JOKES])

        self.find("zebra")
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
        self.screenshot("main-window")
        self.exit(app)
        self.assertEqual(app.log(), "")


class NativeWaylandTest(MainFlows, harness.QuirbelTestCase):
    program_env = {"QT_QPA_PLATFORM": ""}  # the program's own choice
    expected_shell = "xdg_shell"

    def display_server(self):
        skip_without_rig(self)
        skip_without_wayland_plugin(self)
        return wayland.NativeDisplay()

    def shell(self, wid):
        return next(shell for w, _, _, _, shell in self.x.windows() if w == wid)

    def test_a_clipboard_manager_keeps_the_copied_joke_after_exit(self):
        if not shutil.which("clipman"):
            self.skipTest("no clipman, the clipboard manager")
        home = self.make_dir("manager-home")
        (home / ".local" / "share").mkdir(parents=True)
        history = home / ".local" / "share" / "clipman.json"
        self.x.spawn(["wl-paste", "-t", "text", "--watch", "clipman", "store"], env=dict(self.x.env, HOME=str(home)),
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app = self.start(files={"quirbl.dat": harness.collection(ZEBRA)}, env=self.program_env)
        self.x.wait_window(MAIN_TITLE)
        self.x.clear_clipboard()
        self.x.key("alt+e", "Return")  # Edit > Copy Joke
        # clipman stores the joke, then serves its own copy of it, without the trailing line break: the
        # program's own copy may be gone before anyone reads it (the main flows read that one).
        kept = ZEBRA.encode()
        harness.wait_for(lambda: history.exists() and ZEBRA in history.read_text(), 5, what="clipman to store the joke")
        harness.wait_for(lambda: self.x.clipboard() == kept, 5, what="clipman to serve the joke")
        self.exit(app)
        self.assertEqual(self.x.clipboard(), kept)


class XWaylandTest(MainFlows, harness.QuirbelTestCase):
    program_env = {"QT_QPA_PLATFORM": "xcb"}  # as a user who picks X11 sets it
    expected_shell = "xwayland"

    def display_server(self):
        skip_without_rig(self, "xdotool", "Xwayland", "xhost", "setxkbmap")
        return wayland.XWaylandDisplay()

    def shell(self, wid):
        title = self.x.window_name(wid)
        return next(shell for _, name, _, _, shell in self.x.sway.windows() if name == title)


class SessionTest(harness.QuirbelTestCase):
    """The platform the program starts with, from the display variables set and whether Qt's Wayland
    plugin is installed; nothing on standard error whichever it is."""

    def display_server(self):
        skip_without_rig(self, "xdotool", "Xwayland", "xhost", "setxkbmap", "unshare")
        return wayland.NativeDisplay(xwayland=True)

    def without_wayland_plugin(self, *unset):
        """A command line that starts the program where Qt's platform plugins lack the Wayland one (a
        mount namespace of its own shows it a plugin folder without it), with these variables unset."""
        platforms = qt_platforms_folder()
        if platforms is None:
            self.skipTest("Qt's platform plugins are not where Debian puts them")
        shown = self.make_dir("platforms")
        for plugin in platforms.iterdir():
            if "wayland" not in plugin.name:  # copies: a link would lead back into the folder it hides
                shutil.copy2(plugin, shown)
        unsetting = [a for name in unset for a in ("-u", name)]
        # The mount namespace needs root: a user who is not root makes it through sudo, and runs the
        # program in it as themself again.
        root = harness.as_root()
        if root is None:
            self.skipTest("hiding Qt's Wayland plugin takes a mount namespace: run as root, or as a user with sudo")
        back = ["setpriv", f"--reuid={os.getuid()}", f"--regid={os.getgid()}", "--init-groups"] if root else []
        return lambda folder: [*root, "unshare", "--mount", "--propagation", "private", "sh", "-c",
                               'mount --bind "$1" "$2" && shift 2 && exec "$@"', "sh", str(shown), str(platforms),
                               *back, "env", *unsetting, str(folder / "quirbel")]

    def shell_of(self, title):
        wid = self.x.wait_window(title)
        return next(shell for w, _, _, _, shell in self.x.windows() if w == wid)

    def test_with_the_plugin_and_both_displays_it_is_a_wayland_client(self):
        skip_without_wayland_plugin(self)
        app = self.start(files={"quirbl.dat": harness.collection(PLAIN)}, env={"QT_QPA_PLATFORM": ""})
        self.assertEqual(self.shell_of(MAIN_TITLE), "xdg_shell")
        self.exit(app)
        self.assertEqual(app.log(), "")

    def test_without_the_plugin_it_goes_through_xwayland_without_a_warning(self):
        app = self.start(files={"quirbl.dat": harness.collection(PLAIN)}, env={"QT_QPA_PLATFORM": ""},
                         command=self.without_wayland_plugin())
        self.assertEqual(self.shell_of(MAIN_TITLE), "xwayland")
        wid = int(self.x.run("xdotool", "search", "--name", f"^{MAIN_TITLE}$").split()[0])
        self.x.run("xdotool", "windowactivate", "--sync", str(wid), "key", "--clearmodifiers", "alt+f", "x")
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(app.log(), "")

    def test_no_display_it_can_open_ends_with_one_line(self):
        cases = {
            "Wayland alone, no plugin": (self.without_wayland_plugin("DISPLAY"), NO_WAYLAND_PLUGIN),
            "no display at all": (lambda folder: ["env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                                  str(folder / "quirbel")], NO_DISPLAY),
        }
        for name, (command, line) in cases.items():
            with self.subTest(name):
                app = self.start(files={"quirbl.dat": harness.collection(PLAIN)}, env={"QT_QPA_PLATFORM": ""},
                                 command=command)
                self.assertEqual(app.wait_exit(), 1)
                self.assertEqual(app.log(), line)
                self.assertEqual(list(app.cwd.iterdir()), [], "a core or another file was left behind")
        # The answers that need no display still come.
        version = subprocess.run(["env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", str(app.folder / "quirbel"),
                                  "--version"], capture_output=True, text=True, timeout=10)
        self.assertEqual((version.returncode, version.stdout, version.stderr), (0, "Quirbel 1.13\n", ""))


if __name__ == "__main__":
    harness.main()
