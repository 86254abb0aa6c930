#pragma once

#include <optional>
#include <string>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old or the new content:
// temp file in the same folder, write all, fsync, rename over, fsync the folder.
// False (and the old file untouched) on any failure; the reason goes to the debug log.
bool WriteFileAtomically(const std::string& path, const std::string& content);

// The whole content of a file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace engine
