// Runs a test executable with the byte scan that QUIRBEL_TEST_SCAN names, so that ctest can
// run a comparison test once for each implementation; unset, the program's own choice.
// An implementation this processor lacks skips every case, with the reason.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "jokes/byte_scan.h"

namespace {

class ScanChoice : public ::testing::Environment {
public:
    void SetUp() override {
        const char* name = std::getenv("QUIRBEL_TEST_SCAN");
        if (!name) return;
        const jokes::scan::Implementation* chosen = jokes::scan::Named(name);
        if (!chosen) GTEST_SKIP() << "this processor cannot run the byte scan " << name;
        jokes::scan::Choose(*chosen);
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ScanChoice);

}  // namespace
