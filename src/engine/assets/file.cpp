/*
 * Reads a file as raw bytes in one go: the size is asked first, and a failure there or a short
 * read throws.
 */
#include "engine/assets/file.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/data_node.h"

namespace engine {

std::string ReadTextFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string text(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(text.data(), std::ssize(text))) throw DataError(path + ": cannot be read");
    return text;
}

}  // namespace engine
