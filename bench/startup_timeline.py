#!/usr/bin/env python3
"""Where start-up goes: a timeline of the program's steps and of Qt's, against the minimal window.

    sudo python3 bench/startup_timeline.py [--build DIR] [--runs N]

Needs root and perf (linux-perf). It puts perf uprobes on the entry and return of the start-up
steps of copies of the program (one with the big collection, one with one joke, as `make bench`
makes them) and on three of Qt's functions (QApplication's constructor, QImageReader::read, which
reads the icon, and QApplication::exec), records them with CLOCK_MONOTONIC while the programs
start under Xvfb with openbox, taking turns, and prints for each program the median time of each
event after QApplication's constructor returned, and of the window's map (bench/map_watcher.py).
The probes are removed at the end. Compare within a run: the machine's speed moves between runs.
"""

import argparse
import collections
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "bench"))
sys.path.insert(0, str(REPO / "tools"))
sys.path.insert(0, str(REPO / "tests" / "e2e"))

import harness  # noqa: E402
import run_bench  # noqa: E402

# The program's steps, by their names as nm -C gives them, under a short name each.
STEPS = {
    "Main": "app::Main()",
    "CreateMainForm": "app::CreateMainForm()",
    "CreateMainWindow": "platform::CreateMainWindow(platform::WindowDesign const&, std::vector<platform::MenuEntry, "
                        "std::allocator<platform::MenuEntry> > const&)",
    "AskFrameExtents": "platform::qt::AskFrameExtents(QWidget*)",
    "BuildMenus": "platform::qt::BuildMenus(QMainWindow*, std::vector<platform::MenuEntry, "
                  "std::allocator<platform::MenuEntry> > const&)",
    "FrameExtentsAnswer": "platform::qt::FrameExtentsAnswer(std::unique_ptr<platform::qt::FrameExtentsQuestion, "
                          "platform::qt::FrameExtentsQuestionEnd>, int)",
    "CountJokes": "jokes::CountJokes()",
    "LoadJoke": "jokes::LoadJoke()",
    "ShowMainWindow": "platform::ShowMainWindow()",
}
# Qt's, by library and mangled name.
QT = {
    "QApplication": ("libQt6Widgets.so.6", "_ZN12QApplicationC1ERiPPci"),
    "QImageReader_read": ("libQt6Gui.so.6", "_ZN12QImageReader4readEv"),
    "exec": ("libQt6Widgets.so.6", "_ZN12QApplication4execEv"),
}
GROUPS = ("qtl_big", "qtl_one", "qtl_qt")


def symbols(path, dynamic=False):
    out = subprocess.run(["nm", "-D" if dynamic else "-C", str(path)], capture_output=True, text=True,
                         check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] == "T":
            table[parts[2].split("@")[0]] = parts[0]
    return table


def add_probe(binary, group, event, address, ret):
    # Event names are unique across groups: each carries its group's last word.
    name = f"{group.split('_')[-1]}_{event}{'_ret' if ret else ''}"
    definition = f"{group}:{name}=0x{address}{'%return' if ret else ''}"
    subprocess.run(["perf", "probe", "-q", "-x", str(binary), "--add", definition], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def library(program, name):
    for line in subprocess.run(["ldd", str(program)], capture_output=True, text=True).stdout.splitlines():
        if line.strip().startswith(name):
            return Path(line.split("=>")[1].split("(")[0].strip())
    raise SystemExit(f"{program} does not link {name}")


def remove_probes():
    for group in GROUPS:
        subprocess.run(["perf", "probe", "-q", "-d", f"{group}:*"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(REPO / "build"))
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    if os.geteuid() != 0 or not shutil.which("perf"):
        raise SystemExit("startup_timeline needs root and perf")
    build = Path(args.build)
    work = Path(tempfile.mkdtemp(prefix="quirbel-timeline-"))
    remove_probes()
    try:
        folders = run_bench.make_collections(work, 32767)
        programs = {name: run_bench.program_folder(build, work, name, folders[name] / "quirbl.dat") / "quirbel"
                    for name in ("big", "one")}
        for name, exe in programs.items():
            table = symbols(exe)
            for event, symbol in STEPS.items():
                for ret in (False, True):
                    add_probe(exe, f"qtl_{name}", event, table[symbol], ret)
        for event, (lib, symbol) in QT.items():
            path = library(programs["one"], lib)
            for ret in (False, True) if event != "exec" else (False,):
                add_probe(path, "qtl_qt", event, symbols(path, dynamic=True)[symbol], ret)
        variants = [("minimal", build / "bench" / "minimal_qt_window", run_bench.MINIMAL_TITLE)]
        variants += [(name, exe, run_bench.MAIN_TITLE) for name, exe in programs.items()]
        marks = run(variants, work, args.runs)
        report(marks, work)
    finally:
        remove_probes()
        shutil.rmtree(work, ignore_errors=True)


def run(variants, work, runs):
    """(program, start, map) of each start, in CLOCK_MONOTONIC seconds; perf.data in work."""
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    marks = []
    with harness.XServer(1024, 768) as x:
        env = dict(x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime))
        events = [arg for group in GROUPS for arg in ("-e", f"{group}:*")]
        perf = subprocess.Popen(["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-a", "-o", str(work / "perf.data")]
                                + events, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        watcher = run_bench.MapWatcher(x)
        try:
            for name, exe, title in variants:  # once each first, to fill the page cache
                run_bench.one_start(x, watcher, exe, title, work, env)
            for _ in range(runs):
                for name, exe, title in variants:
                    # one_start settles first, then starts the program.
                    start = time.monotonic() + run_bench.SETTLE
                    elapsed, _ = run_bench.one_start(x, watcher, exe, title, work, env)
                    marks.append((name, start, start + elapsed))
        finally:
            watcher.close()
            perf.send_signal(signal.SIGINT)
            perf.wait()
    return marks


def report(marks, work):
    out = subprocess.run(["perf", "script", "-i", str(work / "perf.data"), "-F", "comm,time,event"],
                         capture_output=True, text=True).stdout
    events = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] in ("quirbel", "minimal_qt_wind"):
            event = parts[2].rstrip(":").split(":")[-1].replace("__return", "")
            events.append((float(parts[1].rstrip(":")), event.split("_", 1)[1]))
    events.sort()
    offsets = collections.defaultdict(lambda: collections.defaultdict(list))
    for name, start, mapped in marks:
        seen = {}
        for moment, event in events:
            if start <= moment <= mapped and event not in seen:
                seen[event] = moment
        base = seen.get("QApplication_ret")
        if base is None:
            continue
        for event, moment in seen.items():
            offsets[name][event].append((moment - base) * 1000)
        offsets[name]["window mapped"].append((mapped - base) * 1000)
    for name, table in offsets.items():
        print(f"{name} (ms after QApplication's constructor returned, medians of {len(table['window mapped'])})")
        for event, values in sorted(table.items(), key=lambda item: statistics.median(item[1])):
            print(f"  {statistics.median(values):8.2f}  {event}")


if __name__ == "__main__":
    main()
