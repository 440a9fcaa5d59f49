"""Checks every translation source (translations/quirbel_*.ts) against the program's texts: lupdate,
run on a copy over the sources as they are, finds no text without its translation; every translation
keeps its text's placeholders, its access key (one "&" before a letter, where the English has one)
and its one paragraph, and the access keys within each menu differ. Prints, per language, how many
texts it translates of how many. The menu entry's and metadata's (po/<language>.po, gettext's
tools) are complete for the same languages, the program's name alone left as it is.

Run as: check_translations.py <lupdate> <source tree>
"""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

LUPDATE, SOURCE = sys.argv[1], Path(sys.argv[2])
sys.argv[1:3] = []

# The menus whose items have access keys, by their English captions (the bar; Search; Options;
# Options > Censorship).
MENUS = {
    "the menu bar": ["&File", "&Edit", "&Search", "&Options", "&Help"],
    "Search": ["&Find...", "Find &Next"],
    "Options": ["&Censorship", "&Sound"],
    "Options > Censorship": ["&Blonde", "&Criminal", "&Doctor", "Em&otionally Challenged", "&Engineer", "E&thnic",
                             "F&armer", "&Female", "&Heterosexual", "&Homosexual", "&Lawyer", "&Male",
                             "Men&tally Challenged", "&Physically Challenged", "&Race", "Rel&igion"],
}
# The languages shipped, at the least.
LANGUAGES = ["cs", "de", "es", "fr", "it", "pl", "pt_BR", "ru"]


def messages(path):
    """(source, translation, type) of every message of a .ts file."""
    found = []
    for message in ET.parse(path).iter("message"):
        translation = message.find("translation")
        found.append((message.findtext("source"), translation.text or "", translation.get("type", "")))
    return found


def access_key(caption):
    """The letter after the one "&" of a caption (lower case), "" without one, None when malformed."""
    marks = [m.start() for m in re.finditer("&", caption)]
    if not marks:
        return ""
    if len(marks) != 1 or marks[0] + 1 >= len(caption) or not caption[marks[0] + 1].isalnum():
        return None
    return caption[marks[0] + 1].lower()


def ts_files():
    return sorted((SOURCE / "translations").glob("quirbel_*.ts"))


class TranslationsTest(unittest.TestCase):
    def test_the_languages_shipped(self):
        shipped = [p.stem[len("quirbel_"):] for p in ts_files()]
        self.assertEqual([lang for lang in LANGUAGES if lang not in shipped], [])

    def test_every_text_of_the_program_has_its_translation_in_every_language(self):
        with tempfile.TemporaryDirectory() as scratch:
            copies = []
            for path in ts_files():
                copies.append(Path(scratch) / path.name)
                shutil.copy(path, copies[-1])
            sources = [str(SOURCE / "src" / d) for d in ("app", "censor", "search", "output", "sound", "jokes",
                                                         "platform")]
            subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-tr-function-alias",
                            "QT_TR_NOOP+=Tr,QT_TR_NOOP+=TextMark", *sources, "-ts", *map(str, copies)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            for path in copies:
                found = messages(path)
                with self.subTest(path.name):
                    missing = [s for s, t, kind in found if kind or not t.strip()]
                    self.assertEqual(missing, [])
                    self.assertGreater(len(found), 0)
                print(f"{path.stem}: {sum(1 for _, t, k in found if t and not k)} of {len(found)} texts translated")

    def test_each_translation_keeps_placeholders_access_key_and_paragraph(self):
        for path in ts_files():
            for source, translation, _ in messages(path):
                with self.subTest(file=path.name, text=source):
                    self.assertEqual(sorted(re.findall(r"%\d", translation)), sorted(re.findall(r"%\d", source)))
                    self.assertNotRegex(translation, r"[\r\n]")  # each paragraph is a text of its own
                    self.assertIsNotNone(access_key(translation), translation)
                    self.assertEqual(access_key(translation) == "", access_key(source) == "", translation)

    def test_access_keys_differ_within_each_menu(self):
        for path in ts_files():
            translated = {s: t for s, t, _ in messages(path)}
            for menu, captions in MENUS.items():
                with self.subTest(file=path.name, menu=menu):
                    keys = [access_key(translated.get(c, "")) for c in captions]
                    twice = sorted({k for k in keys if keys.count(k) > 1})
                    self.assertEqual(twice, [], [translated.get(c) for c in captions])


class MetadataTranslationsTest(unittest.TestCase):
    def test_the_same_languages_as_the_program(self):
        linguas = (SOURCE / "po" / "LINGUAS").read_text().split()
        self.assertEqual(sorted(linguas), sorted(p.stem[len("quirbel_"):] for p in ts_files()))

    def test_every_text_translated_but_the_programs_name(self):
        for language in (SOURCE / "po" / "LINGUAS").read_text().split():
            po = SOURCE / "po" / f"{language}.po"
            with self.subTest(language):
                check = subprocess.run(["msgfmt", "-c", "-o", "/dev/null", str(po)], stderr=subprocess.PIPE,
                                       timeout=30)
                self.assertEqual(check.returncode, 0, check.stderr)
                left = subprocess.run(["msgattrib", "--untranslated", "--no-obsolete", str(po)],
                                      stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode()
                fuzzy = subprocess.run(["msgattrib", "--only-fuzzy", "--no-obsolete", str(po)],
                                       stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode()
                # Each entry starts with a msgid line, the header's ("") too, when any entry is left.
                self.assertEqual(re.findall(r"^msgid .*$", left, re.M), ['msgid ""', 'msgid "Quirbel"'], left)
                self.assertNotIn("msgid", fuzzy)


class AccessKeyTest(unittest.TestCase):
    def test_access_key(self):
        for caption, key in [("&Datei", "d"), ("П&оиск", "о"), ("None", ""), ("&&Both", None), ("End&", None),
                             ("& x", None), ("Two &keys &here", None)]:
            with self.subTest(caption):
                self.assertEqual(access_key(caption), key)


if __name__ == "__main__":
    unittest.main(verbosity=2)
