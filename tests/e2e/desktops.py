"""The two big desktops' compositors for the end-to-end tests, headless: GNOME Shell and KDE
Plasma's KWin, each with XWayland, in software rendering.

Each session has its own folder: the compositor's runtime folder, home and XDG folders (no file of
the user's is read or written), its own D-Bus buses, and a runtime folder for the test's own
clients. As root, the compositor and its buses run as nobody (GNOME Shell misbehaves as root);
otherwise as the user who runs the tests. One agent of the session's user (session_agent.py) holds
the session's D-Bus connection and, under KWin, the fake input device.

What the tests need of a desktop, read from the compositor itself:
    windows() -> [Window(id, title, focused, rect, client, x11)]   the compositor's own list; rect
                            is the window's frame as the desktop shows it, client the client's part
    press(key, modifiers)   a key through the compositor's own input: mutter's RemoteDesktop D-Bus
                            interface (GNOME), KWin's fake input protocol (KDE)
    click(x, y)             the left button at a point of the screen
    activate(id), clipboard() (wl-paste), clear_clipboard(), copy(text) (wl-copy: another program's
                            copy), screenshot(path)
Two views of it give the tests the vocabulary of harness.XServer: NativeDisplay for Wayland
clients, XWaylandDisplay for X clients of the desktop's XWayland (windows read from the X server,
keys still through the compositor, which hands them to XWayland). close() ends everything the
session started; the harness's clean-up calls it.

Python 3 standard library only (the agent runs with Debian's Python and GLib's bindings).
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import threading
import time
import uuid
from collections import namedtuple
from pathlib import Path

import harness
from virtual_keyboard import EVDEV_NAMED, evdev_of_char

HERE = Path(__file__).resolve().parent
# A key is held as long as a typist holds one, so that its release comes after what its press did,
# as a user's does: a menu opened (GNOME loses keys typed into a menu before it shows), or a menu
# item chosen (KWin gives the keyboard back to the window only on the next key event, the release).
KEY_HOLD = 0.05  # seconds
Window = namedtuple("Window", "id title focused rect client x11")
# No key of the rig repeats: on a loaded machine the compositor may take longer than the repeat
# delay to handle a key's release, and the client (or XWayland for X clients) would type the key
# again ("zzebra" found nowhere). A typist's keys are single presses.
GNOME_NO_KEY_REPEAT = "[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n"
KWIN_NO_KEY_REPEAT = "[Keyboard]\nKeyRepeat=nothing\n"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# X keysyms of the keys the tests name (a character's keysym is its code, or 0x1000000 beyond Latin-1).
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "BackSpace": 0xFF08, "Delete": 0xFFFF,
           "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53, "Home": 0xFF50, "End": 0xFF57,
           "Page_Up": 0xFF55, "Page_Down": 0xFF56, "space": 0x20, "F24": 0xFFD5,
           "shift": 0xFFE1, "ctrl": 0xFFE3, "alt": 0xFFE9, "super": 0xFFEB}


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    code = ord(name)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x1000000 + code


def agent_python():
    return harness.python_with("gi")


def version_of(command, pattern):
    """The major version a program prints for --version, or None when it is missing or will not run."""
    try:
        out = subprocess.run(command, capture_output=True, text=True, timeout=20).stdout
    except PermissionError:
        raise
    except OSError:
        return None
    found = re.search(pattern, out)
    return int(found.group(1)) if found else None


class Desktop:
    """What both desktops share: the folders, the buses, the agent, the clipboard."""

    name = "desktop"

    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        self._procs = []
        self._agent = None
        self._lock = threading.Lock()
        self.display = None
        self.root = harness.make_temp("quirbel-desktop-")
        try:
            self._prepare()
            self._start()
        except BaseException:
            self.close()
            raise

    # ---- folders and processes of the session's user

    def _prepare(self):
        self.root.chmod(0o755)
        root_user = os.geteuid() == 0
        self._user = pwd.getpwnam("nobody") if root_user else pwd.getpwuid(os.geteuid())
        self.runtime = self.root / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.home = self.root / "home"
        for sub in (".config", ".local/share", ".cache"):
            (self.home / sub).mkdir(parents=True)
        self.shots = self.root / "shots"  # the compositor writes screenshots here
        self.shots.mkdir()
        # The agent and the input module it imports, readable by the session's user.
        self.agent_dir = self.root / "agent"
        self.agent_dir.mkdir()
        for name in ("session_agent.py", "virtual_keyboard.py"):
            shutil.copy(HERE / name, self.agent_dir / name)
        self._clients = self.root / "clients"  # the runtime folder of the test's own clients
        self._clients.mkdir(mode=0o700)
        self.session_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.home), "USER": self._user.pw_name,
            "XDG_RUNTIME_DIR": str(self.runtime), "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"), "XDG_CACHE_HOME": str(self.home / ".cache"),
            "LANG": "C.UTF-8"}

    def _give_to_user(self):
        if os.geteuid() != 0:
            return
        for path in (self.runtime, self.shots, self.agent_dir, *[self.home, *self.home.rglob("*")]):
            os.lchown(path, self._user.pw_uid, self._user.pw_gid)

    def _as_user(self, args):
        if os.geteuid() != 0:
            return list(args)
        return ["setpriv", f"--reuid={self._user.pw_uid}", f"--regid={self._user.pw_gid}", "--clear-groups",
                "--", *args]

    def _spawn(self, args, env, log_name, **popen):
        log = open(self.root / log_name, "wb")
        try:
            proc = harness.spawn(self._as_user(args), env=env, stdout=log, stderr=subprocess.STDOUT, **popen)
        finally:
            log.close()
        self._procs.append(proc)
        return proc

    def log(self, name):
        return (self.root / name).read_text(errors="replace")

    def report(self, lines=40):
        """What a failed flow needs shown before the session's folder goes: the compositor's windows
        and the last lines of each log of the session."""
        try:
            windows = "\n".join(f"  {w}" for w in self.windows())
        except Exception as error:  # the compositor itself may be what failed
            windows = f"  (not read: {error})"
        parts = [f"{self.name} {getattr(self, 'release', '?')}: windows\n{windows}"]
        for log in sorted(self.root.glob("*.log")):
            tail = log.read_text(errors="replace").splitlines()[-lines:]
            parts.append(f"--- {log.name}, last {len(tail)} lines\n" + "\n".join(tail))
        return "\n".join(parts)

    def _bus(self, name):
        """A bus of the session's own; gives its address."""
        path = self.runtime / name
        config = self.root / f"{name}.conf"
        config.write_text(BUS_CONFIG.format(path=path))
        config.chmod(0o644)
        bus = self._spawn(["dbus-daemon", "--config-file", str(config), "--nofork"], self.session_env,
                          f"{name}.log")

        def listening():
            if bus.poll() is not None:
                raise RuntimeError(f"the {name} bus ended at start:\n{self.log(name + '.log')}")
            return path.exists()

        harness.wait_for(listening, harness.ANSWER, what=f"the {name} bus")
        return f"unix:path={path}"

    def _start_agent(self, bus, *extra, env=None):
        python = agent_python()
        if python is None:
            raise RuntimeError("no Python with GLib's bindings (python3-gi) for the session's agent")
        args = self._as_user([str(python), str(self.agent_dir / "session_agent.py"), bus, *extra])
        with open(self.root / "agent.log", "wb") as log:
            self._agent = harness.spawn(args, env=env or self.session_env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log, text=True)
        self._procs.append(self._agent)
        ready = self._agent.stdout.readline()
        if not ready:
            raise RuntimeError("the session's agent ended at start:\n" + self.log("agent.log"))

    def request(self, **request):
        """One request to the agent (see session_agent.py), its answer back; an error is raised."""
        with self._lock:
            self._agent.stdin.write(json.dumps(request) + "\n")
            self._agent.stdin.flush()
            line = self._agent.stdout.readline()
        if not line:
            raise RuntimeError("the session's agent has ended:\n" + self.log("agent.log"))
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError(f"{request}: {reply['error']}")
        return reply["result"]

    def call(self, name, path, interface, method, signature=None, *args):
        return self.request(call=[name, path, interface, method, signature, list(args)])

    # ---- what the tests use

    @property
    def env(self):
        """The environment of the test's own clients: the program, wl-paste, xdotool..."""
        env = dict(os.environ, WAYLAND_DISPLAY=str(self.socket), XDG_RUNTIME_DIR=str(self._clients))
        env.pop("DISPLAY", None)
        if self.display:
            env["DISPLAY"] = self.display
        if getattr(self, "xauthority", None):
            env["XAUTHORITY"] = self.xauthority
        return env

    def run(self, *args, timeout=10, check=True, input=None):
        return harness.run_client(self.env, *args, timeout=timeout, check=check, input=input)

    def spawn(self, args, **popen):
        proc = harness.spawn(args, env=popen.pop("env", self.env), **popen)
        self._procs.append(proc)
        return proc

    def clipboard(self):
        """The Wayland clipboard's bytes, or b"" when nobody holds it. KWin tells a clipboard reader
        nothing at all while nobody holds it, where others say there is nothing: after a second
        without an answer, nobody does."""
        try:
            result = subprocess.run(["wl-paste", "-n"], env=self.env, capture_output=True, timeout=1)
        except subprocess.TimeoutExpired:
            return b""
        return result.stdout if result.returncode == 0 else b""

    def clear_clipboard(self):
        self.run("wl-copy", "--clear")
        harness.wait_for(lambda: self.clipboard() == b"", harness.ANSWER, what="the clipboard to be empty")

    def copy(self, text):
        """Puts the text on the clipboard as another program copies it (wl-copy, which serves it until
        someone else copies or the session ends)."""
        self.spawn(["wl-copy", "--foreground", "--", text], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        harness.wait_for(lambda: self.clipboard() == text.encode(), harness.ANSWER, what="the other program's copy")

    def key(self, *keys):
        """Presses each key, named as xdotool names them ("alt+f", "Return", "ctrl+c"), in turn."""
        for key in keys:
            *mods, name = key.split("+")
            self.press(name, [m.lower() for m in mods])

    def type(self, text):
        for char in text:
            self.press({"\n": "Return", "\t": "Tab", " ": "space"}.get(char, char), [])

    def rest_pointer(self):
        """Puts the pointer off the window and off every menu it opens (the window stands in the
        middle of the screen), in no corner of the screen, where it rests while a flow is driven by
        keys. Where the last flow's click left it, the next window's menu may open under it: under
        GNOME 50, with Qt 6.11 through XWayland, a menu opened by Alt+E under the resting pointer
        then and again chose nothing at Return, and stayed open."""
        self.move_pointer(self.width - 40, self.height - 40)

    def close(self):
        for proc in reversed(self._procs):
            harness.stop(proc)
        self._procs = []
        if self._agent:
            self._agent.stdin.close()
            self._agent.stdout.close()
            self._agent = None
        if getattr(self, "_scratch_binary", None):
            harness.remove_temp(self._scratch_binary)
            self._scratch_binary = None
        if self.root:
            harness.remove_temp(self.root)
            self.root = None


class Gnome(Desktop):
    """GNOME Shell as a headless Wayland display server, with a virtual monitor and XWayland.

    It needs a system bus besides the session's (its login manager dies without one). Its
    windows, the pointer's place and the screenshots come from the shell itself: an extension of
    the session's own turns on the shell's unsafe mode, which lets a client evaluate the shell's
    JavaScript (org.gnome.Shell.Eval) and take screenshots. The first start of the shell opens
    the overview; the session closes it before any test starts."""

    name = "GNOME"

    @staticmethod
    def version():
        return version_of(["gnome-shell", "--version"], r"GNOME Shell (\d+)")

    def _start(self):
        self.release = self.version()
        extension = self.home / ".local/share/gnome-shell/extensions/quirbel-rig@quirbel.test"
        extension.mkdir(parents=True)
        (extension / "metadata.json").write_text(json.dumps({
            "uuid": "quirbel-rig@quirbel.test", "name": "Quirbel's test rig",
            "description": "Lets the test rig read the shell's windows", "shell-version": [str(self.release)]}))
        if self.release >= 45:  # extensions are modules since GNOME 45
            code = ("export default class {\n    enable() { global.context.unsafe_mode = true; }\n"
                    "    disable() {}\n}\n")
        else:
            code = "function init() {\n    return {enable() { global.context.unsafe_mode = true; }, disable() {}};\n}\n"
        (extension / "extension.js").write_text(code)
        settings = self.home / ".config/glib-2.0/settings"
        settings.mkdir(parents=True)
        (settings / "keyfile").write_text("[org/gnome/shell]\nenabled-extensions=['quirbel-rig@quirbel.test']\n"
                                          "welcome-dialog-last-shown-version='999'\n\n"
                                          "[org/gnome/desktop/notifications]\nshow-banners=false\n\n"
                                          # The pointer starts in the top left corner, where GNOME 50
                                          # opens the overview at the rig's first nudge.
                                          "[org/gnome/desktop/interface]\nenable-hot-corners=false\n\n"
                                          f"{GNOME_NO_KEY_REPEAT}")
        self._give_to_user()
        harness.make_x_socket_folder()
        system = self._bus("system")
        session = self._bus("session")
        env = dict(self.session_env, DBUS_SYSTEM_BUS_ADDRESS=system, DBUS_SESSION_BUS_ADDRESS=session,
                   GSETTINGS_BACKEND="keyfile", XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland")
        self._shell = self._spawn(["gnome-shell", "--headless", "--wayland", "--wayland-display", "wayland-0",
                                   "--virtual-monitor", f"{self.width}x{self.height}"], env, "gnome-shell.log")
        self.socket = self.runtime / "wayland-0"
        self._start_agent(session, env=env)

        def evaluates():
            if self._shell.poll() is not None:
                raise RuntimeError("gnome-shell ended at start:\n" + self.log("gnome-shell.log")[-3000:])
            try:
                return self.eval("Main.layoutManager._startingUp === false") is True
            except RuntimeError:
                return False

        harness.wait_for(evaluates, 60, what="GNOME Shell to start")
        self.eval("Main.overview.hide()")
        harness.wait_for(lambda: self.eval("Main.overview.visible") is False, harness.ANSWER,
                         what="the overview to close")
        self._remote = self.call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                                 "org.gnome.Mutter.RemoteDesktop", "CreateSession")[0]
        self._remote_call("Start")
        self.display, self.xauthority = harness.wait_for(self._xwayland, 30, what="GNOME's XWayland")
        self._first_events()

    def _first_events(self):
        """mutter loses the first key and the first pointer event of a new remote desktop session
        (GNOME 48: its virtual devices are not there yet). Shift alone, which reaches no window, is
        pressed until the stage reports a key, and the pointer nudged until it reports a motion."""
        self.eval("(() => { const Clutter = imports.gi.Clutter; global._quirbelSeen = {key: 0, motion: 0};"
                  " global._quirbelWatch = global.stage.connect('captured-event', (stage, event) => {"
                  " if (event.type() === Clutter.EventType.KEY_PRESS) global._quirbelSeen.key++;"
                  " if (event.type() === Clutter.EventType.MOTION) global._quirbelSeen.motion++;"
                  " return false; }); return true; })()")

        def seen(what, send):
            def once():
                send()
                try:
                    return harness.wait_for(lambda: self.eval(f"global._quirbelSeen.{what}") > 0, 1)
                except AssertionError:
                    return False
            return once

        def nudge():  # there and back: the pointer stays where it was
            self._remote_call("NotifyPointerMotionRelative", "dd", 1.0, 0.0)
            self._remote_call("NotifyPointerMotionRelative", "dd", -1.0, 0.0)

        try:
            harness.wait_for(seen("key", lambda: self.press("shift", [])), 20,
                             what="GNOME Shell to take a key from the rig")
            harness.wait_for(seen("motion", nudge), 20, what="GNOME Shell to take a pointer motion from the rig")
        finally:
            self.eval("global.stage.disconnect(global._quirbelWatch)")

    def _xwayland(self):
        """The display and authority file of the shell's XWayland, from its command line."""
        for stat in Path("/proc").glob("[0-9]*/stat"):
            try:
                fields = stat.read_text().rsplit(")", 1)[1].split()
                if int(fields[1]) != self._shell.pid:
                    continue
                args = (stat.parent / "cmdline").read_bytes().split(b"\0")
            except (OSError, IndexError, ValueError):
                continue
            if args and args[0].endswith(b"Xwayland"):
                display = next(a.decode() for a in args if a.startswith(b":"))
                auth = args[args.index(b"-auth") + 1].decode() if b"-auth" in args else None
                return display, auth
        return None

    def eval(self, script):
        """The value of the shell's JavaScript (which the shell hands back as JSON)."""
        ok, out = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval", "s", script)
        if not ok:
            raise RuntimeError(f"the shell did not evaluate {script!r}: {out}")
        return json.loads(out) if out not in ("", "undefined") else None

    def _remote_call(self, method, signature=None, *args):
        return self.call("org.gnome.Mutter.RemoteDesktop", self._remote, "org.gnome.Mutter.RemoteDesktop.Session",
                         method, signature, *args)

    def windows(self):
        found = self.eval("global.get_window_actors().map(a => a.meta_window).filter(w => !w.is_override_redirect())"
                          ".map(w => { const r = w.get_frame_rect(); return [String(w.get_id()), w.get_title(), "
                          "w.has_focus(), [r.x, r.y, r.width, r.height], (c => [c.x, c.y, c.width, c.height])("
                          "w.frame_rect_to_client_rect(r)), w.get_client_type() === 1 ? "
                          "parseInt(w.get_description(), 16) : null]; })")
        return [Window(i, t, f, harness.Rect(*r), harness.Rect(*c), x) for i, t, f, r, c, x in found]

    def press(self, name, modifiers):
        syms = [keysym(m) for m in modifiers] + [keysym(name)]
        for sym in syms:
            self._remote_call("NotifyKeyboardKeysym", "ub", sym, True)
        time.sleep(KEY_HOLD)
        for sym in reversed(syms):
            self._remote_call("NotifyKeyboardKeysym", "ub", sym, False)

    def click(self, x, y, pointer_there=None):
        """A click at x, y; pointer_there(), when given, tells whether the client under it knows the
        pointer is there, and the press waits for it too."""
        self.move_pointer(x, y)
        if pointer_there:
            harness.wait_for(pointer_there, harness.ANSWER, what=f"the client to have the pointer at {x}, {y}")
        for pressed in (True, False):  # a press held as a user holds it, after the pointer came to rest
            time.sleep(KEY_HOLD)
            self._remote_call("NotifyPointerButton", "ib", 0x110, pressed)

    def move_pointer(self, x, y):
        """Moves the pointer to x, y and waits until the shell has it there."""
        # The pointer is put beside the point, then moved onto it: a move tells the window under it.
        seat = ("global.stage.get_context().get_backend().get_default_seat()" if self.release >= 45 else
                "imports.gi.Clutter.get_default_backend().get_default_seat()")
        self.eval(f"{seat}.warp_pointer({x - 1}, {y})")
        self._remote_call("NotifyPointerMotionRelative", "dd", 1.0, 0.0)
        # A press goes where the shell has the pointer: on a busy machine the motion may not have
        # reached it yet, and a click would land beside the point.
        harness.wait_for(lambda: self.eval("global.get_pointer().slice(0, 2)") == [x, y], harness.ANSWER,
                         what=f"the pointer at {x}, {y}")

    def clipboard(self):
        """The clipboard as the shell reads it. (wl-paste takes the keyboard for a moment under GNOME,
        which offers no clipboard interface to a client without a window: keys typed meanwhile are
        lost.)"""
        token = uuid.uuid4().hex
        self.eval("imports.gi.St.Clipboard.get_default().get_text(imports.gi.St.ClipboardType.CLIPBOARD, "
                  f"(clipboard, text) => {{ global._quirbelClipboard = ['{token}', text]; }})")
        text = harness.wait_for(lambda: (lambda got: got and got[0] == token and got[1:])(
            self.eval("global._quirbelClipboard || null")), harness.ANSWER, what="the shell to read the clipboard")[0]
        return (text or "").encode()

    def clear_clipboard(self):
        self.eval("imports.gi.St.Clipboard.get_default().set_text(imports.gi.St.ClipboardType.CLIPBOARD, '')")
        harness.wait_for(lambda: self.clipboard() == b"", harness.ANSWER, what="the clipboard to be empty")

    def watch_maps(self):
        """Starts noting the moment each new window first shows (its first frame drawn), for maps()."""
        self.eval("(() => { global._quirbelMaps = []; global.display.connect('window-created', (display, w) => {"
                  " const actor = w.get_compositor_private(); const id = actor.connect('first-frame', () => {"
                  " global._quirbelMaps.push([imports.gi.GLib.get_monotonic_time(), w.get_title()]);"
                  " actor.disconnect(id); }); }); return true; })()")

    def maps(self):
        """(CLOCK_MONOTONIC seconds, title) of the windows shown since the last call."""
        return [(micros / 1e6, title) for micros, title in self.eval("global._quirbelMaps.splice(0)")]

    def activate(self, wid):
        self.eval(f"global.get_window_actors().map(a => a.meta_window).find(w => String(w.get_id()) === '{wid}')"
                  ".activate(global.get_current_time())")

    def screenshot(self, path):
        shot = self.shots / f"{uuid.uuid4().hex}.png"
        ok, _ = self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                          "Screenshot", "bbs", False, False, str(shot))
        if not ok:
            raise RuntimeError("GNOME Shell took no screenshot")
        shutil.copyfile(shot, path)
        shot.unlink()
        return Path(path)


class KWin(Desktop):
    """KWin as a Wayland compositor with XWayland, drawing its screen into a window of an Xvfb of the
    session's own (its X11 windowed back end), where the screenshots are read. (Its virtual back end
    has no screenshots where there is no DRM render node, as in a virtual machine: KWin 6 composites
    there with QPainter, and takes screenshots only when it composites with OpenGL.)

    The installed kwin_wayland carries a file capability that a container may refuse to exec
    ("Operation not permitted"): there a copy of it without one runs, and needs none (KWin 5; KWin
    6's copy finds no platform plugin of its own, but runs as installed where the capability is
    allowed). KWin offers its fake input protocol to clients it trusts; the session's KWin trusts
    all (KWIN_WAYLAND_NO_PERMISSION_CHECKS), as no client but the rig's agent asks for it. KWin's
    windows come from a script of its own, loaded through its scripting D-Bus interface, that
    prints them into KWin's log."""

    name = "KDE Plasma"

    @staticmethod
    def runnable(installed):
        """The installed kwin_wayland when it runs here, else a copy of it without its capability in
        scratch (the caller removes it), with the version it prints: (binary, version)."""
        try:
            return installed, version_of([installed, "--version"], r"kwin(?:_wayland)? (\d+)\.")
        except PermissionError:
            scratch = harness.make_temp("quirbel-kwin-")
            scratch.chmod(0o755)
            copy = scratch / "kwin_wayland"
            shutil.copy(installed, copy)
            return copy, version_of([str(copy), "--version"], r"kwin(?:_wayland)? (\d+)\.")

    @staticmethod
    def version():
        found = shutil.which("kwin_wayland")
        if not found:
            return None
        binary, release = KWin.runnable(found)
        if binary != found:
            harness.remove_temp(Path(binary).parent)
        return release

    def _start(self):
        binary, self.release = self.runnable(shutil.which("kwin_wayland"))
        if Path(binary).parent != Path(shutil.which("kwin_wayland")).parent:
            self._scratch_binary = Path(binary).parent
        # A script that lists the windows, and prints the list with the marker it is given.
        self._log_name = "kwin.log"
        display_file = self.home / "display"
        (self.home / ".config/kcminputrc").write_text(KWIN_NO_KEY_REPEAT)
        self._give_to_user()
        session = self._bus("session")
        plasma = str(self.release)
        harness.make_x_socket_folder()
        _, self.screen_display = harness.spawn_xvfb(self.width, self.height, on_start=self._procs.append,
                                                    as_user=self._as_user)
        # No KDE_FULL_SESSION: with it and no Plasma integration installed, Qt 6.8 picks its own KDE
        # theme, and KWin 6 crashes in it before its first frame (signal 11).
        env = dict(self.session_env, DISPLAY=self.screen_display, DBUS_SESSION_BUS_ADDRESS=session,
                   XDG_CURRENT_DESKTOP="KDE",
                   KDE_SESSION_VERSION=plasma, XDG_SESSION_TYPE="wayland",
                   KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
                   QT_LOGGING_RULES="kwin_scripting.debug=true")
        grant = f"xhost +si:localuser:{pwd.getpwuid(os.geteuid()).pw_name} >/dev/null"
        child = (f"sh -c '{grant} && echo \"$DISPLAY\" > {display_file}.new && mv {display_file}.new {display_file}"
                 " && exec sleep 100000'")
        self._kwin = self._spawn([str(binary), "--x11-display", self.screen_display, "--width", str(self.width), "--height", str(self.height),
                                  "--xwayland", "--socket", "wayland-0", "--no-lockscreen", "--no-global-shortcuts",
                                  "--no-kactivities", child], env, self._log_name)
        self.socket = self.runtime / "wayland-0"

        def display():
            if self._kwin.poll() is not None:
                raise RuntimeError(f"kwin_wayland ({binary}) ended at start with {self._kwin.returncode}:\n"
                                   + self.log(self._log_name)[-3000:])
            return display_file.exists() and display_file.read_text().strip()

        self.display = harness.wait_for(display, 60, what="KWin's XWayland to take the test's clients")
        self._start_agent(session, str(self.socket), env=env)

    def _script(self, body):
        """Runs a script in KWin; gives what it printed after its marker, as JSON."""
        marker = uuid.uuid4().hex
        script = self.root / f"script-{marker}.js"
        script.write_text(body.replace("PRINT(", f"print('{marker} ' + JSON.stringify(") + "\n")
        script.chmod(0o644)
        name = f"rig-{marker}"
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript", "ss", str(script), name)
        try:
            self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "start")

            def printed():
                for line in self.log(self._log_name).splitlines():
                    if f"js: {marker} " in line:
                        return [line.split(f"js: {marker} ", 1)[1]]
                    if script.name in line and "rror" in line:
                        raise RuntimeError(f"KWin's script failed: {line}")
                return None

            out = harness.wait_for(printed, harness.ANSWER, what="KWin's script to answer")[0]
        finally:
            self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript", "s", name)
            script.unlink()
        return json.loads(out)

    def _each_window(self):
        return "workspace.windowList()" if self.release >= 6 else "workspace.clientList()"

    def windows(self):
        found = self._script(
            f"var ws = {self._each_window()}; var out = [];\n"
            "for (var i = 0; i < ws.length; ++i) { var w = ws[i]; var r = w.frameGeometry;\n"
            # KWin 5 has no client geometry for scripts: a Wayland client's buffer is its part.
            "  var c = w.clientGeometry || w.bufferGeometry;\n"
            "  if (!w.normalWindow && !w.dialog) continue;\n"
            "  out.push([String(w.internalId), w.caption, w.active, [r.x, r.y, r.width, r.height],\n"
            "            [c.x, c.y, c.width, c.height], w.windowId ? w.windowId : null, w.pid]); }\n"
            "PRINT(out));")
        return [Window(i, t, f, harness.Rect(*r), harness.Rect(*c), x or self._x_window(pid, t))
                for i, t, f, r, c, x, pid in found]

    def _x_window(self, pid, title):
        """The X window that KWin 6 shows for a client and title (its scripts see no X window ids),
        from XWayland itself; None for a Wayland client's."""
        if self.release < 6 or not pid:
            return None
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
                                f"^{harness.ere_escape(title)}$"], env=self.env, capture_output=True, text=True,
                               timeout=10).stdout.split()
        return int(found[0]) if found else None

    def watch_maps(self):
        """Starts noting the moment KWin takes each new window in (mapped), for maps(): a script that
        stays loaded and prints each one."""
        added = "workspace.windowAdded" if self.release >= 6 else "workspace.clientAdded"
        script = self.root / "maps.js"
        script.write_text(f"{added}.connect(function (w) {{ print('QUIRBELMAP ' + Date.now() + ' ' + w.caption); }});\n")
        script.chmod(0o644)
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript", "ss", str(script), "rig-maps")
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "start")
        self._maps_seen = 0

    def maps(self):
        """(CLOCK_MONOTONIC seconds, title) of the windows taken in since the last call (KWin's clock
        is the wall clock, in milliseconds: converted here)."""
        lines = [line.split("js: QUIRBELMAP ", 1)[1] for line in self.log(self._log_name).splitlines()
                 if "js: QUIRBELMAP " in line]
        new, self._maps_seen = lines[self._maps_seen:], len(lines)
        offset = time.monotonic() - time.time()
        return [(int(ms) / 1e3 + offset, title) for ms, _, title in (line.partition(" ") for line in new)]

    def press(self, name, modifiers):
        if name in EVDEV_NAMED:
            code, shifted = EVDEV_NAMED[name], False
        else:
            code, shifted = evdev_of_char(name)
        held = [EVDEV_NAMED[m] for m in modifiers] + ([EVDEV_NAMED["shift"]] if shifted else [])
        self.request(keys=[[c, True] for c in held] + [[code, True]])
        time.sleep(KEY_HOLD)
        self.request(keys=[[code, False]] + [[c, False] for c in reversed(held)])

    def click(self, x, y):
        self.request(click=[x, y])

    def move_pointer(self, x, y):
        self.request(move=[x, y])

    def activate(self, wid):
        active = "workspace.activeWindow" if self.release >= 6 else "workspace.activeClient"
        self._script(f"var ws = {self._each_window()};\n"
                     f"for (var i = 0; i < ws.length; ++i) if (String(ws[i].internalId) == '{wid}') {active} = ws[i];\n"
                     "PRINT(true));")

    def screenshot(self, path):
        env = dict(os.environ, DISPLAY=self.screen_display)
        subprocess.run(["import", "-window", "root", str(path)], env=env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return Path(path)


def rigs():
    """The desktops of this machine: (class, why it cannot run or None)."""
    found = []
    for desktop, tool in ((Gnome, "gnome-shell"), (KWin, "kwin_wayland")):
        missing = [t for t in (tool, "dbus-daemon", "wl-paste", "wl-copy", "Xwayland", "Xvfb", "xdotool", "xhost",
                               "convert", "import")
                   if not shutil.which(t)]
        if agent_python() is None:
            missing.append("python3-gi")
        found.append((desktop, "the rig needs " + ", ".join(missing) if missing else None))
    return found


class NativeDisplay(harness.WindowWaits):
    """The session's vocabulary for native Wayland clients (what harness.XServer offers for X ones)."""

    def __init__(self, desktop, owner=False):
        self.desktop = desktop
        self.width, self.height, self.dpi = desktop.width, desktop.height, 96
        self._owner = owner
        self._watchers = []

    def __getattr__(self, name):  # key, type, click, clipboard, clear_clipboard, screenshot, run, spawn
        return getattr(self.desktop, name)

    @property
    def env(self):
        env = self.desktop.env
        env.pop("DISPLAY", None)  # the program starts as a Wayland client alone
        return env

    def windows(self):
        return [w for w in self.desktop.windows() if w.x11 is None]

    def find_windows(self, title):
        return [w.id for w in self.windows() if w.title == title]

    def window_name(self, wid, check=True):
        return next((w.title for w in self.windows() if w.id == wid), "")

    def geometry(self, wid):
        """The client area, as harness.XServer gives it (a frame the desktop draws is left out)."""
        return next(w.client for w in self.windows() if w.id == wid)

    def frame(self, wid):
        return next(w.rect for w in self.windows() if w.id == wid)

    def active_window(self):
        return next((w.id for w in self.windows() if w.focused), None)

    def activate(self, wid, timeout=harness.ANSWER):
        self.desktop.activate(wid)
        harness.wait_for(lambda: self.active_window() == wid, timeout, what=f"window {wid} to be active")

    def close(self):
        for watcher in self._watchers:
            watcher.stop()
        self._watchers = []
        if self._owner:
            self.desktop.close()


class XWaylandDisplay(harness.XServer):
    """The harness's X server vocabulary on the desktop's XWayland: windows, geometry and frame from
    the X server (the compositor's own X window manager manages them), keys, activation, the
    clipboard and screenshots through the compositor."""

    # Its clicks go through the compositor, which puts them where its own picture has windows: an
    # X window shows there a moment after the X server maps it.
    clicks_through_compositor = True

    def __init__(self, desktop):
        self.desktop = desktop
        self.width, self.height, self.dpi = desktop.width, desktop.height, 96
        self._procs = []
        self._watchers = []
        self.display = desktop.display
        self.env = desktop.env

    def find_windows(self, title):
        """The X windows of this title that the compositor manages as windows (GNOME 48 draws the
        frames of X windows in an X client of its own, whose frame windows carry the title too)."""
        managed = {w.x11 for w in self.desktop.windows() if w.x11}
        return [wid for wid in super().find_windows(title) if wid in managed]

    def key(self, *keys):
        self.desktop.key(*keys)

    def type(self, text):
        self.desktop.type(text)

    def click(self, x, y, button=1):
        if isinstance(self.desktop, Gnome):
            # XWayland sends a press to the X window that has the pointer: under mutter on a busy
            # machine the press can come before XWayland has heard of the motion, and is lost.
            self.desktop.click(x, y, pointer_there=lambda: self.pointer_location() == (x, y))
        else:
            self.desktop.click(x, y)

    def pointer_location(self):
        """Where XWayland has the pointer (root coordinates, which are the compositor's here)."""
        fields = dict(f.split(":", 1) for f in self.run("xdotool", "getmouselocation").decode().split())
        return int(fields["x"]), int(fields["y"])

    def _compositor_id(self, wid):
        return next((w.id for w in self.desktop.windows() if w.x11 == int(wid)), None)

    def active_window(self):
        return next((w.x11 for w in self.desktop.windows() if w.focused and w.x11), None)

    def activate(self, wid, timeout=harness.ANSWER):
        target = harness.wait_for(lambda: self._compositor_id(wid), timeout, what=f"X window {wid} in the compositor")
        self.desktop.activate(target)
        harness.wait_for(lambda: self.active_window() == int(wid), timeout, what=f"window {wid} to be active")

    def clipboard(self):
        return self.desktop.clipboard()

    def clear_clipboard(self):
        self.desktop.clear_clipboard()

    def screenshot(self, path):
        return self.desktop.screenshot(path)

    def close(self):
        for watcher in self._watchers:
            watcher.stop()
        self._watchers = []
