"""The collection replaced under the running program, as a user who runs quirbel-collect while
Quirbel is open meets it: 100 rounds, each putting a new collection in place (longer, shorter,
or the same size with a later modification time; every tenth written by quirbel-collect itself),
then File > New Joke and Search > Find. Every joke shown must come from the collection in place
at that moment; no box may come up and the program must not end.

Each round's jokes name their round ("Round 017, joke 03 of 12."), so a joke shown tells which
collection it came from.
"""

import os
import subprocess

import harness
from harness import BOX_TITLE, MAIN_TITLE

ROUNDS = 100


def joke(round_, k, n, length=0):
    text = f"Round {round_:03d}, joke {k:02d} of {n:02d}."
    return text + "." * max(0, length - len(text))


def jokes_of_size(round_, size):
    """Jokes of this round whose collection is exactly size bytes, as few as half the usual count."""
    base = len(joke(round_, 1, 1)) + 4  # its quotes, CR and LF
    n = max(1, size // (2 * base))
    lengths = [size // n - 4] * n
    lengths[-1] += size - n * (size // n)
    return [joke(round_, k + 1, n, lengths[k]) for k in range(n)]


class ChangedCollectionTest(harness.QuirbelTestCase):
    def test_replaced_a_hundred_times_while_running(self):
        own = self.home() / ".local" / "share" / "quirbel"
        own.mkdir(parents=True)
        path = own / "quirbl.dat"
        current = [joke(0, k, 20) for k in range(1, 21)]
        path.write_bytes(harness.collection(*current))
        app = self.start()
        self.x.wait_window(MAIN_TITLE)
        boxes = self.x.watch_window(BOX_TITLE)
        collect = harness.program_dir() / "quirbel-collect"
        env = dict(os.environ, HOME=str(self.home()))
        env.pop("XDG_DATA_HOME", None)
        shown = []

        for round_ in range(1, ROUNDS + 1):
            kind = ("longer", "shorter", "same size")[round_ % 3]
            if kind == "same size":
                # Rewritten in place: the same file and size, only its time says it changed.
                before = path.stat()
                current = jokes_of_size(round_, before.st_size)
                with open(path, "r+b") as f:
                    f.write(harness.collection(*current))
                os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns + 1_000_000_000))
                self.assertEqual(path.stat().st_size, before.st_size)
                self.assertEqual(path.stat().st_ino, before.st_ino)
            else:
                n = 25 + round_ % 11 if kind == "longer" else 2 + round_ % 4
                current = [joke(round_, k, n) for k in range(1, n + 1)]
                if round_ % 10 == 0:  # the user's own tool, which renames its new file into place
                    source = self.make_dir(f"source{round_}") / "jokes"
                    source.write_text("".join(j + "\n%\n" for j in current))
                    done = subprocess.run([str(collect), str(source)], env=env, stderr=subprocess.PIPE, text=True)
                    self.assertEqual(done.returncode, 0, done.stderr)
                else:
                    new = path.with_name("quirbl.dat.new")
                    new.write_bytes(harness.collection(*current))
                    os.replace(new, path)
            self.assertEqual(path.read_bytes(), harness.collection(*current))

            self.new_joke()
            got = self.copy_joke().decode("utf-8").rstrip("\r\n")
            self.assertIn(got, current, f"round {round_} ({kind}): New Joke showed {got!r}")
            shown.append(got)
            # A joke of this round, found by its number: the last one, past the end of any shorter one.
            wanted = current[-1]
            self.find(wanted[:len("Round 000, joke 00")])
            got = self.copy_joke().decode("utf-8").rstrip("\r\n")
            self.assertEqual(got, wanted, f"round {round_} ({kind}): Find showed {got!r}")
            self.assertTrue(app.running(), f"the program ended in round {round_}: {app.log()}")

        boxes.stop()
        self.assertFalse(boxes.seen, "a box came up")
        print(f"{ROUNDS} replacements: {len(shown)} New Jokes and {ROUNDS} Finds, each from the collection in place")
        self.exit(app)


if __name__ == "__main__":
    harness.main()
