#!/usr/bin/env python3
"""The table of Debian's fortune packages in other languages: for each package installed, its
distinct non-empty cookies, counted here on their own (the records between lines holding a
single %, spaces and line ends made one, in UTF-8 or else Windows-1252), and what a
quirbel-collect keeps of its files and leaves out, by the reasons of its summary.

    python3 tools/measure_languages.py QUIRBEL_COLLECT [PACKAGE...]
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

PACKAGES = ["fortunes-ru", "fortunes-pl", "fortunes-cs", "fortunes-zh", "fortunes-eo", "fortunes-bg",
            "fortunes-de", "fortunes-es", "fortunes-it", "fortunes-br", "fortunes-ga"]
FORTUNES = "/usr/share/games/fortunes/"
REASONS = ["empty", "repeated", "too long", "as art", "over the limit", "bad bytes", "controls only"]
SUMMARY = re.compile(r"left out: (\d+) empty, (\d+) repeated, (\d+) too long, (\d+) as art, (\d+) over the limit of "
                     r"32767 jokes, (\d+) with bytes that are neither UTF-8 nor Windows-1252, (\d+) with nothing but "
                     r"control characters")


def files_of(package):
    """The package's fortune files themselves: no index, no link."""
    listed = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True)
    if listed.returncode != 0:
        return None
    return sorted(p for p in map(Path, listed.stdout.splitlines())
                  if str(p).startswith(FORTUNES) and p.suffix not in (".dat", ".u8") and p.is_file()
                  and not p.is_symlink())


def cookies(files):
    distinct = set()
    for path in files:
        data = path.read_bytes()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            text = data.decode("cp1252", errors="replace")
        for cookie in re.split(r"^%\r?$", text, flags=re.M):
            joined = " ".join(cookie.split())
            if joined:
                distinct.add(joined)
    return len(distinct)


def main():
    command, packages = sys.argv[1], sys.argv[2:] or PACKAGES
    print("| package | cookies | kept | % | " + " | ".join(REASONS) + " | collection |")
    print("|---|" + "---:|" * (3 + len(REASONS)) + "---|")
    with tempfile.TemporaryDirectory() as scratch:
        for package in packages:
            files = files_of(package)
            if not files:
                print(f"| {package} | not installed |")
                continue
            out = Path(scratch) / "out.dat"
            run = subprocess.run([command, "-o", str(out), *map(str, files)], capture_output=True, text=True)
            left = SUMMARY.search(run.stderr)
            written = re.search(r"(\d+) jokes? written", run.stderr)
            kept = int(written.group(1)) if written else 0
            counted = cookies(files)
            kind = "none" if not out.exists() else "UTF-8" if out.read_bytes().startswith(b"\xef\xbb\xbf") else \
                "Windows-1252"
            reasons = " | ".join(f"{int(n):,}" for n in left.groups()) if left else run.stderr.strip()
            print(f"| {package} | {counted:,} | {kept:,} | {100 * kept / counted:.1f} | {reasons} | {kind} |")
            out.unlink(missing_ok=True)


if __name__ == "__main__":
    main()
