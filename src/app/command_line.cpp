// --version and --help.
#include "app/command_line.h"

#include "app/startup.h"

namespace app {

// The arguments are tried from left to right and the first exact match returns, so "--help
// --version" gives only the usage text, and "--version=1" matches neither option.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--version") return "Quirbel " + ProgramVersion() + "\n";
        if (argument == "--help")
            return "Usage: quirbel [--version | --help]\n"
                   "Shows one joke at a time in a window, with the topics you choose censored.\n"
                   "\n"
                   "  --version  print the version and exit\n"
                   "  --help     print this help and exit\n"
                   "\n"
                   "Other arguments are ignored. See quirbel(6) for the menus and the files.\n";
    }
    // An empty optional lets main go on to platform::Run; an empty string would count as an answer
    // and end the program.
    return std::nullopt;
}

}  // namespace app
