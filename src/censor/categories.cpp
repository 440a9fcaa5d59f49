// The category table.
#include "censor/categories.h"

#include "platform/platform.h"

namespace censor {

using platform::Item;

// Row order is menu order, because MenuTree adds the items by walking this array, and the bit
// doubles from row to row: row 0 has 2, row 3 has 16, row 15 has 65536. Captions are only marked
// for translation here; MenuTree passes them to platform::Tr when it builds the menu. A row with
// an empty keyword list hides no joke by an English keyword.
const std::array<CensorCategory, 16>& CensorCategories() {
    // Built on the first call and shared afterwards. With fewer than sixteen rows it would still
    // compile, leaving a last entry with bit 0 and no caption.
    static const std::array<CensorCategory, 16> table = {{
        {Item::CensorBlondes, platform::TextMark("&Blonde"), 2, {"BLONDE"}},
        {Item::CensorCriminal, platform::TextMark("&Criminal"), 4, {"CRIMINAL", "THIEF"}},
        {Item::CensorDoctor, platform::TextMark("&Doctor"), 8, {"DOCTOR", "PHYSICIAN"}},
        {Item::CensorEmotion, platform::TextMark("Em&otionally Challenged"), 16, {}},
        {Item::CensorEngineer, platform::TextMark("&Engineer"), 32, {"ENGINEER"}},
        {Item::CensorEthnic, platform::TextMark("E&thnic"), 64, {}},
        {Item::CensorFarmer, platform::TextMark("F&armer"), 128, {"FARMER"}},
        {Item::CensorFemale, platform::TextMark("&Female"), 256,
         {"SHE", "HER", "WOMAN", "WOMEN", "FEMALE", "WHORE", "PROSTITUT", "WIFE", "GIRL", "DAUGHTER"}},
        {Item::CensorHetero, platform::TextMark("&Heterosexual"), 512,
         {"SEX", "WHORE", "MAKE LOVE", "PROSTITUT", "SCREWING HER", "PREGNANT", "WIFE"}},
        {Item::CensorHomo, platform::TextMark("&Homosexual"), 1024, {"GAY", "FAIRY", "FRUIT"}},
        {Item::CensorLawyer, platform::TextMark("&Lawyer"), 2048, {"LAWYER", "ATTORNEY"}},
        {Item::CensorMale, platform::TextMark("&Male"), 4096, {"MALE", "MAN", "MEN", "HIS", "SON", "BOY"}},
        {Item::CensorMental, platform::TextMark("Men&tally Challenged"), 8192, {}},
        {Item::CensorPhysical, platform::TextMark("&Physically Challenged"), 16384, {}},
        {Item::CensorRace, platform::TextMark("&Race"), 32768, {}},
        {Item::CensorReleigious, platform::TextMark("Rel&igion"), 65536,
         {"POPE", "PRIEST", "MINISTER", "SAINT", "ANGEL", "NUN", "RABI", "HEAVEN", "HELL"}},
    }};
    return table;
}

}  // namespace censor
