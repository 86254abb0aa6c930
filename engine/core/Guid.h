#pragma once

#include <string>

namespace engine {

// Random identifiers in the usual 8-4-4-4-12 lower-case hex text (36 characters).
std::string NewGuid();

}  // namespace engine
