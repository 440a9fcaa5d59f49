#!/usr/bin/env python3
"""How the censorship words of a language meet Debian's fortunes in that language.

For each language and each category with keywords: the jokes that name the topic (by a list
of whole words of its own, below, independent of the program's table: case-insensitive,
"\\w*" where a word takes endings or, in German, a compound's first part), how many of them
the keyword filter hides with the English words alone (before) and with the language's
words too (after), and how many jokes of the whole file each hides.

The filter is modelled as the program runs it: a joke that fits Windows-1252 is matched in
that set's capitals (letters without a capital there, such as "ß", stay), with the keywords
that fit it; any other joke as a UTF-8 collection will hold it, in Unicode's capitals with
every keyword. The jokes are the fortune files' entries (split at the lines holding "%"),
each as a collection's record holds it, all of them: a collection takes fewer (too long,
art, repeats).

    bench/language_words.py [LANGUAGE...]     # prints Markdown tables
"""

import os
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
import censor_words  # noqa: E402

# The name, the Debian package and the place of each language's fortunes.
SOURCES = {
    "de": ("German", "fortunes-de", "/usr/share/games/fortunes/de"),
    "es": ("Spanish", "fortunes-es", "/usr/share/games/fortunes/es"),
    "it": ("Italian", "fortunes-it", "/usr/share/games/fortunes/it"),
    "pt": ("Brazilian Portuguese", "fortunes-br", "/usr/share/games/fortunes/brasil"),
    "pl": ("Polish", "fortunes-pl", "/usr/share/games/fortunes/pl"),
    "cs": ("Czech", "fortunes-cs", "/usr/share/games/fortunes/cs"),
    "ru": ("Russian", "fortunes-ru", "/usr/share/games/fortunes/ru"),
}

# The words that name each topic, as a reader would count them.
NAMING = {
    "de": {
        "Blonde": r"blond\w*",
        "Criminal": r"\w*(verbrecher|dieb|diebin|einbrecher|räuber|mörder|gauner|ganove)\w*|kriminell\w*",
        "Doctor": r"\w*(arzt|ärzte|ärztin|ärztinnen)\b|doktor\w*",
        "Engineer": r"\w*ingenieur\w*",
        "Farmer": r"\w*(bauer|bauern|bäuerin|landwirt|landwirte)\b",
        "Female": r"\w*(frau|frauen|fräulein|mädchen|tochter|töchter|schwester|mutter|hure)\b|weib\w*",
        "Heterosexual": r"schwanger\w*|bordell\w*|\w*(hure|huren|ehefrau|geliebte)\b|geschlechtsverkehr|beischlaf",
        "Homosexual": r"schwul\w*|schwuchtel\w*|lesbe\w*|lesbisch\w*|homosexuell\w*|tunte\w*",
        "Lawyer": r"\w*(anwalt|anwälte|anwältin|jurist|juristen)\b|advokat\w*",
        "Male": r"\w*(mann|männer|sohn|söhne|vater|väter|bruder|brüder|onkel|kerl|kerle|knabe)\b|männlich\w*",
        "Religion": r"\w*(papst|päpste|priester|pfarrer|pastor|mönch|mönche|nonne|nonnen|bischof)\b"
                    r"|heilige\w*|engel\w*|rabbi\w*|himmel\w*|hölle\w*|teufel\w*",
    },
    "es": {
        "Blonde": r"rubi[ao]s?",
        "Criminal": r"ladr[oó]n\w*|delincuentes?|criminal\w*|asesin\w*|bandid\w*|atracador\w*|ratero\w*",
        "Doctor": r"m[eé]dic[oa]s?|doctor\w*",
        "Engineer": r"ingenier\w*",
        "Farmer": r"granjer\w*|campesin\w*|agricultor\w*|labrador\w*",
        "Female": r"mujer\w*|chicas?|niñas?|hijas?|esposas?|señoras?|señoritas?|madres?|hermanas?|abuelas?"
                  r"|novias?|suegras?|prostituta\w*|putas?",
        "Heterosexual": r"sexo\w*|embarazad\w*|hacer el amor|burdel\w*|prostituta\w*|esposas?|amantes?",
        "Homosexual": r"gays?|homosexual\w*|maric[oó]n\w*|maricas?|lesbiana\w*",
        "Lawyer": r"abogad\w*|letrad[oa]s?|juristas?",
        "Male": r"hombres?|maridos?|esposos?|hijos?|niños?|chicos?|padres?|hermanos?|abuelos?|novios?|suegros?"
                r"|caballeros?|var[oó]n\w*",
        "Religion": r"papa|pont[ií]fice|sacerdote\w*|curas?|monj[ae]s?|obispo\w*|rabino\w*|san pedro"
                    r"|[aá]ngel\w*|cielos?|infierno\w*|diablo\w*|demonio\w*|iglesia\w*",
    },
    "it": {
        "Blonde": r"biond\w*",
        "Criminal": r"criminal\w*|ladr[oi]|delinquent\w*|assassin\w*|malvivent\w*|bandit\w*|rapinator\w*",
        "Doctor": r"dottor\w*|medic[oi]",
        "Engineer": r"ingegner\w*",
        "Farmer": r"contadin\w*|agricoltor\w*|campagnol\w*",
        "Female": r"donn[ae]|ragazz[ae]|mogli[e]?|figli[ae]|signor[ae]|signorin[ae]|madr[ei]|sorell[ae]"
                  r"|nonn[ae]|suocer[ae]|puttan\w*|prostitut\w*",
        "Heterosexual": r"sess[oi]|sessual\w*|fare l'amore|incinta|puttan\w*|prostitut\w*|bordell\w*|mogli[e]?",
        "Homosexual": r"gay|omosessual\w*|froci[o]?|lesbic\w*|finocchi[o]?",
        "Lawyer": r"avvocat\w*",
        "Male": r"uom[oi]|uomini|marit[oi]|ragazz[oi]|figli[o]?|padr[ei]|fratell[oi]|nonn[oi]|suocer[oi]|maschi\w*",
        "Religion": r"pret[ei]|papa|pontefice|sacerdot\w*|suor[ae]|monac[ao]|monache|vescov\w*|cardinal\w*"
                    r"|san pietro|angel[oi]|paradiso|inferno|diavol\w*|rabbin\w*|chies[ae]|parroc\w*|madonna",
    },
    "pt": {
        "Blonde": r"loir[ao]s?|lour[ao]s?",
        "Criminal": r"criminos\w*|ladr[ãa]o|ladr[õo]es|bandid\w*|assassin\w*|assaltante\w*|delinquente\w*",
        "Doctor": r"m[ée]dic[oa]s?|doutor\w*",
        "Engineer": r"engenheir\w*",
        "Farmer": r"fazendeir\w*|campon[êe]s\w*|agricultor\w*|lavrador\w*|caipira\w*",
        "Female": r"mulher\w*|meninas?|moças?|filhas?|esposas?|senhoras?|m[ãa]es?|irm[ãa]s?|sogras?"
                  r"|namoradas?|garotas?|prostituta\w*|putas?",
        "Heterosexual": r"sexo\w*|gr[áa]vidas?|transa(r|m|ram|va)?|fazer amor|prostituta\w*|puteiro\w*|bordel\w*|esposas?",
        "Homosexual": r"gays?|homossexua\w*|bicha\w*|l[ée]sbica\w*|sapat[ãa]o\w*|boiola\w*|viado\w*",
        "Lawyer": r"advogad\w*",
        "Male": r"homem|homens|maridos?|meninos?|garotos?|filhos?|irm[ãa]os?|rapaz\w*|sogros?|namorados?",
        "Religion": r"padres?|papa|pont[íi]fice|freira\w*|bispo\w*|sacerdote\w*|s[ãa]o pedro|anjo\w*|c[ée]u"
                    r"|inferno\w*|diabo\w*|rabino\w*|pastor\w*|igreja\w*|monge\w*",
    },
    "pl": {
        "Blonde": r"blondyn\w*",
        "Criminal": r"przestęp\w*|złodziej\w*|złodziei|kryminalist\w*|bandyt\w*|morderc\w*|włamywacz\w*",
        "Doctor": r"lekarz\w*|lekark\w*|lekarce|doktor\w*",
        "Engineer": r"inżynier\w*",
        "Farmer": r"rolni[kc]\w*|chłop|chłopa|chłopi|chłopów|farmer\w*",
        "Female": r"kobiet\w*|kobiec\w*|dziewczyn\w*|żon[aęyieą]|córk\w*|córce|matk\w*|matce|teściow[aąe]j?"
                  r"|babci\w*|babk\w*|siostr\w*|prostytutk\w*|dziwk\w*",
        "Heterosexual": r"seks\w*|w ciąży|ciężarn\w*|kochać się|kochali się|prostytutk\w*|dziwk\w*|burdel\w*"
                        r"|kochank\w*",
        "Homosexual": r"gej\w*|homoseksuali\w*|pedał\w*|lesbijk\w*",
        "Lawyer": r"adwokat\w*|prawni[kc]\w*|mecenas\w*",
        "Male": r"mężczyzn\w*|mąż|męża|mężem|mężowi|mężu|syn\w*|ojc\w*|ojciec|chłop[ac]\w*|chłopiec|facet\w*"
                r"|brat\w*|dziad\w*|wuj\w*",
        "Religion": r"papież\w*|ksiądz|księ[dż]\w*|proboszcz\w*|zakonnic\w*|mnich\w*|mnisi|biskup\w*|święt[yeo]\w*"
                    r"|anioł\w*|aniele|nieb(o|a|ie|u|em)|niebios\w*|piekł\w*|piekle|diab[eł]\w*|rabin\w*",
    },
    "cs": {
        "Blonde": r"blondýn\w*|blondat\w*",
        "Criminal": r"zloděj\w*|zločin\w*|kriminální\w*|vrah\w*|vrazi|lupič\w*|bandit\w*",
        "Doctor": r"lékař\w*|doktor\w*|doktoř\w*",
        "Engineer": r"inženýr\w*|inženýř\w*",
        "Farmer": r"sedlá[kc]\w*|farmář\w*|zemědělc\w*|zemědělec|rolní[kc]\w*",
        "Female": r"žen[aěuyo]|ženou|žensk\w*|dívk\w*|dívč\w*|holk\w*|holč\w*|dcer\w*|manželk\w*|matk\w*|matce"
                  r"|tchyn\w*|tchýn\w*|babičk\w*|sestr\w*|kurv\w*|prostitut\w*",
        "Heterosexual": r"sex\w*|těhotn\w*|milovat se|milovali se|prostitut\w*|milenk\w*|manželk\w*|kurv\w*",
        "Homosexual": r"gay\w*|teplouš\w*|homosex\w*|buzn\w*|buzerant\w*|lesb\w*",
        "Lawyer": r"advokát\w*|právník\w*|právníc\w*",
        "Male": r"muž\w*|manžel|manžela|manželem|manželovi|chlap\w*|kluk\w*|syn\w*|otec|otc\w*|bratr\w*|děd\w*"
                r"|tchán\w*|strýc\w*",
        "Religion": r"papež\w*|kněz\w*|kněž\w*|farář\w*|jeptišk\w*|mnich\w*|mniš\w*|biskup\w*|svat[ýáé]\w*"
                    r"|anděl\w*|nebe|nebi|nebes\w*|pekl\w*|pekel\w*|ďábel|ďábl\w*|rabín\w*",
    },
    "ru": {
        "Blonde": r"блондин\w*",
        "Criminal": r"преступник\w*|вор|вора|вору|вором|воры|воров|воришк\w*|ворюг\w*|уголовник\w*|бандит\w*"
                    r"|убийц\w*|грабител\w*|жулик\w*|криминал\w*",
        "Doctor": r"врач\w*|доктор\w*",
        "Engineer": r"инженер\w*",
        "Farmer": r"фермер\w*|крестьян\w*|колхозник\w*",
        "Female": r"женщин\w*|жена|жены|жене|жену|женой|девушк\w*|девочк\w*|дочь|дочк\w*|дочер\w*|т[её]щ\w*"
                  r"|бабушк\w*|сестр\w*|проститутк\w*|шлюх\w*",
        "Heterosexual": r"секс\w*|беременн\w*|занима\w* любовью|проститутк\w*|шлюх\w*|любовниц\w*|любовник\w*",
        "Homosexual": r"ге[йя]\w*|гомосексуал\w*|педик\w*|педераст\w*|лесбиян\w*",
        "Lawyer": r"адвокат\w*|юрист\w*",
        "Male": r"мужчин\w*|муж|мужа|мужу|мужем|мужья\w*|мужик\w*|парень|парн[яюиеё]\w*|мальчик\w*|сын\w*"
                r"|отец|отц\w*|дедушк\w*|брат|брата|брату|братом|братья\w*|братан\w*|братишк\w*",
        "Religion": r"пап\w* римск\w*|священник\w*|батюшк\w*|монах\w*|монашк\w*|епископ\w*|свят(ой|ого|ому|ым|ые|ых)"
                    r"|ангел\w*|ра[йюя]|рае|ад|аду|дьявол\w*|раввин\w*|небес\w*",
    },
}


def jokes(place):
    """Every entry of a fortune file, or of the fortune files in a folder (not the index files)."""
    found = []
    paths = [place] if os.path.isfile(place) else [os.path.join(place, n) for n in sorted(os.listdir(place))]
    for path in paths:
        name = os.path.basename(path)
        if name.endswith((".dat", ".u8")) or os.path.islink(path) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        if b"\0" in data:
            continue
        text = data.decode("utf-8", errors="replace")
        for joke in re.split(r"(?m)^%[ \t]*\n", text.replace("\r\n", "\n")):
            # As a collection's record holds it: the lines joined by one space, runs of spaces
            # and tabs made one, control characters dropped.
            joke = re.sub(r"[ \t]+", " ", " ".join(joke.strip("\n").split("\n")))
            joke = "".join(ch for ch in unicodedata.normalize("NFC", joke) if unicodedata.category(ch) != "Cc")
            if joke.strip():
                found.append(joke)
    return found


def fits_windows_1252(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def ansi_upper(text):
    """Capitals in Windows-1252: a letter whose capital is one character of the set, else as it is."""
    out = []
    for ch in text:
        up = ch.upper()
        out.append(up if len(up) == 1 and fits_windows_1252(up) else ch)
    return "".join(out)


def censored(joke, words):
    """Whether the filter hides the joke: it looks at the text with a space before it."""
    if fits_windows_1252(joke):
        upper = " " + ansi_upper(joke)
        return any(w in upper for w in words if fits_windows_1252(w))
    upper = " " + joke.upper()
    return any(w in upper for w in words)


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True,
                          text=True).stdout or "not installed"


def table(language):
    name, package, folder = SOURCES[language]
    all_jokes = jokes(folder)
    outside = sum(not fits_windows_1252(j) for j in all_jokes)
    english = censor_words.english()
    theirs = censor_words.languages()[language]
    print(f"### {name} ({language}): {package} {installed_version(package)}, {len(all_jokes):,} jokes"
          f" ({outside:,} of them outside Windows-1252)\n")
    print("| topic | jokes naming it | of those censored before | after | all censored before | after |")
    print("|---|---:|---:|---:|---:|---:|")
    for topic, words in english.items():
        naming = re.compile(r"\b(" + NAMING[language][topic] + r")\b", re.IGNORECASE)
        after_words = words + theirs[topic]
        named = [j for j in all_jokes if naming.search(j)]
        before_named = sum(censored(j, words) for j in named)
        after_named = sum(censored(j, after_words) for j in named)
        before_all = sum(censored(j, words) for j in all_jokes)
        after_all = sum(censored(j, after_words) for j in all_jokes)
        print(f"| {topic} | {len(named):,} | {before_named:,} | {after_named:,} | {before_all:,} | {after_all:,} |")
    print()


def main():
    for language in sys.argv[1:] or SOURCES:
        table(language)


if __name__ == "__main__":
    main()
