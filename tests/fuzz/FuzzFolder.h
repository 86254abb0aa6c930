#pragma once

#include <string>

namespace fuzz {

// A private temporary folder for the whole run, removed when the process ends.
const std::string& ScratchFolder();
// Writes bytes to a file as they are (no atomic replace: a fuzz input is thrown away).
void WriteBytes(const std::string& path, const std::string& bytes);
// Removes everything inside the folder, keeping the folder.
void EmptyFolder(const std::string& folder);

}  // namespace fuzz
