// quirbel-collect: builds one joke collection from fortune files, folders of them and
// plain texts, in order, and ends with a summary of what it wrote and left out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace collect {

// The exit statuses.
inline constexpr int kWritten = 0;
inline constexpr int kFailed = 1;  // a source could not be read, or nothing was written
inline constexpr int kUsage = 2;

// Runs the command with its arguments (the program's name left off): --help and
// --version to out, messages and the summary to err. Gives the exit status.
int Collect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace collect
