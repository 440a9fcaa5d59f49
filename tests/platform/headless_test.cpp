// The headless platform's own promises to the tests: the queued action of a yield, a reset
// that forgets all of it, and the user's languages read from the locale's variables the way
// Qt reads them.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// The first DoEvents lets the action's exception out to its caller, and the second runs the action
// again, so runs ends at 2. Had the throw left the action marked as running, the second yield
// would pass it over and runs would stay at 1.
TEST(HeadlessYield, AQueuedActionThatThrowsRunsAgainAtTheNextYield) {
    platform::headless::Reset();
    static int runs;
    runs = 0;
    platform::headless::WhileYielding([] {
        // The nested yield comes before the throw and in both runs: without a hold on re-entry the
        // action would call itself without end.
        ++runs;
        platform::DoEvents();  // a yield inside the action does not run it again
        if (runs == 1) throw std::runtime_error("the first run fails");
    });
    EXPECT_THROW(platform::DoEvents(), std::runtime_error);
    platform::DoEvents();
    EXPECT_EQ(runs, 2);
}

TEST(HeadlessReset, ForgetsTheQueuedActionAndWhatTheProgramSaidOfItself) {
    static int runs;
    runs = 0;
    platform::headless::WhileYielding([] { ++runs; });
    platform::SetApplication("Quirbel", "1.13");
    platform::OnResize([] { ++runs; });
    // Both actions and both names are set before the reset, and the triggers follow it. The two
    // actions share one counter, so 0 shows that neither survived.
    platform::headless::Reset();
    platform::DoEvents();
    platform::SetWindowRect({0, 0, 100, 100});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(platform::ApplicationName(), "");
    EXPECT_EQ(platform::headless::ApplicationVersion(), "");
}

// A variable left out of the map is unset, while one mapped to "" is set but empty.
struct LanguagesCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

class HeadlessLanguages : public ::testing::TestWithParam<LanguagesCase> {};

TEST_P(HeadlessLanguages, ComeFromTheLocalesVariables) {
    platform::headless::Reset();
    platform::headless::SetEnvironment(GetParam().environment);
    EXPECT_EQ(platform::UserLanguages(), GetParam().languages);
}

// LANGUAGE goes before LANG, and LC_ALL before LC_MESSAGES before LANG; an empty LANGUAGE or
// LC_ALL gives way to LANG. LANGUAGE is split at its colons, so "fr:es" gives two entries in that
// order. A locale loses its codeset or modifier and gets a hyphen: "de_DE.UTF-8" becomes "de-DE".
INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessLanguages,
    ::testing::Values(
        LanguagesCase{"NoneSet", {}, {"C"}},
        LanguagesCase{"C", {{"LANG", "C"}}, {"C"}},
        LanguagesCase{"CUtf8", {{"LANG", "C.UTF-8"}}, {"C"}},
        LanguagesCase{"Posix", {{"LANG", "POSIX"}}, {"C"}},
        LanguagesCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        LanguagesCase{"Modifier", {{"LANG", "sr_RS@latin"}}, {"sr-RS"}},
        LanguagesCase{"LanguageListFirst", {{"LANGUAGE", "fr:es"}, {"LANG", "de_DE.UTF-8"}}, {"fr", "es"}},
        LanguagesCase{"LanguageEvenUnderC", {{"LANGUAGE", "de"}, {"LANG", "C"}}, {"de"}},
        LanguagesCase{"EmptyLanguage", {{"LANGUAGE", ""}, {"LANG", "pt_BR.UTF-8"}}, {"pt-BR"}},
        LanguagesCase{"LcAllOverAll",
                      {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                      {"es-ES"}},
        LanguagesCase{"LcAllCOverLang", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {"C"}},
        LanguagesCase{"EmptyLcAll", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        LanguagesCase{"LcMessagesOverLang", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"ru-RU"}},
        LanguagesCase{"OtherCategoriesIgnored", {{"LC_CTYPE", "de_DE.UTF-8"}, {"LANG", "C"}}, {"C"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
