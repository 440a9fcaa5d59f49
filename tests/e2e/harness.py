"""End-to-end harness: drives the built program in a real X server, as a user would.

Every test gets its own Xvfb (on a free display, found with -displayfd) with openbox
on it (without a window manager, keyboard input from xdotool reaches no window), its
own scratch copy of the program folder, and a fresh current directory elsewhere to
start the program from. Everything a test starts is ended by its process id in the
test's clean-up, also when the test fails, and when the run is ended by SIGTERM, SIGINT
or SIGHUP (ctest's timeout, Ctrl+C). Python 3 standard library only.

Writing a test::

    import harness

    class StartupTest(harness.QuirbelTestCase):
        def test_about(self):
            app = self.start(files={"quirbl.dat": harness.collection("One joke.")})
            main = self.x.wait_window(harness.MAIN_TITLE)
            self.x.key("alt+h", "Return")
            box = self.read_box()              # Box(title, text, raw)
            self.assertTrue(box.text.startswith("Quirbel version 1.13\\n\\n"))
            self.close_box()
            self.x.key("alt+f", "x")
            self.assertEqual(app.wait_exit(), 0)

    if __name__ == "__main__":
        harness.main()

Run a file as ``python3 test_x.py --program-dir build/quirbel [unittest args]``;
without --program-dir, $QUIRBEL_PROGRAM_DIR or <repo>/build/quirbel is used. Register
it in tests/e2e/CMakeLists.txt with one line: ``quirbel_e2e(e2e_<area> test_<area>.py)``.

QuirbelTestCase (class attributes ``screen = (1024, 768)``, ``depth = 24``, ``dpi = 96``
choose the X server; setUp starts it as ``self.x``):
    start(files=None, cwd=None, env=None, folder=None) -> Program
        Lays out a scratch program folder (a copy of the program dir) and starts the
        program in it from another current directory (a fresh empty folder, or cwd).
        ``files`` maps a file name to its bytes (written into the folder) or to None
        (removed from it); it is applied over DEFAULT_FILES, which gives a censor.dat
        of b'" 0"\\r\\n' (nothing censored, no first-run warning). ``env`` adds to the
        program's environment (DISPLAY, QT_QPA_PLATFORM=xcb and a fresh XDG_RUNTIME_DIR are
        set). ``folder`` starts it in a folder from make_folder instead (e.g. a second run). HOME is
        the test's home(); XDG_CONFIG_HOME and XDG_DATA_HOME are unset unless ``env`` sets them.
    make_folder(files=None) -> Path        only the scratch folder (start(folder=...) uses it)
    make_dir(name) -> Path                 an empty folder in the test's scratch space (e.g. a cwd)
    home() -> Path                         the test's home folder, HOME of every start
    read_box(title="Quirbel", timeout=10) -> Box
        Waits for the box window, focuses it, sends Ctrl+C and parses the block the box
        puts on the clipboard. Box.text has "\\n" line breaks; Box.raw is the bytes.
    copy_joke(timeout=3) -> bytes          Edit > Copy Joke by keyboard, then the clipboard (b"" if none)
    close_box(title="Quirbel")             focuses the box and presses Return; waits until gone.
    screenshot(name) -> Path               PNG of the whole screen, <file>.<class>.<test>-<name>.png in
                                           --shots-dir (default <program dir>/../e2e-shots/)
    folder_files(folder) -> {name: bytes}  every file under the folder (for "nothing written").

XServer (``self.x``):
    display, env, width, height, dpi
    run(*args, timeout=10) -> bytes        runs an X client (xdotool, xprop, ...) on this display
    find_windows(title) -> [wid]           visible windows whose title is exactly ``title``
    wait_window(title, timeout=10) -> wid  polls every 25 ms
    wait_no_window(title, timeout=10)
    watch_window(title) -> Watcher         polls in the background until the test ends;
                                           ``.seen`` tells whether the window ever showed
    window_name(wid), geometry(wid) -> Rect (client area, root coordinates),
    frame_extents(wid) -> (left, right, top, bottom) of openbox's frame
    active_window(), activate(wid, timeout=5)
    key(*keys)                             xdotool key --clearmodifiers (e.g. "alt+f", "x")
    type(text)                             xdotool type
    click(x, y, button=1)
    click_close_button(wid)                the close button on the window's title bar (or key "alt+F4")
    clipboard() -> bytes                   xclip -o -selection clipboard (b"" when empty)
    clear_clipboard()                      leaves the clipboard with no owner (then clipboard() is b"")

Program (what start() gives):
    proc (subprocess.Popen), folder (Path of the scratch program folder), cwd
    running(), wait_exit(timeout=10) -> exit code, log() -> the program's stdout+stderr

Also: wait_for(predicate, timeout, interval), collection(*jokes) (the bytes of a
collection file in the stored form, one "quoted" line with CR LF per joke), MAIN_TITLE.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from collections import namedtuple
from pathlib import Path

MAIN_TITLE = "Today's Quirbel"
BOX_TITLE = "Quirbel"

# Files every scratch folder gets unless a test says otherwise: nothing censored, so
# no first-run warning comes before the main window.
DEFAULT_FILES = {"censor.dat": b'" 0"\r\n'}

POLL = 0.025

Rect = namedtuple("Rect", "x y width height")
Box = namedtuple("Box", "title text raw")

_REPO = Path(__file__).resolve().parents[2]
_options = argparse.Namespace(program_dir=None, shots_dir=None)


def main():
    """Runs the test file's tests: takes --program-dir and --shots-dir, the rest goes to unittest."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program-dir")
    parser.add_argument("--shots-dir")
    known, rest = parser.parse_known_args()
    _options.program_dir = known.program_dir
    _options.shots_dir = known.shots_dir
    unittest.main(argv=[sys.argv[0]] + rest)


def program_dir():
    """The built program folder: the executable quirbel and its data files."""
    path = _options.program_dir or os.environ.get("QUIRBEL_PROGRAM_DIR") or _REPO / "build" / "quirbel"
    return Path(path).resolve()


def shots_dir():
    return Path(_options.shots_dir) if _options.shots_dir else program_dir().parent / "e2e-shots"


def wait_for(predicate, timeout=10, interval=POLL, what="condition"):
    """Polls predicate until it gives a true value, which is returned; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def collection(*jokes):
    """The bytes of a collection file holding the given jokes (str, stored as Windows-1252)."""
    return b"".join(b'"' + j.encode("cp1252") + b'"\r\n' for j in jokes)


# Every background process the harness has started and not yet ended (Xvfb, openbox, the
# program, xclip), so that a signal to the test ends them too; and the scratch folders.
_live = []
_scratch = []


def _spawn(args, **kwargs):
    proc = subprocess.Popen(args, start_new_session=True, **kwargs)
    _live.append(proc)
    return proc


def spawn_announcing(make_args, what, on_start=None, **popen):
    """Starts a process that writes one line to a descriptor it is given (Xvfb's -displayfd,
    dbus-daemon's --print-address) and waits for that line: make_args(fd) gives the command line.
    on_start(proc) runs as soon as the process exists (to register its clean-up). Gives the process
    and the line, stripped."""
    read_end, write_end = os.pipe()
    try:
        proc = _spawn(make_args(write_end), pass_fds=(write_end,), **popen)
        if on_start:
            on_start(proc)
        os.close(write_end)
        write_end = None
        line = b""
        while not line.endswith(b"\n"):
            chunk = os.read(read_end, 256)
            if not chunk:
                raise RuntimeError(f"{proc.args[0]} ended before it gave {what}")
            line += chunk
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)
    return proc, line.decode().strip()


def _stop(proc, grace=3):
    """Ends one process we started, by its id: SIGTERM, then SIGKILL."""
    if proc.poll() is None:
        try:
            proc.send_signal(signal.SIGTERM)
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(grace)
        except ProcessLookupError:
            pass
    if proc in _live:
        _live.remove(proc)


def _on_signal(number, frame):
    """A test run ended from outside (ctest's timeout, Ctrl+C): end what we started, then die of the signal."""
    for proc in reversed(list(_live)):
        _stop(proc, grace=1)
    for root in _scratch:
        shutil.rmtree(root, ignore_errors=True)
    signal.signal(number, signal.SIG_DFL)
    os.kill(os.getpid(), number)


def _install_signal_handlers():
    if threading.current_thread() is threading.main_thread():
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            if signal.getsignal(number) is not _on_signal:
                signal.signal(number, _on_signal)


def _ere_escape(text):
    """Escapes text for a POSIX extended regular expression (what xdotool's --name takes)."""
    return re.sub(r"([.\[\]{}()\\*+?^$|])", r"\\\1", text)


def parse_box(raw):
    """Parses the block a message box puts on the clipboard on Ctrl+C; None if raw is not one."""
    s = raw.decode("utf-8", "replace").replace("\r\n", "\n")
    m = re.fullmatch(r"(-{3,})\n([^\n]*)\n\1\n(.*)\n\1\n([^\n]*)\n\1\n?", s, re.S)
    return Box(m.group(2), m.group(3), raw) if m else None


class Watcher:
    """Polls for a window in a background thread until stopped; seen tells if it ever showed."""

    def __init__(self, x, title):
        self.seen = False
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, args=(x, title), daemon=True)
        self._thread.start()

    def _run(self, x, title):
        while not self._stop.is_set():
            try:
                if x.find_windows(title):
                    self.seen = True
            except Exception:
                pass  # the X server is going away at clean-up
            self._stop.wait(POLL / 2)

    def stop(self):
        self._stop.set()
        self._thread.join(5)


class XServer:
    """An Xvfb with openbox on it. Use as a context manager, or call close()."""

    def __init__(self, width=1024, height=768, depth=24, dpi=96):
        self.width, self.height, self.dpi = width, height, dpi
        self._procs = []
        self._watchers = []
        try:
            self._start_xvfb(depth)
            self._start_openbox()
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self, depth):
        # Xvfb writes its display number to the descriptor once it listens.
        xvfb, number = spawn_announcing(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{self.width}x{self.height}x{depth}",
                        "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"],
            "a display", on_start=self._procs.append, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.dpi != 96:
            # Qt takes the logical resolution from Xft.dpi; without it, Qt 6 assumes 96.
            self.run("xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                     f"Xft.dpi:\t{self.dpi}\n")

    def _start_openbox(self):
        openbox = _spawn(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
        self._procs.append(openbox)

        def ready():
            if openbox.poll() is not None:
                raise RuntimeError("openbox ended at start")
            out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
            return b"window id" in out

        wait_for(ready, 10, what="openbox to manage the screen")

    def close(self):
        """Ends openbox and Xvfb (in that order), by their process ids."""
        for w in self._watchers:
            w.stop()
        for proc in reversed(self._procs):
            _stop(proc)
        self._procs = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *args, timeout=10, check=True, input=None):
        """Runs an X client on this display and gives its standard output."""
        result = subprocess.run(list(args), env=self.env, input=input, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{args} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
        return result.stdout

    # Windows

    def find_windows(self, title):
        """Ids of the visible windows whose title is exactly title (xdotool itself ignores case)."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{_ere_escape(title)}$", check=False)
        ids = [int(line) for line in out.split()]
        return [w for w in ids if self.window_name(w, check=False) == title]

    def wait_window(self, title, timeout=10):
        """Waits until a visible window has exactly this title and gives its id."""
        return wait_for(lambda: (self.find_windows(title) or [None])[0], timeout, what=f"window {title!r}")

    def wait_no_window(self, title, timeout=10):
        wait_for(lambda: not self.find_windows(title), timeout, what=f"window {title!r} to go")

    def watch_window(self, title):
        """Starts polling for the window in the background (stopped at clean-up); see Watcher."""
        w = Watcher(self, title)
        self._watchers.append(w)
        return w

    def window_name(self, wid, check=True):
        out = self.run("xdotool", "getwindowname", str(wid), check=check)
        return out.decode("utf-8", "replace").rstrip("\n")

    def geometry(self, wid):
        """The window's client area (without openbox's frame) in root coordinates."""
        out = self.run("xwininfo", "-id", str(wid)).decode()

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))

        return Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def frame_extents(self, wid):
        """(left, right, top, bottom) widths of the window manager's frame around the window."""
        out = self.run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS").decode()
        numbers = re.findall(r"\d+", out.split("=", 1)[1]) if "=" in out else []
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def active_window(self):
        out = self.run("xdotool", "getactivewindow", check=False).strip()
        return int(out) if out else None

    def activate(self, wid, timeout=5):
        """Gives the window the focus through the window manager and waits until it has it."""
        self.run("xdotool", "windowactivate", str(wid), check=False)
        wait_for(lambda: self.active_window() == wid, timeout, what=f"window {wid} to be active")

    def click_close_button(self, wid):
        """Clicks the close button on openbox's title bar of the window (right end, as its theme draws it).

        (xdotool windowclose is no user's close: it destroys the window under the program.)
        """
        g = self.geometry(wid)
        left, right, top, _ = self.frame_extents(wid)
        self.click(g.x + g.width + right - 12, g.y - top + top // 2)

    # Input

    def key(self, *keys):
        """Presses each key (xdotool names: "alt+f", "Return", "ctrl+c") in turn."""
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--clearmodifiers", "--delay", "20", "--", text)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button))

    # Clipboard and screen

    def clipboard(self):
        """The clipboard's bytes, or b"" when nobody holds it."""
        return self.run("xclip", "-o", "-selection", "clipboard", check=False, timeout=5)

    def clear_clipboard(self):
        """Leaves the clipboard with no owner, so that the next copy is told from an earlier one.

        xclip takes the clipboard and serves one request; we make that request ourselves,
        after which xclip ends and nobody holds the clipboard.
        """
        xclip = _spawn(["xclip", "-quiet", "-i", "-selection", "clipboard", "-loops", "1"], env=self.env,
                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            xclip.stdin.write(b"cleared")
            xclip.stdin.close()

            def served():  # a read may come before xclip holds the clipboard: read until it has served one
                self.clipboard()
                return xclip.poll() is not None

            wait_for(served, 5, what="the clipboard to clear")
        finally:
            _stop(xclip)
        wait_for(lambda: self.clipboard() == b"", 5, what="the clipboard to be empty")

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path), timeout=30)
        return Path(path)


class Program:
    """One run of the program in a scratch folder."""

    def __init__(self, proc, folder, cwd, log_path):
        self.proc, self.folder, self.cwd, self._log_path = proc, folder, cwd, log_path

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=10):
        """Waits for the program to end and gives its exit code."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout} s") from None

    def log(self):
        return self._log_path.read_text(errors="replace")


class QuirbelTestCase(unittest.TestCase):
    """A test with its own X server (self.x) and helpers to run the program in it."""

    screen = (1024, 768)
    depth = 24
    dpi = 96

    def setUp(self):
        super().setUp()
        _install_signal_handlers()
        exe = program_dir() / "quirbel"
        if not exe.is_file():
            self.fail(f"no built program at {exe} (give --program-dir)")
        self._root = Path(tempfile.mkdtemp(prefix="quirbel-e2e-"))
        self.addCleanup(shutil.rmtree, self._root, ignore_errors=True)
        _scratch.append(self._root)
        self.addCleanup(_scratch.remove, self._root)
        self.x = XServer(*self.screen, depth=self.depth, dpi=self.dpi)
        self.addCleanup(self.x.close)  # runs after the program is ended (clean-ups run in reverse)
        self._runs = 0
        self._starts = 0

    def make_folder(self, files=None):
        """A fresh copy of the program folder, with DEFAULT_FILES and then files applied."""
        self._runs += 1
        folder = self._root / f"program{self._runs}"
        shutil.copytree(program_dir(), folder, symlinks=True)
        for name, data in {**DEFAULT_FILES, **(files or {})}.items():
            path = folder / name
            if data is None:
                path.unlink(missing_ok=True)
            else:
                path.write_bytes(data)
        return folder

    def home(self):
        """The test's home folder, the same for every start (a user's settings folder and collection are
        under it)."""
        path = self._root / "home"
        path.mkdir(exist_ok=True)
        return path

    def make_dir(self, name):
        """A fresh empty folder in the test's scratch space (removed at clean-up)."""
        path = self._root / name
        path.mkdir()
        return path

    def start(self, files=None, cwd=None, env=None, folder=None):
        """Starts the program in a scratch folder from another current directory; see the module doc."""
        folder = folder or self.make_folder(files)
        self._starts += 1
        run = self.make_dir(f"run{self._starts}")  # the run's own places, outside the program folder
        if cwd is None:
            cwd = self.make_dir(f"run{self._starts}/cwd")
        runtime = run / "runtime"
        runtime.mkdir(mode=0o700)
        program_env = dict(self.x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime), HOME=str(self.home()))
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):  # the user's own settings and collection stay out
            program_env.pop(name, None)
        program_env.update(env or {})
        log_path = run / "log.txt"
        with open(log_path, "wb") as log:
            proc = _spawn([str(folder / "quirbel")], cwd=cwd, env=program_env, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(_stop, proc)
        return Program(proc, folder, Path(cwd), log_path)

    def read_box(self, title=BOX_TITLE, timeout=10):
        """Reads the message box with this title through its Ctrl+C copy."""
        wid = self.x.wait_window(title, timeout)
        self.x.activate(wid)
        self.x.clear_clipboard()
        self.x.key("ctrl+c")
        raw = wait_for(self.x.clipboard, timeout, what=f"box {title!r} to copy its text")
        box = parse_box(raw)
        if box is None:
            raise AssertionError(f"box {title!r} copied no box text: {raw!r}")
        return box

    def copy_joke(self, timeout=3):
        """Chooses Edit > Copy Joke by keyboard and gives the clipboard's bytes (b"" if nothing came)."""
        self.x.clear_clipboard()
        self.x.key("alt+e", "Return")  # Copy Joke, the menu's first item, has no access key
        try:
            return wait_for(self.x.clipboard, timeout)
        except AssertionError:
            return b""

    def close_box(self, title=BOX_TITLE, timeout=10):
        """Closes the message box with Return (its OK button) and waits until it has gone."""
        wid = self.x.wait_window(title, timeout)
        self.x.activate(wid)
        self.x.key("Return")
        wait_for(lambda: wid not in self.x.find_windows(title), timeout, what=f"box {title!r} to close")

    def screenshot(self, name):
        """Saves a screenshot of the whole screen into the build tree and gives its path."""
        folder = shots_dir()
        folder.mkdir(parents=True, exist_ok=True)
        module = Path(sys.modules[type(self).__module__].__file__).stem
        return self.x.screenshot(folder / f"{module}.{type(self).__name__}.{self._testMethodName}-{name}.png")

    @staticmethod
    def folder_files(folder):
        """Every file under folder (relative path -> bytes)."""
        folder = Path(folder)
        return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}
