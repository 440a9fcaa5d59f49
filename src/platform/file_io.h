// The few file calls every part of the program makes the same way: reading, writing all of
// a buffer, making folders, and the C library's text for a failure. An interrupted call is
// retried here, once for all callers; what a failure means is left to each caller.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

// The C library's text for an errno value, for messages to the user ("No such file or
// directory").
std::string Reason(int err);

// read(2), retried when a signal interrupts it: the bytes read, 0 at the end of the file,
// -1 with errno set.
ssize_t ReadSome(int fd, void* buffer, size_t size);

// Reads until the buffer is full or the file ends: the bytes read, -1 with errno set.
ssize_t ReadFull(int fd, void* buffer, size_t size);

// Writes every byte, through short writes and interruptions: false with errno set.
bool WriteAll(int fd, const void* bytes, size_t size);

// Makes the folder and every missing folder above it, new ones for the user alone (0700).
// 0 when path is a folder afterwards, else the errno of the step that failed, with that
// step's path in failedStep when given.
int MakeFolders(const std::string& path, std::string* failedStep = nullptr);

}  // namespace platform
