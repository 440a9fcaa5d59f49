"""Censorship as a user meets it: the first-run warning, the stored categories, and a
category switched from the keyboard."""

import harness
from harness import MAIN_TITLE

LAWYER_JOKE = "My lawyer charges by the hour, so he tells very long jokes."
PLAIN_JOKE = "A clock on the wall kept perfect time until somebody looked at it."


class CensorshipTest(harness.QuirbelTestCase):
    def test_first_run_warns_before_the_window_and_stores_every_category(self):
        main_seen = self.x.watch_window(MAIN_TITLE)
        app = self.start(files={"censor.dat": None, "quirbl.dat": harness.collection(LAWYER_JOKE)})
        box = self.read_box()
        self.assertFalse(main_seen.seen, "the main window showed before the warning was closed")
        self.assertTrue(box.text.startswith("WARNING\n\nMany of the jokes displayed by this program"), box.text)
        self.assertIn("\n\nWe thank you for trying this software", box.text)
        self.assertEqual((app.folder / "censor.dat").read_bytes(), harness.CENSOR_ALL)
        self.close_box()
        self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.copy_joke(), harness.copied("CENSORED"))

    def test_a_stored_zero_warns_not_and_censors_nothing(self):
        app = self.start(files={"censor.dat": harness.CENSOR_NONE, "quirbl.dat": harness.collection(LAWYER_JOKE)})
        self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.x.find_windows(harness.BOX_TITLE), [])
        self.assertEqual(self.copy_joke(), harness.copied(LAWYER_JOKE))
        self.assertEqual((app.folder / "censor.dat").read_bytes(), harness.CENSOR_NONE)

    def test_a_category_switched_by_keyboard_is_stored_at_once(self):
        app = self.start(files={"quirbl.dat": harness.collection(PLAIN_JOKE)})
        self.x.wait_window(MAIN_TITLE)
        stored = app.folder / "censor.dat"
        # Options > Censorship > Lawyer, by the access keys alone.
        self.x.key("alt+o", "c", "l")
        harness.wait_for(lambda: stored.read_bytes() == harness.censor_dat(2048), harness.ANSWER,
                         what="censor.dat to hold 2048")
        self.x.key("alt+o", "c", "b")
        harness.wait_for(lambda: stored.read_bytes() == harness.censor_dat(2050), harness.ANSWER,
                         what="censor.dat to hold 2050")
        self.screenshot("two-categories")
        # The joke shown is not filtered again by a change of the marks.
        self.assertEqual(self.copy_joke(), harness.copied(PLAIN_JOKE))
        self.exit(app)
        self.assertEqual(stored.read_bytes(), harness.censor_dat(2050))

    def test_the_stored_categories_survive_a_restart(self):
        folder = self.make_folder({"censor.dat": harness.censor_dat(2050),
                                   "quirbl.dat": harness.collection(LAWYER_JOKE)})
        self.start(folder=folder)
        self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.copy_joke(), harness.copied("CENSORED"))
        # Lawyer unchecked from the menu, then a new joke is shown uncensored.
        self.censorship("Lawyer")
        harness.wait_for(lambda: (folder / "censor.dat").read_bytes() == harness.censor_dat(2), harness.ANSWER,
                         what="censor.dat")
        self.new_joke()
        self.assertEqual(self.copy_joke(), harness.copied(LAWYER_JOKE))


if __name__ == "__main__":
    harness.main()
