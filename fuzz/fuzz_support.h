// What the fuzz targets share: a scratch folder made the current directory for the
// whole run (the program names its files without a directory), whole-file reading and
// writing, and a check that stops the run with a message when a property fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Makes a fresh folder (in /dev/shm when there is one) the current directory; it is
// removed when the run ends normally.
void EnterScratchDir();

void WriteFile(const char* name, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadFile(const char* name);

// A property of the reader did not hold: says which, and aborts so that libFuzzer keeps
// the input as a crash.
[[noreturn]] void Fail(const char* what, const std::string& detail = "");
inline void Check(bool holds, const char* what, const std::string& detail = "") {
    if (!holds) Fail(what, detail);
}

// A printable form of bytes, for messages.
std::string Show(const std::string& bytes);

}  // namespace fuzz
