"""Laughs heard for real: the built program plays into a PulseAudio server of the test's
own (a null sink, whose monitor parecord records), and sox measures what came out.

Each test starts its own pulseaudio and ends it by its process id. The program finds
it through PULSE_SERVER; without that it finds no server at all (the harness gives it
an empty XDG_RUNTIME_DIR).
"""

import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from collections import namedtuple
from pathlib import Path

import harness
from harness import MAIN_TITLE

ON = bytes(128) + b"\xff\xff"
OFF = bytes(128) + b"\x00\x00"
# A single joke is always joke 1, whose laugh is laugh02.wav.
ONE_JOKE = harness.collection("The drummer locked his keys in the car. Also the bass player.")
# Long enough to outlast the window's coming up; no laugh file of the program is longer than 3 s.
LAUGH_WAIT = 3.5
SILENCE = 0.001  # RMS amplitude below which a recording holds no sound

Sound = namedtuple("Sound", "seconds rms peak frequency")


def tone(path, frequency, seconds):
    """Writes a sine tone at half the full amplitude as a wave file, so that a recording
    shows which file played. A frequency "300-3000" sweeps."""
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(path), "synth", str(seconds), "sine",
                    str(frequency), "vol", "0.5"], check=True)
    return Path(path).read_bytes()


class PulseServer:
    """pulseaudio with one null sink "test", listening on a socket of its own."""

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="quirbel-pulse-"))
        os.chmod(self.root, 0o700)
        (self.root / "home").mkdir()
        self.socket = self.root / "native"
        # As root pulseaudio wants XDG_RUNTIME_DIR; its own HOME keeps it off the user's.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(self.root), HOME=str(self.root / "home"),
                        PULSE_SERVER=f"unix:{self.socket}")
        self.log = open(self.root / "pulseaudio.log", "wb")
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
             "-L", f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}",
             "-L", "module-null-sink sink_name=test", "-L", "module-always-sink"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        self.keeper = None
        try:
            harness.wait_for(self._ready, 10, what="pulseaudio to take clients")
            # The null sink renders ahead of time as far as its clients allow: 2 s without
            # any. Its monitor hears a sound only when it is due, and a stream that stops
            # takes back what was rendered ahead, so a stopped laugh would go unrecorded.
            # A silent stream that asks for 20 ms keeps the sink close to real time.
            self.keeper = subprocess.Popen(["pacat", "--playback", "--latency-msec=20", "/dev/zero"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                           start_new_session=True)
            harness.wait_for(lambda: self._lead() < 0.05, 10, what="the sink to run in real time")
        except BaseException:
            self.close()
            raise

    def _ready(self):
        if self.proc.poll() is not None:
            raise RuntimeError("pulseaudio ended at start: " + (self.root / "pulseaudio.log").read_text())
        return subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0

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
        if self.keeper:
            harness._stop(self.keeper)
        harness._stop(self.proc)
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)


class Recording:
    """parecord on the sink's monitor: silence, and the sounds as they play."""

    LAG = 0.5  # for the last sound to reach the file

    def __init__(self, server):
        fd, name = tempfile.mkstemp(suffix=".wav", dir=server.root)
        os.close(fd)
        self.path = Path(name)
        # A short latency, or parecord drops what it still holds when it is ended.
        self.proc = subprocess.Popen(["parecord", "-d", "test.monitor", "--latency-msec=20", "--file-format=wav",
                                      str(self.path)], env=server.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        # The stream is connected once the monitor's source shows a client recording from it.
        harness.wait_for(lambda: b"parecord" in subprocess.run(["pactl", "list", "source-outputs"], env=server.env,
                                                               capture_output=True).stdout,
                         5, what="parecord to record")

    def stop(self):
        """Ends the recording and measures it with sox, from the first sound to the last:
        its length, its RMS and its maximum amplitude, its rough frequency (all 0 when it
        is silent)."""
        time.sleep(self.LAG)
        harness._stop(self.proc)
        out = subprocess.run(["sox", str(self.path), "-n", "channels", "1", "silence", "1", "0.01", "0.5%", "reverse",
                              "silence", "1", "0.01", "0.5%", "reverse", "stat"],
                             capture_output=True, text=True).stderr

        def field(name):
            m = re.search(rf"^{name}:\s+(\S+)", out, re.M)
            value = float(m.group(1)) if m else math.nan
            return 0.0 if math.isnan(value) or value < 0 else value

        return Sound(field("Length \\(seconds\\)"), field("RMS +amplitude"), field("Maximum +amplitude"),
                     field("Rough +frequency"))


class SoundTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.pulse = PulseServer()
        self.addCleanup(self.pulse.close)

    def start_heard(self, files, **kw):
        return self.start(files={"quirbl.dat": ONE_JOKE, **files}, env=self.pulse.program_env(), **kw)

    def new_joke(self):
        self.x.key("alt+f", "Return")  # New Joke, the menu's first item, has no access key

    def assertHeard(self, sound, what):
        self.assertGreater(sound.rms, 0.01, f"{what}: {sound}")
        self.assertGreater(sound.seconds, 0.8, f"{what}: {sound}")

    def assertSilent(self, sound, what):
        self.assertLess(sound.rms, SILENCE, f"{what}: {sound}")

    def test_sound_on_laughs_at_start_up_and_at_each_new_joke(self):
        rec = self.pulse.record()
        app = self.start_heard({"jokereg.dat": ON})
        self.x.wait_window(MAIN_TITLE)
        time.sleep(LAUGH_WAIT)
        self.assertHeard(rec.stop(), "start-up")
        for i in range(2):
            rec = self.pulse.record()
            self.new_joke()
            time.sleep(LAUGH_WAIT)
            self.assertHeard(rec.stop(), f"New Joke {i + 1}")
        self.assertTrue(app.running())

    def test_sound_off_is_silent_until_options_sound_turns_it_on(self):
        rec = self.pulse.record()
        app = self.start_heard({"jokereg.dat": OFF})
        self.x.wait_window(MAIN_TITLE)
        time.sleep(1)
        self.new_joke()
        time.sleep(2)
        self.assertSilent(rec.stop(), "sound off")

        rec = self.pulse.record()
        self.x.key("alt+o", "s")  # Options > Sound: on, and stored, but no laugh of its own
        harness.wait_for(lambda: (app.folder / "jokereg.dat").read_bytes()[128:130] == b"\xff\xff", 5,
                         what="the switch to be stored")
        time.sleep(1.5)
        self.assertSilent(rec.stop(), "the switch itself")

        rec = self.pulse.record()
        self.new_joke()
        time.sleep(LAUGH_WAIT)
        self.assertHeard(rec.stop(), "New Joke after the switch")

        self.x.key("alt+o", "s")
        harness.wait_for(lambda: (app.folder / "jokereg.dat").read_bytes()[128:130] == b"\x00\x00", 5,
                         what="the switch to be stored")
        rec = self.pulse.record()
        self.new_joke()
        time.sleep(2)
        self.assertSilent(rec.stop(), "New Joke after switching off")

    def test_the_jokes_laugh_plays_from_the_programs_own_folder(self):
        folder = self.make_dir("tones")
        tones = {name: tone(folder / name, freq, 1.5)
                 for name, freq in (("laugh01.wav", 440), ("laugh02.wav", 1000), ("laugh03.wav", 2500))}
        elsewhere = self.make_dir("elsewhere")
        tone(elsewhere / "laugh02.wav", 2500, 1.5)  # a current directory with its own laugh must not be heard
        rec = self.pulse.record()
        self.start_heard({"jokereg.dat": ON, **tones}, cwd=elsewhere)
        self.x.wait_window(MAIN_TITLE)
        time.sleep(2.5)
        sound = rec.stop()
        self.assertHeard(sound, "laugh02.wav")
        self.assertLess(abs(sound.frequency - 1000), 50, f"joke 1 plays laugh02.wav: {sound}")

    def test_the_window_answers_while_a_laugh_plays_and_a_new_laugh_cuts_it_short(self):
        long_laugh = 4.0
        rec = self.pulse.record()
        sweep = tone(self.make_dir("t") / "l.wav", "300-3000", long_laugh)
        self.start_heard({"jokereg.dat": ON, "laugh02.wav": sweep})
        self.x.wait_window(MAIN_TITLE)
        shown = time.monotonic()
        self.x.key("alt+h", "Return")  # Help > About while the laugh plays
        box = self.read_box()
        answered = time.monotonic() - shown
        self.assertTrue(box.text.startswith("Quirbel version"), box.text)
        self.assertLess(answered, long_laugh - 1, "the About box waited for the laugh to end")
        self.close_box()
        harness.wait_for(lambda: time.monotonic() - shown > 1.5, 3)
        pressed = time.monotonic() - shown
        self.new_joke()
        time.sleep(long_laugh + 1)
        sound = rec.stop()
        self.assertHeard(sound, "laughs")
        # The first laugh played until New Joke, then the second one whole: played at once,
        # not after the first one's end, and not lost. Two sweeps at once would beat up
        # to twice the amplitude of one.
        self.assertLess(sound.peak, 0.6, f"two laughs at once: {sound}")
        self.assertGreater(sound.seconds, pressed + long_laugh - 0.5, f"New Joke at {pressed:.2f} s: {sound}")
        self.assertLess(sound.seconds, pressed + long_laugh + 0.7, f"New Joke at {pressed:.2f} s: {sound}")

    def test_a_missing_or_unplayable_laugh_says_nothing(self):
        for name, laugh in (("missing", None), ("unplayable", b"RIFF\x10\x00\x00\x00WAVEjunk" + bytes(64))):
            with self.subTest(name):
                watch = self.x.watch_window(harness.BOX_TITLE)
                rec = self.pulse.record()
                app = self.start_heard({"jokereg.dat": ON, "laugh02.wav": laugh})
                self.x.wait_window(MAIN_TITLE)
                self.new_joke()
                time.sleep(1.5)
                watch.stop()
                self.assertFalse(watch.seen, "a message box came up")
                self.assertTrue(app.running())
                self.assertSilent(rec.stop(), name)
                self.x.key("alt+f", "x")
                self.assertEqual(app.wait_exit(), 0)

    def test_start_up_is_as_quick_without_an_audio_server(self):
        """Times from the program's start to its window, sound on, with and without a server."""
        nowhere = self.make_dir("no-server")

        def time_to_window(env):
            started = time.monotonic()
            app = self.start(files={"quirbl.dat": ONE_JOKE, "jokereg.dat": ON}, env=env)
            self.x.wait_window(MAIN_TITLE)
            took = time.monotonic() - started
            return app, took

        times = {"server": [], "none": []}
        for _ in range(5):
            for kind, env in (("server", self.pulse.program_env()), ("none", {"PULSE_SERVER": f"unix:{nowhere}/x"})):
                app, took = time_to_window(env)
                times[kind].append(took)
                if kind == "none":
                    # Without a server the laugh never ends for Qt: the window must answer all the same.
                    self.new_joke()
                    self.x.key("alt+h", "Return")
                    self.close_box()
                self.x.key("alt+f", "x")
                self.assertEqual(app.wait_exit(), 0)
                self.x.wait_no_window(MAIN_TITLE)
        with_server, without = statistics.median(times["server"]), statistics.median(times["none"])
        print(f"\nstart-up to window, sound on: with an audio server {with_server * 1000:.0f} ms, without "
              f"{without * 1000:.0f} ms (medians of 5; all: "
              + ", ".join(f"{k} " + " ".join(f"{t * 1000:.0f}" for t in v) for k, v in times.items()) + ")",
              file=sys.stderr)
        self.assertLess(without, with_server + 0.5)
        self.assertLess(without, 3.0)


if __name__ == "__main__":
    harness.main()
