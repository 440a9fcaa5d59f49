#!/usr/bin/env python3
"""The censorship words as the tools read them from the program's tables: the English ones
of the menu's categories, and for each other language the same eleven categories, every
word in capitals, and none of them inside an everyday word of its language that names no
topic (the filter tests substrings, without word boundaries)."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import censor_words  # noqa: E402

ENGLISH = {
    "Blonde": ["BLONDE"],
    "Criminal": ["CRIMINAL", "THIEF"],
    "Doctor": ["DOCTOR", "PHYSICIAN"],
    "Engineer": ["ENGINEER"],
    "Farmer": ["FARMER"],
    "Female": ["SHE", "HER", "WOMAN", "WOMEN", "FEMALE", "WHORE", "PROSTITUT", "WIFE", "GIRL", "DAUGHTER"],
    "Heterosexual": ["SEX", "WHORE", "MAKE LOVE", "PROSTITUT", "SCREWING HER", "PREGNANT", "WIFE"],
    "Homosexual": ["GAY", "FAIRY", "FRUIT"],
    "Lawyer": ["LAWYER", "ATTORNEY"],
    "Male": ["MALE", "MAN", "MEN", "HIS", "SON", "BOY"],
    "Religion": ["POPE", "PRIEST", "MINISTER", "SAINT", "ANGEL", "NUN", "RABI", "HEAVEN", "HELL"],
}

# Everyday words that name no topic, and the short words a careless stem is found in.
EVERYDAY = {
    "de": ["nun", "sicher", "Dauer", "Herbst", "Frage", "Oma", "Europa", "Roman", "Protestanten",
           "schwül", "Arbeit", "Strategie", "Diplomat", "mitunter", "Weltuntergang",
           "Schimmel", "kennengelernt", "Stengel", "Trabbi"],
    "es": ["oscura", "seguro", "adiós", "diamante", "computadora", "disputa", "papá", "ella", "estrella",
           "curar", "señal", "ventana", "invierno"],
    "fr": ["manger", "étrange", "change", "logiciel", "officiel", "enfermer", "dispute", "mariage",
           "espère", "opère", "patrimoine", "moineau", "pédale"],
    "it": ["interprete", "pretesa", "medicina", "papà", "radio", "studio", "odio", "quadro",
           "diamante", "diamanti"],
    "pt": ["enviado", "aliviado", "papai", "adeus", "computador", "disputa", "ladrar", "país",
           "paixão", "laranja"],
    "pl": ["karabin", "niebieski", "niebezpieczny", "obciążenie", "spanie", "Hiszpania", "panika",
           "maszyna", "ojczyzna", "Wojciech",
           "oskarżony", "wyposażony", "ułożoną"],
    "cs": ["nebezpečí", "svatba", "orchestr", "může", "karabina", "pekař", "kontrolních", "založena",
           "dosaženo", "jemuž", "bystrých", "elektrotechnická", "vrazil"],
    "ru": ["разговора", "ворота", "говорит", "обратно", "район", "движение", "понимать", "попал",
           "край", "богатый", "занимать", "ладу", "Суворов",
           "разговоры", "переговоры", "Сергей", "адыгейская", "авантюрист", "сложена"],
}


class Words(unittest.TestCase):
    def test_english_words_are_the_menus(self):
        self.assertEqual(censor_words.english(), ENGLISH)

    def test_each_language_has_words_for_the_eleven_categories(self):
        languages = censor_words.languages()
        self.assertEqual(sorted(languages), ["cs", "de", "es", "fr", "it", "pl", "pt", "ru"])
        for language, table in languages.items():
            with self.subTest(language=language):
                self.assertEqual(list(table), list(ENGLISH))
                for category, words in table.items():
                    self.assertTrue(words, category)
                    self.assertEqual(len(set(words)), len(words), f"{category}: a word twice")
                    for word in words:
                        self.assertEqual(word, word.upper(), f"{category}: {word!r} not in capitals")
                        self.assertTrue(word.strip(), category)

    def test_no_word_is_found_in_everyday_words(self):
        languages = censor_words.languages()
        for language, everyday in EVERYDAY.items():
            words = [(category, w) for category, ws in languages[language].items() for w in ws]
            for text in everyday:
                with self.subTest(language=language, text=text):
                    found = [(category, w) for category, w in words if w in text.upper()]
                    self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
