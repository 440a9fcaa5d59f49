"""A Wayland session for the end-to-end tests: headless sway, with XWayland in it.

sway runs on its headless back end with software rendering and no input devices, as an
unprivileged user (it refuses root: nobody when the tests run as root, else the user who runs
them) in a runtime folder of its own; root's clients reach it through the absolute path of its
socket. Its configuration is the test's own: one output,
every window floating (sway centres a floating window on the output itself).

Two stand-ins for the harness's X server give a test the same vocabulary (key, type,
wait_window, activate, clipboard, screenshot...) in the Wayland session; a test class
chooses one through QuirbelTestCase.display_server:

    class NativeTest(harness.QuirbelTestCase):
        def display_server(self):
            return wayland.NativeDisplay()

NativeDisplay drives Wayland clients: keys from one virtual keyboard of the rig's own, kept
in the seat for the whole session (virtual_keyboard.py: a keyboard that comes and goes with
each run of a tool loses keys, and leaves the focused client without a keymap), windows and
titles from `swaymsg -t get_tree`, clicks from a virtual pointer of its own, the clipboard from wl-clipboard, screenshots from grim.
XWaylandDisplay drives X clients through the same sway's XWayland with xdotool (the virtual
keyboard's keys do not reach them) and reads the clipboard on the Wayland side too. Before any of
them, the session presses Shift alone through XTEST until XWayland reports it (xtest_ready.py):
an XWayland built with libei loses the first XTEST event under a compositor without an EI server.
Each ends its sway with close(), which the harness's clean-up calls.

Python 3 standard library only.
"""

import json
import os
import pwd
import shutil
import subprocess
import unittest
from pathlib import Path

import harness
from virtual_keyboard import VirtualKeyboard, VirtualPointer, keysym_of_char

PACKAGES = ("sway", "wl-paste", "wl-copy", "grim", "swaymsg")


def missing_tools(*extra):
    """The tools of the Wayland rig that are not installed (a test skips with them as its reason)."""
    return [tool for tool in (*PACKAGES, *extra) if not shutil.which(tool)]


class Sway:
    """Headless sway as nobody (or as the user who is not root), optionally with XWayland (started at
    once, not at the first X client)."""

    def __init__(self, width=1024, height=768, xwayland=False):
        self.width, self.height = width, height
        self._procs = []
        self.keyboard = self.pointer = None
        self.root = harness.make_temp("quirbel-sway-")
        try:
            self._start(xwayland)
        except BaseException:
            self.close()
            raise

    def _start(self, xwayland):
        as_root = os.geteuid() == 0
        nobody = pwd.getpwnam("nobody")
        self.root.chmod(0o755)
        runtime = self.root / "runtime"  # sway's own: its sockets
        runtime.mkdir(mode=0o700)
        home = self.root / "home"
        home.mkdir()
        self._clients = self.root / "clients"  # the runtime folder of the rig's own clients (root's)
        self._clients.mkdir(mode=0o700)
        if as_root:
            for path in (runtime, home):
                os.chown(path, nobody.pw_uid, nobody.pw_gid)
        clients = "root" if as_root else pwd.getpwuid(os.geteuid()).pw_name
        display_file = home / "display"  # written by sway's user
        lines = [f"output HEADLESS-1 resolution {self.width}x{self.height} position 0 0",
                 'for_window [app_id=".*"] floating enable',
                 'for_window [class=".*"] floating enable',
                 "xwayland " + ("force" if xwayland else "disable")]
        if xwayland:
            harness.make_x_socket_folder()
            # Run as sway's user: the rig's X clients may connect, and the display's name comes
            # out once they may.
            lines.append(f"exec sh -c 'xhost +si:localuser:{clients} >/dev/null && echo \"$DISPLAY\" > {display_file}.new "
                         f"&& mv {display_file}.new {display_file}'")
        config = self.root / "config"
        config.write_text("\n".join(lines) + "\n")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(home), "XDG_RUNTIME_DIR": str(runtime),
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        self._log = self.root / "sway.log"
        with open(self._log, "wb") as log:
            as_nobody = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups",
                         "--"] if as_root else []
            self._sway = self._spawn([*as_nobody, "sway", "-c", str(config)],
                                     env=env, stdout=log, stderr=subprocess.STDOUT)

        def sockets():
            if self._sway.poll() is not None:
                raise RuntimeError("sway ended at start:\n" + self._log.read_text(errors="replace")[-3000:])
            ipc = sorted(runtime.glob("sway-ipc.*.sock"))
            wayland = sorted(p for p in runtime.glob("wayland-*") if not p.name.endswith(".lock"))
            return (ipc[0], wayland[0]) if ipc and wayland else None

        self.ipc, self.socket = harness.wait_for(sockets, harness.ANSWER, what="sway's sockets")
        self.env = dict(os.environ, WAYLAND_DISPLAY=str(self.socket), XDG_RUNTIME_DIR=str(self._clients))
        self.env.pop("DISPLAY", None)
        harness.wait_for(lambda: self.msg("-t", "get_version", check=False) is not None, harness.ANSWER,
                         what="sway to answer")
        self.display = None
        if xwayland:
            self.display = harness.wait_for(lambda: display_file.exists() and display_file.read_text().strip(),
                                            20, what="XWayland to take root's clients")
            self.env["DISPLAY"] = self.display
        # The seat's one keyboard for the whole session: every key of the test goes through it.
        self.keyboard = VirtualKeyboard(self.socket)
        harness.wait_for(lambda: any(i.get("type") == "keyboard" for i in self.msg("-t", "get_inputs")), harness.ANSWER,
                         what="the virtual keyboard in sway's seat")
        self.pointer = VirtualPointer(self.socket, self.width, self.height)
        if xwayland:
            # XWayland takes the seat keyboard's keymap, which xdotool cannot type with: a US one
            # in its place (setxkbmap warns that the server is XWayland).
            self.run("setxkbmap", "us")
            self._xtest_ready()

    def _xtest_ready(self):
        """Waits until XWayland hands XTEST's input (xdotool's) to its clients: an XWayland built
        with libei (Debian 14's) loses the first event it is given under a compositor without an EI
        server, such as sway, and handles every later one itself (xtest_ready.py)."""
        python = harness.python_with("Xlib")
        if python is None:
            raise unittest.SkipTest("no Python with python3-xlib to see XWayland take the rig's keys")
        result = subprocess.run([python, str(Path(__file__).with_name("xtest_ready.py")), "20"], env=self.env,
                                capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError("XWayland took no key from XTEST: " + result.stderr.strip())

    def _spawn(self, args, **popen):
        proc = harness.spawn(args, **popen)
        self._procs.append(proc)
        return proc

    def spawn(self, args, **popen):
        """A client of this session in the background, ended with the session."""
        return self._spawn(args, env=popen.pop("env", self.env), **popen)

    def run(self, *args, timeout=10, check=True, input=None):
        return harness.run_client(self.env, *args, timeout=timeout, check=check, input=input)

    def msg(self, *args, check=True):
        """swaymsg's JSON answer, or None when sway did not answer (check=False)."""
        result = subprocess.run(["swaymsg", "-s", str(self.ipc), "-r", *args], capture_output=True, timeout=10)
        if result.returncode != 0:
            if check:
                raise RuntimeError(f"swaymsg {args} failed: {result.stderr.decode(errors='replace')}")
            return None
        return json.loads(result.stdout)

    def windows(self):
        """Every window of the tree: (sway's id, title, focused, rect, shell), the floating ones included."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append((node["id"], node.get("name") or "", node.get("focused"), node.get("rect"),
                              node.get("shell")))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.msg("-t", "get_tree"))
        return found

    def clipboard(self):
        """The Wayland clipboard's bytes, or b"" when nobody holds it."""
        result = subprocess.run(["wl-paste", "-n"], env=self.env, capture_output=True, timeout=5)
        return result.stdout if result.returncode == 0 else b""

    def clear_clipboard(self):
        self.run("wl-copy", "--clear")
        harness.wait_for(lambda: self.clipboard() == b"", harness.ANSWER, what="the clipboard to be empty")

    def screenshot(self, path):
        self.run("grim", str(path), timeout=30)
        return Path(path)

    def close(self):
        for device in (self.keyboard, self.pointer):
            if device:
                device.close()
        self.keyboard = self.pointer = None
        for proc in reversed(self._procs):
            harness.stop(proc)
        self._procs = []
        harness.remove_temp(self.root)


# the virtual keyboard's names of the modifiers that xdotool's key names use
_MODIFIERS = {"ctrl": "ctrl", "alt": "alt", "shift": "shift", "super": "logo"}


class NativeDisplay(harness.WindowWaits, Sway):
    """The session's vocabulary for native Wayland clients (what harness.XServer offers for X ones)."""

    def __init__(self, width=1024, height=768, xwayland=False):
        super().__init__(width, height, xwayland=xwayland)
        self._watchers = []

    def find_windows(self, title):
        return [wid for wid, name, *_ in self.windows() if name == title]

    def window_name(self, wid, check=True):
        return next((name for w, name, *_ in self.windows() if w == wid), "")

    def geometry(self, wid):
        rect = next(r for w, _, _, r, _ in self.windows() if w == wid)
        return harness.Rect(rect["x"], rect["y"], rect["width"], rect["height"])

    def active_window(self):
        return next((w for w, _, focused, *_ in self.windows() if focused), None)

    def activate(self, wid, timeout=5):
        self.msg(f"[con_id={wid}]", "focus")
        harness.wait_for(lambda: self.active_window() == wid, timeout, what=f"window {wid} to be active")

    def key(self, *keys):
        """Presses each key, named as xdotool names them ("alt+f", "Return", "ctrl+c"), in turn."""
        for key in keys:
            *mods, name = key.split("+")
            keysym = keysym_of_char(name) if len(name) == 1 else name
            self.keyboard.press(keysym, [_MODIFIERS[m.lower()] for m in mods])

    def type(self, text):
        self.keyboard.type(text)

    def click(self, x, y, button=1):
        self.pointer.click(x, y)

    def close(self):
        for watcher in self._watchers:
            watcher.stop()
        super().close()


class XWaylandDisplay(harness.XServer):
    """The harness's X server vocabulary on sway's XWayland: xdotool for keys and windows, the
    clipboard read on the Wayland side (XWayland hands an X client's copy over to it)."""

    def __init__(self, width=1024, height=768):
        self.width, self.height, self.dpi = width, height, 96
        self._procs = []
        self._watchers = []
        self.sway = Sway(width, height, xwayland=True)
        self.display = self.sway.display
        self.env = dict(self.sway.env)

    def clipboard(self):
        return self.sway.clipboard()

    def clear_clipboard(self):
        self.sway.clear_clipboard()

    def screenshot(self, path):
        return self.sway.screenshot(path)

    def close(self):
        for watcher in self._watchers:
            watcher.stop()
        self.sway.close()
