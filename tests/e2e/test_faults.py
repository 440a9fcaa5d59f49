"""Faults a user's machine can throw at the built program, each met in a real X server:
the collection taken away while the program runs, a collection one record too long, a
joke of 1 MiB, and a read-only program folder (NUL bytes and bytes 128 to 255 in jokes:
test_output.py; laugh files that are no waves: test_sound.py; FIFOs, devices and planted links
in the place of the program's files: test_hostile_files.py). Each test
checks the outcome the program promises and that no setting is lost or written where it
should not be.

The read-only folder is one whose permissions let the program write nothing: when the tests
run as root, whom permissions do not stop, the program runs as nobody there.
"""

import sys
from pathlib import Path

import harness
from harness import MAIN_TITLE, BOX_TITLE, SOUND_OFF

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import make_big_collection  # noqa: E402

JOKES = ["The first joke.", "The second joke, with a comma.", "The third joke."]
# Settings that show no warning at start and that a test can tell from any rewrite.
SETTINGS = {"censor.dat": harness.censor_dat(2050), "jokereg.dat": SOUND_OFF}
WARNING_START = "WARNING\n\nMany of the jokes displayed by this program may be found to be offensive to some."


def clip(text_bytes):
    """What Copy Joke puts on the clipboard for a joke's stored bytes, as another program reads it."""
    return text_bytes.replace(b"\x7f", b'"').decode("cp1252", errors="strict").encode("utf-8") + b"\r\n"


class CollectionGoneTest(harness.QuirbelTestCase):
    def test_a_collection_deleted_or_replaced_by_a_folder_ends_new_joke_and_find_with_the_error(self):
        faults = {
            "deleted": (lambda path: path.unlink(), "File not found"),
            "a folder": (lambda path: (path.unlink(), path.mkdir()), "Path is a directory"),
        }
        commands = {"New Joke": self.new_joke, "Find": lambda: self.find("joke")}
        for fault, (make_fault, error) in faults.items():
            for command, run in commands.items():
                with self.subTest(fault=fault, command=command):
                    app = self.start(files={"quirbl.dat": harness.collection(*JOKES), **SETTINGS})
                    self.x.wait_window(MAIN_TITLE)
                    before = self.folder_files(app.folder)
                    make_fault(app.folder / "quirbl.dat")
                    run()
                    box = self.read_box()
                    self.assertEqual((box.title, box.text), (BOX_TITLE, error))
                    self.close_box()
                    self.assertEqual(app.wait_exit(), 1)
                    after = self.folder_files(app.folder)
                    before.pop("quirbl.dat")
                    self.assertEqual(after, before, "a settings file was touched")


class SizeTest(harness.QuirbelTestCase):
    def test_one_record_more_than_32767_is_refused_before_the_window_and_32767_are_shown(self):
        put = {32767: "The very last joke, number 32767."}
        watch = self.x.watch_window(MAIN_TITLE)
        app = self.start(files={"quirbl.dat": make_big_collection.make(32768, 300, 1, put)})
        box = self.read_box(timeout=30)
        self.assertEqual(box.text, "Error: cannot find quirbl.dat file. " + str(app.folder))
        self.close_box()
        self.assertEqual(app.wait_exit(), 1)
        watch.stop()
        self.assertFalse(watch.seen, "the main window showed")

        app = self.start(files={"quirbl.dat": make_big_collection.make(32767, 300, 1, put)})
        self.x.wait_window(MAIN_TITLE, timeout=30)
        self.find("number 32767")
        self.assertEqual(self.copy_joke(), clip(put[32767].encode()))
        self.exit(app)

    def test_a_joke_of_one_mebibyte_is_shown_copied_and_found_whole(self):
        long_joke = make_big_collection.make(1, 1 << 20, 7)[1:-3] + b" The punch line."
        app = self.start(files={"quirbl.dat": harness.collection("Short.") + b'"' + long_joke + b'"\r\n'})
        self.x.wait_window(MAIN_TITLE, timeout=30)
        self.find("punch line")
        self.assertEqual(self.copy_joke(timeout=30), clip(long_joke))
        self.new_joke()  # from the long joke, whichever comes next
        self.about()
        self.assertTrue(self.read_box(timeout=30).text.startswith("Quirbel version 1.13"))
        self.close_box()
        self.exit(app)


class ReadOnlyFolderTest(harness.QuirbelTestCase):
    def test_a_read_only_folder_without_a_settings_folder_warns_at_each_start_keeps_no_setting_and_never_crashes(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": None})
        self.make_read_only(folder)
        before = self.folder_files(folder)
        # The user's settings folder cannot be made: a file stands where a folder above it should be.
        blocker = self.make_dir("blocked") / "a-file"
        blocker.write_bytes(b"")
        for run in (1, 2):
            with self.subTest(run=run):
                # No settings could be read or written: the first-run warning every time.
                app = self.start(folder=folder, env={"XDG_CONFIG_HOME": str(blocker / "config")}, unprivileged=True)
                box = self.read_box()
                self.assertTrue(box.text.startswith(WARNING_START), box.text)
                self.close_box()
                self.x.wait_window(MAIN_TITLE)
                with self.no_box():
                    self.censorship("Blonde")  # its save fails without a word
                self.sound()  # its file can be neither opened nor written
                for error in ("Path not found", "Bad file name or number"):
                    box = self.read_box()
                    self.assertEqual(box.text, "Error in OptionsSound: " + error)
                    self.close_box()
                self.new_joke()
                self.assertTrue(app.running())
                self.exit(app)
                self.assertEqual(self.folder_files(folder), before)
                # Said once on standard error, however many settings could not be stored.
                said = [line for line in app.log().splitlines() if "settings folder" in line]
                self.assertEqual(said, [f"quirbel: cannot make the settings folder {blocker}/config/quirbel: "
                                        "Not a directory; the settings hold for this run only"])

    def test_settings_in_a_read_only_folder_are_kept_as_they_were_and_the_users_own_are_used(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": harness.CENSOR_NONE,
                                   "jokereg.dat": SOUND_OFF})
        self.make_read_only(folder)
        before = self.folder_files(folder)
        own = self.home() / ".config/quirbel"
        own.mkdir(parents=True)
        (own / "censor.dat").write_bytes(harness.CENSOR_NONE)
        for run in (1, 2):
            with self.subTest(run=run):
                app = self.start(folder=folder, unprivileged=True)
                self.x.wait_window(MAIN_TITLE)
                with self.no_box():
                    self.censorship("All")
                self.exit(app)
                self.assertEqual(self.folder_files(folder), before)
                self.assertEqual((own / "censor.dat").read_bytes(), harness.CENSOR_ALL)
                (own / "censor.dat").write_bytes(harness.CENSOR_NONE)


if __name__ == "__main__":
    harness.main()
