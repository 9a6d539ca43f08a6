/*
 * Fills a Tables object one table at a time: name and type give the file key, the finder gives the
 * bytes and ReadTable parses them. The first failure ends the load, and the half-filled object is
 * discarded.
 */
#include "config/table_loader.h"

#include "config/table_reader.h"

namespace game {

std::unique_ptr<Tables> LoadTables(const TableFileFinder& findFile) {
    auto tables = std::make_unique<Tables>();
    // Declared outside the try so that the handler can still name the file that was being read.
    std::string fileKey;
    try {
        ForEachField(*tables, [&]<class Table>(std::string_view name, Table& table) {
            fileKey = FileKey<Table>(name);
            const std::optional<ConfigBuffer> file = findFile(fileKey);
            if (!file) throw ConfigFormatError("the file is missing");
            table = ReadTable<Table>(*file);
        });
    } catch (const std::exception& error) {
        throw ConfigFormatError(fileKey + ": " + error.what());
    }
    return tables;
}

}  // namespace game
