// A parsed piece of a YAML content file that remembers where it came from, so that errors can say.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Content that is missing or malformed. The message starts with the file, and the line and key where there are any.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    // `fileName` is what errors call the text.
    static DataNode Parse(std::string_view text, std::string_view fileName);
    static DataNode Load(const std::string& path);

    [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return kind_ == Kind::Scalar; }
    [[nodiscard]] bool IsList() const { return kind_ == Kind::List; }
    [[nodiscard]] bool IsMap() const { return kind_ == Kind::Map; }
    [[nodiscard]] bool IsNumber() const { return isNumber_; }

    // Its key in the map that holds it; the items of a list have the list's.
    [[nodiscard]] const std::string& Key() const { return key_; }
    [[nodiscard]] int Line() const { return line_; }

    // Each of these fails on a node of another kind. A null node is an empty text, list and map.
    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] std::span<const DataNode> Items() const;
    // The values of a map in the file's order; each knows its Key.
    [[nodiscard]] std::span<const DataNode> Entries() const;
    // The last entry with that key, or null.
    [[nodiscard]] const DataNode* Find(std::string_view key) const;

    // Throws a DataError: "file:line: key: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataParser;
    friend class Fields;
    friend class TemplateExpander;

    void SetText(std::string text);

    Kind kind_ = Kind::Null;
    bool isNumber_ = false;
    bool isShortForm_ = false;  // An entry that stands for whichever field is read first.
    int line_ = 0;
    double number_ = 0;
    std::string key_;
    std::string text_;
    std::vector<DataNode> children_;
    std::shared_ptr<const std::string> file_;
};

}  // namespace engine
