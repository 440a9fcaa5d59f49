/*
 * Drains a collection file through the program's reader until its end, keeping file order; a file
 * already at its end gives an empty vector.
 */
#include "support/read_records.h"

#include "jokes/record_file.h"

namespace testing_support {

std::vector<std::string> ReadRecords(const std::string& fileName) {
    jokes::RecordFile file;
    jokes::OpenRecords(file, fileName);
    std::vector<std::string> records;
    std::string text;
    while (!jokes::AtEnd(file)) {
        jokes::TakeRecord(file, text);
        records.push_back(text);
    }
    return records;
}

}  // namespace testing_support
