/*
 * Turns a folder of YAML files into filled tables. Each table's name gives the file or folder of
 * its source, whose documents are split into rows, parsed, checked for repeated keys and moved
 * into the table. Files are struck off a list as tables claim them, so the leftovers can be
 * reported once every table has been read. Mistakes are gathered in the shared Problems, and a
 * keyed table is filled only while there are none.
 */
#include "tools/tablec/source_reader.h"

#include <cctype>
#include <set>

#include "tools/tablec/row_parser.h"

namespace tablec {
namespace {

namespace fs = std::filesystem;

// A row still in YAML, with the file to name in messages. Copies of a YAML::Node share the
// document's memory, so the nodes outlive the document variable that they came from.
struct RowSource {
    std::string file;
    YAML::Node node;
    YAML::Node defaults;
};

// "TbProducerSpeed" is read from "producer_speed", "TbL10N" from "l10n".
std::string SourceName(std::string_view tableName) {
    std::string name;
    bool afterLowerCase = false;
    for (const unsigned char letter : tableName.substr(sizeof("Tb") - 1)) {
        // An underscore goes only between a lower-case letter and a capital: "rS" in
        // "ProducerSpeed" gives "r_s", while the "N" of "L10N" follows a digit and gets none.
        if (afterLowerCase && std::isupper(letter)) name += '_';
        name += static_cast<char>(std::tolower(letter));
        afterLowerCase = std::islower(letter);
    }
    return name;
}

// Directory iteration has no fixed order; the sorted set makes the rows come in the same order on
// every run.
std::set<fs::path> YamlFilesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    return files;
}

// A row is called by its key; failing that, by its position.
std::string RowName(const YAML::Node& row, std::size_t index) {
    for (const char* keyField : {"Id", "Key"}) {
        if (row.IsMap() && row[keyField]) return "row " + row[keyField].Scalar();
    }
    return fmt::format("row number {}", index + 1);
}

// Read must have run for every table before RefuseUnreadFiles, or files still to be read would be
// reported.
class SourceReader {
public:
    SourceReader(const fs::path& folder, Problems& problems)
        : folder_(folder), unread_(YamlFilesBelow(folder)), problems_(problems) {}

    template <class Table>
    void Read(std::string_view tableName, Table& table) {
        const fs::path source = folder_ / SourceName(tableName);
        const std::vector<RowSource> rows = CollectRows(source, game::KeyedTable<Table>);
        // Set before the first Require on the table, which looks the place up and throws when
        // there is none.
        problems_.SetPlace(&table, fs::is_directory(source) ? source.string() : source.string() + ".yaml");
        if constexpr (game::KeyedTable<Table>) {
            ReadKeyedTable(rows, table);
        } else if (problems_.Require(rows.size() == 1, table, "needs exactly one row")) {
            RowParser(rows[0].file, problems_).ParseRow(rows[0].node, "the row", table);
        }
    }

    // A misspelt file would otherwise be left out without a word.
    void RefuseUnreadFiles() {
        for (const fs::path& file : unread_) problems_.Add(file.string(), "is the source of no table");
    }

private:
    template <class Table>
    void ReadKeyedTable(const std::vector<RowSource>& sources, Table& table) {
        // Given its full size at once, since the parser records the addresses of fields and a
        // growing vector would move them.
        std::vector<typename Table::Row> rows(sources.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RowSource& source = sources[i];
            RowParser(source.file, problems_).ParseRow(source.node, RowName(source.node, i), rows[i], source.defaults);
        }
        // The places stay true, since moving the rows into the table leaves each where it is.
        if (problems_.IsEmpty() && HasUniqueKeys(rows)) table = Table(std::move(rows));
    }

    // Reports each row that repeats an earlier key, not just the first. For number units the
    // symbols must differ as well.
    template <class Row>
    bool HasUniqueKeys(const std::vector<Row>& rows) {
        std::set<decltype(KeyOf(rows[0]))> keys;
        // The views point into `rows`, which stays unchanged while they are in use.
        std::set<std::string_view> symbols;
        for (const Row& row : rows) {
            // The key is a row's first field, so the two have one address.
            problems_.Require(keys.insert(KeyOf(row)).second, row, "an earlier row has this key");
            if constexpr (std::is_same_v<Row, game::DocNumberUnit>) {
                problems_.Require(symbols.insert(row.Symbol).second, row.Symbol, "an earlier row has this symbol");
            }
        }
        // The caller comes here only with no problems so far, so any present now are repeats found
        // above.
        return problems_.IsEmpty();
    }

    std::vector<RowSource> CollectRows(const fs::path& source, bool isKeyed) {
        std::vector<RowSource> rows;
        const bool isFolder = fs::is_directory(source);
        // When a folder and a file of the same name both exist, the folder is read and the file
        // stays in `unread_`, to be reported later.
        for (const fs::path& file : isFolder ? YamlFilesBelow(source) : std::set{fs::path(source) += ".yaml"}) {
            // Struck off before loading, so that a file that cannot be parsed is reported once and
            // not again as unread.
            unread_.erase(file);
            try {
                const YAML::Node document = YAML::LoadFile(file.string());
                if (isKeyed) {
                    AppendRows(file.string(), document, rows);
                } else {
                    rows.push_back({file.string(), document});
                }
            } catch (const YAML::Exception& error) {
                // A source that does not exist ends here too, as LoadFile throws one of yaml-cpp's
                // own exceptions for it.
                problems_.Add(fmt::format("{}:{}", file.string(), error.mark.line + 1), error.msg);
            }
        }
        return rows;
    }

    // The document is a list of rows, or has that list as `rows` beside their `defaults`.
    void AppendRows(const std::string& file, const YAML::Node& document, std::vector<RowSource>& rows) {
        RowParser parser(file, problems_);
        parser.RefuseOtherFields(document, "the file", {"defaults", "rows"});
        const auto section = [&](const char* name, const YAML::Node& otherwise) {
            return document.IsMap() && document[name] ? document[name] : otherwise;
        };
        // A map without `rows` falls back to the document itself, which is no list and so is
        // refused below.
        const YAML::Node list = section("rows", document);
        if (!parser.Expect(list.IsSequence(), list, "the file", "a list of rows")) return;
        for (const YAML::Node& row : list) rows.push_back({file, row, section("defaults", {})});
    }

    fs::path folder_;
    // Starts with every YAML file below the folder. Paths are matched as spelled, so both sides
    // must be built from the same `folder_`.
    std::set<fs::path> unread_;
    Problems& problems_;
};

}  // namespace

std::unique_ptr<game::Tables> ReadSources(const fs::path& folder, Problems& problems) {
    auto tables = std::make_unique<game::Tables>();
    SourceReader reader(folder, problems);
    ForEachField(*tables, [&](std::string_view name, auto& table) { reader.Read(name, table); });
    reader.RefuseUnreadFiles();
    return tables;
}

}  // namespace tablec
