"""Faults a user's machine can throw at the built program, each met in a real X server:
the collection taken away while the program runs, a collection one record too long, a
joke of 1 MiB, NUL bytes and bytes 128 to 255 in jokes, a read-only program folder,
settings files that lead to /dev/full, and laugh files that are no waves. Each test
checks the outcome the program promises and that no setting is lost or written where it
should not be.

The read-only folder is a read-only bind mount of the scratch folder over itself: the
tests run as root, whom file permissions do not stop, and a read-only mount stops
everyone. It is unmounted in the test's clean-up.
"""

import os
import subprocess
import sys
import time
from pathlib import Path

import harness
from harness import MAIN_TITLE, BOX_TITLE

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import make_big_collection  # noqa: E402
from test_sound import PulseServer  # noqa: E402

SEARCH_TITLE = "Quirbel Search"
JOKES = ["The first joke.", "The second joke, with a comma.", "The third joke."]
OFF = bytes(128) + b"\x00\x00"
ON = bytes(128) + b"\xff\xff"
# Settings that show no warning at start and that a test can tell from any rewrite.
SETTINGS = {"censor.dat": b'" 2050"\r\n', "jokereg.dat": OFF}
WARNING_START = "WARNING\n\nMany of the jokes displayed by this program may be found to be offensive to some."


def clip(text_bytes):
    """What Copy Joke puts on the clipboard for a joke's stored bytes, as another program reads it."""
    return text_bytes.replace(b"\x7f", b'"').decode("cp1252", errors="strict").encode("utf-8") + b"\r\n"


class FaultTest(harness.QuirbelTestCase):
    def new_joke(self):
        self.x.key("alt+f", "Return")  # New Joke, the File menu's first item, has no access key

    def find(self, text):
        self.x.key("alt+s", "f")
        self.x.wait_window(SEARCH_TITLE)
        self.x.type(text)
        self.x.key("Return")

    def exit(self, app):
        self.x.key("alt+f", "x")
        self.assertEqual(app.wait_exit(), 0)

    def assertNoBox(self, seconds=1.0):
        watch = self.x.watch_window(BOX_TITLE)
        time.sleep(seconds)
        watch.stop()
        self.assertFalse(watch.seen, "a message box came up")

    def mount_read_only(self, folder):
        """Makes the folder read-only for everyone, root included, until the test ends."""
        bound = subprocess.run(["mount", "--bind", str(folder), str(folder)], capture_output=True)
        if bound.returncode != 0:
            # Without the right to mount (not root, or a container without it) there is no
            # read-only folder that root cannot write.
            self.skipTest("cannot bind-mount here: " + bound.stderr.decode(errors="replace").strip())
        self.addCleanup(subprocess.run, ["umount", str(folder)], check=True)
        subprocess.run(["mount", "-o", "remount,ro,bind", str(folder), str(folder)], check=True)
        probe = folder / "probe"
        with self.assertRaises(OSError, msg="the folder is still writable"):
            probe.write_bytes(b"")


class CollectionGoneTest(FaultTest):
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


class SizeTest(FaultTest):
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
        self.x.wait_no_window(SEARCH_TITLE)
        self.assertEqual(self.copy_joke(), clip(put[32767].encode()))
        self.exit(app)

    def test_a_joke_of_one_mebibyte_is_shown_copied_and_found_whole(self):
        long_joke = make_big_collection.make(1, 1 << 20, 7)[1:-3] + b" The punch line."
        app = self.start(files={"quirbl.dat": harness.collection("Short.") + b'"' + long_joke + b'"\r\n'})
        self.x.wait_window(MAIN_TITLE, timeout=30)
        started = time.monotonic()
        self.find("punch line")
        self.x.wait_no_window(SEARCH_TITLE, timeout=30)
        self.assertEqual(self.copy_joke(timeout=30), clip(long_joke))
        took = time.monotonic() - started
        self.assertLess(took, 20, "the long joke kept the window busy")
        self.new_joke()  # from the long joke, whichever comes next
        self.x.key("alt+h", "Return")
        self.assertTrue(self.read_box(timeout=30).text.startswith("Quirbel version 1.13"))
        self.close_box()
        self.exit(app)


class BytesTest(FaultTest):
    def test_nul_bytes_and_bytes_128_to_255_come_out_as_their_characters(self):
        # The five bytes that Windows-1252 leaves open come out as the C1 controls of the same value.
        high = bytes(range(128, 256))
        jokes = [b"NUL \x00 in the middle", b"\x00", high, b"a \x7fquote\x7f \x00\xff"]
        for stored in jokes:
            with self.subTest(stored=stored[:16]):
                app = self.start(files={"quirbl.dat": b'"' + stored + b'"\r\n'})
                self.x.wait_window(MAIN_TITLE)
                text = stored.replace(b"\x7f", b'"').decode("latin-1")
                expected = "".join(bytes([ord(c)]).decode("cp1252", errors="ignore") or c for c in text)
                self.assertEqual(self.copy_joke(), expected.encode("utf-8") + b"\r\n")
                self.exit(app)


class ReadOnlyFolderTest(FaultTest):
    def test_a_read_only_folder_without_a_settings_folder_warns_at_each_start_keeps_no_setting_and_never_crashes(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": None})
        self.mount_read_only(folder)
        before = self.folder_files(folder)
        # The user's settings folder cannot be made: a file stands where a folder above it should be.
        blocker = self.make_dir("blocked") / "a-file"
        blocker.write_bytes(b"")
        for run in (1, 2):
            with self.subTest(run=run):
                # No settings could be read or written: the first-run warning every time.
                app = self.start(folder=folder, env={"XDG_CONFIG_HOME": str(blocker / "config")})
                box = self.read_box()
                self.assertTrue(box.text.startswith(WARNING_START), box.text)
                self.close_box()
                self.x.wait_window(MAIN_TITLE)
                self.x.key("alt+o", "c", "b")  # Blonde: its save fails without a word
                self.assertNoBox()
                self.x.key("alt+o", "s")  # Sound: its file can be neither opened nor written
                for error in ("Permission denied", "Bad file name or number"):
                    box = self.read_box()
                    self.assertEqual(box.text, "Error in OptionsSound: " + error)
                    self.close_box()
                self.new_joke()
                self.assertTrue(app.running())
                self.exit(app)
                self.assertEqual(self.folder_files(folder), before)

    def test_settings_in_a_read_only_folder_are_kept_as_they_were_and_the_users_own_are_used(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": b'" 0"\r\n',
                                   "jokereg.dat": OFF})
        self.mount_read_only(folder)
        before = self.folder_files(folder)
        own = self.home() / ".config/quirbel"
        own.mkdir(parents=True)
        (own / "censor.dat").write_bytes(b'" 0"\r\n')
        for run in (1, 2):
            with self.subTest(run=run):
                app = self.start(folder=folder)
                self.x.wait_window(MAIN_TITLE)
                self.x.key("alt+o", "c", "Return")  # All
                self.assertNoBox()
                self.exit(app)
                self.assertEqual(self.folder_files(folder), before)
                self.assertEqual((own / "censor.dat").read_bytes(), b'" 131070"\r\n')
                (own / "censor.dat").write_bytes(b'" 0"\r\n')


class DevFullTest(FaultTest):
    def test_settings_files_linked_to_dev_full_read_as_off_and_a_full_disk_is_reported_once(self):
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "censor.dat": None})
        for name in ("censor.dat", "jokereg.dat"):
            (folder / name).symlink_to("/dev/full")
        app = self.start(folder=folder)
        # /dev/full reads as endless NUL bytes: the number 0, no category, no warning, sound off.
        self.x.wait_window(MAIN_TITLE)
        self.x.key("alt+o", "c", "Return")  # All: the save fails without a word
        self.assertNoBox()
        self.x.key("alt+o", "s")
        box = self.read_box()
        self.assertEqual(box.text, "Error in OptionsSound: Disk full")
        self.close_box()
        self.assertNoBox()  # once: opening and closing the device succeed
        self.new_joke()
        self.assertTrue(app.running())
        self.exit(app)
        for name in ("censor.dat", "jokereg.dat"):
            self.assertEqual(os.readlink(folder / name), "/dev/full")


class LaughTest(FaultTest):
    def test_laugh_files_that_are_not_waves_play_nothing_and_say_nothing(self):
        pulse = PulseServer()
        self.addCleanup(pulse.close)
        icon = (harness.program_dir() / "quirbel.png").read_bytes()
        # A single joke is always joke 1, whose laugh is laugh02.wav.
        for kind, laugh in (("text", b"Ha ha ha, in words.\r\n"), ("empty", b""), ("picture", icon), ("folder", None)):
            with self.subTest(kind):
                folder = self.make_folder({"quirbl.dat": harness.collection(JOKES[0]), "jokereg.dat": ON,
                                           "laugh02.wav": laugh})
                if laugh is None:
                    (folder / "laugh02.wav").mkdir()
                rec = pulse.record()
                app = self.start(folder=folder, env=pulse.program_env())
                self.x.wait_window(MAIN_TITLE)
                self.new_joke()
                self.assertNoBox(1.5)
                self.assertTrue(app.running())
                self.assertLess(rec.stop().rms, 0.001, "something was heard")
                self.exit(app)


if __name__ == "__main__":
    harness.main()
