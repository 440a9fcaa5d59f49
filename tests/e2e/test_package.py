"""The Debian package, as Debian's tools and a user of the machine meet it: its contents, control
fields and file modes read from the built .deb (dpkg-deb), lintian and appstreamcli on it, the
manual page through groff; the extracted package run in Xvfb from a read-only program folder by
two users, each with a home of their own; and, under CI as root, the package installed with
apt-get, run by root and started from its menu entry by a user, and purged again.

The package is built for the tests into their own scratch folder by make deb (dpkg-buildpackage
on a copy of the source tree), as a user builds it.
"""

import gzip
import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

import harness
from harness import MAIN_TITLE, BOX_TITLE

WARNING_START = "WARNING\n\nMany of the jokes displayed by this program may be found to be offensive to some."

REPO = Path(__file__).resolve().parents[2]
APP_ID = "io.github.quirbel.Quirbel"
DEB_NAME = "quirbel_1.13-1_amd64.deb"
ALL_CENSORED = b'" 131070"\r\n'
LAWYER_FREE = b'" 129022"\r\n'  # all sixteen but Lawyer (2048)
BLONDE_FREE = b'" 131068"\r\n'  # all sixteen but Blonde (2)
ON, OFF = b"\xff\xff", b"\x00\x00"

# What the package holds: path -> (type and mode as dpkg-deb -c shows them, link target or None).
FILE, EXE = "-rw-r--r--", "-rwxr-xr-x"
CONTENTS = {
    "usr/lib/quirbel/quirbel": (EXE, None),
    "usr/lib/quirbel/libquirbel_sound.so": (FILE, None),
    "usr/lib/quirbel/libquirbel_print.so": (FILE, None),
    "usr/lib/quirbel/quirbl.dat": (FILE, None),
    "usr/lib/quirbel/laugh01.wav": (FILE, None),
    "usr/lib/quirbel/laugh02.wav": (FILE, None),
    "usr/lib/quirbel/laugh03.wav": (FILE, None),
    "usr/lib/quirbel/quirbel.png": (FILE, None),
    "usr/games/quirbel": ("lrwxrwxrwx", "../lib/quirbel/quirbel"),
    f"usr/share/applications/{APP_ID}.desktop": (FILE, None),
    f"usr/share/metainfo/{APP_ID}.metainfo.xml": (FILE, None),
    "usr/share/icons/hicolor/48x48/apps/quirbel.png": (FILE, None),
    "usr/share/icons/hicolor/scalable/apps/quirbel.svg": (FILE, None),
    "usr/share/man/man6/quirbel.6.gz": (FILE, None),
    "usr/share/doc/quirbel/copyright": (FILE, None),
    "usr/share/doc/quirbel/changelog.Debian.gz": (FILE, None),
    "usr/share/lintian/overrides/quirbel": (FILE, None),
    # The collection converter: the command, its link on the PATH and its manual page.
    "usr/lib/quirbel/quirbel-collect": (EXE, None),
    "usr/bin/quirbel-collect": ("lrwxrwxrwx", "../lib/quirbel/quirbel-collect"),
    "usr/share/man/man1/quirbel-collect.1.gz": (FILE, None),
    # The translations of the program's texts, in its folder.
    **{f"usr/lib/quirbel/translations/quirbel_{language}.qm": (FILE, None)
       for language in ("cs", "de", "es", "fr", "it", "pl", "pt_BR", "ru")},
}
# The debugging symbols, in a package of their own: one file for each of the four binaries.
DBGSYM_NAME = "quirbel-dbgsym_1.13-1_amd64.deb"

_built = {}


def package():
    """The package, built once for this run into a scratch folder; gives its path."""
    if "path" not in _built:
        out = Path(tempfile.mkdtemp(prefix="quirbel-deb-"))
        _built["out"] = out
        jobs = os.environ.get("JOBS") or str(len(os.sched_getaffinity(0)))
        result = subprocess.run(
            ["make", "-C", str(REPO), "--no-print-directory", "deb", "NO_DEPS=1", f"BUILD={out}", f"JOBS={jobs}"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=900)
        if result.returncode != 0:
            raise AssertionError("the package was not built:\n" + result.stdout.decode(errors="replace"))
        _built["path"] = out / DEB_NAME
    return _built["path"]


def tearDownModule():
    if "out" in _built:
        shutil.rmtree(_built["out"], ignore_errors=True)


def run(*args, **kwargs):
    return subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300, **kwargs)


def library_package(soname):
    """The package that holds this shared library of the machine's architecture (named with it:
    "libc6:amd64: /lib/x86_64-linux-gnu/libc.so.6")."""
    arch = run("dpkg", "--print-architecture").stdout.decode().strip()
    found = run("dpkg-query", "-S", f"*/{soname}").stdout.decode().splitlines()
    packages = {line.split(":")[0] for line in found if line.split(":")[1:2] == [arch]}
    if len(packages) != 1:
        raise AssertionError(f"no one package holds {soname}: {found}")
    return packages.pop()


def needs(*tools):
    missing = [t for t in tools if not shutil.which(t)]
    return unittest.skipIf(missing, "not installed: " + ", ".join(missing))


@needs("dpkg-deb")
def pass_the_first_run_warning(test):
    """The censorship warning of a first start, closed; then the main window."""
    box = test.read_box()
    test.assertTrue(box.text.startswith(WARNING_START), box.text)
    test.close_box()
    test.x.wait_window(MAIN_TITLE)


def let_lawyer_through_with_sound(test, app, settings):
    """Lets Lawyer jokes through and switches the sound on, ends the program, and finds both kept in
    the settings folder given."""
    with test.no_box():
        test.censorship("Lawyer")
        test.sound()
    test.exit(app)
    # Root's run (through sudo for a user) keeps them to root: read as root where need be.
    test.assertEqual(harness.read_as_root(settings / "censor.dat"), LAWYER_FREE)
    test.assertEqual(harness.read_as_root(settings / "jokereg.dat")[128:130], ON)


class PackageFileTest(unittest.TestCase):
    def test_the_control_fields(self):
        deb = package()
        fields = {name: run("dpkg-deb", "-f", str(deb), name).stdout.decode().strip()
                  for name in ("Package", "Version", "Architecture", "Section", "Priority", "Maintainer",
                               "Depends", "Recommends", "Installed-Size", "Description")}
        self.assertEqual((fields["Package"], fields["Version"], fields["Architecture"], fields["Section"],
                          fields["Priority"]), ("quirbel", "1.13-1", "amd64", "games", "optional"))
        self.assertRegex(fields["Maintainer"], r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        self.assertTrue(fields["Installed-Size"].isdigit(), fields)
        depends = [d.split()[0] for d in fields["Depends"].split(", ")]
        recommends = [d.split()[0] for d in fields["Recommends"].split(", ")]
        # The program needs Qt Widgets; sound and printing are modules it runs without. The packages
        # are the ones that hold the libraries here: their names differ between releases (Debian 13's
        # libqt6core6t64 is Debian 12's libqt6core6).
        needed = {library_package(so) for so in ("libc.so.6", "libQt6Widgets.so.6", "libQt6Gui.so.6",
                                                 "libQt6Core.so.6")}
        modules = {library_package(so) for so in ("libQt6Multimedia.so.6", "libQt6PrintSupport.so.6")}
        self.assertTrue(needed <= set(depends), (needed, depends))
        self.assertTrue(modules <= set(recommends), (modules, recommends))
        self.assertFalse(modules & set(depends), depends)
        # In a Wayland session Qt's Wayland plugin makes the window a native one.
        self.assertIn("qt6-wayland", recommends)
        # Qt's own translations: the boxes' buttons in the user's language.
        self.assertIn("qt6-translations-l10n", recommends)
        # And the servers they talk to: a PulseAudio server (PipeWire's or PulseAudio's own), CUPS.
        self.assertIn("pipewire-pulse | pulseaudio", fields["Recommends"].split(", "))
        self.assertIn("cups", recommends)
        # Fonts for every script of a UTF-8 collection: Cyrillic and Greek, and Chinese.
        self.assertIn("fonts-dejavu-core", recommends)
        self.assertIn("fonts-noto-cjk | fonts-wqy-microhei", fields["Recommends"].split(", "))
        self.assertNotIn("quirbel", depends + recommends)

    def test_the_contents_with_their_modes_and_owners(self):
        listing = run("dpkg-deb", "-c", str(package())).stdout.decode().splitlines()
        entries = {}
        for line in listing:
            # drwxr-xr-x root/root 0 2026-12-24 19:54 ./usr/ [-> target]
            mode, owner, _size, _date, _time, rest = line.split(None, 5)
            path, _, target = rest.partition(" -> ")
            entries[path.removeprefix("./").rstrip("/")] = (mode, owner, target or None)
        self.assertTrue(all(owner == "root/root" for _, owner, _ in entries.values()), listing)
        folders = {p for p, (mode, _, _) in entries.items() if mode.startswith("d")}
        self.assertTrue(all(entries[p][0] == "drwxr-xr-x" for p in folders), listing)
        files = {p: (mode, target) for p, (mode, _, target) in entries.items() if p not in folders}
        self.assertEqual(files, CONTENTS)
        # Nothing of a user's: no settings files, no uninstall manifest.
        self.assertFalse({p for p in entries if p.endswith(("censor.dat", "jokereg.dat", "manifest.txt"))})

    def test_the_debugging_symbols_are_a_package_of_their_own(self):
        dbgsym = package().parent / DBGSYM_NAME
        fields = {name: run("dpkg-deb", "-f", str(dbgsym), name).stdout.decode().strip()
                  for name in ("Package", "Depends", "Section")}
        self.assertEqual(fields, {"Package": "quirbel-dbgsym", "Depends": "quirbel (= 1.13-1)", "Section": "debug"})
        listing = run("dpkg-deb", "-c", str(dbgsym)).stdout.decode().splitlines()
        debug_files = [line.split()[-1] for line in listing if "/.build-id/" in line and line.endswith(".debug")]
        self.assertEqual(len(debug_files), 4, listing)
        # The binaries of the package itself keep no debugging sections.
        root = Path(tempfile.mkdtemp(prefix="quirbel-deb-x-"))
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        run("dpkg-deb", "-x", str(package()), str(root))
        for name in ("quirbel", "quirbel-collect", "libquirbel_sound.so", "libquirbel_print.so"):
            sections = run("readelf", "-S", "-W", str(root / "usr/lib/quirbel" / name)).stdout.decode()
            self.assertNotIn(".debug_info", sections, name)
            self.assertIn(".gnu_debuglink", sections, name)

    @needs("lintian")
    def test_lintian_finds_no_error_and_no_warning(self):
        result = run("lintian", "--fail-on", "error,warning", "--info", "--pedantic", str(package()),
                     str(package().parent / DBGSYM_NAME))
        report = result.stdout.decode(errors="replace")
        tags = [line for line in report.splitlines() if line[:2] in ("E:", "W:")]
        # Debian 13's lintian reports appstream's warning of the missing homepage as a failed
        # validation: let through (the metadata test validates the metadata itself).
        known = "W: quirbel: appstream-metadata-validation-failed"
        self.assertEqual([tag for tag in tags if not tag.startswith(known)], [], report)
        self.assertFalse([line for line in report.splitlines() if "hardening" in line], report)
        if not tags:
            self.assertEqual(result.returncode, 0, report)


@needs("dpkg-deb")
class ExtractedPackageTest(harness.QuirbelTestCase):
    """The package unpacked into a scratch root, its program folder read-only, used by two users."""

    def setUp(self):
        super().setUp()
        self.root = self.make_dir("root")
        result = run("dpkg-deb", "-x", str(package()), str(self.root))
        self.assertEqual(result.returncode, 0, result.stdout)
        self.program = self.root / "usr/lib/quirbel"

    @needs("appstreamcli", "desktop-file-validate")
    def test_the_metadata_and_the_menu_entry_validate_and_name_each_other(self):
        metainfo = self.root / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
        entry = self.root / f"usr/share/applications/{APP_ID}.desktop"
        result = run("appstreamcli", "validate", "--no-net", "--pedantic", str(metainfo))
        report = result.stdout.decode(errors="replace")
        # The project has no web address, so the metadata names none: Debian 13's appstream warns
        # of that (url-homepage-missing), and a dead address would be worse.
        found = [line for line in report.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual([line for line in found if "url-homepage-missing" not in line], [], report)
        if not found:
            self.assertEqual(result.returncode, 0, report)
        text = metainfo.read_text()
        for part in (f"<id>{APP_ID}</id>", f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>',
                     '<release version="1.13"', '<content_rating type="oars-1.1">'):
            self.assertIn(part, text)
        # The project has no web address: none is given (a software centre would show a dead link).
        self.assertNotIn("<url", text)
        self.assertNotIn("http", text.replace("http://www.w3.org", ""))
        result = run("desktop-file-validate", str(entry))
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        self.assertIn("\nExec=/usr/games/quirbel\n", entry.read_text())
        # Both translated, in every language shipped, as written for users of each.
        for language, generic_name, summary in [
                ("de", "Witzeanzeige", "Einen Witz nach dem anderen lesen, mit Zensur der Themen Ihrer Wahl"),
                ("ru", "Просмотр анекдотов", "Читайте по одному анекдоту, с цензурой выбранных вами тем")]:
            with self.subTest(language):
                self.assertIn(f"\nGenericName[{language}]={generic_name}\n", entry.read_text())
                self.assertIn(f'<summary xml:lang="{language}">{summary}</summary>', text)
        for language in ("cs", "de", "es", "fr", "it", "pl", "pt_BR", "ru"):
            with self.subTest(language):
                self.assertIn(f"\nComment[{language}]=", entry.read_text())
                # gettext 0.21 (Debian 12) keeps the catalogue's name, pt_BR; 0.23 writes the
                # tag, pt-BR: both name the language for the software centres.
                self.assertRegex(text, f'<p xml:lang="{language.replace("_", "[_-]")}">')

    @needs("groff")
    def test_the_manual_page_reads_without_a_warning(self):
        page = gzip.decompress((self.root / "usr/share/man/man6/quirbel.6.gz").read_bytes())
        result = run("groff", "-ww", "-man", "-z", input=page)
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        # Whole at the width man gives an 80-column terminal and at narrower ones, where the paths
        # fall elsewhere on their lines: groff 1.24 hyphenates a path unless the page says not to.
        for width in (78, 65, 52):
            text = run("groff", "-man", "-Tutf8", "-P-cbou", f"-rLL={width}n", input=page).stdout.decode()
            for part in ("--version", "--help", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "censor.dat", "jokereg.dat",
                         "quirbl.dat", "/usr/lib/quirbel/", "~/.local/lib/quirbel/", "/usr/games/quirbel",
                         "$XDG_CONFIG_HOME/quirbel/", "$XDG_DATA_HOME/quirbel/quirbl.dat"):
                with self.subTest(width=width, part=part):
                    self.assertIn(part, text)

    def test_the_options_answer_without_a_display(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["HOME"] = str(self.make_dir("home"))
        command = str(self.root / "usr/games/quirbel")
        cwd = self.make_dir("cwd")
        before = self.folder_files(self.root)
        version = run(command, "--version", env=env, cwd=cwd)
        self.assertEqual((version.returncode, version.stdout), (0, b"Quirbel 1.13\n"))
        usage = run(command, "other", "--help", env=env, cwd=cwd)
        self.assertEqual(usage.returncode, 0)
        self.assertTrue(usage.stdout.startswith(b"Usage: quirbel"), usage.stdout)
        self.assertIn(b"--version", usage.stdout)
        self.assertEqual(self.folder_files(self.root), before)
        self.assertEqual((os.listdir(cwd), os.listdir(env["HOME"])), ([], []))

    def launch(self, home):
        """Starts the command of the package as a user (nobody, when the tests run as root) whose home
        this is, through its link."""
        return self.start(folder=self.program, env={"HOME": str(home)}, unprivileged=True,
                          command=lambda folder: [str(self.root / "usr/games/quirbel")])

    def first_run(self, home):
        app = self.launch(home)
        pass_the_first_run_warning(self)
        return app

    def later_run(self, home):
        watch = self.x.watch_window(BOX_TITLE)
        app = self.launch(home)
        with self.no_box():
            self.x.wait_window(MAIN_TITLE)
        watch.stop()
        self.assertFalse(watch.seen, "a box came up at a later start")
        return app

    def test_two_users_of_a_read_only_program_folder_keep_their_own_settings(self):
        self.make_read_only(self.program)
        before = self.folder_files(self.program)
        ann, bob = self.make_dir("ann"), self.make_dir("bob")
        ann_settings, bob_settings = ann / ".config/quirbel", bob / ".config/quirbel"

        # Ann's first start: the warning; she lets Lawyer through and switches the sound on.
        let_lawyer_through_with_sound(self, self.first_run(ann), ann_settings)
        self.assertEqual(stat.S_IMODE(ann_settings.stat().st_mode), 0o700)

        # Bob's first start: the warning too, whatever Ann chose; he lets Blonde through.
        app = self.first_run(bob)
        self.censorship("Blonde")
        self.exit(app)
        self.assertEqual((bob_settings / "censor.dat").read_bytes(), BLONDE_FREE)
        self.assertEqual((bob_settings / "jokereg.dat").read_bytes()[128:], b"")  # made empty at start

        # Their second starts: no warning, and each one's sound switch as they left it: Sound turns
        # Ann's off and Bob's on.
        for home, settings, censored, after in ((ann, ann_settings, LAWYER_FREE, OFF),
                                                (bob, bob_settings, BLONDE_FREE, ON)):
            with self.subTest(home=home.name):
                app = self.later_run(home)
                with self.no_box():
                    self.sound()
                self.exit(app)
                self.assertEqual((settings / "censor.dat").read_bytes(), censored)
                self.assertEqual((settings / "jokereg.dat").read_bytes()[128:130], after)
        self.assertEqual(self.folder_files(self.program), before)


@unittest.skipUnless(os.environ.get("CI") == "true" and harness.as_root() is not None and shutil.which("apt-get"),
                     "installs on the machine itself: only under CI (CI=true), as root or with sudo, with apt-get")
class InstalledPackageTest(harness.QuirbelTestCase):
    """apt-get install of the package, the program run by root and started from its menu entry by a
    user, apt-get purge: the program never writes under /usr, and the purge leaves nothing of ours."""

    def packages(self):
        return run("dpkg-query", "-W", "-f", "${Package} ${Version} ${db:Status-Abbrev}\n").stdout

    def ours_under_usr(self, *find_args):
        """What find /usr gives with these tests whose path names the program (other programs may be
        installed meanwhile)."""
        found = run("find", "/usr", *find_args).stdout.decode(errors="replace").splitlines()
        return [path for path in found if "quirbel" in path.lower()]

    def test_installed_run_by_root_and_a_user_and_purged(self):
        if run("dpkg-query", "-W", "quirbel").returncode == 0:
            self.skipTest("a quirbel package is installed already: the test would not leave it as it was")
        deb = package()
        before = self.packages()
        root = harness.as_root()  # sudo for a user who is not root
        apt = [*root, "env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "-o", "DPkg::Lock::Timeout=900"]
        self.addCleanup(lambda: self.assertFalse(os.path.lexists("/usr/lib/quirbel"), "left after the purge"))
        self.addCleanup(run, *apt, "purge", "-y", "quirbel")
        result = run(*apt, "install", "-y", "--no-install-recommends", str(deb.resolve()))
        self.assertEqual(result.returncode, 0, result.stdout.decode(errors="replace"))
        self.assertTrue(os.path.samefile("/usr/games/quirbel", "/usr/lib/quirbel/quirbel"))
        # What the program's folder holds: its files and the translations' folder.
        shipped = {Path(p).relative_to("usr/lib/quirbel").parts[0] for p in CONTENTS
                   if p.startswith("usr/lib/quirbel/")}
        stamp = self.make_dir("stamp") / "installed"
        stamp.touch()

        # Root runs it: the warning, Lawyer let through and the sound on, all kept in root's own
        # settings folder, though root could write into the program's.
        root_home, root_runtime = self.make_dir("root-home"), self.make_dir("root-runtime")
        self.addCleanup(harness.remove_as_root, root_home)
        self.addCleanup(harness.remove_as_root, root_runtime)
        root_runtime.chmod(0o700)  # Qt takes a runtime folder of root's own, for root alone, only
        run(*root, "chown", "0:0", str(root_runtime))
        app = self.start(folder=Path("/usr/lib/quirbel"), env={"HOME": str(root_home),
                                                               "XDG_RUNTIME_DIR": str(root_runtime)},
                         command=lambda folder: [*root, "env", f"HOME={root_home}",
                                                 f"XDG_RUNTIME_DIR={root_runtime}", "/usr/games/quirbel"])
        pass_the_first_run_warning(self)
        let_lawyer_through_with_sound(self, app, root_home / ".config/quirbel")
        self.assertEqual(set(os.listdir("/usr/lib/quirbel")), shipped)

        # Root again, with a settings folder that cannot be made: the settings hold for the run
        # alone, standard error says so once, and the program's folder is not written instead.
        app = self.start(folder=Path("/usr/lib/quirbel"),
                         env={"HOME": str(root_home), "XDG_CONFIG_HOME": "/proc/no-such-dir"},
                         command=lambda folder: ["/usr/games/quirbel"])
        pass_the_first_run_warning(self)
        with self.no_box():
            self.censorship("Lawyer")
        self.sound()
        for error in ("File not found", "Bad file name or number"):
            box = self.read_box()
            self.assertEqual(box.text, "Error in OptionsSound: " + error)
            self.close_box()
        self.exit(app)
        said = [line for line in app.log().splitlines() if "settings folder" in line]
        self.assertEqual(said, ["quirbel: cannot make the settings folder /proc/no-such-dir/quirbel: "
                                "No such file or directory; the settings hold for this run only"])
        self.assertEqual(set(os.listdir("/usr/lib/quirbel")), shipped)

        # A user of the machine (nobody, with a home of the test's) starts it from the menu entry.
        entry = Path(f"/usr/share/applications/{APP_ID}.desktop")
        place = Path(tempfile.mkdtemp(prefix="quirbel-user-"))  # one that nobody can reach
        self.addCleanup(harness.remove_as_root, place)
        place.chmod(0o755)
        home, runtime = place / "home", place / "runtime"
        for folder in (home, runtime):
            folder.mkdir(mode=0o700)
        run(*root, "chown", "65534:65534", str(home), str(runtime))
        env = dict(self.x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime), HOME=str(home))
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):  # the user's are under the home given
            env.pop(name, None)
        launcher = harness.spawn([*root, "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                   "env", f"--chdir={home}", "gio", "launch", str(entry)], cwd=place, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop, launcher)
        box = self.read_box()
        self.assertTrue(box.text.startswith(WARNING_START), box.text)
        self.close_box()
        wid = self.x.wait_window(MAIN_TITLE)
        pid = int(self.x.run("xprop", "-id", str(wid), "_NET_WM_PID").split()[-1])
        self.x.key("alt+f", "x")
        harness.wait_for(lambda: not os.path.exists(f"/proc/{pid}") or
                         Path(f"/proc/{pid}/stat").read_text().split()[2] == "Z", harness.ANSWER,
                             what="the program to end")
        self.assertEqual(harness.read_as_root(home / ".config/quirbel/censor.dat"), ALL_CENSORED)  # nobody's
        self.assertEqual(set(os.listdir("/usr/lib/quirbel")), shipped)
        # Nothing of ours under /usr changed since the install, by either run.
        self.assertEqual(self.ours_under_usr("-newer", str(stamp)), [])

        result = run(*apt, "purge", "-y", "quirbel")
        self.assertEqual(result.returncode, 0, result.stdout.decode(errors="replace"))
        self.assertEqual(self.ours_under_usr(), [])
        self.assertEqual(self.packages(), before)


if __name__ == "__main__":
    harness.main()
