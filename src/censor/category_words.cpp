// The other languages' censorship keywords. Each is a word a reader of that language
// would look for under the category, or the stem its common forms share, chosen so that
// it does not turn up inside everyday words: the test is a plain substring one, in
// capitals, without word boundaries. Where a short word would ("PAPA" is also "dad", "ANGE"
// is in "MANGER"), the keyword carries the word before it ("EL PAPA", "UN ANGE") or a space
// for the start of a word (" HIMMEL": "SCHIMMEL"; " OJC": "WOJCIECH"; " ГЕЙ": "СЕРГЕЙ"),
// which the filter also finds at the text's start (a record joins a joke's lines by
// spaces); or the word is left out.
#include "censor/category_words.h"

namespace censor {

namespace {

// The categories' bit values, as in categories.cpp.
constexpr int32_t kBlonde = 2;
// These values are the keys that LanguageKeywords compares with the bit it is given, so each must
// equal the bit of its row in CensorCategories. Nothing checks this at compile time: with a wrong
// value here the lookup for 4 would find no row and return an empty list, and the category would
// lose its words in every language.
constexpr int32_t kCriminal = 4;
constexpr int32_t kDoctor = 8;
// The step from 8 to 32 passes over 16, a category that has no keywords in English or in this
// table.
constexpr int32_t kEngineer = 32;
// 64 is passed over for the same reason as 16: no language here lists words for it.
constexpr int32_t kFarmer = 128;
constexpr int32_t kFemale = 256;
// A word that belongs to two categories has to stand in both lists, since a lookup reads the list
// of one bit alone. German "HURE" is under 256 and under 512, so it is found whichever of the two
// is asked for.
constexpr int32_t kHetero = 512;
constexpr int32_t kHomo = 1024;
constexpr int32_t kLawyer = 2048;
constexpr int32_t kMale = 4096;
// 8192, 16384 and 32768 have no constant because no row uses them. A category that gains its first
// words needs a constant here, then a row under each language that has words for it. The value is
// beyond 16 bits, so the int32_t type matters.
constexpr int32_t kReligion = 65536;

// The words of one category in one language. The bit is compared for equality and is not a mask: a
// combined value such as 6 (2 and 4 together) matches no row.
struct CategoryWords {
    int32_t bit;
    // Views of string literals, which live as long as the program, so copies of this list stay
    // valid wherever they go. The spaces at either end of a word are part of it and must survive
    // any tidying.
    std::vector<std::string_view> words;
};

// One language with its categories. They are written in rising bit order for the reader; the
// lookup scans them and would work in any order.
struct LanguageWords {
    std::string_view language;
    // Each bit should appear once per language: the search returns at the first match, so a second
    // row with the same bit would never be reached.
    std::vector<CategoryWords> categories;
};

// The one store behind both public functions: LanguageKeywords searches it and KeywordLanguages
// lists its first column. It is built on the first call and is constant from then on. There is no
// "en" row, because the English keywords stand in the category table itself. A new language needs
// only a new row here to be seen by both functions.
const std::vector<LanguageWords>& Table() {
    static const std::vector<LanguageWords> table = {
        {"de",
         {
             {kBlonde, {"BLOND"}},
             {kCriminal, {"VERBRECHER", "KRIMINELL", "DIEB", "EINBRECHER", "GAUNER", "GANOVE", "RÄUBER", "MÖRDER"}},
             {kDoctor, {"ARZT", "ÄRZT", "DOKTOR", "MEDIZINER"}},
             {kEngineer, {"INGENIEUR"}},
             {kFarmer, {"BAUER", "BÄUERIN", "LANDWIRT"}},
             {kFemale,
              {"FRAU", "FRÄULEIN", "WEIB", "MÄDCHEN", "TOCHTER", "TÖCHTER", "SCHWESTER", "MUTTER", "HURE",
               "PROSTITUIERTE"}},
             {kHetero,
              {"SCHWANGER", "BORDELL", "HURE", "PROSTITUIERTE", "EHEFRAU", "GELIEBTE", "GESCHLECHTSVERKEHR",
               "BEISCHLAF", "LIEBE MACHEN"}},
             {kHomo, {"SCHWUL", "SCHWUCHTEL", "LESBE", "LESBISCH", "HOMOSEXUELL"}},
             {kLawyer, {"ANWALT", "ANWÄLT", "JURIST", "ADVOKAT"}},
             {kMale, {"MANN", "MÄNN", "SOHN", "SÖHNE", "VATER", "VÄTER", "BRUDER", "BRÜDER", "ONKEL", "KERL", "KNABE"}},
             {kReligion,
              {"PAPST", "PÄPST", "PRIESTER", "PFARRER", "PASTOR", "MÖNCH", "NONNE", "BISCHOF", "HEILIGE", " ENGEL",
               "SCHUTZENGEL", "ERZENGEL", " RABBI", " HIMMEL", "HÖLLE", "TEUFEL"}},
         }},
        {"es",
         {
             {kBlonde, {"RUBIA", "RUBIO"}},
             {kCriminal,
              {"LADRÓN", "LADRON", "DELINCUENTE", "CRIMINAL", "ASESIN", "BANDIDO", "ATRACADOR", "MALEANTE",
               "RATERO"}},
             {kDoctor, {"MÉDICO", "MÉDICA", "MEDICO", "DOCTOR"}},
             {kEngineer, {"INGENIER"}},
             {kFarmer, {"GRANJER", "CAMPESIN", "AGRICULTOR", "LABRADOR"}},
             {kFemale,
              {"MUJER", "CHICA", "NIÑA", "HIJA", "ESPOSA", "SEÑORA", "SEÑORITA", "MADRE", "HERMANA", "ABUELA",
               "NOVIA", "SUEGRA", "RAMERA", "PROSTITUTA", "UNA PUTA", "LA PUTA", "DE PUTA", "LAS PUTAS"}},
             {kHetero,
              {"SEXO", "EMBARAZAD", "HACER EL AMOR", "BURDEL", "PROSTITUTA", "RAMERA", "ESPOSA", "SU AMANTE",
               "UN AMANTE", "UNA AMANTE", "EL AMANTE", "LA AMANTE", "SUS AMANTES", "LOS AMANTES"}},
             {kHomo, {"GAY", "HOMOSEXUAL", "MARICÓN", "MARICA", "LESBIANA"}},
             {kLawyer, {"ABOGAD", "LETRADO", "JURISTA", "PICAPLEITOS"}},
             {kMale,
              {"HOMBRE", "MARIDO", "ESPOSO", "HIJO", "NIÑO", "CHICO", "PADRE", "HERMANO", "ABUELO", "NOVIO",
               "SUEGRO", "CABALLERO", "VARÓN", "MACHO"}},
             {kReligion,
              {"EL PAPA", "DEL PAPA", "AL PAPA", "PONTÍFICE", "SACERDOTE", "EL CURA", "UN CURA", "DEL CURA",
               "AL CURA", "LOS CURAS", "MONJA", "MONJE", "OBISPO", "RABINO", "SAN PEDRO", "ÁNGEL", "CIELO",
               "INFIERNO", "DIABLO", "DEMONIO", "IGLESIA"}},
         }},
        {"fr",
         {
             {kBlonde, {"BLOND"}},
             {kCriminal,
              {"CRIMINEL", "VOLEUR", "VOLEUSE", "MALFAITEUR", "BANDIT", "ASSASSIN", "TRUAND", "CAMBRIOLEUR",
               "BRIGAND"}},
             {kDoctor, {"MÉDECIN", "DOCTEUR", "TOUBIB"}},
             {kEngineer, {"INGÉNIEUR"}},
             {kFarmer, {"PAYSAN", "FERMIER", "FERMIÈRE", "AGRICULTEUR", "CULTIVATEUR"}},
             {kFemale,
              {"FEMME", "FILLE", "ÉPOUSE", "MADAME", "MÈRE", "SŒUR", "FEMELLE", "PROSTITUÉE", "PUTAIN", "GAMINE"}},
             {kHetero, {"SEXE", "ENCEINTE", "FAIRE L'AMOUR", "PROSTITUÉE", "PUTAIN", "BORDEL", "MAÎTRESSE", "ÉPOUSE"}},
             {kHomo, {"GAY", "HOMOSEXUEL", "PÉDÉ", "TAPETTE", "LESBIENNE"}},
             {kLawyer, {"AVOCAT", "JURISTE"}},
             {kMale, {"HOMME", "GARÇON", "FILS", "FRÈRE", "MONSIEUR", "MESSIEURS", "MÂLE"}},
             {kReligion,
              {"PAPE", "PRÊTRE", "CURÉ", "ÉVÊQUE", "RELIGIEUSE", "BONNE SŒUR", "SAINT", "UN ANGE", "L'ANGE",
               "LES ANGES", "PARADIS", "L'ENFER", "EN ENFER", "AU CIEL", "RABBIN", "PASTEUR", "DIABLE"}},
         }},
        {"it",
         {
             {kBlonde, {"BIOND"}},
             {kCriminal,
              {"CRIMINALE", "LADRO", "LADRI", "DELINQUENT", "ASSASSIN", "MALVIVENT", "BANDIT", "RAPINATOR"}},
             {kDoctor, {"DOTTOR", "MEDICO", "I MEDICI"}},
             {kEngineer, {"INGEGNER"}},
             {kFarmer, {"CONTADIN", "AGRICOLTOR", "CAMPAGNOL"}},
             {kFemale,
              {"DONNA", "DONNE", "RAGAZZA", "RAGAZZE", "MOGLI", "FIGLIA", "FIGLIE", "SIGNORA", "SIGNORIN", "MADRE",
               "SORELLA", "NONNA", "SUOCERA", "SUOCERE", "PUTTAN", "PROSTITUTA"}},
             {kHetero,
              {"SESSO", "SESSI", "SESSUAL", "FARE L'AMORE", "INCINTA", "PUTTAN", "PROSTITUTA", "BORDELLO", "MOGLI"}},
             {kHomo, {"GAY", "OMOSESSUAL", "FROCI", "LESBIC"}},
             {kLawyer, {"AVVOCAT"}},
             {kMale,
              {"UOMO", "UOMINI", "MARITO", "MARITI", "RAGAZZO", "RAGAZZI", "FIGLIO", "I FIGLI", "PADRE", "PADRI",
               "FRATELL", "NONNO", "SUOCERO", "MASCHI"}},
             {kReligion,
              {"SACERDOT", "IL PRETE", "UN PRETE", "DEL PRETE", "AL PRETE", "I PRETI", "IL PAPA", "DEL PAPA",
               "AL PAPA", "PONTEFICE", "SUORA", "SUORE", "MONACA", "MONACHE", "VESCOV", "CARDINAL", "SAN PIETRO",
               "ANGELO", "ANGELI", "PARADISO", "INFERNO", "DIAVOL", "RABBIN", "CHIESA", "CHIESE", "PARROCO", "MADONNA"}},
         }},
        {"pt",
         {
             {kBlonde, {"LOIRA", "LOURA", "LOIRO"}},
             {kCriminal,
              {"CRIMINOSO", "LADRÃO", "LADRAO", "LADRÕES", "BANDID", "ASSASSIN", "ASSALTANTE", "DELINQUENTE", "TRAFICANTE"}},
             {kDoctor, {"MÉDICO", "MÉDICA", "DOUTOR"}},
             {kEngineer, {"ENGENHEIR"}},
             {kFarmer, {"FAZENDEIR", "CAMPONÊS", "CAMPONES", "AGRICULTOR", "LAVRADOR", "CAIPIRA"}},
             {kFemale,
              {"MULHER", "MENINA", "MOÇA", "FILHA", "ESPOSA", "SENHORA", "MÃE", "SOGRA", "NAMORADA", "GAROTA",
               "PROSTITUTA"}},
             {kHetero, {"SEXO", "GRÁVIDA", "TRANSAR", "FAZER AMOR", "PROSTITUTA", "PUTEIRO", "BORDEL", "ESPOSA"}},
             {kHomo, {"GAY", "HOMOSSEXUA", "BICHA", "LÉSBICA", "SAPATÃO", "BOIOLA"}},
             {kLawyer, {"ADVOGAD"}},
             {kMale,
              {"HOMEM", "HOMENS", "MARIDO", "MENINO", "GAROTO", "FILHO", "IRMÃO", "RAPAZ", "SOGRO", "NAMORADO",
               "MACHO"}},
             {kReligion,
              {"PADRE", "PONTÍFICE", "FREIRA", "BISPO", "SACERDOTE", "SÃO PEDRO", "ANJO", "CÉU", "INFERNO", "DIABO",
               "RABINO", "PASTOR", "IGREJA", "MONGE"}},
         }},
        // Polish, Czech and Russian words are mostly outside Windows-1252: they wait for
        // collections in UTF-8.
        {"pl",
         {
             {kBlonde, {"BLONDYN"}},
             {kCriminal, {"PRZESTĘPC", "ZŁODZIE", "KRYMINALIST", "BANDYT", "MORDERC", "BANDZIOR", "WŁAMYWACZ"}},
             {kDoctor, {"LEKARZ", "LEKARK", "DOKTOR"}},
             {kEngineer, {"INŻYNIER"}},
             {kFarmer, {"ROLNIK", "ROLNICY", "FARMER"}},
             {kFemale,
              {"KOBIET", "KOBIEC", "DZIEWCZYN", " ŻON", "CÓRK", "MATK", "MATCE", "TEŚCIOWA", "TEŚCIOWEJ", "TEŚCIOWĄ", "BABCI", "SIOSTR", "PANNA", "PROSTYTUTK", "DZIWK"}},
             {kHetero, {"SEKS", "W CIĄŻY", "CIĘŻARN", "KOCHAĆ SIĘ", "KOCHALI SIĘ", "PROSTYTUTK", "DZIWK", "BURDEL",
                        "KOCHANK"}},
             {kHomo, {"GEJ", "HOMOSEKSUALI", "PEDAŁ", "LESBIJK"}},
             {kLawyer, {"ADWOKAT", "PRAWNIK", "PRAWNICY", "MECENAS"}},
             {kMale,
              {"MĘŻCZYZN", "MĄŻ", "MĘŻA", "MĘŻEM", "MĘŻOWI", "SYNA", "SYNEM", "SYNU", "SYNOWI", "SYNOWIE",
               "SYNEK", "SYNKA", "SYNKU", " OJC", "CHŁOPIEC", "CHŁOPC", "CHŁOPAK", "FACET", " BRAT", "DZIADEK",
               "DZIADKA", "WUJEK"}},
             {kReligion,
              {"PAPIEŻ", "KSIĄDZ", "KSIĘDZ", "KSIĘŻ", "PROBOSZCZ", "ZAKONNIC", "MNICH", "MNISI", "BISKUP", "ŚWIĘTY",
               "ŚWIĘTEGO", "ANIOŁ", "NIEBO", "NIEBA", "W NIEBIE", "PIEKŁ", "PIEKLE", "DIABEŁ", "DIABŁ", " RABIN"}},
         }},
        {"cs",
         {
             {kBlonde, {"BLONDÝN"}},
             {kCriminal, {"ZLODĚJ", "ZLOČIN", "KRIMINÁLNÍK", "VRAH", "LUPIČ", "BANDIT"}},
             {kDoctor, {"LÉKAŘ", "DOKTOR", "DOKTOŘ"}},
             {kEngineer, {"INŽENÝR", "INŽENÝŘ"}},
             {kFarmer, {"SEDLÁK", "SEDLÁC", "FARMÁŘ", "ZEMĚDĚL", "ROLNÍK"}},
             {kFemale,
              {" ŽEN", "ŽENSK", "DÍVK", "DÍVČ", "HOLK", "HOLČ", "DCER", "MANŽELK", "MATK", "MATCE", "TCHYNĚ", "TCHÝNĚ", "BABIČK", "SESTR", "KURV", "PROSTITUT"}},
             {kHetero, {"SEX", "TĚHOTN", "MILOVAT SE", "MILOVALI SE", "PROSTITUT", "MILENK", "MANŽELK", "KURV"}},
             {kHomo, {"GAY", "TEPLOUŠ", "HOMOSEXU", "BUZNA", "BUZERANT", "LESB"}},
             {kLawyer, {"ADVOKÁT", "PRÁVNÍK", "PRÁVNÍC"}},
             {kMale,
              {" MUŽ", "MANŽELA", "MANŽELEM", "MANŽELOVI", "CHLAP", "KLUK", "SYNA", "SYNEM", "SYNOVÉ", "SYNOVI",
               " OTEC", " OTC", "BRATR", "DĚDA", "DĚDEČ", "TCHÁN", " STRÝC"}},
             {kReligion,
              {"PAPEŽ", "KNĚZ", "KNĚŽ", "FARÁŘ", "JEPTIŠK", "MNICH", "MNIŠ", "BISKUP", "SVATÝ", "SVATÁ", "SVATÉHO",
               "ANDĚL", "DO NEBE", "V NEBI", "NEBES", "PEKL", "PEKEL", "ĎÁBEL", "ĎÁBL", "RABÍN"}},
         }},
        {"ru",
         {
             {kBlonde, {"БЛОНДИН"}},
             {kCriminal,
              {"ПРЕСТУПНИК", " ВОР ", " ВОРА ", " ВОРЫ", " ВОРОМ", "ВОРОВСТВ", "ВОРИШК", "ВОРЮГ", "УГОЛОВНИК", "БАНДИТ", "УБИЙЦ", "ГРАБИТЕЛ", "ЖУЛИК",
               "КРИМИНАЛ"}},
             {kDoctor, {"ВРАЧ", "ДОКТОР"}},
             {kEngineer, {"ИНЖЕНЕР"}},
             {kFarmer, {"ФЕРМЕР", "КРЕСТЬЯН", "КОЛХОЗНИК"}},
             {kFemale,
              {"ЖЕНЩИН", " ЖЕН", "ДЕВУШК", "ДЕВОЧК", "ДОЧЬ", "ДОЧК", "ДОЧЕР", "ТЁЩ",
               "ТЕЩ", "БАБУШК", "СЕСТР", "ПРОСТИТУТК", "ШЛЮХ"}},
             {kHetero,
              {"СЕКС", "БЕРЕМЕНН", "ЗАНИМАТЬСЯ ЛЮБОВЬЮ", "ЗАНИМАЮТСЯ ЛЮБОВЬЮ", "ЗАНИМАЛИСЬ ЛЮБОВЬЮ", "ПРОСТИТУТК", "ШЛЮХ", "ЛЮБОВНИЦ", "ЛЮБОВНИК"}},
             {kHomo, {" ГЕЙ", "ГОМОСЕКСУАЛ", "ПЕДИК", "ПЕДЕРАСТ", "ЛЕСБИЯН"}},
             {kLawyer, {"АДВОКАТ", " ЮРИСТ"}},
             {kMale,
              {"МУЖЧИН", "МУЖ", "ПАРЕНЬ", "ПАРНЯ", "ПАРНИ", "ПАРНЕ", "МАЛЬЧИК", "СЫН", "ОТЕЦ", "ОТЦ", "ДЕДУШК", "БРАТЬЯ",
               "БРАТЬЕВ", "БРАТОМ", "БРАТИШК", "БРАТАН"}},
             {kReligion,
              {"ПАПА РИМСК", "ПАПЫ РИМСК", "ПАПЕ РИМСК", "ПАПУ РИМСК", "СВЯЩЕННИК", "БАТЮШК", "МОНАХ", "МОНАШК",
               "ЕПИСКОП", "СВЯТОЙ", "СВЯТОГО", "СВЯТОМУ", "СВЯТЫ", "АНГЕЛ", "В РАЮ", "РАЙСК", "В АДУ", "ДЬЯВОЛ", "РАВВИН",
               "НЕБЕС"}},
         }},
    };
    return table;
}

}  // namespace

// Looks up the language first, then the category within it, and returns a copy of the word list in
// table order. For bit 8 and "fr" it passes de and es, then within fr passes 2 and 4, and returns
// "MÉDECIN", "DOCTEUR", "TOUBIB".
std::vector<std::string_view> LanguageKeywords(int32_t categoryBit, std::string_view language) {
    for (const LanguageWords& l : Table()) {
        // The code must match exactly, in lower case and without a region: "pt" finds the
        // Portuguese row, while "pt_BR" or "PT" finds none.
        if (l.language != language) continue;
        // When the language has no row for this bit, the outer loop goes on through the remaining
        // languages. None of them has the same code, so the search still ends in the empty list.
        for (const CategoryWords& c : l.categories)
            if (c.bit == categoryBit) return c.words;
    }
    // An empty list means either a language without a row, such as "en", or a category without
    // words in that language, such as bit 16 in "de". The result does not tell the two apart.
    return {};
}

// Gives the codes in table order, from "de" to "ru", taken from the rows themselves so that the
// list cannot fall out of step with the words. Each code is spelled just as LanguageKeywords
// expects it, so a caller can pass it straight back.
std::vector<std::string_view> KeywordLanguages() {
    std::vector<std::string_view> languages;
    // Only the view is copied. It refers to a literal, so it remains valid after the returned
    // vector is gone.
    for (const LanguageWords& l : Table()) languages.push_back(l.language);
    return languages;
}

}  // namespace censor
