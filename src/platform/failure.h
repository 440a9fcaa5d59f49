// The program's failures: each one has a number and a text of its own, from one table.
// Operations throw a Failure; whoever handles it shows its text (and, at start-up, its
// number). What to do about a failure is left to the caller.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/safe_open.h"

namespace platform {

enum class ErrorCode {
    FileNotFound = 53,
    BadFileNumber = 52,
    InputPastEnd = 62,
    DiskFull = 61,
    PermissionDenied = 70,
    PathNotFound = 76,
    IsADirectory = 75,
    NotARegularFile = 54,
    LinkNotFollowed = 59,
    DeviceIoError = 57,
    Overflow = 6,
    OutOfMemory = 7,
    TooManyFiles = 67,
    ClipboardUnavailable = 521,
    PrinterUnavailable = 482,
    SoundUnavailable = 300,
    Unexpected = 51,
};

// The text that goes with a code, for example "File not found".
const char* ErrorText(ErrorCode code);

class Failure : public std::runtime_error {
public:
    explicit Failure(ErrorCode code) : std::runtime_error(ErrorText(code)), code_(code) {}
    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }

private:
    ErrorCode code_;
};

// The failure that matches a C library errno value.
Failure FailureFromErrno(int err);
// The failure of an OpenRegularFile that gave no file: its errno's, or its refusal's.
Failure FailureFromOpen(const OpenedFile& opened);

// Thrown by the platform's end-the-program call in tests; never derives from
// std::exception, so that no handler of the program can swallow it.
struct ProgramEnded {
    int exitCode = 0;
};

}  // namespace platform
