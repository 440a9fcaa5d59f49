// A scratch folder for one test: created empty, made the current directory, and removed
// with everything in it when the test ends.
#pragma once

#include <string>

namespace testing_support {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file in the folder, byte for byte.
    void Write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder; empty when it does not exist.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

// A collection file's bytes: each joke quoted, with CR LF after it.
std::string Collection(std::initializer_list<std::string> jokes);

}  // namespace testing_support
