"""Files put in the place of the program's own, by another user or by accident, met through the
built program in a real X server: a FIFO that no one writes and a link to /dev/zero as the
collection, a settings file or the window's icon, before the start or swapped in while the program runs, and
settings files planted as links to the user's own files in a copy's folder that others can
write. The window or the file's own message comes (its time is the benchmark's), nothing waits
or reads without end, and no setting is written through a link: the files the links lead to keep every
byte (their SHA-256 before and after is printed). The planted links are met by root and, when
the tests run as root, by nobody too.
"""

import hashlib
import os
import shutil
import sys
import time

import harness
from harness import MAIN_TITLE, BOX_TITLE

JOKES = ["The first joke.", "The second joke."]
WARNING_START = "WARNING\n\nMany of the jokes displayed by this program may be found to be offensive to some."
NOT_REGULAR = "Not a regular file"
SOUND_NOT_REGULAR = "Error in OptionsSound: Not a regular file"
SOUND_LINK = "Error in OptionsSound: Link not followed"
SOUND_NO_FILE = "Error in OptionsSound: Bad file name or number"
LAWYER_FREE = harness.censor_dat(131070 - 2048)


def plant(path, what):
    """Puts a FIFO, or a link to /dev/zero, where path is."""
    if path.exists() or path.is_symlink():
        path.unlink()
    if what == "FIFO":
        os.mkfifo(path, 0o600)
    else:
        path.symlink_to("/dev/zero")


def kind(path):
    return "FIFO" if path.is_fifo() else os.readlink(path) if path.is_symlink() else "file"


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


class HostileFilesTest(harness.QuirbelTestCase):
    def wait_within(self, title, since):
        """Waits for the window: a program that blocks on the planted file (a FIFO's open, /dev/zero
        read to its end) never brings it. How fast it comes is the benchmark's to say, not a busy
        machine's test."""
        self.x.wait_window(title, timeout=max(0.0, since + harness.ANSWER - time.monotonic()))
        return time.monotonic() - since

    def read_boxes(self, *texts):
        for text in texts:
            box = self.read_box()
            self.assertEqual((box.title, box.text), (BOX_TITLE, text))
            self.close_box()

    def test_a_fifo_or_dev_zero_planted_before_the_start_brings_the_window_or_the_message_at_once(self):
        for name in ("quirbl.dat", "censor.dat", "jokereg.dat", "quirbel.png"):
            for what in ("FIFO", "/dev/zero"):
                with self.subTest(file=name, planted=what):
                    folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES)})
                    plant(folder / name, what)
                    since = time.monotonic()
                    app = self.start(folder=folder)
                    if name == "quirbl.dat":
                        self.wait_within(BOX_TITLE, since)
                        self.read_boxes(f"Error: cannot find quirbl.dat file. {folder}")
                        self.assertEqual(app.wait_exit(), 1)
                    elif name == "censor.dat":
                        # Unreadable settings: all censored and the warning, as on a first run.
                        self.wait_within(BOX_TITLE, since)
                        box = self.read_box()
                        self.assertTrue(box.text.startswith(WARNING_START), box.text)
                        self.close_box()
                        self.x.wait_window(MAIN_TITLE)
                        with self.no_box():
                            self.censorship("Lawyer")
                        self.exit(app)
                    elif name == "quirbel.png":  # the window's icon: the window comes without it
                        self.wait_within(MAIN_TITLE, since)
                        with self.no_box():
                            self.new_joke()
                        self.exit(app)
                    else:
                        self.wait_within(MAIN_TITLE, since)
                        self.sound()
                        self.read_boxes(SOUND_NOT_REGULAR if what == "FIFO" else SOUND_LINK, SOUND_NO_FILE)
                        self.exit(app)
                    self.assertEqual(kind(folder / name), what)

    def test_a_fifo_or_dev_zero_swapped_in_while_the_program_runs_answers_the_next_command_at_once(self):
        commands = {
            "New Joke": ("quirbl.dat", self.new_joke, [NOT_REGULAR]),
            "Find": ("quirbl.dat", lambda: self.x.key("alt+s", "f"), [NOT_REGULAR]),
            "Sound": ("jokereg.dat", self.sound, None),
            "Lawyer": ("censor.dat", lambda: self.censorship("Lawyer"), []),
        }
        for command, (name, choose, boxes) in commands.items():
            for what in ("FIFO", "/dev/zero"):
                with self.subTest(command=command, planted=what):
                    app = self.start(files={"quirbl.dat": harness.collection(*JOKES),
                                            "jokereg.dat": harness.SOUND_OFF})
                    self.x.wait_window(MAIN_TITLE)
                    plant(app.folder / name, what)
                    since = time.monotonic()
                    if command == "Find":
                        choose()
                        self.x.wait_window(harness.SEARCH_TITLE)
                        self.x.type("joke")
                        since = time.monotonic()
                        self.x.key("Return")
                    elif boxes == []:  # no_box's Copy Joke answers only once the command has ended
                        with self.no_box():
                            choose()
                        self.exit(app)
                        continue
                    else:
                        choose()
                    self.wait_within(BOX_TITLE, since)
                    if boxes is None:
                        self.read_boxes(SOUND_NOT_REGULAR if what == "FIFO" else SOUND_LINK, SOUND_NO_FILE)
                        self.exit(app)
                    else:
                        self.read_boxes(*boxes)
                        self.assertEqual(app.wait_exit(), 1)
                    self.assertEqual(kind(app.folder / name), what)

    def test_settings_links_planted_in_a_copy_that_others_can_write_are_never_followed(self):
        runs = [("root" if os.geteuid() == 0 else "this user", False)]
        if os.geteuid() == 0:
            runs.append(("nobody", True))
        for mode in (0o777, 0o1777):
            for user, unprivileged in runs:
                with self.subTest(folder=oct(mode), user=user):
                    home = self.home()
                    for old in (home / ".config", home / ".bashrc", home / ".profile"):
                        if old.is_dir():
                            shutil.rmtree(old)
                        elif old.exists():
                            old.unlink()
                    victims = {"censor.dat": home / ".bashrc", "jokereg.dat": home / ".profile"}
                    victims["censor.dat"].write_bytes(b"alias ls='ls --color=auto'\n# the user's own\n")
                    victims["jokereg.dat"].write_bytes(b"export PATH=/usr/bin:/bin\n" + bytes(range(256)) * 2)
                    folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": None})
                    for name, victim in victims.items():
                        (folder / name).symlink_to(victim)
                    folder.chmod(mode)
                    before = {name: sha256(victim) for name, victim in victims.items()}
                    app = self.start(folder=folder, unprivileged=unprivileged)
                    # No settings of the user's yet: the first-run warning, before the window. A
                    # victim read as settings would bring the window without it: the victims are
                    # checked first all the same.
                    harness.wait_for(lambda: self.x.find_windows(BOX_TITLE) or self.x.find_windows(MAIN_TITLE),
                                     what="the warning or the window")
                    warning = ""
                    if self.x.find_windows(BOX_TITLE):
                        warning = self.read_box().text
                        self.close_box()
                    self.x.wait_window(MAIN_TITLE)
                    with self.no_box():
                        self.censorship("Lawyer")
                        self.sound()
                    self.exit(app)
                    after = {name: sha256(victim) for name, victim in victims.items()}
                    for name, victim in victims.items():
                        print(f"{oct(mode)} folder, run by {user}: {victim.name} sha256 {before[name]} before, "
                              f"{after[name]} after", file=sys.stderr)
                    for name, victim in victims.items():
                        self.assertEqual(after[name], before[name], f"{victim} was written through {name}")
                        self.assertEqual(os.readlink(folder / name), str(victim))
                    self.assertTrue(warning.startswith(WARNING_START), warning)
                    settings = home / ".config/quirbel"
                    self.assertEqual((settings / "censor.dat").read_bytes(), LAWYER_FREE)
                    self.assertEqual((settings / "jokereg.dat").read_bytes()[128:130], b"\xff\xff")


if __name__ == "__main__":
    harness.main()
