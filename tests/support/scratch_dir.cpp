// Scratch folders for tests.
#include "support/scratch_dir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirbel-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // Saved before the switch below, because the destructor returns there.
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Steps out of the folder before removing it; the error_code overload keeps a vanished
    // previous folder from throwing here.
    std::filesystem::current_path(previous_, ignored);
    // A test may leave read-only folders behind; make them writable to remove them.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    // The walk above yields only what is inside the folder, so the folder itself needs its own
    // change.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open also ends here, since it leaves the stream in a failed state.
    if (!out) throw std::runtime_error("cannot write " + name);
}

std::string ScratchDir::Read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool ScratchDir::Exists(const std::string& name) const {
    // symlink_status does not follow links, so a dangling symlink counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path_ + "/" + name));
}

std::string Collection(std::initializer_list<std::string> jokes) {
    std::string bytes;
    // Two jokes, a and b, give 10 bytes: three for each quoted letter and two for each CR LF.
    // Quotes inside a joke are not escaped.
    for (const std::string& joke : jokes) bytes += "\"" + joke + "\"\r\n";
    return bytes;
}

}  // namespace testing_support
