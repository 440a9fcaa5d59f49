#!/usr/bin/env python3
"""Paired A/B timing of two quirbel-collect builds over the inputs a user really has: Debian's
fortunes (the files of the fortunes package), the shipped collection and the 32,767-joke
maximum, each made a fortune file. Rounds of one run of each in a random order; the median of
the rounds' differences B - A in CPU time (user and system, less moved by the machine's other
work than the wall clock).

    python3 -m bench.collect_paired A_BINARY B_BINARY [ROUNDS]
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from tools import make_big_collection

REPO = Path(__file__).resolve().parents[1]


def fortune_file(collection, path):
    """The collection's jokes as a fortune file, each ended by a % line."""
    jokes = collection.split(b"\r\n")[:-1]
    path.write_bytes(b"".join(j[1:-1].replace(b"\x7f", b'"') + b"\n%\n" for j in jokes))
    return [str(path)]


def cpu_time(binary, files, out):
    proc = subprocess.Popen([binary, "-o", out, *files], stderr=subprocess.DEVNULL, env=dict(os.environ, LC_ALL="C"))
    _, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{binary} failed")
    return usage.ru_utime + usage.ru_stime


def main():
    a, b = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 150
    work = Path(tempfile.mkdtemp(prefix="collect-paired-"))
    listed = subprocess.run(["dpkg-query", "-L", "fortunes"], capture_output=True, text=True).stdout.splitlines()
    fortunes = sorted(f for f in listed if f.startswith("/usr/share/games/fortunes/")
                      and not f.endswith((".dat", ".u8")) and os.path.isfile(f) and not os.path.islink(f))
    inputs = {f"fortunes ({len(fortunes)} files)": fortunes,
              "shipped collection": fortune_file((REPO / "data" / "quirbl.dat").read_bytes(), work / "shipped"),
              "32,767 jokes": fortune_file(make_big_collection.make(32767, 300, 1), work / "maximum")}
    out = str(work / "quirbl.dat")
    turns = random.Random(5)
    for name, files in inputs.items():
        if not files:
            print(f"{name}: none installed")
            continue
        for _ in range(5):
            cpu_time(a, files, out), cpu_time(b, files, out)
        times_a, times_b, diffs = [], [], []
        for _ in range(rounds):
            first_a = turns.random() < 0.5
            ta = cpu_time(a, files, out) if first_a else None
            tb = cpu_time(b, files, out)
            ta = ta if first_a else cpu_time(a, files, out)
            times_a.append(ta), times_b.append(tb), diffs.append(tb - ta)
        ma, md = statistics.median(times_a), statistics.median(diffs)
        print(f"{name:22} A {ma * 1e3:7.3f} ms  B {statistics.median(times_b) * 1e3:7.3f} ms  "
              f"B-A {md * 1e3:+7.3f} ms ({md / ma * 100:+5.1f} %)", flush=True)
    for f in work.iterdir():
        f.unlink()
    work.rmdir()


if __name__ == "__main__":
    main()
