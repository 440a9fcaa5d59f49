// quirbel-collect's command line: what it asks for, read from the arguments. Reading
// them is all this does; carrying the run out is collect.cpp's job.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace collect {

// How a source's text splits into jokes.
enum class Layout {
    Fortune,     // records separated by lines holding a single %
    Lines,       // one joke per line
    Paragraphs,  // jokes separated by blank lines
};

struct Options {
    std::vector<std::string> sources;  // in order; "-" is standard input
    Layout layout = Layout::Fortune;
    bool recursive = false;   // a folder's subfolders too
    bool append = false;      // keep what the output holds, add after it
    size_t maxLength = 0;     // longer jokes are left out; 0: no limit
    bool keepArt = false;     // pictures drawn in characters are kept too
    std::string output;       // empty: the user's own collection
    bool help = false;
    bool version = false;
};

// Reads the arguments (without the program's name). Gives the options, or puts what is
// wrong into error and gives false.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// The text of --help.
const char* HelpText();

}  // namespace collect
