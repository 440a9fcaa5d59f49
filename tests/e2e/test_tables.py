"""The program's fixed tables and texts, as a user meets them in the built program: the whole
menu tree with every caption and access key, read the way a screen reader reads it (AT-SPI);
the sixteen censorship categories, each chosen from its menu and read back from censor.dat;
and the full wording of the first-run warning, the censorship help, the About box, the Find
box and the message of a search that finds nothing.

Every expected value below is written out here, from the program's documented design, and
none is taken from the program.
"""

import harness
import atspi
from harness import MAIN_TITLE, BOX_TITLE, SEARCH_TITLE

# The menu tree in order: level (1 for the menu bar), item, caption ("&" before the access key;
# None for a separator line).
MENU_TREE = [
    (1, "MenuFile", "&File"),
    (2, "FileNew", "New Joke"),
    (2, "FilePrint", "Print Joke"),
    (2, "MenuHyphen1", None),
    (2, "FileExit", "E&xit"),
    (1, "MenuEdit", "&Edit"),
    (2, "EditCopy", "Copy Joke"),
    (1, "MenuSearch", "&Search"),
    (2, "SearchFind", "&Find..."),
    (2, "SearchNext", "Find &Next"),
    (1, "MenuOptions", "&Options"),
    (2, "OptionsCensorship", "&Censorship"),
    (3, "OpCensAll", "All"),
    (3, "OpCensNone", "None"),
    (3, "OpCensHyphen1", None),
    (3, "CensorBlondes", "&Blonde"),
    (3, "CensorCriminal", "&Criminal"),
    (3, "CensorDoctor", "&Doctor"),
    (3, "CensorEmotion", "Em&otionally Challenged"),
    (3, "CensorEngineer", "&Engineer"),
    (3, "CensorEthnic", "E&thnic"),
    (3, "CensorFarmer", "F&armer"),
    (3, "CensorFemale", "&Female"),
    (3, "CensorHetero", "&Heterosexual"),
    (3, "CensorHomo", "&Homosexual"),
    (3, "CensorLawyer", "&Lawyer"),
    (3, "CensorMale", "&Male"),
    (3, "CensorMental", "Men&tally Challenged"),
    (3, "CensorPhysical", "&Physically Challenged"),
    (3, "CensorRace", "&Race"),
    (3, "CensorReleigious", "Rel&igion"),
    (2, "OptionsSound", "&Sound"),
    (1, "MenuHelp", "&Help"),
    (2, "HelpAbout", "About..."),
    (2, "AboutCensorship", "Censorship..."),
]

# The sixteen categories in menu order: caption (without its "&") and bit value in censor.dat.
CATEGORIES = [
    ("Blonde", 2), ("Criminal", 4), ("Doctor", 8), ("Emotionally Challenged", 16), ("Engineer", 32),
    ("Ethnic", 64), ("Farmer", 128), ("Female", 256), ("Heterosexual", 512), ("Homosexual", 1024),
    ("Lawyer", 2048), ("Male", 4096), ("Mentally Challenged", 8192), ("Physically Challenged", 16384),
    ("Race", 32768), ("Religion", 65536),
]

WARNING = "\n\n".join([
    "WARNING",
    "Many of the jokes displayed by this program may be found to be offensive to some. However, this version of "
    "Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In "
    "this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a "
    "particular censorship category, the user must explicitly uncheck the category in the 'Options, Censorship' "
    "menu.",
    "We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should "
    "no longer be any credible reason for complaint on correctness grounds.",
    "We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which "
    "it is intended.",
])

CENSORSHIP_HELP = "\n\n".join([
    "Quirbel now has a political correctness do-it-yourself censorship feature! From the 'Options' menu click "
    "'Censorship' and then click to enable the topics you wish to censor.",
    "The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, "
    "but you will be unable to see the jokes containing those topics!",
])

ABOUT_FIRST_LINE = "Quirbel version 1.13"
ABOUT_SENTENCE = "Drag this program's icon into your startup group to see a new joke every time you start Windows."
FIND_PROMPT = "Please enter the string you wish to search the joke database for:"
NOT_FOUND = "Search text not found."

JOKE = "A joke about nothing in particular."


def keyed(caption):
    """A caption written with "&" as a screen reader reads it: its name, and the access key that the
    letter after the "&" gives (Alt+letter; "" without one). A key is a key whatever the case of its
    letter: Qt 6.11 reports it in capitals, earlier versions as the caption writes it."""
    if "&" not in caption:
        return caption, ""
    return caption.replace("&", ""), "Alt+" + caption[caption.index("&") + 1].upper()


def key_of(node):
    """A menu item's key binding, its letter in capitals when it is an access key (Alt+letter)."""
    key = node["key"]
    return "Alt+" + key[-1].upper() if key.startswith("Alt+") and len(key) == len("Alt+") + 1 else key


def menu_tree(bar):
    """(level, name, key) of every item under the menu bar, in order ((level, None) for a separator)."""
    rows = []

    def items(menu, level):
        for node in menu["children"]:
            if node["role"] == "separator":
                rows.append((level, None))
            elif node["role"] == "menu item":
                rows.append((level, node["name"], key_of(node)))
                for popup in node["children"]:
                    if popup["role"] == "popup menu":
                        items(popup, level + 1)

    items(bar, 1)
    return rows


class TablesTestCase(harness.QuirbelTestCase):
    def setUp(self):
        super().setUp()
        self.env = atspi.bus(self)

    def window(self, title, role):
        """The accessibility node of the program's top-level window of this role and title, once it
        has its buttons."""

        def find(tree):
            found = [n for n in tree["children"] if n["role"] == role and n["name"] == title and
                     any(c["role"] == "push button" for c in atspi.walk(n))]
            return found[0] if len(found) == 1 else None

        return find(atspi.tree(self, find))

    def box(self, title=BOX_TITLE):
        """What a message box shows: its title, its text, whether it shows an icon, and its buttons."""
        node = self.window(title, "alert")
        box = self.read_box(title)
        icons = [n for n in node["children"] if n["role"] in ("image", "icon")
                 or (n["role"] == "label" and not n["name"] and n.get("extents", [0] * 4)[2:] != [0, 0])]
        buttons = [n["name"] for n in atspi.walk(node) if n["role"] == "push button"]
        return box.title, box.text, bool(icons), buttons


class MenuTreeTest(TablesTestCase):
    def test_the_menu_bar_holds_the_whole_tree_in_order_with_every_caption_and_access_key(self):
        self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=self.env)
        self.x.wait_window(MAIN_TITLE)
        tree = atspi.tree(self, lambda t: any(n["role"] == "menu bar" for n in atspi.walk(t)))
        bar = [n for n in atspi.walk(tree) if n["role"] == "menu bar"]
        self.assertEqual(len(bar), 1)
        shown = menu_tree(bar[0])
        for i, (level, item, expected) in enumerate(MENU_TREE):
            with self.subTest(item=item):
                self.assertEqual(shown[i] if i < len(shown) else None,
                                 (level, None) if expected is None else (level, *keyed(expected)))
        self.assertEqual(len(shown), len(MENU_TREE), shown[len(MENU_TREE):])


class CategoriesTest(TablesTestCase):
    def test_each_category_from_its_menu_item_stores_its_own_bit_and_all_and_none_every_bit_or_none(self):
        app = self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=self.env)
        self.x.wait_window(MAIN_TITLE)
        stored = app.folder / "censor.dat"

        def expect(value, what):
            harness.wait_for(lambda: stored.read_bytes() == harness.censor_dat(value), harness.ANSWER,
                             what=f"censor.dat to hold {value} after {what} (it holds {stored.read_bytes()!r})")

        total = 0
        for name, bit in CATEGORIES:  # checked one after another: each adds its own bit
            with self.subTest(name):
                self.censorship(name)
                total += bit
                expect(total, name)
        self.assertEqual(total, 131070)
        self.censorship("None")
        expect(0, "None")
        for name, bit in CATEGORIES:  # checked alone, and unchecked again
            if stored.read_bytes() != harness.CENSOR_NONE:  # a case before failed: start this one afresh
                self.censorship("None")
                expect(0, "None")
            with self.subTest(name, alone=True):
                self.censorship(name)
                expect(bit, name)
                self.censorship(name)
                expect(0, f"{name} again")
        self.censorship("All")
        expect(131070, "All")
        self.exit(app)


class TextsTest(TablesTestCase):
    def test_the_first_run_warning_the_censorship_help_and_the_about_box(self):
        app = self.start(files={"quirbl.dat": harness.collection(JOKE), "censor.dat": None}, env=self.env)
        self.assertEqual(self.box(), (BOX_TITLE, WARNING, True, ["OK"]))
        self.close_box()
        self.x.wait_window(MAIN_TITLE)

        self.censorship_help()
        self.assertEqual(self.box(), (BOX_TITLE, CENSORSHIP_HELP, False, ["OK"]))
        self.close_box()

        self.about()
        title, text, icon, buttons = self.box()
        self.assertEqual((title, icon, buttons), (BOX_TITLE, False, ["OK"]))
        paragraphs = text.split("\n\n")
        self.assertEqual(paragraphs[0], ABOUT_FIRST_LINE, text)
        self.assertGreaterEqual(len(paragraphs), 4, text)  # the notice, the credit, the closing ones
        self.assertTrue(paragraphs[2].endswith(" " + ABOUT_SENTENCE), paragraphs[2])
        self.assertTrue(all(p.strip() for p in paragraphs[1:]), text)
        self.assertFalse(text.endswith("\n"), text)
        self.close_box()
        self.exit(app)

    def test_the_find_box_and_a_search_that_finds_nothing(self):
        app = self.start(files={"quirbl.dat": harness.collection(JOKE)}, env=self.env)
        self.x.wait_window(MAIN_TITLE)
        self.open_find()
        node = self.window(SEARCH_TITLE, "dialog")
        labels = [n["name"] for n in atspi.walk(node) if n["role"] == "label"]
        entries = [n.get("text") for n in atspi.walk(node) if n["role"] == "text"]
        buttons = [n["name"] for n in atspi.walk(node) if n["role"] == "push button"]
        self.assertEqual((labels, entries, buttons), ([FIND_PROMPT], [""], ["OK", "Cancel"]))
        self.x.type("no such words")
        self.x.key("Return")
        self.x.wait_no_window(SEARCH_TITLE)
        self.assertEqual(self.box(), (BOX_TITLE, NOT_FOUND, False, ["OK"]))
        self.close_box()
        self.exit(app)


if __name__ == "__main__":
    harness.main()
