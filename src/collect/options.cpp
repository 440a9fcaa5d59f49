// quirbel-collect's options, read by getopt_long as GNU programs read theirs: long options
// with "=" or a separate value (and any unambiguous beginning of their names), short ones
// grouped (-ar, -ao FILE, -oFILE), sources anywhere, "--" before sources that begin with a dash.
#include "collect/options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
           "                        $XDG_DATA_HOME/quirbel/quirbl.dat; - for standard output\n"
           "  -a, --append          keep the jokes the output holds and add after them\n"
           "  -r, --recursive       read the subfolders of a folder too\n"
           "      --lines           a source holds one joke per line\n"
           "      --paragraphs      a source's jokes are separated by blank lines\n"
           "      --max-length=N    leave out jokes longer than N characters\n"
           "      --keep-art        keep the pictures drawn in characters too\n"
           "  -h, --help            show this help and end\n"
           "      --version         show the version and end\n"
           "\n"
           "Each joke's lines are joined by one space. Empty jokes, repeats and pictures\n"
           "drawn in characters are left out; a summary on standard error counts them.\n"
           "A source that is not UTF-8 is read as Windows-1252. The collection is written\n"
           "in Windows-1252 when all its jokes fit it, else in UTF-8. It takes at most\n"
           "32767 jokes.\n"
           "\n"
           "Exit status: 0 when the collection was written, 1 when a source could not\n"
           "be read or nothing was written, 2 for wrong usage.\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    enum { kLines = 256, kParagraphs, kMaxLength, kVersion, kKeepArt };
    static const option kLong[] = {
        {"output", required_argument, nullptr, 'o'},     {"append", no_argument, nullptr, 'a'},
        {"recursive", no_argument, nullptr, 'r'},        {"lines", no_argument, nullptr, kLines},
        {"paragraphs", no_argument, nullptr, kParagraphs}, {"max-length", required_argument, nullptr, kMaxLength},
        {"keep-art", no_argument, nullptr, kKeepArt},    {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, kVersion},     {nullptr, 0, nullptr, 0},
    };
    // getopt_long reorders what it is given: a copy, with the program's name in front.
    std::vector<std::string> copy;
    copy.reserve(args.size() + 1);
    copy.push_back("quirbel-collect");
    copy.insert(copy.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : copy) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copy.size());

    // A long option as it was written (without its value), else the letter: for a message
    // about the option getopt_long has just passed.
    auto written = [&](int opt) -> std::string {
        const bool separateValue = optarg && optind >= 2 && optarg == argv[optind - 1];
        const char* arg = argv[optind - (separateValue ? 2 : 1)];
        if (std::strncmp(arg, "--", 2) == 0) return std::string(arg, std::strcspn(arg, "="));
        return std::string("-") + static_cast<char>(opt);
    };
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
    optarg = nullptr;
    optind = 0;  // a fresh start, whatever an earlier call left behind
    opterr = 0;  // the messages are ours
    for (;;) {
        const int opt = ::getopt_long(argc, argv.data(), ":o:arh", kLong, nullptr);
        if (opt == -1) break;
        switch (opt) {
            case 'o':
                if (!*optarg) {
                    error = "option '" + written(opt) + "' needs a file name";
                    return false;
                }
                options.output = optarg;
                break;
            case 'a': options.append = true; break;
            case 'r': options.recursive = true; break;
            case 'h': options.help = true; break;
            case kVersion: options.version = true; break;
            case kKeepArt: options.keepArt = true; break;
            case kLines:
                if (!setLayout(Layout::Lines)) return false;
                break;
            case kParagraphs:
                if (!setLayout(Layout::Paragraphs)) return false;
                break;
            case kMaxLength:
                if (!ParseLength(optarg, options.maxLength)) {
                    error = std::string("--max-length needs a whole number of characters above 0, not '") + optarg +
                            "'";
                    return false;
                }
                break;
            case ':': error = "option '" + written(optopt) + "' needs a value"; return false;
            default:
                // optopt: 0 for an unknown long option; one of ours for a long option given a
                // value it takes none of (a short one of ours is never unknown); else an
                // unknown letter.
                if (optopt == 'a' || optopt == 'r' || optopt == 'h' || optopt >= kLines)
                    error = "option '" + written(optopt) + "' takes no value";
                else if (optopt != 0)
                    error = std::string("unknown option '-") + static_cast<char>(optopt) + "'";
                else
                    error = "unknown option '" + written(0) + "'";
                return false;
        }
    }
    for (int i = optind; i < argc; ++i) options.sources.push_back(argv[i]);
    if (!options.help && !options.version && options.sources.empty()) {
        error = "no source given";
        return false;
    }
    if (options.append && options.output == "-") {
        error = "--append needs a collection file, not standard output";
        return false;
    }
    return true;
}

}  // namespace collect
