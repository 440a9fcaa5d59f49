"""The servers that the end-to-end tests start for themselves: a PulseAudio server with a null sink
and its recorder, and a CUPS scheduler with a cups-pdf queue. Each runs in a scratch folder of its
own, is started through the harness (so a signal to the run ends it too) and ends with close();
register it with the test's clean-up through QuirbelTestCase.use::

    pulse = self.use(servers.PulseServer())
    rec = pulse.record()
    app = self.start(files=..., env=pulse.program_env())
    rec.wait_laugh()
    sound = rec.stop()

Python 3 standard library only.
"""

import array
import math
import os
import re
import shutil
import subprocess
import sys
import threading
import time
from collections import namedtuple
from pathlib import Path

import unittest

# A test file imports it beside the harness; bench/ as tests.e2e.servers.
if __package__:
    from . import harness
else:
    import harness

Sound = namedtuple("Sound", "seconds rms peak frequency")

# The sound tests' own PulseAudio, unpacked from Debian's package by make test (tools/private-pulseaudio).
PRIVATE_PULSEAUDIO = Path(__file__).resolve().parents[2] / "build" / "private-pulseaudio"


def pulseaudio():
    """The pulseaudio to run, as (command line, environment it needs): the private copy, with its
    modules and libraries, or else an installed one; None when there is neither."""
    private = PRIVATE_PULSEAUDIO / "usr/bin/pulseaudio"
    if private.exists():
        modules = sorted(PRIVATE_PULSEAUDIO.glob("usr/lib/pulse-*/modules"))
        # The modules link helper libraries of the modules folder, and of libpulsecore's.
        libraries = ":".join(str(p) for p in [*sorted(PRIVATE_PULSEAUDIO.glob("usr/lib/*/pulseaudio")), modules[0]])
        return [str(private), f"--dl-search-path={modules[0]}"], {"LD_LIBRARY_PATH": libraries}
    installed = shutil.which("pulseaudio")
    return ([installed], {}) if installed else None


class PulseServer:
    """pulseaudio with one null sink "test", listening on a socket of its own.

    What the program plays is judged by what the sink's monitor records (record()), not by its
    playback streams: a Qt version may keep one stream open for every sound, or open one for each.
    The server tells only when its own keeper's stream has come (`pactl subscribe`).
    """

    def __init__(self):
        server = pulseaudio()
        if server is None:
            raise unittest.SkipTest(f"no pulseaudio: make test unpacks one into {PRIVATE_PULSEAUDIO}")
        command, server_env = server
        self.root = harness.make_temp("quirbel-pulse-")
        self.root.chmod(0o700)
        (self.root / "home").mkdir()
        self.socket = self.root / "native"
        # As root pulseaudio wants XDG_RUNTIME_DIR; its own HOME keeps it off the user's.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(self.root), HOME=str(self.root / "home"),
                        PULSE_SERVER=f"unix:{self.socket}")
        self._events = []  # (kind, sink-input index) in the order the server told them
        self._lines = 0  # lines that pactl subscribe has written
        self._changed = threading.Condition()
        self._procs = []
        try:
            with open(self.root / "pulseaudio.log", "wb") as log:
                self.proc = self._spawn(
                    [*command, "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "--use-pid-file=no", "-L", f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}",
                     "-L", "module-null-sink sink_name=test", "-L", "module-always-sink"],
                    env=dict(self.env, **server_env), stdout=log, stderr=subprocess.STDOUT)
            harness.wait_for(self._ready, 10, what="pulseaudio to take clients")
            subscriber = self._spawn(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)
            threading.Thread(target=self._listen, args=(subscriber,), daemon=True).start()
            # Subscribed once a client's coming is told (each pactl run is a client).
            harness.wait_for(lambda: self._ready() and self._lines, 10, what="pactl subscribe to listen")
            # The null sink renders ahead of time as far as its clients allow: 2 s without
            # any. Its monitor hears a sound only when it is due, and a stream that stops
            # takes back what was rendered ahead, so a stopped laugh would go unrecorded.
            # A silent stream that asks for 20 ms keeps the sink close to real time.
            self._spawn(["pacat", "--playback", "--latency-msec=20", "/dev/zero"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            self._wait(lambda: self._started()[:1], "the keeper's stream")
            harness.wait_for(lambda: self._lead() < 0.05, 10, what="the sink to run in real time")
        except BaseException:
            self.close()
            raise

    def _spawn(self, args, **popen):
        proc = harness.spawn(args, **{"env": self.env, **popen})
        self._procs.append(proc)
        return proc

    def _ready(self):
        if self.proc.poll() is not None:
            raise RuntimeError("pulseaudio ended at start: " + (self.root / "pulseaudio.log").read_text())
        return subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0

    def _listen(self, subscriber):
        for line in subscriber.stdout:
            self._lines += 1
            m = re.match(r"Event '(new|remove)' on sink-input #(\d+)", line)
            if m:
                with self._changed:
                    self._events.append((m.group(1), int(m.group(2))))
                    self._changed.notify_all()

    def _wait(self, predicate, what, timeout=20):
        with self._changed:
            if not self._changed.wait_for(predicate, timeout):
                raise AssertionError(f"timed out after {timeout} s waiting for {what}")
            return predicate()

    def _started(self):
        return [index for kind, index in self._events if kind == "new"]

    def _lead(self):
        """How far ahead of real time the sink has rendered, in seconds."""
        out = subprocess.run(["pactl", "list", "sinks"], env=self.env, capture_output=True, text=True).stdout
        m = re.search(r"Latency: (\d+) usec", out)
        return int(m.group(1)) / 1e6 if m else math.inf

    def program_env(self):
        """What the program needs to find this server."""
        return {"PULSE_SERVER": f"unix:{self.socket}"}

    def record(self):
        return Recording(self)

    def close(self):
        for proc in reversed(self._procs):
            harness.stop(proc)
            if proc.stdout:
                proc.stdout.close()
        self._procs = []
        harness.remove_temp(self.root)


class Recording:
    """parecord on the sink's monitor: silence, and the sounds as they play. The waits read the
    recording as it grows: a laugh has begun when a block of it is louder than SILENCE, and has
    ended when QUIET seconds of silence follow its last loud block."""

    TAIL = 0.3  # seconds of recording after the moment stop() is called, for the last sound to be in the file
    BLOCK = 0.01  # seconds in each block whose loudness the waits judge
    SILENCE = 0.001  # RMS amplitude below which a block holds no sound
    QUIET = 0.5  # seconds of silence that end a laugh: longer than any pause inside one

    def __init__(self, server):
        self.server = server
        self.path = server.root / f"recording{len(list(server.root.glob('recording*')))}.wav"
        # A short latency, or parecord drops what it still holds when it is ended.
        self.proc = server._spawn(["parecord", "-d", "test.monitor", "--latency-msec=20", "--file-format=wav",
                                   str(self.path)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def connected():  # the stream is connected once the monitor's source shows a client recording from it
            out = subprocess.run(["pactl", "list", "source-outputs"], env=server.env, capture_output=True,
                                 text=True).stdout
            return b"parecord" in out.encode() and re.search(r"Sample Specification: (\w+) (\d+)ch (\d+)Hz", out)

        sample_format = harness.wait_for(connected, 5, what="parecord to record")
        self._sample_type, self._full_scale = {"s16le": ("h", 32768.0), "float32le": ("f", 1.0),
                                               "s32le": ("i", 2147483648.0)}[sample_format.group(1)]
        width = array.array(self._sample_type).itemsize
        self._bytes_per_second = width * int(sample_format.group(2)) * int(sample_format.group(3))
        self._block_bytes = width * int(sample_format.group(2)) * round(int(sample_format.group(3)) * self.BLOCK)
        self._data = None  # where the samples start in the file, once its header is there
        self._levels = []  # the RMS amplitude of each whole block recorded so far

    def levels(self):
        """The loudness of the recording so far, block by block (RMS amplitude, 0 to 1)."""
        with open(self.path, "rb") as f:
            head = f.read(4096)
            if self._data is None:
                # The chunks after "RIFF....WAVE"; the data chunk's size is not written until the end.
                at = 12
                while at + 8 <= len(head) and head[at:at + 4] != b"data":
                    at += 8 + int.from_bytes(head[at + 4:at + 8], "little")
                if at + 8 > len(head):
                    return self._levels
                self._data = at + 8
            f.seek(self._data + len(self._levels) * self._block_bytes)
            while True:
                block = f.read(self._block_bytes)
                if len(block) < self._block_bytes:
                    break
                samples = array.array(self._sample_type, block)
                if sys.byteorder != "little":
                    samples.byteswap()
                self._levels.append(math.sqrt(sum(v * v for v in samples) / len(samples)) / self._full_scale)
        return self._levels

    def seconds(self):
        """How long the recording is so far."""
        return len(self.levels()) * self.BLOCK

    def laughs(self):
        """The sounds of the recording so far, as (start, end) in seconds: each a run of loud blocks,
        parted from the next by QUIET seconds of silence or more."""
        found = []
        for i, level in enumerate(self.levels()):
            if level < self.SILENCE:
                continue
            start, end = i * self.BLOCK, (i + 1) * self.BLOCK
            if found and start - found[-1][1] < self.QUIET:
                found[-1] = (found[-1][0], end)
            else:
                found.append((start, end))
        return found

    def sounding(self):
        """Whether a sound is playing: the recording's last sound has not been followed by QUIET seconds
        of silence yet."""
        laughs = self.laughs()
        return bool(laughs) and self.seconds() - laughs[-1][1] < self.QUIET

    def wait_sound(self, timeout=20):
        """Waits until the recording holds a sound."""
        harness.wait_for(self.laughs, timeout, what="a sound in the recording")

    def wait_laugh(self, since=0.0, timeout=20):
        """Waits until the recording holds a sound that is still heard since seconds into it, and the
        QUIET seconds of silence that end it; gives that sound's (start, end)."""

        def ended():
            laughs = self.laughs()
            done = laughs and laughs[-1][1] > since and self.seconds() - laughs[-1][1] >= self.QUIET
            return laughs[-1] if done else None

        return harness.wait_for(ended, timeout, what=f"a laugh heard past {since:.1f} s into the recording, and its end")

    def stop(self):
        """Ends the recording once it holds TAIL seconds more than now, and measures it with sox,
        from the first sound to the last: its length, its RMS and its maximum amplitude, its rough
        frequency (all 0 when it is silent)."""
        now = self.path.stat().st_size
        harness.wait_for(lambda: self.path.stat().st_size >= now + self.TAIL * self._bytes_per_second, 10,
                         what="the recording to go on past the last sound")
        harness.stop(self.proc)
        return measure(self.path)


def measure(path, *effects):
    """Measures a recording with sox (after any further sox effects), from its first sound to its last."""
    out = subprocess.run(["sox", str(path), "-n", "channels", "1", "silence", "1", "0.01", "0.5%", "reverse",
                          "silence", "1", "0.01", "0.5%", "reverse", *effects, "stat"],
                         capture_output=True, text=True).stderr

    def field(name):
        m = re.search(rf"^{name}:\s+(\S+)", out, re.M)
        value = float(m.group(1)) if m else math.nan
        return 0.0 if math.isnan(value) or value < 0 else value

    return Sound(field("Length \\(seconds\\)"), field("RMS +amplitude"), field("Maximum +amplitude"),
                 field("Rough +frequency"))


def tone(path, frequency, seconds):
    """Writes a sine tone at half the full amplitude as a wave file, so that a recording shows
    which file played. A frequency "300-3000" sweeps. Gives the file's bytes."""
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(path), "synth", str(seconds), "sine",
                    str(frequency), "vol", "0.5"], check=True)
    return Path(path).read_bytes()


# ---- Printing ----

QUEUE = "QuirbelPDF"
CUPS_PDF_PPD = "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"


def pdf_lines(pdf):
    """The lines of a PDF's text, as pdftotext lays them out, without their indentation."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], stdout=subprocess.PIPE, check=True).stdout
    return [line.strip(" \f") for line in text.decode("utf-8").rstrip("\n\f").split("\n")]


def can_print():
    """Why a CUPS queue of our own cannot run here, or None when it can. cups-pdf runs only as root,
    and reads its settings from /etc/cups alone, so the scheduler runs as root (through sudo for a
    user who has it) in a mount namespace of its own where the test's folder stands in for /etc/cups."""
    if not harness.find_tool("cupsd") or not Path("/usr/lib/cups/backend/cups-pdf").exists():
        return "cupsd or cups-pdf is not installed"
    root = harness.as_root()
    if root is None:
        return ("cups-pdf, the printer that writes the printout to a file, runs only as root: run the tests as "
                "root, or as a user who may use sudo")
    probe = subprocess.run([*root, "unshare", "--mount", "--propagation", "private", "mount", "--bind", "/tmp",
                            "/mnt"], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if probe.returncode != 0:
        return "no mount namespace here for the scheduler's own /etc/cups: " + probe.stderr.strip()
    return None


class CupsServer:
    """A cupsd of our own on a Unix socket, with a cups-pdf queue as the default printer, writing its
    PDFs (and its log) into this server's folder.

    Its folder is made at once (the socket's place is known before the scheduler runs) and lies
    outside the test's scratch space: the scheduler runs its filters as lp, and they must reach the
    spool below it. close() stops the scheduler and removes the folder.
    """

    def __init__(self):
        self.root = harness.make_temp("quirbel-cups-")
        os.chmod(self.root, 0o755)
        self.socket = self.root / "cups.sock"
        self.output = self.root / "pdf"
        self.env = dict(os.environ, CUPS_SERVER=str(self.socket), HOME=str(self.root))
        self._proc = None

    def program_env(self):
        """What the program needs to find this scheduler (its default printer is in our lpoptions)."""
        return {"CUPS_SERVER": str(self.socket), "HOME": str(self.root)}

    def start(self):
        for name in ("serverroot", "spool", "cache", "state", "log", "etc", "pdf-spool", "tmp"):
            (self.root / name).mkdir()
        (self.root / "tmp").chmod(0o1777)  # the filters' temporary files (run as lp), kept out of /var/tmp
        (self.root / "cups-files.conf").write_text(
            f"ServerRoot {self.root}/serverroot\nRequestRoot {self.root}/spool\nCacheDir {self.root}/cache\n"
            f"StateDir {self.root}/state\nAccessLog {self.root}/log/access_log\nErrorLog {self.root}/log/error_log\n"
            f"PageLog {self.root}/log/page_log\nPrintcap {self.root}/printcap\nTempDir {self.root}/tmp\n"
            "SystemGroup root\n")
        (self.root / "cupsd.conf").write_text(
            f"Listen {self.socket}\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel info\n"
            "PreserveJobFiles Yes\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        # cups-pdf's settings, seen by it as /etc/cups/cups-pdf.conf: everything into our folder.
        (self.root / "etc" / "cups-pdf.conf").write_text(
            f"Out {self.output}\nSpool {self.root}/pdf-spool\nAnonDirName {self.output}\nLog {self.root}/log\n"
            "LogType 3\nGrp root\n")
        script = (f'mount --bind "{self.root}/etc" /etc/cups && exec "{harness.find_tool("cupsd")}" -f '
                  f'-c "{self.root}/cupsd.conf" -s "{self.root}/cups-files.conf"')
        self._proc = harness.spawn([*harness.as_root(), "unshare", "--mount", "--propagation", "private", "sh", "-c",
                                    script], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        harness.wait_for(lambda: self._proc.poll() is None and self.run("lpstat", "-r", check=False)
                         .startswith(b"scheduler is running"), 10, what="cupsd to run")
        self.run("lpadmin", "-p", QUEUE, "-v", "cups-pdf:/", "-m", CUPS_PDF_PPD, "-E",
                 "-o", "pdftops-renderer-default=pdftocairo")
        self.run("lpadmin", "-d", QUEUE)
        self.run("lpoptions", "-d", QUEUE)

    def close(self):
        if self._proc is not None:
            harness.stop(self._proc)
            self._proc = None
        harness.remove_as_root(self.root)  # the scheduler's own files are root's
        harness.remove_temp(self.root)

    def run(self, tool, *args, check=True):
        result = subprocess.run([harness.find_tool(tool) or tool, *args], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError(f"{tool} {args} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    def printouts(self):
        """The PDFs written so far, oldest first."""
        return sorted(self.output.glob("*.pdf"), key=lambda p: p.stat().st_mtime_ns) if self.output.exists() else []

    def jobs(self, which):
        """The queue's jobs, "completed" or "not-completed", as lpstat lists them."""
        return self.run("lpstat", "-W", which, "-o", check=False).decode().splitlines()

    def sent_document(self, count):
        """The document of job number count as the program gave it to the queue (the scheduler keeps
        it), before the queue's filters make the printer's own of it: cups-pdf's conversion draws
        some glyphs (Czech and Polish letters among them) as pictures with no character, which
        pdftotext cannot read back from its printout. Written where the test reads it."""
        copy = self.root / "tmp" / f"sent-{count}.pdf"
        copy.write_bytes(harness.read_as_root(self.root / "spool" / f"d{count:05d}-001"))
        return copy

    def wait_printout(self, count=1, timeout=60):
        """Waits for job number count to complete and cups-pdf to say it has written its file
        (closed, with its owner and mode set), and gives that file."""
        self.wait_job(count, timeout)
        return self.printouts()[count - 1]

    def wait_job(self, count=1, timeout=60):
        """Waits for job number count to complete and cups-pdf to say it has written its file.
        (cups-pdf names its file by the job's title: a second job of the same title may take the
        first one's place, as Debian 14's does.)"""

        def done():
            log = self.root / "log" / f"cups-pdf-{QUEUE}_log"
            # cups-pdf, run as root, keeps its log to root (a user with sudo reads it through sudo).
            finished = harness.read_as_root(log).decode(errors="replace").count("PDF creation successfully finished") \
                if log.exists() else 0
            return finished >= count and len(self.jobs("completed")) >= count and not self.jobs("not-completed")

        harness.wait_for(done, timeout, interval=0.1, what=f"printout {count} to be written")
