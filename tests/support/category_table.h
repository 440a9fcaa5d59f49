// The sixteen censorship categories as the program must have them, written out here and
// never read from the program: the menu item, its caption with the access key, the bit
// value in "censor.dat", and the keywords in the order they are tried.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace testing_support {

struct CategoryRow {
    platform::Item item;
    std::string caption;
    int32_t bit;
    std::vector<std::string> keywords;
};

inline const std::vector<CategoryRow>& CategoryTable() {
    using platform::Item;
    static const std::vector<CategoryRow> table = {
        {Item::CensorBlondes, "&Blonde", 2, {"BLONDE"}},
        {Item::CensorCriminal, "&Criminal", 4, {"CRIMINAL", "THIEF"}},
        {Item::CensorDoctor, "&Doctor", 8, {"DOCTOR", "PHYSICIAN"}},
        {Item::CensorEmotion, "Em&otionally Challenged", 16, {}},
        {Item::CensorEngineer, "&Engineer", 32, {"ENGINEER"}},
        {Item::CensorEthnic, "E&thnic", 64, {}},
        {Item::CensorFarmer, "F&armer", 128, {"FARMER"}},
        {Item::CensorFemale, "&Female", 256,
         {"SHE", "HER", "WOMAN", "WOMEN", "FEMALE", "WHORE", "PROSTITUT", "WIFE", "GIRL", "DAUGHTER"}},
        {Item::CensorHetero, "&Heterosexual", 512,
         {"SEX", "WHORE", "MAKE LOVE", "PROSTITUT", "SCREWING HER", "PREGNANT", "WIFE"}},
        {Item::CensorHomo, "&Homosexual", 1024, {"GAY", "FAIRY", "FRUIT"}},
        {Item::CensorLawyer, "&Lawyer", 2048, {"LAWYER", "ATTORNEY"}},
        {Item::CensorMale, "&Male", 4096, {"MALE", "MAN", "MEN", "HIS", "SON", "BOY"}},
        {Item::CensorMental, "Men&tally Challenged", 8192, {}},
        {Item::CensorPhysical, "&Physically Challenged", 16384, {}},
        {Item::CensorRace, "&Race", 32768, {}},
        {Item::CensorReleigious, "Rel&igion", 65536,
         {"POPE", "PRIEST", "MINISTER", "SAINT", "ANGEL", "NUN", "RABI", "HEAVEN", "HELL"}},
    };
    return table;
}

}  // namespace testing_support
