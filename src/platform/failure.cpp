// The table of failure texts, and the mapping from the C library's errno values.
#include "platform/failure.h"

#include <cerrno>

namespace platform {

// The texts are string literals, so the pointer stays valid for the whole run and the caller frees
// nothing. Failure's constructor uses it for the message that what() gives.
const char* ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::FileNotFound: return "File not found";
        case ErrorCode::BadFileNumber: return "Bad file name or number";
        case ErrorCode::InputPastEnd: return "Input past end of file";
        case ErrorCode::DiskFull: return "Disk full";
        case ErrorCode::PermissionDenied: return "Permission denied";
        case ErrorCode::PathNotFound: return "Path not found";
        case ErrorCode::IsADirectory: return "Path is a directory";
        case ErrorCode::NotARegularFile: return "Not a regular file";
        case ErrorCode::LinkNotFollowed: return "Link not followed";
        case ErrorCode::DeviceIoError: return "Device I/O error";
        case ErrorCode::Overflow: return "Overflow";
        case ErrorCode::OutOfMemory: return "Out of memory";
        case ErrorCode::TooManyFiles: return "Too many files";
        case ErrorCode::ClipboardUnavailable: return "Can't open Clipboard";
        case ErrorCode::PrinterUnavailable: return "Printer error";
        case ErrorCode::SoundUnavailable: return "Sound device error";
        case ErrorCode::Unexpected: return "Internal error";
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to ErrorCode;
    // the function still has a text to return.
    return "Internal error";
}

// Returns the Failure and does not throw it; that is up to the caller. The value comes in as an
// argument, so a caller can save errno before other calls overwrite it. ENOENT, for example, gives
// number 53 with "File not found".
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
        // Everything not listed ends here, 0 included, so the result is a real failure even when
        // err names none.
        default: return Failure(ErrorCode::DeviceIoError);
    }
}

// The refusal is looked at before the errno value, which counts only when the refusal is None.
// Both link refusals give the same failure, so a caller cannot tell them apart by its code.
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
