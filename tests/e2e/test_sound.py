"""Laughs heard for real: the built program plays into a PulseAudio server of the test's
own (a null sink, whose monitor parecord records), and sox measures what came out.

Each test starts its own pulseaudio (servers.PulseServer). Each laugh is judged by the recording
alone, whatever Qt does with its playback streams (one for each sound, or one kept open for them
all): the tests wait for the recording to show a laugh and the silence after it, never for a
length of time. The program finds the server through PULSE_SERVER; without that it finds no
server at all (the harness gives it an empty XDG_RUNTIME_DIR).
"""

import harness
import servers
from harness import MAIN_TITLE, SOUND_OFF, SOUND_ON

# A single joke is always joke 1, whose laugh is laugh02.wav.
ONE_JOKE = harness.collection("The drummer locked his keys in the car. Also the bass player.")
SILENCE = 0.001  # RMS amplitude below which a recording holds no sound


class SoundTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.pulse = self.use(servers.PulseServer())

    def start_heard(self, files, **kw):
        return self.start(files={"quirbl.dat": ONE_JOKE, **files}, env=self.pulse.program_env(), **kw)

    def assertHeard(self, sound, what):
        self.assertGreater(sound.rms, 0.01, f"{what}: {sound}")
        self.assertGreater(sound.seconds, 0.8, f"{what}: {sound}")

    def assertSilent(self, sound, what):
        self.assertLess(sound.rms, SILENCE, f"{what}: {sound}")

    def test_sound_on_laughs_at_start_up_and_at_each_new_joke(self):
        rec = self.pulse.record()
        app = self.start_heard({"jokereg.dat": SOUND_ON})
        self.x.wait_window(MAIN_TITLE)
        rec.wait_laugh()
        self.assertHeard(rec.stop(), "start-up")
        for i in range(1, 3):
            rec = self.pulse.record()
            self.new_joke()
            rec.wait_laugh()
            self.assertHeard(rec.stop(), f"New Joke {i}")
        self.exit(app)
        # Nothing on standard error: Qt Multimedia's notices as it starts are no news to the user.
        self.assertEqual(app.log(), "")

    def test_sound_off_is_silent_until_options_sound_turns_it_on(self):
        whole = self.pulse.record()
        rec = self.pulse.record()
        app = self.start_heard({"jokereg.dat": SOUND_OFF})
        self.x.wait_window(MAIN_TITLE)
        with self.no_box():  # the round trip through Copy Joke: New Joke has been handled
            self.new_joke()
        self.assertSilent(rec.stop(), "sound off")

        rec = self.pulse.record()
        self.sound()  # on, and stored, but no laugh of its own
        harness.wait_for(lambda: (app.folder / "jokereg.dat").read_bytes() == SOUND_ON, 5,
                         what="the switch to be stored")
        self.assertNotEqual(self.copy_joke(), b"")
        self.assertSilent(rec.stop(), "the switch itself laughed")

        rec = self.pulse.record()
        self.new_joke()
        rec.wait_laugh()
        self.assertHeard(rec.stop(), "New Joke after the switch")

        self.sound()
        harness.wait_for(lambda: (app.folder / "jokereg.dat").read_bytes() == SOUND_OFF, 5,
                         what="the switch to be stored")
        rec = self.pulse.record()
        with self.no_box():
            self.new_joke()
        self.assertSilent(rec.stop(), "New Joke after switching off")
        # One laugh in all: none came late from the New Jokes with sound off.
        whole.stop()
        self.assertEqual(len(whole.laughs()), 1, whole.laughs())
        self.exit(app)

    def test_the_jokes_laugh_plays_from_the_programs_own_folder(self):
        folder = self.make_dir("tones")
        tones = {name: servers.tone(folder / name, freq, 1.5)
                 for name, freq in (("laugh01.wav", 440), ("laugh02.wav", 1000), ("laugh03.wav", 2500))}
        elsewhere = self.make_dir("elsewhere")
        servers.tone(elsewhere / "laugh02.wav", 2500, 1.5)  # a current directory with its own laugh must not be heard
        rec = self.pulse.record()
        self.start_heard({"jokereg.dat": SOUND_ON, **tones}, cwd=elsewhere)
        self.x.wait_window(MAIN_TITLE)
        rec.wait_laugh()
        sound = rec.stop()
        self.assertHeard(sound, "laugh02.wav")
        self.assertLess(abs(sound.frequency - 1000), 50, f"joke 1 plays laugh02.wav: {sound}")

    def test_the_window_answers_while_a_laugh_plays_and_a_new_laugh_cuts_it_short(self):
        long_laugh = 6.0
        rec = self.pulse.record()
        sweep = servers.tone(self.make_dir("t") / "l.wav", "300-3000", long_laugh)
        self.start_heard({"jokereg.dat": SOUND_ON, "laugh02.wav": sweep})
        self.x.wait_window(MAIN_TITLE)
        rec.wait_sound()
        self.about()  # Help > About while the laugh plays
        box = self.read_box()
        self.assertTrue(box.text.startswith("Quirbel version"), box.text)
        self.assertTrue(rec.sounding(), "the About box came only after the laugh")
        self.close_box()
        new_joke_at = rec.seconds()
        self.new_joke()
        # The second laugh is heard well past the moment the first one was cut short.
        rec.wait_laugh(since=new_joke_at + 1.0, timeout=2 * long_laugh + 10)
        sound = rec.stop()
        self.assertHeard(sound, "laughs")
        # The first laugh played until New Joke, then the second one whole. Two sweeps at once
        # would beat up to twice the amplitude of one; the second one whole ends the recording
        # at the sweep's top; the first one cut short leaves less than two sweeps' length.
        self.assertLess(sound.peak, 0.6, f"two laughs at once: {sound}")
        self.assertTrue(long_laugh < sound.seconds < 2 * long_laugh - 1, f"one laugh and part of another: {sound}")
        tail = servers.measure(rec.path, "reverse", "trim", "0", "0.4")
        self.assertGreater(tail.frequency, 2500, f"the second laugh ended early: {tail}")

    def test_a_laugh_that_cannot_play_says_nothing_and_the_program_goes_on(self):
        icon = (harness.program_dir() / "quirbel.png").read_bytes()
        laughs = {
            "missing": None,
            "unplayable wave": b"RIFF\x10\x00\x00\x00WAVEjunk" + bytes(64),
            "text": b"Ha ha ha, in words.\r\n",
            "empty": b"",
            "picture": icon,
            "folder": "folder",
        }
        for name, laugh in laughs.items():
            with self.subTest(name):
                folder = self.make_folder({"quirbl.dat": ONE_JOKE, "jokereg.dat": SOUND_ON,
                                           "laugh02.wav": None if laugh == "folder" else laugh})
                if laugh == "folder":
                    (folder / "laugh02.wav").mkdir()
                rec = self.pulse.record()
                with self.no_box():
                    app = self.start(folder=folder, env=self.pulse.program_env())
                    self.x.wait_window(MAIN_TITLE)
                    self.new_joke()
                self.assertSilent(rec.stop(), name)
                self.exit(app)


if __name__ == "__main__":
    harness.main()
