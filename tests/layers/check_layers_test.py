#!/usr/bin/env python3
"""The layer check on small trees: a tree that keeps every rule passes, and each tree that
breaks one rule once is caught, with the place that breaks it."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

# The program's shape in small: each target's folder and what it links, and a few sources.
LINKS = {
    "app": ("app", ["jokes", "sound", "platform_core"]),
    "quirbel": ("app", ["app", "platform_qt"]),
    "jokes": ("jokes", ["platform_core", "sound"]),
    "sound": ("sound", ["platform_core"]),
    "platform_core": ("platform", []),
    "platform_qt": ("platform/qt", ["platform_core", "Qt6::Widgets"]),
}
FILES = {
    "app/main.cpp": '#include "app/main.h"\n#include "jokes/jokes.h"\n#include "sound/sound.h"\n',
    "jokes/jokes.cpp": '#include "jokes/jokes.h"\n#include "sound/sound.h"\n#include <string>\n',
    "sound/sound.cpp": '#include "sound/sound.h"\n#include "platform/platform.h"\n',
    "platform/platform.cpp": '#include "platform/platform.h"\n',
    "platform/qt/window.cpp": '#include "platform/platform.h"\n#include <QWidget>\n',
}


def check(links=None, files=None):
    links = {**LINKS, **(links or {})}
    files = {**FILES, **(files or {})}
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        rows = "".join("\t".join([target, folder, *linked]) + "\n" for target, (folder, linked) in links.items())
        return check_layers.problems(src, rows)


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(check(), [])

    def test_each_broken_rule_is_caught(self):
        cases = [
            # a header of a library not linked at all
            (None, {"sound/laugh.cpp": '#include "sound/sound.h"\n#include "jokes/jokes.h"\n'},
             'src/sound/laugh.cpp:2: includes a header of jokes, which sound does not link'),
            # a link up to the top
            ({"sound": ("sound", ["platform_core", "app"])}, None, "sound links app, which stands above it"),
            # the bottom linking a library above it
            ({"platform_core": ("platform", ["sound"])}, None,
             "platform links sound, which stands above it"),
            # two libraries between that link each other
            ({"sound": ("sound", ["platform_core", "jokes"])}, None, "a cycle of links: jokes -> sound -> jokes"),
            # a folder of src/ that the build does not know
            (None, {"extra/extra.cpp": "int x;\n"}, "src/extra is no library of the build"),
        ]
        for links, files, expected in cases:
            with self.subTest(expected=expected):
                self.assertIn(expected, check(links, files))

    def test_only_what_is_linked_directly_counts(self):
        # app links jokes, which links sound; app itself does not link sound.
        links = {"app": ("app", ["jokes", "platform_core"])}
        self.assertEqual(check(links), ["src/app/main.cpp:3: includes a header of sound, which app does not link"])


if __name__ == "__main__":
    unittest.main()
