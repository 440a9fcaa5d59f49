"""Print Joke and Copy Joke as a user meets them: a printout from a real CUPS queue
(Debian's cups-pdf printer, read back with pdftotext), and the clipboard read by
another program (xclip).

The printing tests start a CUPS scheduler of their own (servers.CupsServer), with its own
configuration, spool, socket and output folder in a scratch folder, so that the machine's
own printing is left alone. The program is pointed at it by CUPS_SERVER.
"""

import subprocess

import harness
import servers
from harness import MAIN_TITLE, stored

# 93 characters: the wrap cuts after "doesn't", the last space within 72 characters.
LONG_JOKE = "A caf\xe9 owner asks the engineer why the old kettle hums. \"It doesn't know the words,\" he says."
LONG_JOKE_LINES = ["A caf\xe9 owner asks the engineer why the old kettle hums. \"It doesn't",
                   "know the words,\" he says."]


def pdf_fonts(pdf):
    table = subprocess.run(["pdffonts", str(pdf)], stdout=subprocess.PIPE, check=True).stdout.decode()
    return [line.split()[0] for line in table.splitlines()[2:] if line.strip()]


class PrintJokeTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.cups = self.use(servers.CupsServer())

    def start_printing_program(self, jokes):
        app = self.start(files={"quirbl.dat": harness.collection(*jokes)}, env=self.cups.program_env())
        self.x.wait_window(MAIN_TITLE)
        return app

    def test_print_joke_comes_out_of_the_default_printer_wrapped_under_a_bold_heading(self):
        cannot = servers.can_print()
        if cannot:
            self.skipTest(cannot)
        self.cups.start()
        self.start_printing_program([stored(LONG_JOKE)])
        with self.no_box():
            self.print_joke()
        pdf = self.cups.wait_printout()
        self.assertEqual(servers.pdf_lines(pdf), ["Quirbel Text Printout", ""] + LONG_JOKE_LINES)
        fonts = pdf_fonts(pdf)
        self.assertEqual(len(fonts), 2, fonts)
        self.assertEqual(sum("Bold" in name for name in fonts), 1, fonts)

    def test_without_a_printer_nothing_is_said_and_print_joke_works_again_once_there_is_one(self):
        app = self.start_printing_program(["Knock knock."])
        with self.no_box():
            self.print_joke()
        self.assertTrue(app.running())
        cannot = servers.can_print()
        if cannot:  # what could run has run
            self.skipTest("the printer that comes later: " + cannot)
        self.cups.start()
        with self.no_box():
            self.print_joke()
        pdf = self.cups.wait_printout()
        self.assertEqual(servers.pdf_lines(pdf), ["Quirbel Text Printout", "", "Knock knock."])
        self.assertEqual(len(self.cups.printouts()), 1, "the print without a printer came out after all")


class CopyJokeTest(harness.QuirbelTestCase):
    def test_copy_joke_puts_the_shown_text_and_cr_lf_on_the_clipboard(self):
        cases = [
            ("three letters", {"quirbl.dat": harness.collection("abc")}, b"abc\r\n"),
            ("censored", {"quirbl.dat": harness.collection("My lawyer bills by the joke."),
                          "censor.dat": harness.censor_dat(2048)}, b"CENSORED\r\n"),
            ("empty display", {"quirbl.dat": harness.collection("")}, b"\r\n"),
            ("double quote", {"quirbl.dat": harness.collection(stored('He said "hello".'))}, b'He said "hello".\r\n'),
            ("ANSI above 127", {"quirbl.dat": harness.collection("Caf\xe9 \u20ac5")}, "Caf\xe9 \u20ac5\r\n".encode()),
            ("NUL in the middle", {"quirbl.dat": b'"NUL \x00 in the middle"\r\n'}, b"NUL \x00 in the middle\r\n"),
            ("NUL alone", {"quirbl.dat": b'"\x00"\r\n'}, b"\x00\r\n"),
            ("quotes, NUL and 255", {"quirbl.dat": b'"a \x7fquote\x7f \x00\xff"\r\n'}, 'a "quote" \x00\xff\r\n'.encode()),
            # Bytes 128 to 255 as their Windows-1252 characters; the five that it leaves open come out
            # as the C1 controls of the same value.
            ("bytes 128 to 255", {"quirbl.dat": b'"' + bytes(range(128, 256)) + b'"\r\n'},
             "".join(bytes([b]).decode("cp1252", errors="ignore") or chr(b) for b in range(128, 256)).encode()
             + b"\r\n"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                app = self.start(files=files)
                self.x.wait_window(MAIN_TITLE)
                self.assertEqual(self.copy_joke(), expected)
                self.exit(app)


class CopyJokeByMouseTest(harness.QuirbelTestCase):
    """Edit > Copy Joke clicked with the mouse, the Edit menu opened either way a user opens it: a
    click on Edit in the menu bar, or Alt+E. The menu is open once the X server maps its window;
    Copy Joke is its first item, at its top."""

    def test_copy_joke_clicked_runs_however_the_edit_menu_was_opened(self):
        def click_edit(main):
            client = self.x.geometry(main)
            self.x.click(client.x + 50, client.y + 10)  # Edit, the menu bar's second caption

        cases = [("Edit clicked", click_edit),
                 ("Alt+E", lambda main: self.x.key("alt+e"))]
        for name, open_edit in cases:
            with self.subTest(name):
                app = self.start(files={"quirbl.dat": harness.collection("Knock knock.")})
                main = self.x.wait_window(MAIN_TITLE)
                self.x.activate(main)
                self.x.clear_clipboard()
                # The pointer off the window, away from the item where the last case left it (a move
                # with --sync waits for a motion, which a pointer already there never makes).
                self.x.run("xdotool", "mousemove", "--sync", "1", "1")
                popups = self.x.watch_popups()
                open_edit(main)
                popups.wait_map(0, harness.ANSWER, what="the Edit menu to open")
                menu = self.x.geometry(popups.maps()[0][1])
                self.x.click(menu.x + menu.width // 2, menu.y + 10)
                self.assertEqual(harness.wait_for(self.x.clipboard, harness.ANSWER, what="the joke on the clipboard"),
                                 b"Knock knock.\r\n")
                self.exit(app)


if __name__ == "__main__":
    harness.main()
