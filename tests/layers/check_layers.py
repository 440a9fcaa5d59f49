#!/usr/bin/env python3
"""Checks the layers of src/: a library includes only its own headers and those of the
libraries it links directly, and no link runs back up: app at the top, platform at the
bottom, every other library between them, with no cycle among those.

    check_layers.py --src SRC_DIR --links LINKS_TSV [--targets TARGETS_TSV]

LINKS_TSV is written by the build (tests/layers/CMakeLists.txt): one line a target, with
the target's name, its folder under src/, and the targets and libraries it links directly,
separated by tabs. A library is a folder of src/ with all the targets below it.

TARGETS_TSV, written by the build too, lets the check see the targets that share a folder:
one line a target, with its name, its sources and the headers it offers to what links it
(comma-separated paths under src/), and the targets whose headers it uses without linking
them (a loadable module that names their include folder). Each target's sources and headers
include only its own headers, those of the targets it links, directly or through another,
and those of the targets it names so.
"""
import argparse
import pathlib
import re
import sys

TOP, BOTTOM = "app", "platform"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.M)
INCLUDE_PATH = re.compile(r'^[ \t]*#[ \t]*include\s*"([^"]+)"', re.M)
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


def read_targets(text):
    """{target: (sources, offered headers, targets used by their headers)} from TARGETS_TSV."""
    targets = {}
    for line in text.splitlines():
        if not line.strip():
            continue
        name, *fields = (line.split("\t") + ["", "", ""])[:4]
        targets[name] = tuple([p for p in field.split(",") if p] for field in fields)
    return targets


def reached(target, linked):
    """The targets a target links, directly or through others."""
    seen, todo = set(), [target]
    while todo:
        for other in linked.get(todo.pop(), ()):
            if other not in seen:
                seen.add(other)
                todo.append(other)
    return seen


def target_problems(src, links_text, targets_text):
    """Each include, in a target's sources and headers, of a header that only targets it does
    not reach offer."""
    src = pathlib.Path(src)
    targets = read_targets(targets_text)
    linked = {row[0]: set(row[2:]) for row in (l.split("\t") for l in links_text.splitlines() if l.strip())}
    owners = {}
    for name, (_, headers, _) in targets.items():
        for header in headers:
            owners.setdefault(header, set()).add(name)
    found = []
    for name, (sources, headers, uses) in sorted(targets.items()):
        allowed = {name} | reached(name, linked) | set(uses)
        for relative in sorted(set(sources) | set(headers)):
            path = src / relative
            if not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE_PATH.finditer(text):
                included = match.group(1)
                offered_by = owners.get(included)
                if offered_by and not offered_by & allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"src/{relative}:{line}: includes {included}, a header of "
                                 f"{', '.join(sorted(offered_by))}, which {name} does not link")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", required=True)
    parser.add_argument("--links", required=True)
    parser.add_argument("--targets")
    args = parser.parse_args()
    links_text = pathlib.Path(args.links).read_text()
    found = problems(args.src, links_text)
    if args.targets:
        found += target_problems(args.src, links_text, pathlib.Path(args.targets).read_text())
    for problem in found:
        print(problem)
    if found:
        return 1
    for library, linked in sorted(read_links(links_text).items(), key=lambda item: -rank(item[0])):
        print(f"{library} -> {', '.join(sorted(linked)) or '(nothing)'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
