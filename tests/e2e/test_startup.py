"""Start-up and shutdown of the built program, as a user meets them in a real X server."""

import subprocess

import harness
from harness import MAIN_TITLE

# A joke with stored quotes (byte 127), a comma and a Windows-1252 letter, so the
# clipboard shows whether the display decoded the stored form.
JOKE = 'The waiter said \x7fSoup of the day, caf\xe9 style\x7f and brought yesterday\'s.'
SHOWN = 'The waiter said "Soup of the day, café style" and brought yesterday\'s.'
ONE_JOKE = {"quirbl.dat": harness.collection(JOKE)}
DECOY = harness.collection("This joke lies in the current directory, not beside the program.")


class StartupTest(harness.QuirbelTestCase):
    def test_shows_the_joke_of_its_own_folder_from_another_current_directory(self):
        elsewhere = self.make_dir("elsewhere")  # a current directory with its own collection
        (elsewhere / "quirbl.dat").write_bytes(DECOY)
        self.start(files=ONE_JOKE, cwd=elsewhere)
        self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.copy_joke(), harness.copied(SHOWN))

    def test_the_window_carries_the_program_icon_of_32_by_32_pixels(self):
        self.start(files=ONE_JOKE)
        main = self.x.wait_window(MAIN_TITLE)
        values = self.x.run("xprop", "-id", str(main), "-notype", "32c", "_NET_WM_ICON").decode()
        numbers = [int(v) for v in values.split("=", 1)[1].replace(",", " ").split()]
        self.assertEqual(numbers[:2], [32, 32], "one picture of 32 x 32 pixels")
        self.assertEqual(len(numbers), 2 + 32 * 32, "one picture of 32 x 32 pixels")
        # The same picture as the icon file shipped beside the program, pixel for pixel.
        rgba = subprocess.run(["convert", str(harness.program_dir() / "quirbel.png"), "-depth", "8", "rgba:-"],
                              check=True, stdout=subprocess.PIPE, timeout=30).stdout
        for i, argb in enumerate(numbers[2:]):
            r, g, b, a = rgba[4 * i:4 * i + 4]
            self.assertEqual(argb >> 24, a, f"alpha of pixel {i}")
            if a:
                self.assertEqual(argb & 0xFFFFFF, r << 16 | g << 8 | b, f"colour of pixel {i}")

    def test_about_box(self):
        app = self.start(files=ONE_JOKE)
        main = self.x.wait_window(MAIN_TITLE)
        self.about()
        box = self.read_box()
        self.assertEqual(box.title, "Quirbel")
        lines = box.text.split("\n")
        self.assertEqual(lines[:2], ["Quirbel version 1.13", ""], box.text)
        self.assertIn("Drag this program's icon into your startup group to see a new joke every time you "
                      "start Windows.", box.text)
        self.assertFalse(box.text.endswith("\n"), box.text)
        self.close_box()
        harness.wait_for(lambda: self.x.active_window() == main, harness.ANSWER,
                         what="the focus back on the main window")
        self.assertTrue(app.running())

    def test_missing_collection_reports_and_ends_without_the_window(self):
        elsewhere = self.make_dir("elsewhere")  # a collection in the current directory must not be taken
        (elsewhere / "quirbl.dat").write_bytes(DECOY)
        watch = self.x.watch_window(MAIN_TITLE)
        app = self.start(files={"quirbl.dat": None}, cwd=elsewhere)
        box = self.read_box()
        self.assertEqual(box.title, "Quirbel")
        self.assertTrue(box.text.startswith("Error: cannot find quirbl.dat file. "), box.text)
        self.close_box()
        self.assertGreaterEqual(app.wait_exit(), 0, "the program crashed")  # a signal gives a negative code
        watch.stop()
        self.assertFalse(watch.seen, "the main window showed")

    def test_empty_collection_reports_then_shows_the_window_with_its_first_text(self):
        watch = self.x.watch_window(MAIN_TITLE)
        app = self.start(files={"quirbl.dat": b""})
        box = self.read_box()
        self.assertEqual((box.title, box.text), ("Quirbel", "Error in Main: Input past end of file 62"))
        self.assertFalse(watch.seen, "the main window showed before the error")
        self.close_box()
        self.x.wait_window(MAIN_TITLE)
        harness.wait_for(lambda: watch.seen, harness.ANSWER, what="the watcher to see the window")  # it can see it
        self.assertTrue(app.running())
        self.assertEqual(self.copy_joke(), harness.copied("JokeText"))


class ShutdownTest(harness.QuirbelTestCase):
    def test_exit_and_close_end_the_program_and_write_nothing(self):
        ways = {
            "File > Exit": lambda wid: self.exit(),
            "close button": self.x.click_close_button,
            "Alt+F4": lambda wid: self.x.key("alt+F4"),
        }
        for name, close in ways.items():
            with self.subTest(name):
                app = self.start(files=ONE_JOKE)
                wid = self.x.wait_window(MAIN_TITLE)
                self.x.activate(wid)
                # Start-up has written what it writes before the window shows.
                before = self.folder_files(app.folder)
                close(wid)
                self.assertEqual(app.wait_exit(), 0)
                self.assertEqual(self.folder_files(app.folder), before)
                self.assertEqual(self.folder_files(app.cwd), {})
                self.assertEqual(self.x.find_windows(MAIN_TITLE), [])


if __name__ == "__main__":
    harness.main()
