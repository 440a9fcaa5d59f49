#!/usr/bin/env python3
"""Checks the layers of src/: a library includes only its own headers and those of the
libraries it links directly, and no link runs back up: app at the top, platform at the
bottom, every other library between them, with no cycle among those.

    check_layers.py --src SRC_DIR --links LINKS_TSV

LINKS_TSV is written by the build (tests/layers/CMakeLists.txt): one line a target, with
the target's name, its folder under src/, and the targets and libraries it links directly,
separated by tabs. A library is a folder of src/ with all the targets below it.
"""
import argparse
import pathlib
import re
import sys

TOP, BOTTOM = "app", "platform"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.M)
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def rank(library):
    return 2 if library == TOP else 0 if library == BOTTOM else 1


def read_links(text):
    """The libraries each library links directly: {library: set of libraries}."""
    rows = [line.split("\t") for line in text.splitlines() if line.strip()]
    library_of = {row[0]: row[1].split("/")[0] for row in rows}
    links = {library: set() for library in library_of.values()}
    for target, _folder, *linked in rows:
        for item in linked:
            other = library_of.get(item)
            if other and other != library_of[target]:
                links[library_of[target]].add(other)
    return links


def cycles(links):
    """Each library that lies on a cycle of links, with the cycle."""
    found = []
    def visit(library, path):
        for other in sorted(links.get(library, ())):
            if other in path:
                found.append(path[path.index(other):] + [other])
            elif not any(other in c for c in found):
                visit(other, path + [other])
    for library in sorted(links):
        visit(library, [library])
    unique = {}
    for cycle in found:
        unique.setdefault(frozenset(cycle), cycle)
    return list(unique.values())


def problems(src, links_text):
    src = pathlib.Path(src)
    links = read_links(links_text)
    found = []
    for library, linked in sorted(links.items()):
        for other in sorted(linked):
            if rank(other) > rank(library):
                found.append(f"{library} links {other}, which stands above it")
    for cycle in cycles(links):
        found.append("a cycle of links: " + " -> ".join(cycle))
    libraries = {p.name for p in src.iterdir() if p.is_dir()}
    for folder in sorted(libraries):
        if folder not in links:
            found.append(f"src/{folder} is no library of the build")
            continue
        allowed = links[folder] | {folder}
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in SOURCES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                included = match.group(1)
                if included in libraries and included not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"{path.relative_to(src.parent)}:{line}: includes a header of {included}, "
                                 f"which {folder} does not link")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", required=True)
    parser.add_argument("--links", required=True)
    args = parser.parse_args()
    links_text = pathlib.Path(args.links).read_text()
    found = problems(args.src, links_text)
    for problem in found:
        print(problem)
    if found:
        return 1
    for library, linked in sorted(read_links(links_text).items(), key=lambda item: -rank(item[0])):
        print(f"{library} -> {', '.join(sorted(linked)) or '(nothing)'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
