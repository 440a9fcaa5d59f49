// quirbel-collect: builds one joke collection from fortune files, folders of them and
// plain texts, in order, and ends with a summary of what it wrote and left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace collect {

// The exit statuses.
inline constexpr int kWritten = 0;
inline constexpr int kFailed = 1;  // a source could not be read, or nothing was written
inline constexpr int kUsage = 2;

// Where the command's texts go, each message given whole.
class Sink {
public:
    virtual void Put(std::string_view text) = 0;

protected:
    ~Sink() = default;
};

// Standard output or error as the command's own: each text written at once, with no stream
// (starting the C++ streams costs the command a good part of its time over a small source).
class FileSink final : public Sink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    void Put(std::string_view text) override;

private:
    int fd_;
};

// Runs the command with its arguments (the program's name left off): --help and
// --version to out, messages and the summary to err. Gives the exit status.
int Collect(const std::vector<std::string>& args, Sink& out, Sink& err);

}  // namespace collect
