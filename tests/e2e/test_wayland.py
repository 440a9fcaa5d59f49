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
from flows import JOKES, PLAIN, ZEBRA, MainFlows
from harness import MAIN_TITLE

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


# Qt's Wayland platform plugin under the names Qt gives it: Qt 6.4 to 6.9 the first two, 6.10 on the last.
WAYLAND_PLUGINS = ("libqwayland-generic.so", "libqwayland-egl.so", "libqwayland.so")


def wayland_plugin_in(platforms):
    return platforms is not None and any((platforms / name).is_file() for name in WAYLAND_PLUGINS)


def skip_without_wayland_plugin(case):
    if not wayland_plugin_in(qt_platforms_folder()):
        case.skipTest("qt6-wayland, Qt's Wayland plugin, is not installed")


class SwayFlows(MainFlows):
    """The main flows under sway, through the display the class names (program_env), which
    gives the window to sway through the shell it names (expected_shell, shell(wid))."""

    def test_main_flows(self):
        self.main_flows(self.program_env, check_main=lambda main: self.assertEqual(self.shell(main),
                                                                                    self.expected_shell))

    def test_copy_joke_by_mouse(self):
        self.copy_by_mouse(self.program_env, self.x.geometry)

    def test_copy_joke_by_mouse_from_the_menu_opened_by_keys(self):
        self.copy_by_keys_and_mouse(self.program_env, self.x.geometry)


class NativeWaylandTest(SwayFlows, harness.QuirbelTestCase):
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
        harness.wait_for(lambda: history.exists() and ZEBRA in history.read_text(), harness.ANSWER,
                         what="clipman to store the joke")
        harness.wait_for(lambda: self.x.clipboard() == kept, harness.ANSWER, what="clipman to serve the joke")
        self.exit(app)
        self.assertEqual(self.x.clipboard(), kept)


class XWaylandTest(SwayFlows, harness.QuirbelTestCase):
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

    def with_platforms(self, *unset, wayland_as=None):
        """A command line that starts the program where Qt's platform plugins are shown it in a folder of
        their own (a mount namespace of its own shows it in their place): without the Wayland plugin, or
        with it under the one name wayland_as; with these variables unset."""
        platforms = qt_platforms_folder()
        if platforms is None:
            self.skipTest("Qt's platform plugins are not where Debian puts them")
        shown = self.make_dir("platforms-" + (wayland_as or "without-wayland"))
        for plugin in platforms.iterdir():
            if "wayland" not in plugin.name:  # copies: a link would lead back into the folder it hides
                shutil.copy2(plugin, shown)
        if wayland_as:
            # The plugin that answers to "wayland": Qt 6.4 to 6.9's generic one, or 6.10's.
            plugin = next((platforms / name for name in ("libqwayland-generic.so", "libqwayland.so")
                           if (platforms / name).is_file()), None)
            if plugin is None:
                self.skipTest("qt6-wayland, Qt's Wayland plugin, is not installed")
            shutil.copy2(plugin, shown / wayland_as)
        unsetting = [a for name in unset for a in ("-u", name)]
        # The mount namespace needs root: a user who is not root makes it through sudo, and runs the
        # program in it as themself again.
        root = harness.as_root()
        if root is None:
            self.skipTest("showing Qt another plugin folder takes a mount namespace: run as root, or as a user "
                          "with sudo")
        back = ["setpriv", f"--reuid={os.getuid()}", f"--regid={os.getgid()}", "--init-groups"] if root else []
        return lambda folder: [*root, "unshare", "--mount", "--propagation", "private", "sh", "-c",
                               'mount --bind "$1" "$2" && shift 2 && exec "$@"', "sh", str(shown), str(platforms),
                               *back, "env", *unsetting, str(folder / "quirbel")]

    def without_wayland_plugin(self, *unset):
        return self.with_platforms(*unset)

    def shell_of(self, title):
        wid = self.x.wait_window(title)
        return next(shell for w, _, _, _, shell in self.x.windows() if w == wid)

    def test_with_the_plugin_and_both_displays_it_is_a_wayland_client(self):
        skip_without_wayland_plugin(self)
        app = self.start(files={"quirbl.dat": harness.collection(PLAIN)}, env={"QT_QPA_PLATFORM": ""})
        self.assertEqual(self.shell_of(MAIN_TITLE), "xdg_shell")
        self.exit(app)
        self.assertEqual(app.log(), "")

    def test_the_plugin_under_each_name_qt_gives_it_makes_a_wayland_client(self):
        for name in WAYLAND_PLUGINS:
            with self.subTest(name):
                app = self.start(files={"quirbl.dat": harness.collection(PLAIN)}, env={"QT_QPA_PLATFORM": ""},
                                 command=self.with_platforms("DISPLAY", wayland_as=name))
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
