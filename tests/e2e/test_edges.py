"""What a user meets at the edges of the program, in a real X server (Xvfb with openbox):
the clipboard handed to the desktop's clipboard manager at the end; a print job that comes
out whole or not at all, from a real CUPS queue; a module that cannot be loaded, told on
standard error.

The clipboard manager is a small X client of our own, run with python3-xlib by Debian's
Python, that does what a desktop's manager does when a program hands it the clipboard (the
CLIPBOARD_MANAGER selection's SAVE_TARGETS) and nothing else: Debian's headless managers
(xfce4-clipman among them) take the selection but copy the clipboard at every change
instead, which would keep the joke whatever the program did at its end.
"""

import subprocess
import unittest

import harness
import servers
from harness import MAIN_TITLE, BOX_TITLE

JOKE = "Why did the caf\xe9 hire a drummer? It wanted a better beat on its \"daily grind\"."
STORED_JOKE = JOKE.replace('"', "\x7f")

# A clipboard manager of the desktop's, as small as it can be: it takes the CLIPBOARD_MANAGER
# selection and writes "ready" to the descriptor it is given. Asked to save the clipboard's
# targets (SAVE_TARGETS), it notes the request on standard output; with "save" it then takes
# every target from the clipboard's owner, answers, and from then on serves those targets as
# the clipboard's owner itself; with "silent" it never answers.
MANAGER = """
import os, sys
from Xlib import X, Xatom, display
from Xlib.protocol import event

d = display.Display()
w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
atom = d.intern_atom
manager, clipboard, targets_atom = atom("CLIPBOARD_MANAGER"), atom("CLIPBOARD"), atom("TARGETS")
kept = {}

def reply(request, prop):
    request.requestor.send_event(event.SelectionNotify(
        time=request.time, requestor=request.requestor, selection=request.selection,
        target=request.target, property=prop))
    d.flush()

def fetch(target):
    prop = atom("KEPT")
    w.convert_selection(clipboard, target, prop, X.CurrentTime)
    while True:
        e = d.next_event()
        if e.type == X.SelectionNotify and e.requestor == w:
            if e.property == X.NONE:
                return None
            value = w.get_full_property(prop, X.AnyPropertyType)
            w.delete_property(prop)
            return value

w.set_selection_owner(manager, X.CurrentTime)
d.sync()
os.write(int(sys.argv[2]), b"ready\\n")
while True:
    e = d.next_event()
    if e.type != X.SelectionRequest:
        continue
    if e.selection == manager:
        print("asked", d.get_atom_name(e.target), flush=True)
        if sys.argv[1] != "save" or e.target != atom("SAVE_TARGETS"):
            continue
        offered = fetch(targets_atom)
        for target in (offered.value if offered else []):
            if d.get_atom_name(target) in ("TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE"):
                continue
            value = fetch(target)
            if value is not None:
                kept[target] = value
        reply(e, e.property)
        w.set_selection_owner(clipboard, X.CurrentTime)
        d.flush()
    elif e.selection == clipboard:
        if e.target == targets_atom:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [targets_atom] + list(kept))
        elif e.target in kept:
            value = kept[e.target]
            e.requestor.change_property(e.property, value.property_type, value.format, value.value)
        else:
            reply(e, X.NONE)
            continue
        reply(e, e.property)
"""

def xlib_python():
    """The Python that has python3-xlib."""
    python = harness.python_with("Xlib")
    if python is None:
        raise unittest.SkipTest("no Python with python3-xlib")
    return python


class ClipboardAtExitTest(harness.QuirbelTestCase):
    def start_manager(self, mode):
        """Starts the clipboard manager (see MANAGER); gives the file where it notes what it was asked."""
        self.managers = getattr(self, "managers", 0) + 1
        asked = self.make_dir(f"manager{self.managers}") / "asked.txt"
        with open(asked, "wb") as out:
            manager, _ = harness.spawn_announcing(
                lambda fd: [xlib_python(), "-c", MANAGER, mode, str(fd)], "ready", env=self.x.env,
                stdout=out, stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop, manager)
        self.manager = manager
        return asked

    def test_a_copied_joke_stays_on_the_clipboard_after_the_program_ends(self):
        for how, code in (("File > Exit", 0), ("the close button", 0), ("a failure that ends it", 1)):
            with self.subTest(how):
                self.start_manager("save")
                app = self.start(files={"quirbl.dat": harness.collection(STORED_JOKE)})
                main = self.x.wait_window(MAIN_TITLE)
                self.assertEqual(self.copy_joke(), JOKE.encode() + b"\r\n")
                if how == "File > Exit":
                    self.x.key("alt+f", "x")
                elif how == "the close button":
                    self.x.click_close_button(main)
                else:  # New Joke without the collection: "File not found", then the program ends
                    (app.folder / "quirbl.dat").unlink()
                    self.x.key("alt+f", "Return")
                    self.close_box()
                self.assertEqual(app.wait_exit(), code)
                # Another program pastes: the joke's bytes with their CR LF, now from the manager.
                self.assertEqual(self.x.clipboard(), JOKE.encode() + b"\r\n")
                harness.stop(self.manager)

    def test_a_manager_that_never_answers_does_not_keep_the_program_from_ending(self):
        asked = self.start_manager("silent")
        app = self.start(files={"quirbl.dat": harness.collection(STORED_JOKE)})
        self.x.wait_window(MAIN_TITLE)
        self.assertEqual(self.copy_joke(), JOKE.encode() + b"\r\n")
        self.x.key("alt+f", "x")
        # The program asked the manager to save the clipboard's targets ...
        harness.wait_for(lambda: b"asked SAVE_TARGETS" in asked.read_bytes(), harness.ANSWER,
                         what="the program to hand the clipboard to the manager")
        # ... and ends though no answer ever comes.
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(asked.read_bytes(), b"asked SAVE_TARGETS\n")
        self.assertIsNone(self.manager.poll())


# 154 characters, with no letters that the printer's font joins into one glyph: the wrap makes
# three lines of it.
LONG_JOKE = ("My accountant said the spreadsheet was haunted. I asked how he knew. He said the ghost kept "
             "balancing the books before anybody had even opened the ledger.")
LONG_JOKE_LINES = [
    "My accountant said the spreadsheet was haunted. I asked how he knew. He",
    "said the ghost kept balancing the books before anybody had even opened",
    "the ledger.",
]
PRINTOUT = ["Quirbel Text Printout", ""] + LONG_JOKE_LINES


@unittest.skipIf(servers.can_print(), servers.can_print())
class PrintJobTest(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.cups = self.use(servers.CupsServer())
        self.cups.start()

    def after_print(self):
        """Waits until the print command has ended: Copy Joke, chosen after it, has answered (the
        program handles one command at a time, in order)."""
        self.assertEqual(self.copy_joke(), LONG_JOKE.encode() + b"\r\n")

    def test_a_queue_that_refuses_the_job_gets_nothing_and_no_message_comes(self):
        boxes = self.x.watch_window(BOX_TITLE)
        app = self.start(files={"quirbl.dat": harness.collection(LONG_JOKE)}, env=self.cups.program_env())
        self.x.wait_window(MAIN_TITLE)
        self.cups.run("cupsreject", servers.QUEUE)
        self.print_joke()
        self.after_print()
        self.assertEqual((self.cups.jobs("all"), self.cups.printouts()), ([], []))

        self.cups.run("cupsaccept", servers.QUEUE)  # Print Joke is there again, and prints the whole job
        self.print_joke()
        self.assertEqual(servers.pdf_lines(self.cups.wait_printout()), PRINTOUT)
        boxes.stop()
        self.assertFalse(boxes.seen, "a message box came up")
        self.assertTrue(app.running())

    def test_a_failure_at_any_call_to_the_printer_leaves_nothing_in_the_queue(self):
        module = harness.program_dir().parent / "test-modules" / "libquirbel_print.so"
        if not module.is_file():
            self.skipTest(f"no test build of the printer module at {module}")
        # The test build of the printer module fails the n-th job at its n-th call to the printer:
        # finding the queue, painting the document, and each request that sends it.
        boxes = self.x.watch_window(BOX_TITLE)
        app = self.start(files={"quirbl.dat": harness.collection(LONG_JOKE), "libquirbel_print.so": module.read_bytes()},
                         env=dict(self.cups.program_env(), QUIRBEL_TEST_PRINT_FAIL_AT=",".join(map(str, range(1, 41)))))
        self.x.wait_window(MAIN_TITLE)
        failed = 0
        while failed < 40:
            self.print_joke()
            self.after_print()
            if self.cups.jobs("not-completed") or self.cups.printouts():
                break
            failed += 1
        # No failed job reached the printer: the first job to get past every call came out whole.
        self.assertEqual(servers.pdf_lines(self.cups.wait_printout()), PRINTOUT)
        self.assertEqual(len(self.cups.printouts()), 1)
        self.assertGreaterEqual(failed, 6, "fewer calls to the printer than finding, painting and sending take")
        self.assertLess(failed, 40)
        boxes.stop()
        self.assertFalse(boxes.seen, "a message box came up")
        self.assertTrue(app.running())


ON = bytes(128) + b"\xff\xff"
# What each module offers the program; the other module lacks it.
ENTRY = {"libquirbel_print.so": "quirbel_printer_module", "libquirbel_sound.so": "quirbel_sound_module"}


class ModuleFailureTest(harness.QuirbelTestCase):
    def test_a_module_that_cannot_be_loaded_is_named_on_standard_error_with_the_reason(self):
        nowhere = self.make_dir("no-servers")
        env = {"CUPS_SERVER": str(nowhere / "cups.sock"), "PULSE_SERVER": f"unix:{nowhere}/pulse"}
        other = {"libquirbel_print.so": "libquirbel_sound.so", "libquirbel_sound.so": "libquirbel_print.so"}
        use = {"libquirbel_print.so": ("alt+f", "Down", "Return"),   # Print Joke
               "libquirbel_sound.so": ("alt+f", "Return")}           # New Joke, with sound on
        for module in ("libquirbel_print.so", "libquirbel_sound.so"):
            modules = harness.program_dir()
            cases = [  # what lies where the module should be, and what the system's loader says of it
                ("missing", None, "No such file or directory"),
                ("a text", b"This is not a module; it is a note about one.\n" * 4, "invalid ELF header"),
                ("the other module", (modules / other[module]).read_bytes(), ENTRY[module]),
            ]
            for name, data, reason in cases:
                with self.subTest(module=module, what=name):
                    boxes = self.x.watch_window(BOX_TITLE)
                    app = self.start(files={"quirbl.dat": harness.collection("A joke.", "Another joke."),
                                            "jokereg.dat": ON, module: data}, env=env)
                    self.x.wait_window(MAIN_TITLE)
                    for _ in range(2):  # the second use tries no more
                        self.x.key(*use[module])
                    self.assertEqual(self.copy_joke()[-2:], b"\r\n")  # the window answers; both uses are done
                    self.x.key("alt+f", "x")
                    self.assertEqual(app.wait_exit(), 0)
                    boxes.stop()
                    self.assertFalse(boxes.seen, "a message box came up")
                    lines = [line for line in app.log().splitlines() if module in line]
                    self.assertEqual(len(lines), 1, app.log())
                    self.assertIn(reason, lines[0])


if __name__ == "__main__":
    harness.main()
