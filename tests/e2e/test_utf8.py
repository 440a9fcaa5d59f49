"""A UTF-8 collection (one that starts with the byte-order mark) as a user meets it, in every
script: the built program in a real X server, each joke found by a text typed in another case,
then read as the screen reader reads the display (its text and the text selected), copied (the
clipboard's bytes, read by xclip) and printed (a real CUPS queue's PDF, read by pdftotext).
The censored joke shows "CENSORED". Every expected text is written here.
"""

import subprocess
import unicodedata

import harness
import servers
from harness import MAIN_TITLE
import atspi

MARK = b"\xef\xbb\xbf"

# (script, the joke, what is given to Find, the text it selects)
SCRIPTS = [
    ("Latin with accents", "Crème brûlée à la façon de Noël.", "BRÛLÉE", "brûlée"),
    ("Cyrillic", "Попадья сказала попу: «Не шути».", "ПОПУ", "попу"),
    ("Greek", "Ο σοφός γέρος γελά.", "ΣΟΦΌΣ", "σοφός"),
    ("Czech", "Kůň skáče přes plot.", "SKÁČE", "skáče"),
    ("Polish", "Żółw idzie powoli.", "żółw", "Żółw"),
    ("Chinese", "他说了一个笑话。", "笑话", "笑话"),
    ("emoji", "A grin \U0001F600 at the end.", "\U0001F600 AT", "\U0001F600 at"),
    ("combining accent", "Cafe\u0301 noir, s'il vous plai\u0302t.", "CAFE\u0301", "Cafe\u0301"),
]
CENSORED_JOKE = "Юрист сказал: lawyer jokes are not funny."
# 17 words of four characters a reader sees (each accent rides on its letter), 84 with the
# spaces, 118 code points: the wrap breaks after the 14th word, the last space within 72.
WORD = "de\u0301ja\u0300"
LONG_JOKE = " ".join([WORD] * 17)
LONG_JOKE_LINES = [" ".join([WORD] * 14), " ".join([WORD] * 3)]


def printed(pdf):
    """A PDF's lines as pdftotext reads them, in Unicode's compatibility form (NFKC): the text comes
    back as the glyphs drawn, and a font draws e with a combining accent as its "é", and 一 with the
    glyph it shares with the Kangxi radical ⼀, which pdftotext names first."""
    return printed_form(servers.pdf_lines(pdf))


def printed_form(lines):
    return [unicodedata.normalize("NFKC", line) for line in lines]


def utf8_collection(*jokes):
    return MARK + b"".join(b'"' + j.encode("utf-8") + b'"\r\n' for j in jokes)


class Utf8CollectionTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.cups = self.use(servers.CupsServer())

    def joke_node(self, tree):
        found = [n for n in atspi.walk(tree) if n["role"] == "text" and n["name"] == "Joke"]
        return found[0] if len(found) == 1 else None

    def find_pasted(self, text):
        """Search > Find..., the text pasted into the box (xdotool's typing drops a key now and
        then where it remaps the keyboard for a script the layout lacks), and Return."""
        xclip = harness.spawn(["xclip", "-quiet", "-i", "-selection", "clipboard"], env=self.x.env,
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            xclip.stdin.write(text.encode("utf-8"))
            xclip.stdin.close()
            harness.wait_for(lambda: self.x.clipboard() == text.encode("utf-8"), 5, what="xclip to hold the text")
            self.open_find()
            self.x.key("ctrl+v", "Return")
            self.x.wait_no_window(harness.SEARCH_TITLE)
        finally:
            harness.stop(xclip)

    def shown(self, text):
        """The display as the screen reader reads it, once it shows text."""
        return self.joke_node(atspi.tree(self, lambda t: (self.joke_node(t) or {}).get("text") == text))

    def test_every_script_is_shown_found_copied_and_printed_exactly(self):
        cannot = servers.can_print()
        if not cannot:
            self.cups.start()
        env = dict(atspi.bus(self), **self.cups.program_env())
        jokes = [joke for _, joke, _, _ in SCRIPTS] + [CENSORED_JOKE, LONG_JOKE]
        self.start(files={"quirbl.dat": utf8_collection(*jokes), "censor.dat": harness.censor_dat(2048)},
                   env=env)
        self.x.wait_window(MAIN_TITLE)
        for script, joke, typed, selected in SCRIPTS:
            with self.subTest(script):
                self.find_pasted(typed)
                node = self.shown(joke)
                self.assertEqual(node.get("selected"), selected)
                self.assertEqual(self.copy_joke(), joke.encode("utf-8") + b"\r\n")
                if cannot:
                    continue
                before = len(self.cups.jobs("completed"))
                self.print_joke()
                self.cups.wait_job(before + 1)
                # pdftotext reads no character for a glyph past U+FFFF (the emoji): Qt's PDF writer
                # names only the glyphs of the first 65,536 code points. The glyph is printed.
                readable = "".join(c if ord(c) <= 0xFFFF else " " for c in joke)
                self.assertEqual(printed(self.cups.sent_document(before + 1)),
                                 printed_form(["Quirbel Text Printout", "", readable]))
        with self.subTest("censored"):
            self.find_pasted("ЮРИСТ")
            self.shown("CENSORED")
            self.assertEqual(self.copy_joke(), b"CENSORED\r\n")
        with self.subTest("a long line wrapped by the characters a reader sees"):
            self.find_pasted(WORD.upper())
            self.shown(LONG_JOKE)
            if cannot:
                self.skipTest(cannot)
            before = len(self.cups.jobs("completed"))
            self.print_joke()
            self.cups.wait_job(before + 1)
            self.assertEqual(printed(self.cups.sent_document(before + 1)),
                             printed_form(["Quirbel Text Printout", ""] + LONG_JOKE_LINES))


if __name__ == "__main__":
    harness.main()
