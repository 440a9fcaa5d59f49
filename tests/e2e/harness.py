"""End-to-end harness: drives the built program in a real X server, as a user would.

Every test gets its own Xvfb (on a free display, found with -displayfd) with openbox
on it (without a window manager, keyboard input from xdotool reaches no window; openbox
reads a copy of Debian's own configuration, no file of the user's), its own scratch copy
of the program folder, and a fresh current directory elsewhere to start the program
from. Everything a test starts is ended by its process id in the test's clean-up, also
when the test fails, and when the run is ended by SIGTERM, SIGINT or SIGHUP (ctest's
timeout, Ctrl+C). The servers a test may need besides (PulseAudio and its recorder, a
CUPS queue) are in servers.py, the screen reader's view in atspi.py. Python 3 standard
library only.

Writing a test::

    import harness

    class StartupTest(harness.QuirbelTestCase):
        def test_about(self):
            app = self.start(files={"quirbl.dat": harness.collection("One joke.")})
            self.x.wait_window(harness.MAIN_TITLE)
            self.about()
            box = self.read_box()              # Box(title, text, raw)
            self.assertTrue(box.text.startswith("Quirbel version 1.13\\n\\n"))
            self.close_box()
            self.exit(app)                     # File > Exit, and the program ends with 0

    if __name__ == "__main__":
        harness.main()

Run a file as ``python3 test_x.py --program-dir build/quirbel [unittest args]``;
without --program-dir, $QUIRBEL_PROGRAM_DIR or <repo>/build/quirbel is used. Register
it in tests/e2e/CMakeLists.txt with one line: ``quirbel_e2e(e2e_<area> test_<area>.py)``.
A file ends with 0 when every case passed, 77 (SKIPPED, which ctest shows as skipped)
when none failed but some called skipTest (give the reason: it is printed), 1 otherwise.
Test modules import the harness's modules, never each other.

QuirbelTestCase (class attributes ``screen = (1024, 768)``, ``depth = 24``, ``dpi = 96``
choose the X server; setUp starts it as ``self.x``):
    start(files=None, cwd=None, env=None, folder=None, command=None, unprivileged=False) -> Program
        Lays out a scratch program folder (a copy of the program dir, made at setUp, whose
        executable files it hard-links) and starts the program in it from another current directory (a fresh empty folder, or cwd).
        ``files`` maps a file name to its bytes (written into the folder) or to None
        (removed from it); it is applied over DEFAULT_FILES, which gives a censor.dat
        of CENSOR_NONE (nothing censored, no first-run warning) and no jokereg.dat. ``env`` adds to the
        program's environment (DISPLAY, QT_QPA_PLATFORM=xcb and a fresh XDG_RUNTIME_DIR are
        set). ``folder`` starts it in a folder from make_folder instead (e.g. a second run). HOME is
        the test's home(); XDG_CONFIG_HOME and XDG_DATA_HOME are unset unless ``env`` sets them.
        ``command(folder)`` gives another command line (a link, a launcher, valgrind).
        ``unprivileged`` runs it as nobody when the tests run as root, so that file
        permissions hold for it (the home folder is then nobody's). At clean-up the program
        is ended if it still runs, and its standard error is read: a sanitizer's report
        (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer), or a death by a
        signal the harness did not send, fails the test.
    use(server) -> server                  registers a server of servers.py for the clean-up
    make_folder(files=None) -> Path        only the scratch folder (start(folder=...) uses it)
    make_dir(name) -> Path                 an empty folder in the test's scratch space (e.g. a cwd)
    make_read_only(folder)                 no write permission on the folder and its files, until the end
    home() -> Path                         the test's home folder, HOME of every start
    read_box(title="Quirbel", timeout=ANSWER) -> Box
        Waits for the box window, focuses it, sends Ctrl+C and parses the block the box
        puts on the clipboard. Box.text has "\\n" line breaks; Box.raw is the bytes.
    copy_joke(timeout=ANSWER) -> bytes        Edit > Copy Joke by keyboard, then the clipboard (b"" if none)
    close_box(title="Quirbel")             focuses the box and presses Return; waits until gone.
    with no_box(): ...                     the block brings no box up: checked after a Copy Joke round
                                           trip, which proves every key of the block was handled
    The menu commands, by keyboard: new_joke(), print_joke(), exit(app=None) (with the run
    given, waits for exit code 0), open_find() -> wid of the Find box, find(text) (typed,
    Return, and the box gone), find_next(), censorship(item) (Options > Censorship > "All",
    "None", "Blonde"... by arrow keys), sound() (Options > Sound), about(), censorship_help().
    screenshot(name) -> Path               PNG of the whole screen, <file>.<class>.<test>-<name>.png in
                                           --shots-dir (default <program dir>/../e2e-shots/)
    folder_files(folder) -> {name: bytes}  every file under the folder (for "nothing written").

XServer (``self.x``):
    display, env, width, height, dpi
    run(*args, timeout=10) -> bytes        runs an X client (xdotool, xprop, ...) on this display
    find_windows(title) -> [wid]           visible windows whose title is exactly ``title``
    wait_window(title, timeout=ANSWER) -> wid  polls every 25 ms
    wait_no_window(title, timeout=ANSWER)
    watch_window(title) -> Watcher         polls in the background until the test ends;
                                           ``.seen`` tells whether the window ever showed
    window_name(wid), geometry(wid) -> Rect (client area, root coordinates),
    frame_extents(wid) -> (left, right, top, bottom) of openbox's frame
    active_window(), activate(wid, timeout=ANSWER)
    key(*keys)                             xdotool key --clearmodifiers (e.g. "alt+f", "x")
    type(text)                             xdotool type
    click(x, y, button=1)
    click_close_button(wid)                the close button on the window's title bar (or key "alt+F4")
    clipboard() -> bytes                   xclip -o -selection clipboard (b"" when empty)
    clear_clipboard()                      leaves the clipboard with no owner (then clipboard() is b"")
    watch_popups() -> PopupWatch           hears of each menu window the server maps, from now on:
                                           maps(), wait_map(since=len(maps()) before, timeout)

Program (what start() gives):
    proc (subprocess.Popen), folder (Path of the scratch program folder), cwd
    running(), wait_exit(timeout=ANSWER) -> exit code, log() -> the program's stdout+stderr,
    kill(number=SIGTERM)                   a signal the test means it to die of (no crash then)

Also: spawn(args, **popen) and stop(proc) for any other background process (ended on a
signal to the run too), context_switches(pid, since=None) (each thread's, from /proc), spawn_announcing, spawn_xvfb, make_x_socket_folder(), make_temp(prefix) / remove_temp(path),
wait_for(predicate, timeout, interval), ANSWER (the limit of a wait for an answer), MAIN_TITLE,
BOX_TITLE, SEARCH_TITLE; the settings files' bytes SOUND_ON, SOUND_OFF, CENSOR_NONE, CENSOR_ALL, censor_dat(value);
collection(*jokes) (the bytes of a collection file in the stored form, one "quoted" line
with CR LF per joke), stored(joke) (its double quotes as character 127), copied(text)
(what Copy Joke puts on the clipboard while the display shows text).
"""

import argparse
import contextlib
import os
import pwd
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
SEARCH_TITLE = "Quirbel Search"

# The settings files' bytes. jokereg.dat: the sound switch is bytes 128 and 129.
SOUND_ON = bytes(128) + b"\xff\xff"
SOUND_OFF = bytes(128) + b"\x00\x00"


def censor_dat(value):
    """censor.dat holding this censorship value (the sum of the checked categories' bit values)."""
    return b'" %d"\r\n' % value


CENSOR_NONE = censor_dat(0)
CENSOR_ALL = censor_dat(131070)  # all sixteen categories: the first-run warning at every start

# Options > Censorship, in order (the separator after None is passed over by the arrow keys).
CENSORSHIP_ITEMS = ("All", "None", "Blonde", "Criminal", "Doctor", "Emotionally Challenged", "Engineer", "Ethnic",
                    "Farmer", "Female", "Heterosexual", "Homosexual", "Lawyer", "Male", "Mentally Challenged",
                    "Physically Challenged", "Race", "Religion")

# Files every scratch folder gets unless a test says otherwise: nothing censored, so
# no first-run warning comes before the main window.
# The settings a start of the built program itself left in its folder (make run) are not the test's.
DEFAULT_FILES = {"censor.dat": CENSOR_NONE, "jokereg.dat": None}

POLL = 0.025
# The program's answer to an input (a window shown or focused, a file written, the clipboard
# filled), and a server's to a request, come however busy the machine is: a wait for one ends the
# moment it comes, and this limit only ends a test whose answer never comes (a hang), well inside
# ctest's limit for a file.
ANSWER = 60  # seconds

# Debian's own openbox configuration, copied for each X server (so no user's settings count).
OPENBOX_CONFIG = Path("/etc/xdg/openbox/rc.xml")

Rect = namedtuple("Rect", "x y width height")
Box = namedtuple("Box", "title text raw")

_REPO = Path(__file__).resolve().parents[2]
_options = argparse.Namespace(program_dir=None, shots_dir=None)


# The exit code of a test file whose cases passed but for some that could not run here: ctest
# shows the file as skipped (SKIP_RETURN_CODE in tests/e2e/CMakeLists.txt), never as passed.
SKIPPED = 77


def main():
    """Runs the test file's tests: takes --program-dir and --shots-dir, the rest goes to unittest.
    Ends with 0 when every case passed, SKIPPED when none failed but some were skipped (each
    reason is printed), 1 when any failed."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program-dir")
    parser.add_argument("--shots-dir")
    known, rest = parser.parse_known_args()
    _options.program_dir = known.program_dir
    _options.shots_dir = known.shots_dir
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if result.skipped:
        for case, reason in result.skipped:
            print(f"SKIPPED {case.id()}: {reason}", file=sys.stderr)
        sys.exit(SKIPPED)
    if result.testsRun == 0:
        print("no test ran", file=sys.stderr)
        sys.exit(1)


def program_dir():
    """The built program folder: the executable quirbel and its data files."""
    path = _options.program_dir or os.environ.get("QUIRBEL_PROGRAM_DIR") or _REPO / "build" / "quirbel"
    return Path(path).resolve()


def shots_dir():
    return Path(_options.shots_dir) if _options.shots_dir else program_dir().parent / "e2e-shots"


WHITE = (255, 255, 255)


def display_edge(pixel, background):
    """Whether a pixel of a screenshot is the display's one-pixel frame line: its grey, or that grey
    blended into the white page or the window's background, as Qt 6.11 draws a frame's corner and,
    at a fractional scale, its edge. Either way darker than the window's background (which shows where
    the display ends short) and not the page's white."""
    return pixel != WHITE and sum(pixel) < sum(background)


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


def stored(joke):
    """A joke as the collection stores it: its double quotes as character 127."""
    return joke.replace('"', "\x7f")


def copied(text):
    """What Copy Joke puts on the clipboard when the display shows text, as another program reads it."""
    return text.encode("utf-8") + b"\r\n"


# Every background process the harness has started and not yet ended (Xvfb, openbox, the
# program, xclip), so that a signal to the test ends them too; and the scratch folders.
_live = []
_scratch = []


def spawn(args, **popen):
    """Starts a background process in a session of its own; the harness ends it on a signal to the
    run. End it with stop(proc) (a test's clean-up: self.addCleanup(harness.stop, proc))."""
    proc = subprocess.Popen(args, start_new_session=True, **popen)
    _live.append(proc)
    return proc


def context_switches(pid, since=None):
    """The context switches (voluntary and not: each one a wake-up) of each thread of a process,
    from /proc, as {thread id: count}; with since (an earlier answer), the number made since then
    by the threads that run now."""
    counts = {}
    for status in Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            counts[int(status.parent.name)] = sum(
                int(line.split()[1]) for line in status.read_text().splitlines()
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")))
        except OSError:  # a thread that ended meanwhile
            pass
    if since is None:
        return counts
    return sum(count - since.get(tid, 0) for tid, count in counts.items())


_pythons = {}


def python_with(module):
    """A Python that can import the module: Debian's own, whose packages (python3-xlib,
    python3-pyatspi) the test's interpreter need not see, else the test's own; None when neither."""
    if module not in _pythons:
        _pythons[module] = next((python for python in ("/usr/bin/python3", sys.executable)
                                 if subprocess.run([python, "-c", f"import {module}"],
                                                   stderr=subprocess.DEVNULL).returncode == 0), None)
    return _pythons[module]


def make_x_socket_folder():
    """The X sockets' folder, open to all as an X server started as root makes it, where a fresh root
    has none: mutter 48 and KWin 6 start XWayland only where it is so, and sway's XWayland, run as
    nobody, would make it as nobody's own, closed to everyone else (mutter's XWayland then did not
    start: the folder "is not writable")."""
    x11 = Path("/tmp/.X11-unix")
    if not x11.exists():
        x11.mkdir()
        x11.chmod(0o1777)


def make_temp(prefix):
    """A scratch folder outside any test's own (for a server whose other users must reach it); it
    is removed by remove_temp, and on a signal to the run."""
    root = Path(tempfile.mkdtemp(prefix=prefix))
    _scratch.append(root)
    return root


def remove_temp(root):
    shutil.rmtree(root, ignore_errors=True)
    if root in _scratch:
        _scratch.remove(root)


# Where Debian puts the administrator's commands (cupsd, lpadmin), which a user's PATH leaves out.
SYSTEM_PATH = "/usr/local/sbin:/usr/sbin:/sbin"


def find_tool(name):
    """The path of a command: on PATH, or in the administrator's folders; None when it is in neither."""
    return shutil.which(name) or shutil.which(name, path=SYSTEM_PATH)


_root_prefix = []


def as_root():
    """The command prefix that runs a command as root, keeping the environment: none for root, sudo
    for a user who may use it without being asked for a password (the developer with sudo that
    the README speaks of); None for anyone else."""
    if os.geteuid() == 0:
        return []
    if not _root_prefix:
        may = shutil.which("sudo") and subprocess.run(["sudo", "-n", "true"], stdin=subprocess.DEVNULL,
                                                      capture_output=True).returncode == 0
        _root_prefix.append(["sudo", "-n", "--preserve-env", "--"] if may else None)
    return _root_prefix[0]


def read_as_root(path):
    """A file's bytes, read through sudo when root wrote it for itself alone (the user cannot read it)."""
    path = Path(path)
    root = as_root()
    if os.access(path, os.R_OK) or not root:
        return path.read_bytes()
    result = subprocess.run([*root, "cat", str(path)], stdin=subprocess.DEVNULL, capture_output=True)
    if result.returncode != 0:
        raise OSError(f"cannot read {path} as root: {result.stderr.decode(errors='replace')}")
    return result.stdout


def rerun_as_root(test):
    """Runs this test case again, alone, as root through sudo (for a user who is not root but may
    use it), and fails the test when that run does not pass."""
    module = Path(sys.modules[type(test).__module__].__file__)
    result = subprocess.run([*as_root(), sys.executable, str(module), "--program-dir", str(program_dir()),
                             "--shots-dir", str(shots_dir()), f"{type(test).__name__}.{test._testMethodName}"],
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    test.assertEqual(result.returncode, 0, "run as root through sudo:\n" + result.stdout.decode(errors="replace"))


def remove_as_root(path):
    """Removes a folder that something run as root has written into (a user cannot remove root's files)."""
    root = as_root()
    if root:
        subprocess.run([*root, "rm", "-rf", "--one-file-system", str(path)], stdin=subprocess.DEVNULL,
                       capture_output=True)
    shutil.rmtree(path, ignore_errors=True)


def spawn_announcing(make_args, what, on_start=None, **popen):
    """Starts a process that writes one line to a descriptor it is given (Xvfb's -displayfd,
    dbus-daemon's --print-address) and waits for that line: make_args(fd) gives the command line.
    on_start(proc) runs as soon as the process exists (to register its clean-up). Gives the process
    and the line, stripped."""
    read_end, write_end = os.pipe()
    try:
        proc = spawn(make_args(write_end), pass_fds=(write_end,), **popen)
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


def spawn_xvfb(width, height, depth=24, dpi=None, on_start=None, as_user=list):
    """An Xvfb on a free display (it writes its number to -displayfd once it listens), started as
    as_user(args) gives the command; gives the process and its display, ":N"."""
    dpi_args = ["-dpi", str(dpi)] if dpi else []
    xvfb, number = spawn_announcing(
        lambda fd: as_user(["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{width}x{height}x{depth}", *dpi_args,
                            "-nolisten", "tcp", "-noreset"]),
        "a display", on_start=on_start, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return xvfb, ":" + number


def stop(proc, grace=3):
    """Ends one process we started, by its id: SIGTERM, then SIGKILL. Gives True when it was still
    running (so that it was this call that ended it)."""
    was_running = proc.poll() is None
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
    return was_running


def _on_signal(number, frame):
    """A test run ended from outside (ctest's timeout, Ctrl+C): end what we started, then die of the signal."""
    for proc in reversed(list(_live)):
        stop(proc, grace=1)
    for root in _scratch:
        shutil.rmtree(root, ignore_errors=True)
    signal.signal(number, signal.SIG_DFL)
    os.kill(os.getpid(), number)


def _install_signal_handlers():
    if threading.current_thread() is threading.main_thread():
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            if signal.getsignal(number) is not _on_signal:
                signal.signal(number, _on_signal)


def ere_escape(text):
    """Escapes text for a POSIX extended regular expression (what xdotool's --name takes)."""
    return re.sub(r"([.\[\]{}()\\*+?^$|])", r"\\\1", text)


def parse_box(raw):
    """Parses the block a message box puts on the clipboard on Ctrl+C; None if raw is not one."""
    s = raw.decode("utf-8", "replace").replace("\r\n", "\n")
    m = re.fullmatch(r"(-{3,})\n([^\n]*)\n\1\n(.*)\n\1\n([^\n]*)\n\1\n?", s, re.S)
    return Box(m.group(2), m.group(3), raw) if m else None


class Watcher:
    """Polls for a window in a background thread until stopped; seen tells if it ever showed. A
    failure of the polling itself (an X client that hangs, a server gone) is raised by stop()."""

    def __init__(self, x, title):
        self.seen = False
        self._error = None
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, args=(x, title), daemon=True)
        self._thread.start()

    def _run(self, x, title):
        try:
            while not self._stop.is_set():
                if x.find_windows(title):
                    self.seen = True
                self._stop.wait(POLL / 2)
        except BaseException as error:  # handed to the test's thread by stop()
            self._error = error

    def stop(self):
        """Ends the polling and waits for the thread (its X clients end within their timeout)."""
        self._stop.set()
        self._thread.join()
        error, self._error = self._error, None
        if error is not None:
            raise error


class PopupWatch:
    """The X server's word on the override-redirect windows (menus) it maps, from the moment the
    watch starts (popup_watcher.py, run with python3-xlib): a menu is open when its window is mapped,
    whatever the screen shows yet. maps() gives (CLOCK_MONOTONIC seconds, window id) of each map."""

    def __init__(self, env):
        python = python_with("Xlib")
        if python is None:
            raise unittest.SkipTest("no Python with python3-xlib for the menus' watcher")
        self._maps, self._open = [], set()
        self._changed = threading.Condition()
        self.proc, _ = spawn_announcing(lambda fd: [python, str(Path(__file__).with_name("popup_watcher.py")), str(fd)],
                                        "ready", env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        for line in self.proc.stdout:
            what, wid = line.split()
            with self._changed:
                if what == "map":
                    self._maps.append((time.monotonic(), int(wid)))
                    self._open.add(int(wid))
                else:
                    self._open.discard(int(wid))
                self._changed.notify_all()

    def maps(self):
        with self._changed:
            return list(self._maps)

    def wait_map(self, since, timeout, what="a menu to open"):
        """Waits until more than `since` maps were heard of (since: len(maps()) before the action)."""
        with self._changed:
            if not self._changed.wait_for(lambda: len(self._maps) > since, timeout):
                raise AssertionError(f"timed out after {timeout} s waiting for {what}")

    def wait_all_closed(self, timeout, what="the menus to close"):
        with self._changed:
            if not self._changed.wait_for(lambda: not self._open, timeout):
                raise AssertionError(f"timed out after {timeout} s waiting for {what}")

    def stop(self):
        stop(self.proc)
        self._thread.join()
        self.proc.stdout.close()


def run_client(env, *args, timeout=10, check=True, input=None):
    """Runs a client of a display server with its environment and gives its standard output;
    a failure (with check) raises with what it wrote to standard error."""
    result = subprocess.run(list(args), env=env, input=input, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=timeout)
    if check and result.returncode != 0:
        raise RuntimeError(f"{args} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
    return result.stdout


class WindowWaits:
    """Waiting for windows by title, for any display that can list them: it gives
    find_windows(title) and keeps its watchers in _watchers, stopping them at clean-up."""

    def wait_window(self, title, timeout=ANSWER):
        """Waits until a visible window has exactly this title and gives its id."""
        return wait_for(lambda: (self.find_windows(title) or [None])[0], timeout, what=f"window {title!r}")

    def wait_no_window(self, title, timeout=ANSWER):
        wait_for(lambda: not self.find_windows(title), timeout, what=f"window {title!r} to go")

    def watch_window(self, title):
        """Starts polling for the window in the background (stopped at clean-up); see Watcher."""
        w = Watcher(self, title)
        self._watchers.append(w)
        return w


class XServer(WindowWaits):
    """An Xvfb with openbox on it. Use as a context manager, or call close()."""

    # Its clicks go to the X server itself (xdotool), which puts them where its windows are.
    clicks_through_compositor = False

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
        _, self.display = spawn_xvfb(self.width, self.height, depth, self.dpi, on_start=self._procs.append)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.dpi != 96:
            # Qt takes the logical resolution from Xft.dpi; without it, Qt 6 assumes 96.
            self.run("xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                     f"Xft.dpi:\t{self.dpi}\n")

    def _start_openbox(self):
        # openbox reads a configuration of this server's own, Debian's default one, and no file of
        # the user's (their rc.xml, menu or autostart).
        self._home = make_temp("quirbel-openbox-")
        config = self._home / "rc.xml"
        shutil.copyfile(OPENBOX_CONFIG, config)
        env = dict(self.env, HOME=str(self._home), XDG_CONFIG_HOME=str(self._home / "config"),
                   XDG_CONFIG_DIRS=str(self._home / "config-dirs"))
        openbox = spawn(["openbox", "--sm-disable", "--config-file", str(config)], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._procs.append(openbox)

        def ready():
            if openbox.poll() is not None:
                raise RuntimeError("openbox ended at start")
            out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
            return b"window id" in out

        wait_for(ready, ANSWER, what="openbox to manage the screen")

    def close(self):
        """Ends the watchers, then openbox and Xvfb (in that order), by their process ids; then raises
        what a watcher met, if anything."""
        errors = []
        for w in self._watchers:
            try:
                w.stop()
            except BaseException as error:  # raised below, once the servers are ended
                errors.append(error)
        self._watchers = []
        for proc in reversed(self._procs):
            stop(proc)
        self._procs = []
        if getattr(self, "_home", None):
            remove_temp(self._home)
            self._home = None
        if errors:
            raise errors[0]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *args, timeout=10, check=True, input=None):
        """Runs an X client on this display and gives its standard output."""
        return run_client(self.env, *args, timeout=timeout, check=check, input=input)

    # Windows

    def find_windows(self, title):
        """Ids of the visible windows whose title is exactly title (xdotool itself ignores case)."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{ere_escape(title)}$", check=False)
        ids = [int(line) for line in out.split()]
        return [w for w in ids if self.window_name(w, check=False) == title]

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

    def activate(self, wid, timeout=ANSWER):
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

    def watch_popups(self):
        """Starts hearing of the menus this server maps (stopped at clean-up); see PopupWatch."""
        watch = PopupWatch(self.env)
        self._watchers.append(watch)
        return watch

    # Clipboard and screen

    def clipboard(self):
        """The clipboard's bytes, or b"" when nobody holds it."""
        return self.run("xclip", "-o", "-selection", "clipboard", check=False, timeout=5)

    def clear_clipboard(self):
        """Leaves the clipboard with no owner, so that the next copy is told from an earlier one.

        xclip takes the clipboard and serves one request; we make that request ourselves,
        after which xclip ends and nobody holds the clipboard.
        """
        xclip = spawn(["xclip", "-quiet", "-i", "-selection", "clipboard", "-loops", "1"], env=self.env,
                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            xclip.stdin.write(b"cleared")
            xclip.stdin.close()

            def served():  # a read may come before xclip holds the clipboard: read until it has served one
                self.clipboard()
                return xclip.poll() is not None

            wait_for(served, ANSWER, what="the clipboard to clear")
        finally:
            stop(xclip)
        wait_for(lambda: self.clipboard() == b"", ANSWER, what="the clipboard to be empty")

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path), timeout=30)
        return Path(path)


# What the sanitizers write when they find a fault (the sanitizer build's run of these tests).
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (Address|Leak|UndefinedBehavior)"
                              r"Sanitizer|: runtime error: ")


class Program:
    """One run of the program in a scratch folder."""

    def __init__(self, proc, folder, cwd, log_path):
        self.proc, self.folder, self.cwd, self._log_path = proc, folder, cwd, log_path
        self.stopped = False  # ended by the harness at clean-up, not by itself

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=ANSWER):
        """Waits for the program to end and gives its exit code."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout} s") from None

    def kill(self, number=signal.SIGTERM):
        """Sends the program a signal, as a test that means it to die of one (not counted as a crash)."""
        self.stopped = True
        self.proc.send_signal(number)

    def log(self):
        """What the program wrote to its standard output and standard error."""
        return self._log_path.read_text(errors="replace")

    def faults(self):
        """What is wrong with how this run ended, as far as the harness can tell without the test:
        a sanitizer's report in its standard error, or its death by a signal the harness did not send."""
        found = []
        log = self.log()
        match = SANITIZER_REPORT.search(log)
        if match:
            found.append("a sanitizer reported a fault:\n" + log[max(0, match.start() - 200):][:6000])
        code = self.proc.poll()
        if code is not None and code < 0 and not self.stopped:
            found.append(f"the program died of signal {-code}:\n" + log[-3000:])
        return found


def _link_executable(source, target):
    """Hard-links an executable file (no descriptor open for writing, so nothing can make it busy);
    copies any other, so that what the program writes in its folder stays its own."""
    if os.stat(source).st_mode & 0o111:
        os.link(source, target)
    else:
        shutil.copy2(source, target)


def _as_unprivileged():
    """The command prefix that runs a program as nobody when we are root (so that file permissions
    hold for it), and nothing for a user who is not root."""
    if os.geteuid() != 0:
        return []
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]


class QuirbelTestCase(unittest.TestCase):
    """A test with its own X server (self.x) and the user's vocabulary to drive the program in it."""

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
        self._root.chmod(0o755)  # a program run as another user (start(unprivileged=True)) reaches its folder
        self.addCleanup(shutil.rmtree, self._root, ignore_errors=True)
        _scratch.append(self._root)
        self.addCleanup(_scratch.remove, self._root)
        self.x = self.display_server()
        self.addCleanup(self.x.close)  # runs after the program is ended (clean-ups run in reverse)
        # The built folder copied now, while no thread of ours runs: a file being written is "busy"
        # for exec as long as any process holds it open, and a process forked by a watcher holds
        # our descriptors until it runs its own program. Each program folder hard-links the
        # executable files of this copy, so no program the test starts was ever open for writing.
        self._built = self._root / "built"
        shutil.copytree(program_dir(), self._built, symlinks=True)
        self._runs = 0
        self._starts = 0

    def display_server(self):
        """The display the program runs on, as self.x (a Wayland rig of wayland.py stands in for it)."""
        return XServer(*self.screen, depth=self.depth, dpi=self.dpi)

    def use(self, server):
        """Registers a server (see servers.py) for the test's clean-up and gives it back."""
        self.addCleanup(server.close)
        return server

    def make_folder(self, files=None):
        """A fresh copy of the program folder, with DEFAULT_FILES and then files applied."""
        self._runs += 1
        folder = self._root / f"program{self._runs}"
        shutil.copytree(self._built, folder, symlinks=True, copy_function=_link_executable)
        for name, data in {**DEFAULT_FILES, **(files or {})}.items():
            path = folder / name
            path.unlink(missing_ok=True)  # a new file, never one shared with the copy it links to
            if data is not None:
                path.write_bytes(data)
        return folder

    def home(self):
        """The test's home folder, the same for every start (a user's settings folder and collection are
        under it)."""
        path = self._root / "home"
        path.mkdir(exist_ok=True)
        return path

    def make_read_only(self, folder):
        """Takes every write permission away from the folder and its files until the test ends (start
        the program with unprivileged=True, or root writes there all the same)."""
        folder = Path(folder)
        modes = {p: p.lstat().st_mode & 0o7777 for p in (folder, *folder.iterdir()) if not p.is_symlink()}
        for path, mode in modes.items():
            path.chmod(mode & ~0o222)
        self.addCleanup(lambda: [path.chmod(mode) for path, mode in modes.items()])

    def make_dir(self, name):
        """A fresh empty folder in the test's scratch space (removed at clean-up)."""
        path = self._root / name
        path.mkdir(parents=True)
        return path

    def start(self, files=None, cwd=None, env=None, folder=None, command=None, unprivileged=False):
        """Starts the program in a scratch folder from another current directory; see the module doc.

        command(folder) gives another command line that starts it (through a link, a launcher or
        valgrind). unprivileged=True runs it as nobody when the tests run as root, so that a folder's
        permissions hold for it. Whatever ends it, its standard error is read at clean-up: a
        sanitizer's report, or a death by a signal, fails the test.
        """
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
        args = command(folder) if command else [str(folder / "quirbel")]
        if unprivileged and _as_unprivileged():
            args = _as_unprivileged() + args
            nobody = pwd.getpwnam("nobody").pw_uid
            home = Path(program_env["HOME"])
            owned = [home, *home.rglob("*")] if home.is_relative_to(self._root) else []  # only the test's own
            for path in (runtime, *owned):
                os.lchown(path, nobody, -1)
        log_path = run / "log.txt"
        with open(log_path, "wb") as log:
            proc = spawn(args, cwd=cwd, env=program_env, stdout=log, stderr=subprocess.STDOUT)
        app = Program(proc, folder, Path(cwd), log_path)
        self.addCleanup(self._check_ending, app)
        self.addCleanup(self._stop_program, app)
        return app

    @staticmethod
    def _stop_program(app):
        if stop(app.proc):
            app.stopped = True  # ended here; a signal the test sent (kill) counts as the harness's too

    def _check_ending(self, app):
        faults = app.faults()
        if faults:
            raise AssertionError("\n".join(faults))

    # Boxes and the clipboard

    def read_box(self, title=BOX_TITLE, timeout=ANSWER):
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

    def copy_joke(self, timeout=ANSWER):
        """Chooses Edit > Copy Joke by keyboard and gives the clipboard's bytes (b"" if nothing came)."""
        self.x.clear_clipboard()
        self.x.key("alt+e", "Return")  # Copy Joke, the menu's first item, has no access key
        try:
            return wait_for(self.x.clipboard, timeout)
        except AssertionError:
            return b""

    def close_box(self, title=BOX_TITLE, timeout=ANSWER):
        """Closes the message box with Return (its OK button) and waits until it has gone."""
        wid = self.x.wait_window(title, timeout)
        self.x.activate(wid)
        self.x.key("Return")
        wait_for(lambda: wid not in self.x.find_windows(title), timeout, what=f"box {title!r} to close")

    @contextlib.contextmanager
    def no_box(self, title=BOX_TITLE, timeout=ANSWER):
        """Checks that what the block does brings no box up. The program handles one input after the
        other, so once a Copy Joke chosen after the block has answered, every key of the block has
        been handled: a box that came up on the way was seen, or stands in Copy Joke's way."""
        watch = self.x.watch_window(title)
        yield
        copied = self.copy_joke(timeout)
        watch.stop()
        self.assertFalse(watch.seen or self.x.find_windows(title), f"a box {title!r} came up")
        self.assertNotEqual(copied, b"", "Copy Joke gave nothing back: the program did not answer")

    # The menu commands, by keyboard as a user chooses them

    def new_joke(self):
        self.x.key("alt+f", "Return")  # New Joke, the File menu's first item, has no access key

    def print_joke(self):
        self.x.key("alt+f", "Down", "Return")  # Print Joke, the File menu's second item, has no access key

    def exit(self, app=None):
        """File > Exit; with the run given, waits for it to end and checks that it ended well (code 0)."""
        self.x.key("alt+f", "x")
        if app is not None:
            self.assertEqual(app.wait_exit(), 0, app.log())

    def open_find(self):
        """Search > Find...; gives the input box's window once it shows."""
        self.x.key("alt+s", "f")
        return self.x.wait_window(SEARCH_TITLE)

    def find(self, text):
        """Search > Find..., the text typed into the box and Return; waits until the box has gone."""
        self.open_find()
        self.x.type(text)
        self.x.key("Return")
        self.x.wait_no_window(SEARCH_TITLE)

    def find_next(self):
        self.x.key("alt+s", "n")

    def censorship(self, item):
        """Options > Censorship > item (its caption without the access key's "&": "All", "Lawyer"...),
        by arrow keys: some access keys stand twice in the submenu (H, T), and choose nothing there."""
        self.x.key("alt+o", "c", *["Down"] * CENSORSHIP_ITEMS.index(item), "Return")

    def sound(self):
        self.x.key("alt+o", "s")  # Options > Sound

    def about(self):
        self.x.key("alt+h", "Return")  # About..., the Help menu's first item, has no access key

    def censorship_help(self):
        self.x.key("alt+h", "Down", "Return")  # Censorship..., the Help menu's second item, has no access key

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

