"""The program in the user's language, under Xvfb: chosen from the locale's variables as a user
sets them (the locale need not be generated: Qt reads the language from the variables), the window's
title, the menus and the boxes read through the screen reader's view and the boxes' Ctrl+C copy.
The expected texts are the translations as written for users; English stays as it is elsewhere
(test_tables.py pins it under the default locale).
"""

from pathlib import Path

import atspi
import harness

QT_TRANSLATIONS = Path("/usr/share/qt6/translations")

JOKE = "A joke about nothing in particular."

# The locale variables, all set: none of the test's own environment comes through.
def locale_env(lang, language=""):
    return {"LANG": lang, "LANGUAGE": language, "LC_ALL": "", "LC_MESSAGES": ""}


# language: (LANG, window title, the menu bar, Options > Censorship's first two topics, the
# first-run warning's first and last paragraphs, the OK button as the box copies it; the keys of
# Search > Find..., the input box's title, prompt and buttons, these from Qt's own translations)
LANGUAGES = {
    "de": ("de_DE.UTF-8", "Quirbel des Tages",
           ["&Datei", "&Bearbeiten", "&Suchen", "&Optionen", "&Hilfe"],
           ["Alle", "Keine", "&Blondine", "&Verbrecher"],
           "WARNUNG",
           "Wir danken Ihnen, dass Sie diese Software ausprobieren, und hoffen, dass Sie sie so unernst genießen "
           "können, wie sie gemeint ist.",
           "OK",
           ["alt+s", "s"], "Quirbel-Suche",
           "Bitte geben Sie den Text ein, nach dem Sie in der Witzsammlung suchen möchten:", ["OK", "Abbrechen"]),
    "ru": ("ru_RU.UTF-8", "Quirbel дня",
           ["&Файл", "&Правка", "П&оиск", "&Настройки", "&Справка"],
           ["Все", "Ничего", "&Блондинки", "Пр&еступники"],
           "ПРЕДУПРЕЖДЕНИЕ",
           "Благодарим вас за то, что вы попробовали эту программу, и надеемся, что вы сможете наслаждаться ею так "
           "же несерьёзно, как она задумана.",
           "OK",
           ["alt+Cyrillic_o", "Cyrillic_en"], "Поиск в Quirbel",
           "Введите текст, который нужно найти в собрании анекдотов:", ["OK", "Отмена"]),
}


def caption(node):
    """A menu item's caption with "&" before the letter its key binding (Alt+letter) names."""
    name, key = node["name"], node["key"]
    if not key.startswith("Alt+") or len(key) != len("Alt+") + 1:
        return name
    at = name.lower().find(key[-1].lower())
    return name if at < 0 else name[:at] + "&" + name[at:]


def top_menus(tree):
    bar = [n for n in atspi.walk(tree) if n["role"] == "menu bar"]
    return bar[0] if len(bar) == 1 else None


def window_titles(tree):
    """The titles of the program's windows, as the screen reader reads them (xdotool, which the
    harness finds windows with, matches only Latin-1 titles)."""
    return [n["name"] for n in tree["children"] if n["role"] == "frame"]


class LanguageTest(harness.QuirbelTestCase):
    def check_language(self, language):
        (lang, title, bar_captions, censorship_captions, first, last, ok, find_keys, find_title, prompt,
         buttons) = LANGUAGES[language]
        env = dict(atspi.bus(self), **locale_env(lang))
        # No censor.dat: the first-run warning comes up before the window.
        self.start(files={"quirbl.dat": harness.collection(JOKE), "censor.dat": None}, env=env)
        box = self.read_box()
        paragraphs = box.text.split("\n\n")
        self.assertEqual(box.title, "Quirbel")
        self.assertEqual(len(paragraphs), 4, box.text)
        self.assertEqual((paragraphs[0], paragraphs[-1]), (first, last))
        self.assertEqual(box.raw.decode().splitlines()[-2], ok)
        self.close_box()

        tree = atspi.tree(self, lambda t: top_menus(t) and title in window_titles(t))
        menus = [n for n in top_menus(tree)["children"] if n["role"] == "menu item"]
        self.assertEqual([caption(n) for n in menus], bar_captions)
        options = [c for p in menus[3]["children"] for c in p["children"]]
        censorship = [c for p in options[0]["children"] for c in p["children"] if c["role"] != "separator"]
        self.assertEqual([caption(n) for n in censorship[:4]], censorship_captions)

        if not (QT_TRANSLATIONS / f"qtbase_{language}.qm").is_file():
            self.skipTest(f"no qtbase_{language}.qm in {QT_TRANSLATIONS} (Debian's qt6-translations-l10n): the input "
                          "box's buttons would read in English")
        self.x.key(*find_keys)

        def input_box(tree):
            boxes = [n for n in tree["children"] if n["name"] == find_title and
                     any(c["role"] == "push button" for c in atspi.walk(n))]
            return boxes[0] if len(boxes) == 1 else None

        box = input_box(atspi.tree(self, input_box))
        self.assertIn(prompt, [n["name"] for n in atspi.walk(box) if n["role"] == "label"])
        self.assertEqual(sorted(n["name"] for n in atspi.walk(box) if n["role"] == "push button"), sorted(buttons))

    def test_german(self):
        self.check_language("de")

    def test_russian(self):
        self.check_language("ru")

    def test_language_takes_precedence_over_lang(self):
        # LANGUAGE lists the user's languages in order: the first one with a translation wins.
        env = dict(atspi.bus(self), **locale_env("de_DE.UTF-8", "xx:ru"))
        self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=env)
        self.assertIn("Quirbel дня", window_titles(atspi.tree(self, window_titles)))

    def test_english_and_c_locales_show_the_english_texts(self):
        for lang in ("C", "C.UTF-8", "en_US.UTF-8", "en_GB.UTF-8"):
            with self.subTest(lang):
                app = self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=locale_env(lang))
                self.x.wait_window(harness.MAIN_TITLE)
                self.about()
                box = self.read_box()
                self.assertTrue(box.text.startswith("Quirbel version 1.13\n\n"), box.text)
                self.assertEqual(box.raw.decode().splitlines()[-2], "OK")  # Qt's English button (qtbase_en)
                self.close_box()
                self.exit(app)


# Every language shipped, by the LANG a user of it sets.
SHIPPED = ["de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "pt_BR.UTF-8", "pl_PL.UTF-8", "cs_CZ.UTF-8",
           "ru_RU.UTF-8"]


class MenuBarFits:
    """The menu bar shows all five menus on one row, none cut off, in every language (Qt would fold
    those that do not fit away behind a button at the bar's end)."""

    def test_every_menu_shows_whole_in_the_menu_bar(self):
        env = atspi.bus(self)
        for lang in SHIPPED:
            with self.subTest(lang):
                app = self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=dict(env, **locale_env(lang)))
                try:
                    self.check_bar()
                finally:  # one program at a time in the accessibility tree
                    app.kill()
                    app.wait_exit()

    def check_bar(self):
        tree = atspi.tree(self, lambda t: top_menus(t) and top_menus(t).get("extents"))
        bar = top_menus(tree)
        bx, by, bw, bh = bar["extents"]
        menus = [n for n in bar["children"] if n["role"] == "menu item"]
        self.assertEqual(len(menus), 5, [n["name"] for n in bar["children"]])
        for menu in menus:
            x, y, w, h = menu["extents"]
            self.assertTrue(w > 0 and bx <= x and x + w <= bx + bw and by <= y and y + h <= by + bh,
                            f"{menu['name']!r} at {menu['extents']} outside the bar at {bar['extents']}")
        self.assertEqual(len({n["extents"][1] for n in menus}), 1, "the menus on more than one row")


class MenuBarFitsAt96Dpi(MenuBarFits, harness.QuirbelTestCase):
    dpi = 96
    screen = (1024, 768)


class MenuBarFitsAt192Dpi(MenuBarFits, harness.QuirbelTestCase):
    dpi = 192
    screen = (2560, 1600)


if __name__ == "__main__":
    harness.main()
