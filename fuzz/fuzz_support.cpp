// The fuzz targets' scratch folder and file helpers.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzz {
namespace {

// Constructed before EnterScratchDir registers RemoveScratch, so at exit the handler runs before
// this string is destroyed.
std::string scratch;

void RemoveScratch() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

void EnterScratchDir() {
    std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/quirbel-fuzz-XXXXXX";
    // mkdtemp overwrites the six X's in place, so pattern then holds the real folder name.
    if (!::mkdtemp(pattern.data())) Fail("cannot make a scratch folder", pattern);
    scratch = pattern;
    std::filesystem::current_path(scratch);
    // abort() runs no atexit handlers, so a run stopped by Fail leaves its folder behind.
    std::atexit(RemoveScratch);
}

void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) Fail("cannot write", name);
}

std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    // An empty or unopened file inserts nothing and sets only the stream's fail state; str() still
    // returns "".
    bytes << in.rdbuf();
    return bytes.str();
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\nproperty failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string Show(const std::string& bytes) {
    std::string out = "\"";
    // Unsigned, so that byte 0xff prints as \xff and not as a sign-extended negative int. Quotes
    // and backslashes are escaped too, which keeps a literal \x0a apart from a line feed.
    for (unsigned char c : bytes.substr(0, 200)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (bytes.size() > 200) out += "...";
    return out + "\" (" + std::to_string(bytes.size()) + " bytes)";
}

}  // namespace fuzz
