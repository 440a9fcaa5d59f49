"""Search > Find and Find Next as a user meets them: the built program in a real X server,
driven by the keyboard (Alt+S, F, the text typed into the input box, Return), the joke
shown read back through Edit > Copy Joke and the clipboard, and the found text's
highlight seen on a screenshot of the window.
"""

import subprocess

import harness
from harness import MAIN_TITLE, BOX_TITLE

# The text is whole in jokes 5 and 9 only, in other cases; near misses elsewhere.
JOKES = ["One.", "Two needl.", "Three eedle.", "Four nee dle.", "Five: a NeeDLE here.", "Six.", "Seven.",
         "Eight.", "needle nine", "Ten: un CAF\xc9 noir."]


clip = harness.copied


class SearchTest(harness.QuirbelTestCase):
    def start_searching(self):
        self.start(files={"quirbl.dat": harness.collection(*JOKES)})
        self.main = self.x.wait_window(MAIN_TITLE)

    def highlighted_pixels(self, name):
        """How many pixels of the window's client area show a colour, not black, white or grey:
        the highlight of a selection (the display's text and the menu bar are grey)."""
        shot = self.screenshot(name)
        g = self.x.geometry(self.main)
        rgb = subprocess.run(["convert", str(shot), "-crop", f"{g.width}x{g.height}+{g.x}+{g.y}", "-depth", "8",
                              "rgb:-"], check=True, stdout=subprocess.PIPE, timeout=30).stdout
        return sum(1 for i in range(0, len(rgb), 3) if max(rgb[i:i + 3]) - min(rgb[i:i + 3]) > 80)

    def click_display(self):
        g = self.x.geometry(self.main)
        self.x.click(g.x + g.width // 2, g.y + g.height // 2)

    def wait_highlight(self, shown, name):
        what = "the found text to show selected" if shown else "the highlight to go"
        harness.wait_for(lambda: (self.highlighted_pixels(name) > 100) == shown, harness.ANSWER, what=what)

    def test_find_and_find_next_show_the_jokes_with_the_text_selected_until_the_end(self):
        self.start_searching()
        self.find("needle")
        self.wait_highlight(True, "hit")
        # Keys that would edit change nothing and leave the focus where it is; Tab takes it.
        self.x.type("xy ")
        self.x.key("BackSpace", "Delete", "ctrl+x", "shift+Delete", "ctrl+z", "Return")
        self.wait_highlight(True, "keys")
        self.x.key("Tab")
        self.wait_highlight(False, "tab")
        self.assertEqual(self.copy_joke(), clip(JOKES[4]))

        # Now the clipboard holds a text that a paste would put in; a click takes the focus.
        self.find("NEEDLE")
        self.wait_highlight(True, "hit-again")
        self.x.key("ctrl+v", "shift+Insert")
        self.wait_highlight(True, "pasted")
        self.click_display()
        self.wait_highlight(False, "clicked")
        self.assertEqual(self.copy_joke(), clip(JOKES[4]))

        self.find_next()
        self.wait_highlight(True, "next")
        self.find_next()
        box = self.read_box()
        self.assertEqual((box.title, box.text), (BOX_TITLE, "Search text not found."))
        self.close_box()
        self.wait_highlight(False, "not-found")
        self.assertEqual(self.copy_joke(), clip(JOKES[8]))

    def test_the_found_text_stays_selected_through_copy_joke_until_a_click(self):
        self.start_searching()
        self.find("needle")
        self.assertEqual(self.copy_joke(), clip(JOKES[4]))
        self.wait_highlight(True, "copied")
        self.click_display()
        self.wait_highlight(False, "clicked")

    def test_tab_back_into_the_display_brings_no_highlight_back(self):
        self.start_searching()
        self.find("needle")
        self.wait_highlight(True, "hit")
        self.x.key("Tab")
        self.wait_highlight(False, "tab")
        # The display gains the focus and gives it straight back: the selection must stay unseen.
        self.x.key("Tab")
        self.wait_highlight(False, "tab-again")
        self.click_display()
        self.wait_highlight(False, "clicked")

    def test_a_typed_accented_letter_finds_its_capital_in_the_collection(self):
        self.start_searching()
        self.find("café")
        self.wait_highlight(True, "hit")
        # Right after xdotool has typed a letter outside its keymap, the next key combination
        # is sometimes lost while the keymap is put back: ask again until the copy comes.
        harness.wait_for(lambda: self.copy_joke() == clip(JOKES[9]), harness.ANSWER, what="joke 10 on the clipboard")


if __name__ == "__main__":
    harness.main()
