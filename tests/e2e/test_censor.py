"""Censorship as a user meets it: the first-run warning, the stored categories, a
category switched from the keyboard, and the words of the user's language."""

import harness
from harness import MAIN_TITLE

LAWYER_JOKE = "My lawyer charges by the hour, so he tells very long jokes."
PLAIN_JOKE = "A clock on the wall kept perfect time until somebody looked at it."
# Jokes naming a lawyer ("Anwälte") and a doctor ("médico") in their own languages only.
GERMAN_JOKE = "Zwei Anwälte streiten. Gewinnen tut nur die Rechnung."
SPANISH_JOKE = "El médico dijo: tranquilo, no es grave. Todavía."
# No variable of the user's own locale comes through to the program.
NO_LOCALE = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}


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

    def test_the_words_of_the_users_language_censor_under_it_alone(self):
        cases = [  # LANG, the category checked (its bit), the joke, what the display shows
            ("de_DE.UTF-8", 2048, GERMAN_JOKE, "CENSORED"),
            ("C", 2048, GERMAN_JOKE, GERMAN_JOKE),
            ("es_ES.UTF-8", 8, SPANISH_JOKE, "CENSORED"),
            ("C", 8, SPANISH_JOKE, SPANISH_JOKE),
            ("de_DE.UTF-8", 8, SPANISH_JOKE, SPANISH_JOKE),
        ]
        # The window speaks the same language: its title, and the keys of Edit (Copy Joke is its
        # first item) and of File > Exit, as the translations give them.
        window = {"de_DE.UTF-8": ("Quirbel des Tages", "alt+b", ("alt+d", "b")),
                  "es_ES.UTF-8": ("El Quirbel de hoy", "alt+e", ("alt+a", "s")),
                  "C": (MAIN_TITLE, "alt+e", ("alt+f", "x"))}
        for lang, bit, joke, shown in cases:
            with self.subTest(lang=lang, joke=joke):
                title, edit, exit_keys = window[lang]
                app = self.start(files={"censor.dat": harness.censor_dat(bit), "quirbl.dat": harness.collection(joke)},
                                 env=dict(NO_LOCALE, LANG=lang))
                self.x.wait_window(title)
                self.x.clear_clipboard()
                self.x.key(edit, "Return")
                self.assertEqual(harness.wait_for(self.x.clipboard, 10, what="the copied joke"), harness.copied(shown))
                self.x.key(*exit_keys)
                self.assertEqual(app.wait_exit(), 0, app.log())


if __name__ == "__main__":
    harness.main()
