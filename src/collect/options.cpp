// quirbel-collect's options, GNU style: long options with "=" or a separate value,
// -o FILE, single-letter flags, "--" before sources that begin with a dash.
#include "collect/options.h"

#include <cerrno>
#include <cstdlib>

namespace collect {
namespace {

bool ParseLength(const std::string& text, size_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || n == 0) return false;
    value = static_cast<size_t>(n);
    return true;
}

}  // namespace

const char* HelpText() {
    return "Usage: quirbel-collect [OPTION]... SOURCE...\n"
           "Builds a Quirbel joke collection from fortune files and plain texts.\n"
           "\n"
           "A SOURCE is a fortune file (jokes separated by lines holding a single %),\n"
           "a folder of them (their .dat and .u8 files are passed over), or, with\n"
           "--lines or --paragraphs, a plain text file. - reads standard input.\n"
           "\n"
           "  -o, --output=FILE     write FILE instead of your own collection,\n"
           "                        $XDG_DATA_HOME/quirbel/quirbl.dat\n"
           "  -a, --append          keep the jokes the output holds and add after them\n"
           "  -r, --recursive       read the subfolders of a folder too\n"
           "      --lines           a source holds one joke per line\n"
           "      --paragraphs      a source's jokes are separated by blank lines\n"
           "      --max-length=N    leave out jokes longer than N characters\n"
           "  -h, --help            show this help and end\n"
           "      --version         show the version and end\n"
           "\n"
           "Each joke's lines are joined by one space. Empty jokes, repeats, and jokes\n"
           "with characters that Windows-1252 cannot hold are left out; a summary on\n"
           "standard error counts them. The collection takes at most 32767 jokes.\n"
           "\n"
           "Exit status: 0 when the collection was written, 1 when a source could not\n"
           "be read or nothing was written, 2 for wrong usage.\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    bool layoutGiven = false;
    auto setLayout = [&](Layout layout) {
        if (layoutGiven && options.layout != layout) {
            error = "--lines and --paragraphs cannot be given together";
            return false;
        }
        layoutGiven = true;
        options.layout = layout;
        return true;
    };
    bool onlySources = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlySources || arg == "-" || arg.empty() || arg[0] != '-') {
            options.sources.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlySources = true;
            continue;
        }
        // An option's value: after "=", joined to a short option, or the next argument.
        std::string name = arg, value;
        bool hasValue = false;
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                hasValue = true;
            }
        } else if (arg.size() > 2) {
            // Short flags together (-ar), or -oFILE.
            if (arg[1] == 'o') {
                name = "-o";
                value = arg.substr(2);
                hasValue = true;
            } else {
                for (size_t k = 1; k < arg.size(); ++k) {
                    const char flag = arg[k];
                    if (flag == 'a') options.append = true;
                    else if (flag == 'r') options.recursive = true;
                    else if (flag == 'h') options.help = true;
                    else {
                        error = std::string("unknown option '-") + flag + "'";
                        return false;
                    }
                }
                continue;
            }
        }
        auto takeValue = [&]() {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                error = "option '" + name + "' needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        auto noValue = [&]() {
            if (!hasValue) return true;
            error = "option '" + name + "' takes no value";
            return false;
        };
        if (name == "-o" || name == "--output") {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = "option '" + name + "' needs a file name";
                return false;
            }
            options.output = value;
        } else if (name == "--max-length") {
            if (!takeValue()) return false;
            if (!ParseLength(value, options.maxLength)) {
                error = "--max-length needs a whole number of characters above 0, not '" + value + "'";
                return false;
            }
        } else if (name == "-a" || name == "--append") {
            if (!noValue()) return false;
            options.append = true;
        } else if (name == "-r" || name == "--recursive") {
            if (!noValue()) return false;
            options.recursive = true;
        } else if (name == "--lines") {
            if (!noValue() || !setLayout(Layout::Lines)) return false;
        } else if (name == "--paragraphs") {
            if (!noValue() || !setLayout(Layout::Paragraphs)) return false;
        } else if (name == "-h" || name == "--help") {
            if (!noValue()) return false;
            options.help = true;
        } else if (name == "--version") {
            if (!noValue()) return false;
            options.version = true;
        } else {
            error = "unknown option '" + name + "'";
            return false;
        }
    }
    if (!options.help && !options.version && options.sources.empty()) {
        error = "no source given";
        return false;
    }
    return true;
}

}  // namespace collect
