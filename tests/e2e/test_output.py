"""Print Joke and Copy Joke as a user meets them: a printout from a real CUPS queue
(Debian's cups-pdf printer, read back with pdftotext), and the clipboard read by
another program (xclip).

The printing tests start a CUPS scheduler of their own, as root, with its own
configuration, spool and socket in a scratch folder, so that the machine's own
printing is left alone. The program is pointed at it by CUPS_SERVER. cups-pdf
itself has one fixed configuration: it writes the PDF into ~/PDF of the job's user
(and its log into /var/log/cups); the tests remove what they made there.
"""

import os
import pwd
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import harness
from harness import MAIN_TITLE, BOX_TITLE

QUEUE = "QuirbelPDF"
CUPS_PDF_PPD = "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"

# 93 characters: the wrap cuts after "doesn't", the last space within 72 characters.
LONG_JOKE = "A caf\xe9 owner asks the engineer why the old kettle hums. \"It doesn't know the words,\" he says."
LONG_JOKE_LINES = ["A caf\xe9 owner asks the engineer why the old kettle hums. \"It doesn't",
                   "know the words,\" he says."]


def stored(joke):
    """A joke as the collection stores it: its double quotes as character 127."""
    return joke.replace('"', "\x7f")


class CupsServer:
    """A cupsd of our own on a Unix socket, with a cups-pdf queue as the default printer.

    Its folder is made at once (the socket's place is known before the scheduler runs) and
    lies outside the test's scratch space: the scheduler runs its filters as lp, and they
    must reach the spool below it. remove() stops the scheduler and removes the folder.
    """

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="quirbel-cups-"))
        os.chmod(self.root, 0o755)
        harness._scratch.append(self.root)
        self.socket = self.root / "cups.sock"
        self.env = dict(os.environ, CUPS_SERVER=str(self.socket), HOME=str(self.root))
        self._proc = None

    def start(self):
        for name in ("serverroot", "spool", "cache", "state", "log"):
            (self.root / name).mkdir()
        (self.root / "cups-files.conf").write_text(
            f"ServerRoot {self.root}/serverroot\nRequestRoot {self.root}/spool\nCacheDir {self.root}/cache\n"
            f"StateDir {self.root}/state\nAccessLog {self.root}/log/access_log\nErrorLog {self.root}/log/error_log\n"
            f"PageLog {self.root}/log/page_log\nPrintcap {self.root}/printcap\nSystemGroup root\n")
        (self.root / "cupsd.conf").write_text(
            f"Listen {self.socket}\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel info\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        self._proc = harness._spawn(["cupsd", "-f", "-c", str(self.root / "cupsd.conf"),
                                     "-s", str(self.root / "cups-files.conf")],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        harness.wait_for(lambda: self._proc.poll() is None and self.run("lpstat", "-r", check=False)
                         .startswith(b"scheduler is running"), 10, what="cupsd to run")
        self.run("lpadmin", "-p", QUEUE, "-v", "cups-pdf:/", "-m", CUPS_PDF_PPD, "-E",
                 "-o", "pdftops-renderer-default=pdftocairo")
        self.run("lpadmin", "-d", QUEUE)
        self.run("lpoptions", "-d", QUEUE)

    def remove(self):
        if self._proc is not None:
            harness._stop(self._proc)
            self._proc = None
        shutil.rmtree(self.root, ignore_errors=True)
        harness._scratch.remove(self.root)

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError(f"{args} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    def idle(self):
        return self.run("lpstat", "-o", check=False).strip() == b""


class CupsPdfOutput:
    """The PDFs cups-pdf writes for us, in ~/PDF of the job's user; removes them at clean-up."""

    def __init__(self):
        self.folder = Path(pwd.getpwuid(os.getuid()).pw_dir) / "PDF"
        self._folder_was_there = self.folder.exists()
        self._before = set(self.folder.glob("*.pdf")) if self._folder_was_there else set()
        self._log = Path("/var/log/cups") / f"cups-pdf-{QUEUE}_log"
        self._log_was_there = self._log.exists()

    def new(self):
        return sorted(set(self.folder.glob("*.pdf")) - self._before) if self.folder.exists() else []

    def clean(self):
        for pdf in self.new():
            pdf.unlink(missing_ok=True)
        if not self._folder_was_there and self.folder.exists() and not any(self.folder.iterdir()):
            self.folder.rmdir()
        if not self._log_was_there:
            self._log.unlink(missing_ok=True)


def pdf_lines(pdf):
    """The lines of a PDF's text, as pdftotext lays them out, without their indentation."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], stdout=subprocess.PIPE, check=True).stdout
    return [line.strip(" \f") for line in text.decode("utf-8").rstrip("\n\f").split("\n")]


def pdf_fonts(pdf):
    table = subprocess.run(["pdffonts", str(pdf)], stdout=subprocess.PIPE, check=True).stdout.decode()
    return [line.split()[0] for line in table.splitlines()[2:] if line.strip()]


@unittest.skipUnless(os.geteuid() == 0 and shutil.which("cupsd"), "the printing tests start cupsd, as root")
class PrintJokeTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.output = CupsPdfOutput()
        self.addCleanup(self.output.clean)
        self.cups = CupsServer()
        self.addCleanup(self.cups.remove)

    def start_printing_program(self, jokes):
        # The program finds the default printer through our scheduler, and our lpoptions.
        app = self.start(files={"quirbl.dat": harness.collection(*jokes)},
                         env={"CUPS_SERVER": str(self.cups.socket), "HOME": str(self.cups.root)})
        self.x.wait_window(MAIN_TITLE)
        return app

    def print_joke(self):
        self.x.key("alt+f", "Down", "Return")  # Print Joke, the File menu's second item, has no access key

    def wait_for_printout(self, count=1):
        harness.wait_for(lambda: len(self.output.new()) >= count and self.cups.idle(), 30,
                         interval=0.1, what="the queue to write the printout")
        time.sleep(0.2)  # cups-pdf sets the file's owner and mode once it is written
        return self.output.new()[count - 1]

    def test_print_joke_comes_out_of_the_default_printer_wrapped_under_a_bold_heading(self):
        self.cups.start()
        app = self.start_printing_program([stored(LONG_JOKE)])
        self.print_joke()
        pdf = self.wait_for_printout()
        self.assertEqual(pdf_lines(pdf), ["Quirbel Text Printout", ""] + LONG_JOKE_LINES)
        fonts = pdf_fonts(pdf)
        self.assertEqual(len(fonts), 2, fonts)
        self.assertEqual(sum("Bold" in name for name in fonts), 1, fonts)
        self.assertEqual(self.x.find_windows(BOX_TITLE), [])
        self.assertTrue(app.running())

    def test_without_a_printer_nothing_is_said_and_print_joke_works_again_once_there_is_one(self):
        app = self.start_printing_program(["Knock knock."])
        box = self.x.watch_window(BOX_TITLE)
        self.print_joke()
        time.sleep(1.5)
        self.assertFalse(box.seen, "a message box came up")
        self.assertTrue(app.running())
        self.assertEqual(self.output.new(), [])

        self.cups.start()
        self.print_joke()
        pdf = self.wait_for_printout()
        self.assertEqual(pdf_lines(pdf), ["Quirbel Text Printout", "", "Knock knock."])
        self.assertFalse(box.seen)


class CopyJokeTest(harness.QuirbelTestCase):
    def test_copy_joke_puts_the_shown_text_and_cr_lf_on_the_clipboard(self):
        cases = [
            ("three letters", {"quirbl.dat": harness.collection("abc")}, b"abc\r\n"),
            ("censored", {"quirbl.dat": harness.collection("My lawyer bills by the joke."),
                          "censor.dat": b'" 2048"\r\n'}, b"CENSORED\r\n"),
            ("empty display", {"quirbl.dat": harness.collection("")}, b"\r\n"),
            ("double quote", {"quirbl.dat": harness.collection(stored('He said "hello".'))}, b'He said "hello".\r\n'),
            ("ANSI above 127", {"quirbl.dat": harness.collection("Caf\xe9 \u20ac5")}, "Caf\xe9 \u20ac5\r\n".encode()),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                app = self.start(files=files)
                self.x.wait_window(MAIN_TITLE)
                self.assertEqual(self.copy_joke(), expected)
                self.x.key("alt+f", "x")
                self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    harness.main()
