// Reading whole files of content.
#pragma once

#include <string>

namespace engine {

// Throws a DataError that names the file when it cannot be read.
std::string ReadTextFile(const std::string& path);

}  // namespace engine
