"""quirbel-collect as a user meets it: the built command over Debian's fortune packages, read
where Debian puts them, its summary checked against a count of our own, and the collection it
writes shown by Quirbel in a real X server (Search > Find by a phrase of a fortune picked at
test time, then Edit > Copy Joke). Also: standard input, a gigabyte source in bounded memory, a
write that fails, the manual page, and the installed command.

The count here reads the sources as the command's manual describes them, independently of the
command's code: UTF-8, else Windows-1252 (a joke with a byte it leaves undefined left out);
records between lines holding a single %; lines joined by one space, spaces and tabs made one,
control characters dropped, an escape with the sequence it opens (ESC [, parameters, a final
letter); repeats left out; pictures left out (three lines or more, at least 24 characters other
than spaces, fewer than half of them letters, marks or digits of any script); at most 32767
jokes; the collection in Windows-1252 when every joke fits it, else in UTF-8 after its mark.
"""

import gzip
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import tempfile
import unicodedata
import unittest
from pathlib import Path

import harness
from harness import MAIN_TITLE

REPO = Path(__file__).resolve().parents[2]
FORTUNES = Path("/usr/share/games/fortunes")
SEARCH_TITLE = "Quirbel Search"
LIMIT = 32767
SUMMARY = re.compile(r"left out: (\d+) empty, (\d+) repeated, (\d+) too long, (\d+) as art, (\d+) over the "
                     r"limit of 32767 jokes, (\d+) with bytes that are neither UTF-8 nor Windows-1252, (\d+) with "
                     r"nothing but control characters\n")
IN_UTF8 = "quirbel-collect: the collection is in UTF-8, for characters that Windows-1252 does not have\n"
MARK = b"\xef\xbb\xbf"
WRITTEN = re.compile(r"quirbel-collect: (\d+) jokes? written to (.*)")


def command():
    return harness.program_dir() / "quirbel-collect"


def run(*args, env=None, **kwargs):
    return subprocess.run([str(command()), *map(str, args)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env, timeout=240, **kwargs)


def summary(stderr):
    """{written, empty, repeated, long, art, over, undefined, controls} from the command's summary."""
    text = stderr.decode()
    written = WRITTEN.search(text)
    left = SUMMARY.search(text)
    if not left:
        raise AssertionError(f"no summary in {text!r}")
    counts = dict(zip(("empty", "repeated", "long", "art", "over", "undefined", "controls"), map(int, left.groups())))
    counts["written"] = int(written.group(1)) if written else 0
    return counts


# ---- The independent count ----

def fortune_files(folder):
    """The fortune files of a folder as a user of fortune knows them: not the .dat index, not the .u8 link."""
    return [folder / name for name in sorted(os.listdir(folder))
            if not name.startswith(".") and not name.endswith((".dat", ".u8")) and (folder / name).is_file()]


def decoded(path):
    """The text; a byte that Windows-1252 leaves undefined becomes a lone surrogate."""
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1252", errors="surrogateescape")
    return text[1:] if text.startswith("\ufeff") else text


def records(text):
    """Each record's lines: between lines that hold a single % (a CR after it allowed)."""
    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()
    found, current, after_separator = [], [], False
    for line in lines:
        if line in ("%", "%\r"):
            if current or after_separator:
                found.append(current)
            current, after_separator = [], True
        else:
            current.append(line)
    if current:
        found.append(current)
    return found


def is_letter(c):
    """Unicode's letters, their marks and decimal digits, in any script."""
    category = unicodedata.category(c)
    return category[0] in "LM" or category == "Nd"


def is_art(joke, lines):
    """Three lines or more, at least 24 characters other than spaces, fewer than half letters or digits."""
    characters = [c for c in joke if c != " "]
    letters = sum(1 for c in characters if is_letter(c))
    return len(lines) >= 3 and len(characters) >= 24 and 2 * letters < len(characters)


def is_control(c):
    return unicodedata.category(c) == "Cc"


def joined(lines):
    text = re.sub(r"\x1b\[[\x20-\x3f]*[\x40-\x7e]?", "", "\n".join(lines))
    text = "".join(c for c in text if c in "\t\n" or not is_control(c))
    return re.sub(r"[ \t\n]+", " ", text).strip(" ")


def expected(files, keep_art=False):
    """The counts, and the jokes written in order, as the manual page describes the command."""
    counts = dict(written=0, empty=0, repeated=0, long=0, art=0, over=0, undefined=0, controls=0)
    kept, jokes, left_out = set(), [], []
    for path in files:
        for lines in records(decoded(path)):
            joke = joined(lines)
            if not joke:
                held_controls = any(is_control(c) and c not in "\t\r" for c in "".join(lines))
                counts["controls" if held_controls else "empty"] += 1
                continue
            if re.search("[\udc80-\udcff]", joke):
                counts["undefined"] += 1
                continue
            if joke in kept:
                counts["repeated"] += 1
            elif not keep_art and is_art(joke, lines):
                counts["art"] += 1
                left_out.append(joke)
            elif len(kept) >= LIMIT:
                counts["over"] += 1
            else:
                kept.add(joke)
                jokes.append((joke, lines))
    counts["written"] = len(jokes)
    return counts, jokes, left_out


def fits_windows_1252(jokes):
    try:
        for joke, _ in jokes:
            joke.encode("cp1252")
    except UnicodeEncodeError:
        return False
    return True


def collection_bytes(jokes):
    """Windows-1252 when every joke fits it, else UTF-8 after its mark."""
    encoding, mark = ("cp1252", b"") if fits_windows_1252(jokes) else ("utf-8", MARK)
    return mark + b"".join(b'"' + joke.encode(encoding).replace(b'"', b"\x7f") + b'"\r\n' for joke, _ in jokes)


def package_files(*packages):
    """The fortune files that Debian's packages put down, as dpkg lists them."""
    listed = subprocess.run(["dpkg-query", "-L", *packages], stdout=subprocess.PIPE, text=True, check=True).stdout
    return sorted(Path(line) for line in listed.splitlines()
                  if line.startswith(f"{FORTUNES}/") and not line.endswith((".dat", ".u8"))
                  and Path(line).is_file() and not Path(line).is_symlink())


def need_package(path, package):
    if not path.exists():
        raise unittest.SkipTest(f"{path} is missing: Debian's {package} package is not installed (make deps)")


def a_phrase(joke, collection_lower, rng):
    """Four words of letters in a row from the joke that no other joke of the collection holds, or None."""
    words = joke.split(" ")
    starts = list(range(len(words) - 3))
    rng.shuffle(starts)
    for start in starts:
        phrase = words[start:start + 4]
        if all(re.fullmatch(r"[A-Za-z]{2,}", w) for w in phrase):
            text = " ".join(phrase)
            if collection_lower.count(text.lower().encode("cp1252")) == 1:
                return text
    return None


class CollectionShownTest(harness.QuirbelTestCase):
    """The collection that quirbel-collect writes from Debian's packages, shown by Quirbel."""

    def collect_and_check(self, files, *options):
        out = self.make_dir("collected") / "quirbl.dat"
        result = run("-o", out, *options, *files)
        self.assertEqual(result.returncode, 0, result.stderr)
        counts, jokes, _ = expected(files, keep_art="--keep-art" in options)
        self.assertEqual(summary(result.stderr), counts, result.stderr)
        self.assertIn(f"written to {out}\n", result.stderr.decode())
        data = out.read_bytes()
        self.assertEqual(data, collection_bytes(jokes))
        return data, jokes

    def find_and_copy(self, data, jokes, wanted):
        """Quirbel on the collection finds a joke that wanted() picks by a phrase of it; gives the joke
        and what Copy Joke then puts on the clipboard."""
        seed = random.randrange(1 << 30)
        rng = random.Random(seed)
        lower = data.lower()
        candidates = [(joke, lines) for joke, lines in jokes if wanted(joke, lines)]
        rng.shuffle(candidates)
        for joke, lines in candidates:
            phrase = a_phrase(joke, lower, rng)
            if phrase:
                break
        else:
            self.fail("no joke with a phrase of its own to search for")
        # Not the user's own collection, which a newer Quirbel may prefer: the program folder's.
        self.start(files={"quirbl.dat": data}, env={"XDG_DATA_HOME": str(self.make_dir("data-home"))})
        self.x.wait_window(MAIN_TITLE)
        self.x.key("alt+s", "f")
        self.x.wait_window(SEARCH_TITLE)
        self.x.type(phrase)
        self.x.key("Return")
        self.x.wait_no_window(SEARCH_TITLE)
        clip = (joke + "\r\n").encode("utf-8")
        harness.wait_for(lambda: self.copy_joke() == clip, harness.ANSWER,
                         what=f"the joke with {phrase!r} on the clipboard (seed {seed}): {joke!r}")
        return joke, lines

    def test_english_packages_counted_and_a_fortune_found_joined(self):
        need_package(FORTUNES / "fortunes", "fortunes-min")
        need_package(FORTUNES / "cookie", "fortunes")
        # The English packages' files alone: other languages' packages put some beside them.
        data, jokes = self.collect_and_check(package_files("fortunes-min", "fortunes"))
        self.assertGreater(len(jokes), 10000)
        self.assertFalse(data.startswith(MARK))
        # The package's file of pictures is nearly all left out.
        _, pictures, _ = expected([FORTUNES / "ascii-art"])
        _, kept_pictures, _ = expected([FORTUNES / "ascii-art"], keep_art=True)
        self.assertLess(len(pictures), len(kept_pictures) // 2)
        # A fortune of several lines, so that the joining shows.
        self.find_and_copy(data, jokes, lambda joke, lines: len(lines) >= 3)

    def test_german_jokes_keep_their_umlauts_in_windows_1252(self):
        need_package(FORTUNES / "de", "fortunes-de")
        # The README's two files, whose jokes all fit Windows-1252.
        data, jokes = self.collect_and_check([FORTUNES / "de" / "witze", FORTUNES / "de" / "unfug"])
        self.assertFalse(data.startswith(MARK))
        umlauts = [joke for joke, _ in jokes if re.search("[äöüÄÖÜß]", joke)]
        self.assertGreater(len(umlauts), 100)
        for byte in "äöüÄÖÜß".encode("cp1252"):
            self.assertIn(bytes([byte]), data)
        self.find_and_copy(data, jokes, lambda joke, lines: re.search("[äöüß]", joke))


class CollectTest(unittest.TestCase):
    """The command alone, without an X server."""

    def setUp(self):
        if not command().is_file():
            self.fail(f"no built command at {command()} (give --program-dir)")
        self.scratch = Path(tempfile.mkdtemp(prefix="quirbel-collect-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)

    def collect_package(self, folder, package):
        """The whole package's folder, counted and written as the manual says; gives the jokes."""
        need_package(folder, package)
        out = self.scratch / "out.dat"
        result = run("-o", out, folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        counts, jokes, _ = expected(fortune_files(folder))
        self.assertEqual(summary(result.stderr), counts, result.stderr)
        self.assertEqual(out.read_bytes(), collection_bytes(jokes))
        self.assertIn(IN_UTF8, result.stderr.decode())
        return counts, jokes

    def test_russian_package_kept_whole_in_utf8(self):
        counts, jokes = self.collect_package(FORTUNES / "ru", "fortunes-ru")
        cyrillic = re.compile("[\u0400-\u04ff]")
        self.assertGreater(sum(1 for joke, _ in jokes if cyrillic.search(joke)), 19000)
        self.assertEqual((counts["art"], counts["undefined"], counts["controls"]), (0, 0, 0))

    def test_german_package_in_utf8_for_its_one_joke_outside_windows_1252(self):
        _, jokes = self.collect_package(FORTUNES / "de", "fortunes-de")
        outside = [joke for joke, _ in jokes if not fits_windows_1252([(joke, None)])]
        self.assertEqual(len(outside), 1, outside)
        self.assertIn("\u2015", outside[0])

    def test_a_turn_into_utf8_on_standard_output(self):
        source = "caf\u00e9\n%\n\u0416\u0443\u043a\n%\ncaf\u00e9\n".encode()
        result = run("-o", "-", "-", input=source)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, MARK + '"caf\u00e9"\r\n"\u0416\u0443\u043a"\r\n'.encode())
        self.assertIn(IN_UTF8, result.stderr.decode())

    def test_pictures_left_out_and_counted_unless_kept(self):
        need_package(FORTUNES / "ascii-art", "fortunes")
        files = [FORTUNES / "ascii-art"]
        for options in ((), ("--keep-art",)):
            out = self.scratch / "art.dat"
            result = run("-o", out, *options, *files)
            self.assertEqual(result.returncode, 0, result.stderr)
            counts, jokes, _ = expected(files, keep_art=bool(options))
            self.assertEqual(summary(result.stderr), counts, result.stderr)
            self.assertEqual(out.read_bytes(), collection_bytes(jokes))
            if options:
                self.assertEqual(counts["art"], 0)
            else:
                self.assertGreater(counts["art"], counts["written"])

    def test_standard_input_in_windows_1252_with_crlf_into_the_users_own_collection(self):
        data_home = self.scratch / "data"
        env = dict(os.environ, XDG_DATA_HOME=str(data_home))
        sentence = "He said \u201chello\u201d \u2013 and paid \u20ac5.".encode("cp1252")
        source = b"caf\xe9 au lait\r\n\r\nna\xefve \"quote\"\r\n" + sentence + b"\r\nundefined \x81\r\n"
        result = run("--lines", "-", env=env, input=source)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(b"quirbel-collect: standard input: not UTF-8, read as Windows-1252\n", result.stderr)
        collection = data_home / "quirbel" / "quirbl.dat"
        self.assertEqual(collection.read_bytes(),
                         b'"caf\xe9 au lait"\r\n"na\xefve \x7fquote\x7f"\r\n"He said \x93hello\x94 \x96 and paid \x805."\r\n')
        self.assertEqual(summary(result.stderr), dict(written=3, empty=1, repeated=0, long=0, undefined=1, controls=0,
                                                      art=0, over=0))
        self.assertEqual(sorted(os.listdir(collection.parent)), ["quirbl.dat"])

    def test_a_gigabyte_source_streams_in_bounded_memory(self):
        # One mebibyte of distinct jokes, 1,024 times over.
        chunk = b"".join(b"Joke number %d walks into a bar.\n%%\n" % n for n in range(30000))
        chunk = chunk[:chunk.rindex(b"%\n", 0, 1 << 20) + 2]
        distinct = chunk.count(b"\n%\n")
        source = self.scratch / "big"
        with open(source, "wb") as f:
            for _ in range(1024):
                f.write(chunk)
        self.assertGreaterEqual(source.stat().st_size, 1000 << 20)
        out = self.scratch / "out.dat"
        env = dict(os.environ)
        if b"__asan_init" in command().read_bytes():
            # AddressSanitizer holds freed memory back for a while (to catch its use) unless told not to;
            # without that quarantine its allocator reuses memory as soon as it is freed.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "quarantine_size_mb=0"]))
        proc = subprocess.Popen([str(command()), "-o", str(out), str(source)], stderr=subprocess.PIPE, env=env)
        stderr = proc.stderr.read()
        proc.stderr.close()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        source.unlink()
        self.assertEqual(proc.returncode, 0, stderr)
        self.assertEqual(summary(stderr), dict(written=distinct, empty=0, repeated=distinct * 1023, long=0,
                                               art=0, over=0, undefined=0, controls=0))
        self.assertLess(usage.ru_maxrss, 64 * 1024, "peak resident memory in KiB")

    def test_a_failed_write_leaves_the_collection_exactly_as_it_was(self):
        out = self.scratch / "quirbl.dat"
        before = b'"An old joke."\r\n'
        out.write_bytes(before)
        source = self.scratch / "jokes"
        source.write_bytes(b"".join(b"Joke %d\n%%\n" % n for n in range(20000)))

        def small_files():  # a file may not grow past 64 KiB: writing more fails as a full disk does
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (64 << 10, 64 << 10))

        result = subprocess.run([str(command()), "-o", str(out), str(source)], stderr=subprocess.PIPE,
                                preexec_fn=small_files, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         f"quirbel-collect: cannot write {out}: File too large\n"
                         f"quirbel-collect: nothing written; {out} is left as it was\n")
        self.assertEqual(out.read_bytes(), before)
        self.assertEqual(sorted(os.listdir(self.scratch)), ["jokes", "quirbl.dat"])

    def test_help_and_version(self):
        version = re.search(r"project\(Quirbel VERSION ([0-9.]+)", (REPO / "CMakeLists.txt").read_text()).group(1)
        result = run("--version")
        self.assertEqual((result.returncode, result.stdout), (0, f"quirbel-collect (Quirbel) {version}\n".encode()))
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"--max-length=N", result.stdout)
        result = run()
        self.assertEqual((result.returncode, result.stdout), (2, b""))
        self.assertIn(b"no source given", result.stderr)

    def test_manual_page_is_clean(self):
        page = REPO / "man" / "quirbel-collect.1"
        for tool in ("groff", "man"):
            if not shutil.which(tool):
                self.skipTest(f"{tool} is not installed (make deps installs man-db and groff-base)")
        groff = subprocess.run(["groff", "-ww", "-man", "-z", str(page)], stderr=subprocess.PIPE, timeout=30)
        self.assertEqual((groff.returncode, groff.stderr), (0, b""))
        env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
        man = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", str(page)], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env, timeout=30)
        self.assertEqual((man.returncode, man.stderr), (0, b""))
        self.assertRegex(man.stdout.decode(), r"NAME\s+quirbel-collect\s+-\s+build\s+a\s+Quirbel\s+joke\s+collection")

    def test_installed_beside_the_program_with_a_link_and_its_manual_page(self):
        prefix = self.scratch / "prefix"
        subprocess.run(["cmake", "--install", str(harness.program_dir().parent), "--prefix", str(prefix)],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)
        installed = prefix / "lib/quirbel/quirbel-collect"
        self.assertTrue(os.access(installed, os.X_OK))
        self.assertEqual(os.readlink(prefix / "bin/quirbel-collect"), "../lib/quirbel/quirbel-collect")
        linked = subprocess.run([str(prefix / "bin/quirbel-collect"), "--version"], stdout=subprocess.PIPE)
        self.assertEqual(linked.returncode, 0)
        page = prefix / "share/man/man1/quirbel-collect.1.gz"
        self.assertEqual(gzip.decompress(page.read_bytes()), (REPO / "man/quirbel-collect.1").read_bytes())
        manifest = (prefix / "lib/quirbel/install-manifest.txt").read_text().splitlines()
        for path in (installed, prefix / "bin/quirbel-collect", page):
            self.assertIn(str(path), manifest)


if __name__ == "__main__":
    harness.main()
