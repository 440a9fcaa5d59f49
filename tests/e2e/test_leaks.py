"""The built program under valgrind's memcheck: a start-up with sound on, one New Joke and File > Exit,
chosen by the keyboard in a real X server (the offscreen platform gives a user no way to
choose File > Exit). Nothing may be definitely lost from the program's own code, and no
memory error may come from it; what the system's libraries lose is counted and shown.

A program built with AddressSanitizer (the sanitizer build's run of these tests) cannot
run under valgrind: the test says so and skips.
"""

import os
import xml.etree.ElementTree as ET

import harness
from harness import MAIN_TITLE

JOKES = ["A short joke for a long look.", "Another one, with a comma."]
SLOW = 120  # seconds: valgrind slows the program down many times over


class LeakTest(harness.QuirbelTestCase):
    def run_under_valgrind(self, folder, reports):
        """Starts the program from the folder under memcheck, one XML report a process in reports."""
        args = ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
                "--num-callers=50", "--xml=yes", f"--xml-file={reports}/%p.xml", str(folder / "quirbel")]
        return self.start(folder=folder, command=lambda folder: args)

    @staticmethod
    def made_by(frames, folder):
        """Whether the program's own code made the block or did the access: the innermost
        frame outside the allocator and the C and C++ libraries lies in the program's
        folder, the executable or a module beside it (Qt's own work below the program's
        calls is Qt's)."""
        for obj, *_ in frames:
            name = os.path.basename(obj)
            if "vgpreload" in name or name.startswith(("libc.so", "libstdc++", "libgcc_s")):
                continue
            return os.path.dirname(os.path.realpath(obj)) == os.path.realpath(folder)
        return False

    def test_start_new_joke_and_exit_lose_nothing_from_the_programs_code(self):
        # Sound on: the laugh at start loads the sound module too (no audio server is needed).
        folder = self.make_folder({"quirbl.dat": harness.collection(*JOKES), "jokereg.dat": harness.SOUND_ON})
        exe = folder / "quirbel"
        if b"__asan_init" in exe.read_bytes():
            self.skipTest("the program is built with AddressSanitizer, which valgrind cannot run")
        reports = self.make_dir("memcheck")
        app = self.run_under_valgrind(folder, reports)
        self.x.wait_window(MAIN_TITLE, timeout=SLOW)
        self.new_joke()
        self.exit()
        self.assertEqual(app.wait_exit(SLOW), 0, app.log())

        ours, lost_elsewhere = [], 0
        errors = [e for path in sorted(reports.iterdir()) for e in ET.parse(path).getroot().iter("error")]
        for error in errors:
            kind = error.findtext("kind")
            frames = [(f.findtext("obj") or "", f.findtext("fn") or "?", f.findtext("file") or "",
                       f.findtext("line") or "") for f in error.find("stack").iter("frame")]
            if self.made_by(frames, folder):
                where = "\n    ".join(f"{fn} {file}:{line}" for _, fn, file, line in frames[:12])
                ours.append(f"{kind}: {error.findtext('xwhat/text') or error.findtext('what')}\n    {where}")
            elif kind == "Leak_DefinitelyLost":
                lost_elsewhere += int(error.findtext("xwhat/leakedbytes") or 0)
        print(f"\ndefinitely lost outside the program's code (system libraries): {lost_elsewhere} bytes")
        self.assertEqual(ours, [], "\n".join(ours))


if __name__ == "__main__":
    harness.main()
