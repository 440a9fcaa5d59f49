"""quirbel-collect against hostile files and careless runs, the built command as a user runs it:
each case plants its files in a scratch folder, runs the command and checks what must hold
afterwards: the message and the exit status, every planted file byte for byte as it was (a
device, a pipe and a link stay what they were), the old collection intact and no file of the
run's own left in the collection's folder. The cases with a link that another user planted run
as root and, through setpriv, as nobody.
"""

import hashlib
import os
import signal
import socket
import stat
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import harness

OLD = b'"old joke"\r\n'
NOBODY, NOGROUP = 65534, 65534
DAEMON = 1  # a third user, who plants the links when the command runs as nobody


def command():
    return str(harness.program_dir() / "quirbel-collect")


def as_user(uid):
    """The command prefix that runs a program as uid (nothing for the user we are)."""
    if uid == os.geteuid():
        return []
    return ["setpriv", f"--reuid={uid}", f"--regid={NOGROUP if uid == NOBODY else uid}", "--clear-groups", "--"]


def run(args, uid=None, timeout=20, **popen):
    uid = os.geteuid() if uid is None else uid
    return subprocess.run([*as_user(uid), command(), *map(str, args)], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=timeout, **popen)


def fingerprint(path):
    """What a planted file is: its type, owner and, for a file, the checksum of its bytes."""
    st = os.lstat(path)
    if stat.S_ISLNK(st.st_mode):
        return ("link", os.readlink(path), st.st_uid)
    if stat.S_ISREG(st.st_mode):
        return ("file", hashlib.sha256(Path(path).read_bytes()).hexdigest(), st.st_uid)
    return (stat.S_IFMT(st.st_mode), st.st_rdev, st.st_uid)


def leftovers(folder, planted):
    """Files in the folder that neither the case planted nor the run was to make."""
    return sorted(p.name for p in Path(folder).iterdir() if p.name not in planted)


class Scratch(unittest.TestCase):
    def setUp(self):
        root = Path(tempfile.mkdtemp(prefix="collect-hostile-"))
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", str(root)]))
        root.chmod(0o755)
        self.root = root

    def folder(self, name, owner=None, mode=0o755):
        path = self.root / name
        path.mkdir()
        path.chmod(mode)
        if owner is not None:
            os.chown(path, owner, owner if owner != NOBODY else NOGROUP)
        return path

    def write(self, path, data, owner=None):
        path = Path(path)
        path.write_bytes(data)
        path.chmod(0o644)
        if owner is not None:
            os.chown(path, owner, owner if owner != NOBODY else NOGROUP)
        return path


# ---- The table: each case plants files and names what must hold ----
#
# plant(t, folder, uid) makes the case's files in folder and gives (arguments, the names of the
# files to keep as they were). Then: the status, a text the message holds, and the collection
# folder's files after the run (the planted ones and, when a collection is written, "out.dat").

def a_device(t, folder):
    """A device to write to: as root, a null device of the case's own (so that a command that
    replaced it would replace no device of the system's); else /dev/null, which only root could
    replace."""
    if os.geteuid() != 0:
        return Path("/dev/null"), set()
    try:
        os.mknod(folder / "null", 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    except OSError as e:
        t.skipTest(f"cannot make a device node here ({e.strerror})")
    return folder / "null", {"null"}


def plant_device(t, folder, uid):
    device, kept = a_device(t, folder)
    return ["--lines", "-o", device, t.write(folder / "j.txt", b"joke one\n")], kept


def plant_fifo_output(t, folder, uid):
    os.mkfifo(folder / "fifo")
    return ["--lines", "-o", folder / "fifo", t.write(folder / "j.txt", b"joke one\n")], {"fifo"}


def plant_socket_output(t, folder, uid):
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(str(folder / "sock"))
    t.addCleanup(sock.close)
    return ["--lines", "-o", folder / "sock", t.write(folder / "j.txt", b"joke one\n")], {"sock"}


def plant_link_to_device(t, folder, uid):
    device, kept = a_device(t, folder)
    os.symlink(device, folder / "out.dat")
    return ["--lines", "-o", folder / "out.dat", t.write(folder / "j.txt", b"joke one\n")], {"out.dat"} | kept


def plant_fifo_source(t, folder, uid):
    os.mkfifo(folder / "fifo")
    t.write(folder / "out.dat", OLD)
    return ["-o", folder / "out.dat", folder / "fifo"], {"fifo", "out.dat"}


def plant_device_source(t, folder, uid):
    t.write(folder / "out.dat", OLD)
    return ["-o", folder / "out.dat", "/dev/zero"], {"out.dat"}


def plant_utf16(t, folder, uid):
    t.write(folder / "out.dat", OLD)
    source = t.write(folder / "u16.txt", "\ufeffjoke one\njoke two\n".encode("utf-16-le"))
    return ["--lines", "-o", folder / "out.dat", source], {"out.dat", "u16.txt"}


def planted_link(t, folder, uid):
    """In a sticky folder every user may write (as the system's temporary folder is), another
    user links the name of the collection to the runner's own file."""
    victim_home = t.folder(f"victim-{folder.name}", owner=uid, mode=0o700)
    victim = t.write(victim_home / ".profile", b"export PATH=/usr/bin\n", owner=uid)
    os.symlink(victim, folder / "jokes.dat")
    os.lchown(folder / "jokes.dat", DAEMON if uid != 0 else NOBODY, DAEMON if uid != 0 else NOGROUP)
    t.victim = victim
    t.victim_before = fingerprint(victim)
    return ["--lines", "-o", folder / "jokes.dat", t.write(t.root / f"mine-{uid}.txt", b"joke one\n")], {"jokes.dat"}


CASES = [
    # name, plant, status, message, folder after, shared sticky folder
    ("output a device", plant_device, 1, "null: a device, not a collection file", {"null", "j.txt"}, False),
    ("output a named pipe", plant_fifo_output, 1, "fifo: a pipe, not a collection file", {"fifo", "j.txt"}, False),
    ("output a socket", plant_socket_output, 1, "sock: a socket, not a collection file", {"sock", "j.txt"}, False),
    ("output a link to a device", plant_link_to_device, 1, "out.dat: a device, not a collection file",
     {"out.dat", "null", "j.txt"}, False),
    ("source a named pipe", plant_fifo_source, 1, "fifo: a pipe, not a text file", {"fifo", "out.dat"}, False),
    ("source a device", plant_device_source, 1, "/dev/zero: a device, not a text file", {"out.dat"}, False),
    ("source in UTF-16", plant_utf16, 1, "u16.txt: UTF-16 text", {"out.dat", "u16.txt"}, False),
    ("a link planted by another user", planted_link, 1,
     "jokes.dat: a link that another user made in a shared folder; not followed", {"jokes.dat"}, True),
]


class HostileFiles(Scratch):
    def check_case(self, case, uid):
        name, plant, status, message, after, shared = case
        self.victim = None
        folder = self.folder(f"{name.replace(' ', '-')}-{uid}", mode=0o1777 if shared else 0o777)
        args, kept = plant(self, folder, uid)
        before = {n: fingerprint(folder / n) for n in kept}
        devices = {d: fingerprint(d) for d in ("/dev/null", "/dev/zero")}
        started = time.monotonic()
        result = run(args, uid=uid)
        err = result.stderr.decode()
        self.assertLess(time.monotonic() - started, 10, "the command hung")
        self.assertEqual(result.returncode, status, err)
        self.assertIn(message, err)
        self.assertIn("nothing written", err)
        self.assertEqual({n: fingerprint(folder / n) for n in kept}, before, "a planted file changed")
        self.assertEqual({d: fingerprint(d) for d in devices}, devices)
        self.assertEqual(leftovers(folder, after), [], "files left in the collection's folder")
        if self.victim:
            self.assertEqual(fingerprint(self.victim), self.victim_before, "the victim file changed")
            print(f"\n{name}, run by uid {uid}: victim {self.victim} sha256 {self.victim_before[1]} before, "
                  f"{fingerprint(self.victim)[1]} after", flush=True)

    def test_each_case_as_this_user(self):
        # Planting a link as another user needs root: a user with sudo runs the test again as root.
        sudo = os.geteuid() != 0 and harness.as_root() is not None
        for case in CASES:
            with self.subTest(case[0]):
                if case[5] and os.geteuid() != 0:
                    if sudo:
                        continue
                    self.skipTest("planting a link as another user needs root")
                self.check_case(case, os.geteuid())
        if sudo:
            harness.rerun_as_root(self)

    def test_each_case_as_nobody(self):
        if os.geteuid() != 0:
            if harness.as_root() is None:
                self.skipTest("running as nobody needs root (the case above ran as this user)")
            harness.rerun_as_root(self)  # a user with sudo
            return
        for case in CASES:
            with self.subTest(case[0]):
                self.check_case(case, NOBODY)

    def test_a_link_of_ones_own_is_followed_and_kept(self):
        folder = self.folder("own", mode=0o1777)
        target = self.write(self.folder("elsewhere") / "real.dat", OLD)
        os.symlink(target, folder / "jokes.dat")
        result = run(["--lines", "-o", folder / "jokes.dat", self.write(self.root / "j.txt", b"joke one\n")])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.readlink(folder / "jokes.dat"), str(target))
        self.assertEqual(target.read_bytes(), b'"joke one"\r\n')
        self.assertEqual(leftovers(folder, {"jokes.dat"}), [])
        self.assertEqual(leftovers(target.parent, {"real.dat"}), [])


class Streams(Scratch):
    def test_standard_output_is_written_with_dash(self):
        source = self.write(self.root / "j.txt", b"joke one\njoke two\n")
        result = run(["--lines", "-o", "-", source], cwd=self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b'"joke one"\r\n"joke two"\r\n')
        self.assertIn("2 jokes written to standard output", result.stderr.decode())
        self.assertEqual(leftovers(self.root, {"j.txt"}), [])

    def test_a_link_to_standard_output_as_a_pipe_is_refused_and_stays_a_link(self):
        # As /dev/stdout is, made here: a command that replaced it replaces no file of the system's.
        stdout = self.root / "stdout"
        os.symlink("/proc/self/fd/1", stdout)
        source = self.write(self.root / "j.txt", b"joke one\n")
        shell = subprocess.run(["bash", "-c", f'"{command()}" --lines -o "{stdout}" "{source}" | cat; '
                                              'echo "status ${PIPESTATUS[0]}" >&2'],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
        err = shell.stderr.decode()
        self.assertIn("stdout: a pipe, not a collection file (give -o - for standard output)", err)
        self.assertIn("status 1", err)
        self.assertEqual(shell.stdout, b"")
        self.assertEqual(os.readlink(stdout), "/proc/self/fd/1")
        self.assertEqual(leftovers(self.root, {"stdout", "j.txt"}), [])

    def test_pipes_named_as_sources_are_read_to_their_end(self):
        out = self.root / "out.dat"
        shell = subprocess.run(["bash", "-c", f'printf "one\\ntwo\\n" | "{command()}" --lines -o "{out}" /dev/stdin && '
                                              f'"{command()}" --lines -a -o "{out}" <(printf "three\\n")'],
                               stderr=subprocess.PIPE, timeout=20)
        self.assertEqual(shell.returncode, 0, shell.stderr)
        self.assertEqual(out.read_bytes(), b'"one"\r\n"two"\r\n"three"\r\n')

    def test_zeros_on_standard_input_stop_at_the_first_as_binary(self):
        out = self.write(self.root / "out.dat", OLD)
        with open("/dev/zero", "rb") as zeros:
            result = run(["-o", out, "-"], stdin=zeros, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertIn("standard input: a binary file (it holds NUL bytes), not text", result.stderr.decode())
        self.assertEqual(out.read_bytes(), OLD)

    def test_lines_ending_with_cr_alone(self):
        out = self.root / "out.dat"
        lines = self.write(self.root / "lines.txt", b"joke one\rjoke two\r")
        fortunes = self.write(self.root / "fortunes", b"first\rjoke\r%\rsecond\r%\r")
        result = run(["--lines", "-o", out, lines])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(out.read_bytes(), b'"joke one"\r\n"joke two"\r\n')
        result = run(["-o", out, fortunes])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(out.read_bytes(), b'"first joke"\r\n"second"\r\n')

    def test_a_closed_standard_error_is_no_reason_to_die(self):
        # A message about the first source, read by head, which ends; another about the last,
        # written to the closed pipe while the large one between them was read.
        out = self.root / "out.dat"
        first = self.write(self.root / "first.txt", b"caf\xe9 one\n")
        large = self.write(self.root / "large.txt", b"the same joke\n" * 3000000)
        last = self.write(self.root / "last.txt", b"caf\xe9 two\n")
        shell = subprocess.run(["bash", "-c", f'"{command()}" --lines -o "{out}" "{first}" "{large}" "{last}" 2>&1 | '
                                              'head -1 >/dev/null; echo "${PIPESTATUS[0]}"'],
                               stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(shell.stdout.strip(), b"0")
        self.assertEqual(out.read_bytes(), b'"caf\xe9 one"\r\n"the same joke"\r\n"caf\xe9 two"\r\n')
        self.assertEqual(leftovers(self.root, {"first.txt", "large.txt", "last.txt", "out.dat"}), [])


class Signals(Scratch):
    def test_a_signal_removes_the_new_file_and_ends_the_run_by_it(self):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name):
                folder = self.folder(f"signal-{number}")
                out = self.write(folder / "out.dat", OLD)
                # The run waits for the rest of standard input with its new file made.
                proc = subprocess.Popen([command(), "--lines", "-o", out, "-"], stdin=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
                proc.stdin.write(b"joke one\n" * 1000)
                proc.stdin.flush()
                harness.wait_for(lambda: leftovers(folder, {"out.dat"}), what="the run's new file")
                proc.send_signal(number)
                _, err = proc.communicate(timeout=10)
                self.assertEqual(proc.returncode, -number, err)
                found = subprocess.run(["find", str(folder)], stdout=subprocess.PIPE, text=True).stdout
                print(f"\nafter {signal.Signals(number).name}: find {folder}:\n{found}", end="", flush=True)
                self.assertEqual(leftovers(folder, {"out.dat"}), [])
                self.assertEqual(out.read_bytes(), OLD)


class Concurrent(Scratch):
    def test_two_appends_at_once_keep_both_sets_twenty_times(self):
        bulk = self.write(self.root / "bulk.txt", b"".join(b"bulk joke %d\n" % n for n in range(30000)))
        one = self.write(self.root / "one.txt", b"the single joke\n")
        expected = {b'"held joke"'} | {b'"bulk joke %d"' % n for n in range(30000)} | {b'"the single joke"'}
        for attempt in range(20):
            out = self.write(self.root / "two.dat", b'"held joke"\r\n')
            runs = [subprocess.Popen([command(), "--lines", "-a", "-o", out, source], stderr=subprocess.PIPE)
                    for source in (bulk, one)]
            results = [(p.wait(timeout=60), p.stderr.read()) for p in runs]
            for p in runs:
                p.stderr.close()
            for status, err in results:
                self.assertEqual(status, 0, err)
            records = out.read_bytes().split(b"\r\n")[:-1]
            self.assertEqual(len(records), len(expected), f"attempt {attempt}")
            self.assertEqual(set(records), expected, f"attempt {attempt}")
        print(f"\ntwo appends at once, 20 times: {len(expected)} records each time", flush=True)


if __name__ == "__main__":
    harness.main()
