// The table of failure texts, and the mapping from the C library's errno values.
#include "platform/failure.h"

#include <cerrno>

#include "platform/platform.h"

namespace platform {

// Gives an error code its fixed text, and turns an errno value or a refused open into a Failure
// that carries such a code. FailureFromOpen looks at the refusal first and hands the rest to
// FailureFromErrno; the Failure either one builds takes its what() text from the switch here, so
// the wording lives in one place. Both return the Failure instead of throwing it, which leaves the
// throw to the caller.
const char* ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::FileNotFound: return platform::TextMark("File not found");
        case ErrorCode::BadFileNumber: return platform::TextMark("Bad file name or number");
        case ErrorCode::InputPastEnd: return platform::TextMark("Input past end of file");
        case ErrorCode::DiskFull: return platform::TextMark("Disk full");
        case ErrorCode::PermissionDenied: return platform::TextMark("Permission denied");
        case ErrorCode::PathNotFound: return platform::TextMark("Path not found");
        case ErrorCode::IsADirectory: return platform::TextMark("Path is a directory");
        case ErrorCode::NotARegularFile: return platform::TextMark("Not a regular file");
        case ErrorCode::LinkNotFollowed: return platform::TextMark("Link not followed");
        case ErrorCode::DeviceIoError: return platform::TextMark("Device I/O error");
        case ErrorCode::Overflow: return platform::TextMark("Overflow");
        case ErrorCode::OutOfMemory: return platform::TextMark("Out of memory");
        case ErrorCode::TooManyFiles: return platform::TextMark("Too many files");
        case ErrorCode::ClipboardUnavailable: return platform::TextMark("Can't open Clipboard");
        case ErrorCode::PrinterUnavailable: return platform::TextMark("Printer error");
        case ErrorCode::SoundUnavailable: return platform::TextMark("Sound device error");
        case ErrorCode::Unexpected: return platform::TextMark("Internal error");
    }
    // Reached only by a value that is no enumerator, such as a number cast to ErrorCode. The
    // switch has no default, so a compiler that checks enum switches can point out a new code
    // without a text.
    return platform::TextMark("Internal error");
}

// Several errno values share one code: EROFS becomes PermissionDenied, so number() gives 70. A
// value not listed, 0 included, becomes DeviceIoError.
Failure FailureFromErrno(int err) {
    switch (err) {
        case ENOENT: return Failure(ErrorCode::FileNotFound);
        case ENOTDIR: return Failure(ErrorCode::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS: return Failure(ErrorCode::PermissionDenied);
        case EISDIR: return Failure(ErrorCode::IsADirectory);
        case ENOSPC:
        case EDQUOT: return Failure(ErrorCode::DiskFull);
        case EMFILE:
        case ENFILE: return Failure(ErrorCode::TooManyFiles);
        case ENOMEM: return Failure(ErrorCode::OutOfMemory);
        case EBADF: return Failure(ErrorCode::BadFileNumber);
        default: return Failure(ErrorCode::DeviceIoError);
    }
}

// A refusal outranks the errno: opened.error is read only when the refusal is None.
Failure FailureFromOpen(const OpenedFile& opened) {
    switch (opened.refusal) {
        case OpenRefusal::NotRegular: return Failure(ErrorCode::NotARegularFile);
        case OpenRefusal::Link:
        case OpenRefusal::PlantedLink: return Failure(ErrorCode::LinkNotFollowed);
        case OpenRefusal::None: break;
    }
    return FailureFromErrno(opened.error);
}

}  // namespace platform
