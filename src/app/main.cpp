// Quirbel: one joke at a time, with censorship by topic.
#include <cstdio>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    // --version and --help answer on standard output before the platform starts: no window,
    // no display needed, no file touched.
    if (auto answer = app::CommandLineAnswer(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
        bool written = std::fputs(answer->c_str(), stdout) >= 0;
        return std::fflush(stdout) == 0 && written ? 0 : 1;
    }
    return platform::Run(argc, argv, app::Main);
}
