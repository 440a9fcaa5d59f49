// Every record of a collection file, taken one after another by the program's own reader.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The records in their stored form (quotes still as byte 127); throws as the reader does.
std::vector<std::string> ReadRecords(const std::string& fileName);

}  // namespace testing_support
