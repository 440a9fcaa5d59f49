// The main of the test executables on the headless platform.
#include "support/test_main.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::RunAllTests();
}
