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


class TargetCheck(unittest.TestCase):
    """Two targets in one folder: the record format and the game above it."""

    LINKS = "records\tjokes\tplatform_core\ngame\tjokes\trecords\tsound\ncollect\tcollect\trecords\n" \
            "platform_core\tplatform\nsound\tsound\tplatform_core\nmodule\tplatform/qt\tQt6::Multimedia\n"
    TARGETS = ("records\tjokes/record_file.cpp\tjokes/record_file.h\n"
               "game\tjokes/jokes.cpp\tjokes/jokes.h,jokes/record_file.h\n"
               "collect\tcollect/collect.cpp\t\n"
               "platform_core\tplatform/failure.cpp\tplatform/failure.h\n"
               "sound\tsound/sound.cpp\tsound/sound.h\n"
               "module\tplatform/qt/module.cpp\t\tplatform_core\n")
    FILES = {
        "jokes/record_file.cpp": '#include "jokes/record_file.h"\n#include "platform/failure.h"\n',
        "jokes/jokes.cpp": '#include "jokes/jokes.h"\n#include "sound/sound.h"\n#include "platform/failure.h"\n',
        "collect/collect.cpp": '#include "jokes/record_file.h"\n',
        "platform/qt/module.cpp": '#include "platform/failure.h"\n',
    }

    def check(self, files=None):
        with tempfile.TemporaryDirectory() as root:
            src = pathlib.Path(root) / "src"
            for name, text in {**self.FILES, **(files or {})}.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text)
            return check_layers.target_problems(src, self.LINKS, self.TARGETS)

    def test_headers_of_linked_targets_reached_or_named_pass(self):
        self.assertEqual(self.check(), [])

    def test_a_header_of_the_other_target_in_the_folder_is_caught(self):
        cases = [
            ({"jokes/record_file.cpp": '#include "jokes/record_file.h"\n\n#include "jokes/jokes.h"\n'},
             "src/jokes/record_file.cpp:3: includes jokes/jokes.h, a header of game, which records does not link"),
            ({"collect/collect.cpp": '#include "jokes/jokes.h"\n'},
             "src/collect/collect.cpp:1: includes jokes/jokes.h, a header of game, which collect does not link"),
            ({"platform/qt/module.cpp": '#include "sound/sound.h"\n'},
             "src/platform/qt/module.cpp:1: includes sound/sound.h, a header of sound, which module does not link"),
        ]
        for files, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(self.check(files), [expected])


if __name__ == "__main__":
    unittest.main()
