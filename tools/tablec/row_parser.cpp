/*
 * Finds a row's fields in its YAML and words the complaints about them, each led by file and line.
 * Nothing here stops at the first mistake: a complaint goes to the shared Problems and parsing
 * goes on, so one run reports as many as it can.
 */
#include "tools/tablec/row_parser.h"

#include <set>

namespace tablec {

bool RowParser::Expect(bool holds, const YAML::Node& node, std::string_view path, std::string_view expected) {
    if (holds) return true;
    const std::string found = node.IsScalar() ? fmt::format(", not '{}'", node.Scalar()) : "";
    problems_.Add(Place(node, path), fmt::format("expected {}{}", expected, found));
    return false;
}

void RowParser::RefuseOtherFields(const YAML::Node& node, std::string_view path,
                                  const std::vector<std::string_view>& names) {
    // Passes over absent defaults and a document that is a plain list.
    if (!node.IsMap()) return;
    std::set<std::string> seen;
    for (const auto& entry : node) {
        const std::string& name = entry.first.Scalar();
        const bool isKnown = std::ranges::find(names, name) != names.end();
        // A known name passes once; its second insertion fails and is reported as given twice.
        if (isKnown && seen.insert(name).second) continue;
        problems_.Add(Place(entry.first, fmt::format("{}, field {}", path, name)), isKnown ? "given twice" : "unknown");
    }
}

std::string RowParser::Place(const YAML::Node& node, std::string_view path) const {
    // yaml-cpp counts lines from 0.
    return fmt::format("{}:{}: {}", file_, node.Mark().line + 1, path);
}

YAML::Node RowParser::FindField(const YAML::Node& node, const YAML::Node& defaults, std::string_view path,
                                std::string_view name) {
    // The row comes before the defaults, so its own value wins.
    for (const YAML::Node& fields : {node, defaults}) {
        if (!fields.IsMap()) continue;
        if (const YAML::Node field = fields[std::string(name)]) return field;
    }
    problems_.Add(Place(node, fmt::format("{}, field {}", path, name)), "missing");
    return YAML::Node(YAML::NodeType::Undefined);
}

void RowParser::ParseScalar(const YAML::Node& node, std::string_view path, std::string& text) {
    if (Expect(node.IsScalar(), node, path, "a text")) text = node.Scalar();
}

void RowParser::ParseScalar(const YAML::Node& node, std::string_view path, bool& flag) {
    // A list or map has an empty scalar, so it fails both comparisons and is reported.
    flag = node.Scalar() == "true";
    Expect(flag || node.Scalar() == "false", node, path, "true or false");
}

}  // namespace tablec
