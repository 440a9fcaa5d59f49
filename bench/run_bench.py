#!/usr/bin/env python3
"""Measures Quirbel against its yardsticks in one run and prints one table: `make bench`.

    python3 -m bench.run_bench [--build DIR] [--runs N] [--work-dir DIR] [--json FILE] [--smoke]

Two synthetic collections are made by tools/make_big_collection.py: "big", 32,767 jokes
of 300 bytes (about 10 MB), and "one", its first joke alone; and a UTF-8 one by
tools/make_cyrillic_collection.py, "cyrillic", 32,767 jokes of Russian words of at most 300
bytes. Then, in this order:

- the in-process figures (build/bench/quirbel_bench, Google Benchmark, headless platform,
  every censorship category checked): medians over repetitions; among them one plain pass
  over the big collection's bytes (read(2) in 64 KiB pieces, memchr for each line end), the
  floor of a search that finds nothing;
- the whole-process yardsticks with hyperfine, in the C locale: `wc -l`, `grep -Fic`,
  `fortune` on the same jokes with its strfile index, and /bin/true for the cost of
  starting any process at all: medians, and the mean of 1,000 runs for fortune; on the
  Cyrillic collection `grep -Fic` runs in the C.UTF-8 locale, where its letter case is
  Unicode's as the program's is;
- start-up and peak memory under Xvfb with openbox: Quirbel with each collection (the big
  one also under LANG=de_DE.UTF-8, its translations loaded) and the minimal Qt window
  (build/bench/minimal_qt_window), taking turns in a shuffled order, N
  runs each (60 at least), each start 0.3 s after the last program ended. A run is timed
  from just before the exec until the X server reports the window mapped (bench/map_watcher.py,
  the MapNotify of its frame; nothing polls meanwhile); its peak RSS is VmHWM, read half a
  second later;
- quirbel-collect over every fortune file of Debian's `fortunes` package, against
  strfile (fortune's indexer, one file a run) over each of the same files, and against
  strfile run once over all their text in one file (hyperfine, medians);
- quirbel-collect's speed over 1 GiB of fortune-like text (tools/make_fortune_text.py)
  in MB/s, with its peak RSS, against `wc -l` over the same file (hyperfine, medians).

Quirbel's runs use censor.dat " 131071": every category checked and no warning box at
start (131070 would show the warning first, and that is a different figure).

Each ratio is Quirbel over its yardstick, both measured in this run. --smoke only makes
small collections and runs the in-process figures briefly, and quirbel-collect and strfile
once each (a test of `make test`).
"""

import argparse
import contextlib
import json
import os
import platform
import queue
import random
import shutil
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

from tests.e2e import harness
from tools import make_big_collection, make_cyrillic_collection

REPO = Path(__file__).resolve().parents[1]

BIG_COUNT, JOKE_LENGTH, SEED = 32767, 300, 1
ABSENT = "jazz quiz"  # in no joke of the synthetic collections (see make_big_collection)
ABSENT_CYRILLIC = "эффект щита"  # in no joke of the Cyrillic one (see make_cyrillic_collection)
MAIN_TITLE = "Today's Quirbel"
MINIMAL_TITLE = "Minimal Qt Window"
GERMAN_TITLE = "Quirbel des Tages"
ALL_CHECKED_NO_WARNING = b'" 131071"\r\n'
TOOL_ENV = dict(os.environ, LC_ALL="C")
UTF8_TOOL_ENV = dict(os.environ, LC_ALL="C.UTF-8")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


# ---- The collections ----

def make_collections(work, count):
    """big/, one/ and cyrillic/ beside each other, each holding a quirbl.dat."""
    folders = {}
    for name, make in (("big", lambda: make_big_collection.make(count, JOKE_LENGTH, SEED)),
                       ("one", lambda: make_big_collection.make(1, JOKE_LENGTH, SEED)),
                       ("cyrillic", lambda: make_cyrillic_collection.make(count, JOKE_LENGTH, SEED))):
        folder = work / name
        folder.mkdir(parents=True)
        (folder / "quirbl.dat").write_bytes(make())
        folders[name] = folder
    return folders


def make_fortune_file(collection, folder):
    """The same jokes as fortune reads them (as shown, each ended by a % line), with strfile's index."""
    folder.mkdir(parents=True)
    jokes = collection.read_bytes().removeprefix(make_cyrillic_collection.MARK).split(b"\r\n")[:-1]
    path = folder / "jokes"
    path.write_bytes(b"".join(j[1:-1].replace(b"\x7f", b'"') + b"\n%\n" for j in jokes))
    strfile = shutil.which("strfile") or "/usr/sbin/strfile"
    subprocess.run([strfile, "-s", str(path)], check=True)
    return path


# ---- In-process figures ----

def run_in_process(bench, folders, work, smoke):
    out = work / "in-process.json"
    args = [str(bench)] + [f"--collection={f}" for f in folders.values()]
    args += [f"--benchmark_out={out}", "--benchmark_out_format=json"]
    if smoke:
        args += ["--benchmark_min_time=0.001"]
    else:
        args += ["--benchmark_min_time=0.1", "--benchmark_repetitions=9",
                 "--benchmark_report_aggregates_only=true"]
    log("in-process figures:", " ".join(args))
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    log(result.stdout)
    if result.returncode != 0:
        raise SystemExit(f"quirbel_bench failed ({result.returncode})")
    figures = {}
    for b in json.loads(out.read_text())["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        # "NewJoke/big/iterations:1000/real_time" is known as "NewJoke/big".
        figures["/".join(b["run_name"].split("/")[:2])] = b["real_time"] * scale
    return figures


# ---- Whole-process yardsticks ----

def hyperfine(command, runs, work, ignore_failure=False, env=TOOL_ENV):
    """(median, mean) seconds of one command run alone, without a shell."""
    out = work / "hyperfine.json"
    args = ["hyperfine", "-N", "--style", "none", "--warmup", "10", "--runs", str(runs),
            "--export-json", str(out)]
    if ignore_failure:
        args.append("-i")
    subprocess.run(args + [command], check=True, env=env, stdout=subprocess.DEVNULL)
    result = json.loads(out.read_text())["results"][0]
    out.unlink()
    return result["median"], result["mean"]


def tool_output(*args, env=TOOL_ENV):
    return subprocess.run(list(args), env=env, stdout=subprocess.PIPE, text=True).stdout


def run_whole_process(folders, fortunes, runs, work):
    fortune = shutil.which("fortune") or "/usr/games/fortune"
    t = {}
    log("whole-process yardsticks (hyperfine)")
    t["true"] = hyperfine("/bin/true", runs, work)
    for name, folder in folders.items():
        path = folder / "quirbl.dat"
        # grep reads the Cyrillic collection as UTF-8, its letter case Unicode's.
        absent, grep_env = (ABSENT_CYRILLIC, UTF8_TOOL_ENV) if name == "cyrillic" else (ABSENT, TOOL_ENV)
        # Each tool does the work it stands for: all lines counted, no line found, a joke told.
        lines = path.read_bytes().count(b"\n")
        if int(tool_output("wc", "-l", str(path)).split()[0]) != lines or tool_output(
                "grep", "-Fic", absent, str(path), env=grep_env).strip() != "0" or not tool_output(
                fortune, str(fortunes[name])):
            raise SystemExit(f"a yardstick did not do its work on {path}")
        t[f"wc/{name}"] = hyperfine(f"wc -l {path}", runs, work)
        t[f"grep/{name}"] = hyperfine(f"grep -Fic '{absent}' {path}", runs, work, ignore_failure=True, env=grep_env)
        t[f"fortune/{name}"] = hyperfine(f"{fortune} {fortunes[name]}", 1000, work)
    return t


# ---- quirbel-collect against strfile ----

def fortune_package_files():
    """The fortune files of Debian's fortunes package (not their .dat index or .u8 link), or None."""
    listed = subprocess.run(["dpkg-query", "-L", "fortunes"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    if listed.returncode != 0:
        return None
    files = [Path(line) for line in listed.stdout.splitlines()
             if line.startswith("/usr/share/games/fortunes/") and not line.endswith((".dat", ".u8"))]
    return sorted(f for f in files if f.is_file() and not f.is_symlink())


def collect_commands(build, work, files):
    """quirbel-collect over the files; a script running strfile on each; strfile on their text in one file."""
    folder = work / "collect"
    folder.mkdir()
    collect = f"{build / 'quirbel' / 'quirbel-collect'} -o {folder / 'quirbl.dat'} " + " ".join(map(str, files))
    strfile = shutil.which("strfile") or "/usr/sbin/strfile"
    script = folder / "strfile-each.sh"
    script.write_text("".join(f"{strfile} -s {f} {folder / (f.name + '.dat')}\n" for f in files))
    whole = folder / "all"
    whole.write_bytes(b"".join(f.read_bytes() for f in files))
    # Each does its work: every joke counted, every index written.
    done = subprocess.run(collect.split(), stderr=subprocess.PIPE, text=True, env=TOOL_ENV)
    if done.returncode != 0 or " jokes written to " not in done.stderr:
        raise SystemExit(f"quirbel-collect did not write the collection: {done.stderr}")
    subprocess.run(["sh", str(script)], check=True)
    subprocess.run([strfile, "-s", str(whole)], check=True)
    if not all((folder / (f.name + ".dat")).stat().st_size > 24 for f in files):
        raise SystemExit("strfile did not index every file")
    return {"collect": collect, "strfile-each": f"sh {script}", "strfile-whole": f"{strfile} -s {whole}"}


def run_collect(build, work, runs):
    files = fortune_package_files()
    if not files:
        log("quirbel-collect: Debian's fortunes package is not installed (make deps installs it); no row")
        return None
    commands = collect_commands(build, work, files)
    log(f"quirbel-collect against strfile over {len(files)} files (hyperfine)")
    t = {name: hyperfine(command, runs, work)[0] for name, command in commands.items()}
    t["files"] = len(files)
    t["bytes"] = sum(f.stat().st_size for f in files)
    return t


def run_collect_speed(build, work, runs, size=1 << 30):
    """quirbel-collect over `size` bytes of fortune-like text: median seconds, peak RSS; wc -l on the same."""
    source = work / "fortune-like"
    subprocess.run([sys.executable, str(REPO / "tools" / "make_fortune_text.py"), str(source), "--size", str(size)],
                   check=True)
    out = work / "fortune-like.dat"
    collect = f"{build / 'quirbel' / 'quirbel-collect'} -o {out} {source}"
    proc = subprocess.Popen(collect.split(), stderr=subprocess.PIPE, env=TOOL_ENV)
    stderr = proc.stderr.read()
    proc.stderr.close()
    _, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or b" jokes written to " not in stderr:
        raise SystemExit(f"quirbel-collect did not write the collection: {stderr}")
    log(f"quirbel-collect over {source.stat().st_size:,} bytes of fortune-like text (hyperfine, {runs} runs)")
    t = {"bytes": source.stat().st_size, "rss": usage.ru_maxrss * 1024}
    # With no runs asked (the smoke test), the one checked run above is all: no timing.
    for name, command in (("collect", collect), ("wc", f"wc -l {source}")) if runs else ():
        json_out = work / "hyperfine.json"
        subprocess.run(["hyperfine", "-N", "--style", "none", "--warmup", "1", "--runs", str(runs), "--export-json",
                        str(json_out), command], check=True, env=TOOL_ENV, stdout=subprocess.DEVNULL)
        result = json.loads(json_out.read_text())["results"][0]
        json_out.unlink()
        t[name] = result["median"]
        t[name + "-spread"] = (min(result["times"]), max(result["times"]))
    source.unlink()
    return t


# ---- Start-up and memory under X ----

def program_folder(build, work, name, collection, sound=False):
    folder = work / f"program-{name}"
    shutil.copytree(build / "quirbel", folder)
    shutil.copyfile(collection, folder / "quirbl.dat")
    (folder / "censor.dat").write_bytes(ALL_CHECKED_NO_WARNING)
    (folder / "jokereg.dat").unlink(missing_ok=True)
    if sound:  # the sound switch on: a laugh at start-up
        (folder / "jokereg.dat").write_bytes(bytes(128) + b"\xff\xff")
    return folder


def peak_rss(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    raise RuntimeError("no VmHWM")


SETTLE = 0.3  # seconds between one program's end and the next start
RANDOM_SEED = 22  # the order of the programs in each round of starts


class MapWatcher:
    """bench/map_watcher.py on the server: the moment each top-level window is mapped, by its title."""

    def __init__(self, x):
        python = harness.python_with("Xlib")
        if not python:
            raise SystemExit("the start-up figures need python3-xlib (make deps installs it)")
        self.proc = subprocess.Popen([python, str(REPO / "bench" / "map_watcher.py")], env=x.env,
                                     stdout=subprocess.PIPE, text=True)
        self.maps = queue.Queue()
        if self.proc.stdout.readline().strip() != "ready":
            raise SystemExit("bench/map_watcher.py did not start")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            moment, _, title = line.rstrip("\n").partition(" ")
            self.maps.put((float(moment), title))

    def wait(self, title, timeout):
        """The CLOCK_MONOTONIC moment a window of this title was mapped, or None by the timeout."""
        end = time.monotonic() + timeout
        while (left := end - time.monotonic()) > 0:
            try:
                moment, mapped = self.maps.get(timeout=min(left, 0.1))
            except queue.Empty:
                continue
            if mapped == title:
                return moment
        return None

    def close(self):
        self.proc.kill()
        self.proc.wait()


def one_start(x, watcher, exe, title, cwd, env, timeout=20):
    """(seconds from exec to the window mapped, peak RSS in bytes) of one start."""
    time.sleep(SETTLE)  # the server and window manager done with the window before
    while not watcher.maps.empty():  # maps of earlier starts: none of this one's
        watcher.maps.get()
    t0 = time.monotonic()  # CLOCK_MONOTONIC, as the watcher's
    proc = subprocess.Popen([str(exe)], cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    try:
        mapped = watcher.wait(title, timeout)
        if mapped is None:
            if proc.poll() is not None:
                raise RuntimeError(f"{exe} ended before its window showed")
            raise RuntimeError(f"no window {title!r} within {timeout} s (a box in the way?)")
        # The same window as a user finds it: visible, by its title.
        pattern = "^" + title.replace("'", ".") + "$"
        harness.wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=x.env,
                                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.strip(),
                         5, what=f"window {title!r} visible")
        time.sleep(0.5)  # let it paint and settle before its peak is read
        return mapped - t0, peak_rss(proc.pid)
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def run_startups(build, work, folders, runs):
    from tests.e2e import servers

    one = folders["one"] / "quirbl.dat"
    laughing = program_folder(build, work, "one-sound", one, sound=True) / "quirbel"
    big = program_folder(build, work, "big", folders["big"] / "quirbl.dat") / "quirbel"
    # name, executable, window title, current directory, environment added
    variants = [
        ("minimal", build / "bench" / "minimal_qt_window", MINIMAL_TITLE, work, {}),
        ("big", big, MAIN_TITLE, work, {}),
        ("one", program_folder(build, work, "one", one) / "quirbel", MAIN_TITLE, work, {}),
        # In German: Qt's and the program's translations loaded, every text looked up.
        ("big-de", big, GERMAN_TITLE, work,
         {"LANG": "de_DE.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}),
        ("cyrillic", program_folder(build, work, "cyrillic", folders["cyrillic"] / "quirbl.dat") / "quirbel",
         MAIN_TITLE, work, {}),
        # Sound on, with an audio server and with none to be found: the laugh must not hold the window up.
        ("sound-server", laughing, MAIN_TITLE, work, None),
        ("sound-none", laughing, MAIN_TITLE, work, {"PULSE_SERVER": f"unix:{work}/no-server"}),
    ]
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    times = {name: [] for name, *_ in variants}
    rss = {name: [] for name, *_ in variants}
    log(f"start-up under Xvfb with openbox: {runs} runs each, taking turns")
    pulse = servers.PulseServer()
    try:
        with harness.XServer(1024, 768) as x, contextlib.ExitStack() as stack:
            watcher = MapWatcher(x)
            stack.callback(watcher.close)
            env = dict(x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime))
            variants = [(name, exe, title, cwd, dict(env, **(pulse.program_env() if extra is None else extra)))
                        for name, exe, title, cwd, extra in variants]
            for name, exe, title, cwd, run_env in variants:  # once each first, to fill the page cache
                one_start(x, watcher, exe, title, cwd, run_env)
            turns = random.Random(RANDOM_SEED)
            for _ in range(runs):
                # Each round in an order of its own, so that no program always follows the same one.
                for name, exe, title, cwd, run_env in turns.sample(variants, len(variants)):
                    elapsed, peak = one_start(x, watcher, exe, title, cwd, run_env)
                    times[name].append(elapsed)
                    rss[name].append(peak)
    finally:
        pulse.close()
    return ({n: statistics.median(v) for n, v in times.items()},
            {n: statistics.median(v) for n, v in rss.items()})


def run_desktop_startups(build, work, folders, runs):
    """Start-up to a shown window natively under each desktop of tests/e2e/desktops.py that this
    machine has (GNOME Shell, KWin), Quirbel with the big collection beside the minimal Qt window,
    taking turns, runs each: from just before the exec to the moment the compositor notes the
    window (GNOME: its first frame drawn; KWin: the window taken in). Medians, by desktop."""
    sys.path.insert(0, str(REPO / "tests" / "e2e"))
    import desktops

    variants = [("minimal", build / "bench" / "minimal_qt_window", MINIMAL_TITLE),
                ("big", program_folder(build, work, "desktop-big", folders["big"] / "quirbl.dat") / "quirbel",
                 MAIN_TITLE)]
    found = {}
    for rig, reason in desktops.rigs():
        if reason:
            log(f"start-up under {rig.name}: left out, {reason}")
            continue
        desktop = rig()
        try:
            label = f"{desktop.name} {desktop.release}"
            log(f"start-up under {label}, natively: {runs} runs each, taking turns")
            desktop.watch_maps()
            runtime = work / f"runtime-{rig.__name__}"
            runtime.mkdir(mode=0o700)
            env = dict(desktop.env, QT_QPA_PLATFORM="wayland", XDG_RUNTIME_DIR=str(runtime))
            times = {name: [] for name, *_ in variants}

            def one(exe, title):
                time.sleep(SETTLE)
                desktop.maps()  # earlier starts' windows
                t0 = time.monotonic()
                proc = subprocess.Popen([str(exe)], cwd=work, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                try:
                    shown = harness.wait_for(lambda: [m for m, t in desktop.maps() if t == title], 20,
                                             interval=0.02, what=f"{title!r} under {label}")
                    return shown[0] - t0
                finally:
                    proc.terminate()
                    proc.wait(5)

            for _, exe, title in variants:  # once each first, to fill the page cache
                one(exe, title)
            turns = random.Random(RANDOM_SEED)
            for _ in range(runs):
                for name, exe, title in turns.sample(variants, len(variants)):
                    times[name].append(one(exe, title))
            found[label] = {name: statistics.median(v) for name, v in times.items()}
        finally:
            desktop.close()
    return found


IDLE_REST = 11.0    # seconds after the window maps: the caret rests 10 s after the last input
IDLE_WINDOW = 30.0  # seconds counted


def run_idle(build, work, folders):
    """Context switches of every thread in IDLE_WINDOW seconds left alone, IDLE_REST seconds after
    the window mapped: Quirbel with the big collection and the minimal Qt window, each alone on
    the server, so that each has the focus as a user's window has."""
    log(f"idle: {IDLE_WINDOW:.0f} s without input, {IDLE_REST:.0f} s after the windows map")
    runtime = work / "runtime-idle"
    runtime.mkdir(mode=0o700, exist_ok=True)
    programs = [("quirbel", program_folder(build, work, "idle", folders["big"] / "quirbl.dat") / "quirbel",
                 MAIN_TITLE), ("minimal", build / "bench" / "minimal_qt_window", MINIMAL_TITLE)]
    switches = {}
    with harness.XServer(1024, 768) as x:
        env = dict(x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime))
        for name, exe, title in programs:
            proc = subprocess.Popen([str(exe)], cwd=work, env=env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, start_new_session=True)
            try:
                x.wait_window(title, timeout=20)
                time.sleep(IDLE_REST)
                first = harness.context_switches(proc.pid)
                time.sleep(IDLE_WINDOW)
                switches[name] = harness.context_switches(proc.pid, since=first)
            finally:
                proc.kill()
                proc.wait()
    return switches


# ---- The table ----

def ms(seconds):
    return f"{seconds * 1e3:.3f} ms" if seconds < 0.01 else f"{seconds * 1e3:.1f} ms"


def us(seconds):
    return f"{seconds * 1e6:.2f} µs"


def mib(size):
    return f"{size / 2**20:.1f} MiB"


def verdict(ok):
    return "yes" if ok else "**no**"


def machine():
    cpu = "?"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    return f"{cpu}, {os.cpu_count()} cores, Linux {platform.release()}"


def table(inp, whole, start, rss, size, collect=None, speed=None, idle=None, desktop=None):
    rows = []
    start_cost = whole["true"][0]

    def pair(figure, ours, tool, theirs, goal_ratio, fmt=ms):
        ratio = ours / theirs
        # The tool's own work, less what any process costs to start; where that is
        # lost in the noise of the process start, the ratio would mean nothing.
        less = theirs - start_cost
        work = f"{ours / less:.2f} x" if less > 0.1 * theirs else "n/a"
        goal = f"≤ {goal_ratio:.2f} x" if goal_ratio else "report"
        met = verdict(ratio <= goal_ratio) if goal_ratio else ""
        rows.append([figure, fmt(ours), tool, fmt(theirs), f"{ratio:.2f} x", work, goal, met])

    for name, label in (("big", f"{BIG_COUNT:,} jokes"), ("one", "1 joke")):
        pair(f"CountJokes, {label}", inp[f"CountJokes/{name}"], "wc -l", whole[f"wc/{name}"][0], 1.0)
        pair(f"LoadJoke of the last joke, {label}", inp[f"LoadLastJoke/{name}"], "wc -l", whole[f"wc/{name}"][0], 1.0)
        pair(f"FindJoke, no hit, {label}", inp[f"FindNoHit/{name}"], "grep -Fic", whole[f"grep/{name}"][0],
             0.25 if name == "big" else 1.0)
        pair(f"New Joke, mean of 1,000 draws, {label}", inp[f"NewJoke/{name}"], "fortune (strfile index), mean",
             whole[f"fortune/{name}"][1], 1.0)
    # The UTF-8 collection: each figure ahead of its yardstick, grep reading UTF-8 in C.UTF-8.
    label = f"{BIG_COUNT:,} Cyrillic jokes (UTF-8)"
    pair(f"CountJokes, {label}", inp["CountJokes/cyrillic"], "wc -l", whole["wc/cyrillic"][0], 1.0)
    pair(f"LoadJoke of the last joke, {label}", inp["LoadLastJoke/cyrillic"], "wc -l", whole["wc/cyrillic"][0], 1.0)
    pair(f"FindJoke, no hit, {label}", inp["FindNoHit/cyrillic"], "grep -Fic, C.UTF-8", whole["grep/cyrillic"][0], 1.0)
    pair(f"New Joke, mean of 1,000 draws, {label}", inp["NewJoke/cyrillic"], "fortune (strfile index), mean",
         whole["fortune/cyrillic"][1], 1.0)
    pair(f"Filter, one joke of {label}, all categories", inp["Filter/cyrillic"], "memmem × 44 keywords",
         inp["MemmemKeywords/cyrillic"], None, fmt=us)
    rows[-1][5] = "n/a"
    # The floor of a search that finds nothing: the same bytes read once, each line end counted.
    find, one_pass = inp["FindNoHit/big"], inp["OnePass/big"]
    rows.append([f"FindJoke, no hit, {BIG_COUNT:,} jokes", ms(find), "one pass over its bytes (read, memchr), in-process",
                 ms(one_pass), f"{find / one_pass:.2f} x", f"{(find - one_pass) * 1e3:+.2f} ms", "≤ +0.40 ms",
                 verdict(find - one_pass <= 0.4e-3)])
    pair(f"Filter, one {JOKE_LENGTH}-byte joke, all categories", inp["Filter/big"], "memmem × 44 keywords",
         inp["MemmemKeywords/big"], None, fmt=us)
    rows[-1][5] = "n/a"
    pair(f"Filter, one {JOKE_LENGTH}-byte joke, all categories, LANG=de_DE.UTF-8", inp["FilterGerman/big"],
         "the same under C", inp["Filter/big"], None, fmt=us)
    rows[-1][5] = "n/a"
    if start:
        for name, label in (("big", f"{BIG_COUNT:,} jokes"), ("one", "1 joke")):
            rows.append([f"Start-up to mapped window, {label}", ms(start[name]), "minimal Qt window",
                         ms(start["minimal"]), f"{start[name] / start['minimal']:.3f} x",
                         f"{(start[name] - start['minimal']) * 1e3:+.1f} ms", "≤ 1.04 x",
                         verdict(start[name] <= 1.04 * start["minimal"])])
        rows.append([f"Start-up to mapped window, LANG=de_DE.UTF-8, {BIG_COUNT:,} jokes", ms(start["big-de"]),
                     "minimal Qt window", ms(start["minimal"]), f"{start['big-de'] / start['minimal']:.3f} x",
                     f"{(start['big-de'] - start['minimal']) * 1e3:+.1f} ms", "≤ 1.15 x",
                     verdict(start["big-de"] <= 1.15 * start["minimal"])])
        rows.append([f"Start-up to mapped window, {BIG_COUNT:,} Cyrillic jokes (UTF-8)", ms(start["cyrillic"]),
                     "minimal Qt window", ms(start["minimal"]), f"{start['cyrillic'] / start['minimal']:.3f} x",
                     f"{(start['cyrillic'] - start['minimal']) * 1e3:+.1f} ms", "≤ 1.15 x",
                     verdict(start["cyrillic"] <= 1.15 * start["minimal"])])
        rows.append(["Start-up to mapped window, sound on, no audio server", ms(start["sound-none"]),
                     "the same, with an audio server", ms(start["sound-server"]),
                     f"{(start['sound-none'] - start['sound-server']) * 1e3:+.1f} ms", "", "≤ +500 ms",
                     verdict(start["sound-none"] <= start["sound-server"] + 0.5)])
        rows.append([f"Peak RSS, {BIG_COUNT:,} jokes", mib(rss["big"]), "the same, 1 joke", mib(rss["one"]),
                     f"{(rss['big'] - rss['one']) / 2**20:+.2f} MiB", "", "≤ +1 MiB",
                     verdict(rss["big"] - rss["one"] <= 2**20)])
        rows.append([f"Peak RSS, {BIG_COUNT:,} jokes", mib(rss["big"]), "minimal Qt window", mib(rss["minimal"]),
                     f"{rss['big'] / rss['minimal']:.2f} x", "", "≤ 1.15 x",
                     verdict(rss["big"] <= 1.15 * rss["minimal"])])
    for label, figures in (desktop or {}).items():
        ratio = figures["big"] / figures["minimal"]
        rows.append([f"Start-up to shown window, {label}, native, {BIG_COUNT:,} jokes", ms(figures["big"]),
                     "minimal Qt window, the same", ms(figures["minimal"]), f"{ratio:.3f} x",
                     f"{(figures['big'] - figures['minimal']) * 1e3:+.1f} ms", "≤ 1.15 x", verdict(ratio <= 1.15)])
    if idle:
        rows.append([f"Context switches in {IDLE_WINDOW:.0f} s idle, {BIG_COUNT:,} jokes", str(idle["quirbel"]),
                     "minimal Qt window", str(idle["minimal"]), f"{idle['quirbel'] - idle['minimal']:+d}", "",
                     "the same", verdict(idle["quirbel"] <= idle["minimal"])])
    if collect:
        # Without process starts: quirbel-collect starts once, the strfile script once per file (and sh).
        label = f"quirbel-collect, Debian's fortunes package ({collect['files']} files, {collect['bytes']:,} bytes)"
        ours, each, one = collect["collect"], collect["strfile-each"], collect["strfile-whole"]
        work_each = (ours - start_cost) / (each - (collect["files"] + 1) * start_cost)
        rows.append([label, ms(ours), "strfile on each file", ms(each), f"{ours / each:.2f} x", f"{work_each:.2f} x",
                     "≤ 1.00 x", verdict(ours <= each)])
        rows.append([label, ms(ours), "strfile once on all their text in one file", ms(one), f"{ours / one:.2f} x",
                     f"{(ours - start_cost) / (one - start_cost):.2f} x", "≤ 1.50 x", verdict(ours <= 1.5 * one)])
    if speed:
        mbs = speed["bytes"] / speed["collect"] / 1e6
        low, high = (speed["bytes"] / t / 1e6 for t in reversed(speed["collect-spread"]))
        label = (f"quirbel-collect, {speed['bytes'] / 2**30:.2f} GiB of fortune-like text, MB/s "
                 f"(runs {low:.0f} to {high:.0f}; peak RSS {mib(speed['rss'])})")
        rows.append([label, f"{mbs:.0f} MB/s", "wc -l on the same file", f"{speed['bytes'] / speed['wc'] / 1e6:.0f} MB/s",
                     f"{speed['collect'] / speed['wc']:.2f} x", "", "≥ 500 MB/s", verdict(mbs >= 500)])
        rows.append([f"quirbel-collect, the same, time", ms(speed["collect"]), "wc -l on the same file",
                     ms(speed["wc"]), f"{speed['collect'] / speed['wc']:.2f} x", "",
                     f"≤ {2 * speed['bytes'] / 2**30:.2f} s", verdict(speed["collect"] <= 2 * speed["bytes"] / 2**30)])
    rows.append(["(context) start and end of a trivial process", "", "/bin/true", ms(start_cost), "", "", "", ""])

    head = ["Figure", "Quirbel", "Yardstick", "Yardstick time", "Ratio", "Ratio to tool less /bin/true", "Goal",
            "Met"]
    lines = [f"Machine: {machine()}. Big collection: {size:,} bytes.", "",
             "| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    lines += ["", "Ratio: Quirbel over its yardstick, both measured in this run. Quirbel's times are in-process",
              "(Google Benchmark, median of 9 repetitions, every category checked); the tools' are whole",
              "processes (hyperfine, median; fortune: mean of 1,000 runs), in the C locale (grep on the",
              "Cyrillic collection in C.UTF-8). The column",
              "'less /bin/true' takes off the cost of starting a process. Start-up and peak RSS: medians",
              "of the runs under Xvfb with openbox, timed to the X server's MapNotify of the window's frame."]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(REPO / "build"), help="the build folder (default build)")
    parser.add_argument("--bench", help="the quirbel_bench executable (default BUILD/bench/quirbel_bench)")
    parser.add_argument("--runs", type=int, default=20,
                        help="start-ups of each program (30 at least), and hyperfine runs / 10")
    parser.add_argument("--work-dir", help="scratch folder, emptied first (default BUILD/bench-run)")
    parser.add_argument("--json", help="also write every median to this file")
    parser.add_argument("--smoke", action="store_true", help="small collections, in-process figures only")
    args = parser.parse_args()

    build = Path(args.build).resolve()
    bench = Path(args.bench) if args.bench else build / "bench" / "quirbel_bench"
    work = Path(args.work_dir or build / "bench-run").resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    if args.smoke:
        folders = make_collections(work, 200)
        inp = run_in_process(bench, folders, work, smoke=True)
        print("\n".join(f"{name}: {us(t)}" for name, t in sorted(inp.items())))
        files = fortune_package_files()
        if files:
            collect_commands(build, work, files)
            print(f"quirbel-collect and strfile: {len(files)} files")
        speed = run_collect_speed(build, work, 0, size=4 << 20)
        print(f"quirbel-collect over {speed['bytes']:,} bytes: peak RSS {speed['rss'] / 2**20:.1f} MiB")
        shutil.rmtree(work, ignore_errors=True)
        return

    log(f"making the collections in {work}")
    folders = make_collections(work, BIG_COUNT)
    size = (folders["big"] / "quirbl.dat").stat().st_size
    fortunes = {name: make_fortune_file(folders[name] / "quirbl.dat", work / f"fortune-{name}")
                for name in folders}
    inp = run_in_process(bench, folders, work, smoke=False)
    whole = run_whole_process(folders, fortunes, max(50, args.runs * 10), work)
    collect = run_collect(build, work, max(30, args.runs * 3))
    speed = run_collect_speed(build, work, max(5, args.runs // 2))
    # At least 30 start-ups of each, taking turns: the start-up goal is a median of 30.
    start, rss = run_startups(build, work, folders, max(60, args.runs * 3))
    idle = run_idle(build, work, folders)
    desktop = run_desktop_startups(build, work, folders, max(30, args.runs * 2))
    text = table(inp, whole, start, rss, size, collect, speed, idle, desktop)
    print(text)
    if args.json:
        Path(args.json).write_text(json.dumps({"in_process": inp, "whole_process": whole, "startup": start,
                                               "peak_rss": rss, "collect": collect, "collect_speed": speed,
                                               "idle_switches": idle, "desktop_startup": desktop},
                                              indent=2))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
