/*
 * Provides one temporary folder for the whole process, made on the first request and removed when
 * static objects are destroyed, with helpers to fill and empty it.
 */
#include "tests/fuzz/FuzzFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {
struct Scratch {
    std::string path;
    Scratch() {
        // mkdtemp writes the unique name over the X's in place, so it needs this mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "ng-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Scratch() {
        // With an error_code a failed removal cannot throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};
}  // namespace

const std::string& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

void EmptyFolder(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(entry.path(), error);
}

}  // namespace fuzz
