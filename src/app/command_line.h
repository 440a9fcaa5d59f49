// The program's two options, answered before any window or file is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The text that --version ("Quirbel 1.13") or --help (a short usage) prints, for the first of
// the two among the arguments (the program's name excluded); nothing when neither is there,
// and the program starts. Every other argument is ignored.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& arguments);

}  // namespace app
