"""The sound and printer modules: the window comes up without them, and without Qt Multimedia
and Qt Print Support, which only they bring in; each is loaded at its first use from the
program's own folder, also when the program is started through a link; and a program folder
without them still runs, playing and printing nothing and saying nothing.

What the process has loaded is read from /proc/<pid>/maps. No printer and no audio server is
offered: the modules are loaded all the same, and the real printout and the real laugh are
tests/e2e/test_output.py's and test_sound.py's.
"""

from pathlib import Path

import harness
from harness import MAIN_TITLE, SOUND_OFF, SOUND_ON
JOKE = "The drummer locked his keys in the car. Also the bass player."
MODULES = ("libquirbel_sound.so", "libquirbel_print.so")
QT_LIBRARIES = ("libQt6Multimedia.so", "libQt6PrintSupport.so")


def loaded(pid):
    """The files the process has mapped."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


def named(files, name):
    """The mapped files whose name starts with name."""
    return {f for f in files if Path(f).name.startswith(name)}


class ModulesTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        nowhere = self.make_dir("no-servers")
        self.env = {"CUPS_SERVER": str(nowhere / "cups.sock"), "PULSE_SERVER": f"unix:{nowhere}/pulse"}

    def test_each_module_is_loaded_at_its_first_use_from_the_folder_the_link_leads_to(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(JOKE), "jokereg.dat": SOUND_OFF})
        link = self.make_dir("bin") / "quirbel"
        link.symlink_to(folder / "quirbel")
        boxes = self.x.watch_window(harness.BOX_TITLE)
        app = self.start(folder=folder, env=self.env, command=lambda folder: [str(link)])
        proc = app.proc
        self.x.wait_window(MAIN_TITLE)

        at_start = loaded(proc.pid)
        for name in MODULES + QT_LIBRARIES:
            self.assertEqual(named(at_start, name), set(), f"{name} loaded before its first use")

        self.print_joke()  # no printer: Print Joke ends without a word
        printing = harness.wait_for(lambda: named(loaded(proc.pid), "libquirbel_print.so"), harness.ANSWER,
                                    what="the printer module to be loaded")
        self.assertEqual(printing, {str(folder / "libquirbel_print.so")})
        now = loaded(proc.pid)
        self.assertTrue(named(now, "libQt6PrintSupport.so"))
        self.assertEqual(named(now, "libquirbel_sound.so") | named(now, "libQt6Multimedia.so"), set())

        self.sound()  # on: the switch itself plays nothing
        harness.wait_for(lambda: (folder / "jokereg.dat").read_bytes() == SOUND_ON, harness.ANSWER,
                         what="the switch to be stored")
        self.assertEqual(named(loaded(proc.pid), "libquirbel_sound.so"), set())
        self.new_joke()
        sound = harness.wait_for(lambda: named(loaded(proc.pid), "libquirbel_sound.so"), harness.ANSWER,
                                 what="the sound module to be loaded")
        self.assertEqual(sound, {str(folder / "libquirbel_sound.so")})
        self.assertTrue(named(loaded(proc.pid), "libQt6Multimedia.so"))

        boxes.stop()
        self.assertFalse(boxes.seen, "a message box came up")
        self.exit(app)

    def test_a_folder_without_its_modules_plays_and_prints_nothing_and_says_nothing(self):
        files = {"quirbl.dat": harness.collection(JOKE), "jokereg.dat": SOUND_ON, **{name: None for name in MODULES}}
        boxes = self.x.watch_window(harness.BOX_TITLE)
        app = self.start(files, env=self.env)  # sound on: a laugh at start-up
        self.x.wait_window(MAIN_TITLE)
        for _ in range(2):  # Print Joke stays available after it found no printer
            self.print_joke()
            self.new_joke()
        # The window still answers: Copy Joke gives the joke.
        self.assertEqual(self.copy_joke(), JOKE.encode() + b"\r\n")
        boxes.stop()
        self.assertFalse(boxes.seen, "a message box came up")
        # No module was found anywhere else either.
        files = loaded(app.proc.pid)
        for name in MODULES + QT_LIBRARIES:
            self.assertEqual(named(files, name), set())
        self.exit(app)


if __name__ == "__main__":
    harness.main()
