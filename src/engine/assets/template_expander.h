// Works a template file's includes, overrides, repeats and parameters into a plain Template.
// The language is described in content/templates/README.md.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/template.h"

namespace engine {

class TemplateExpander {
public:
    // Gives the parsed file of a template, or null when there is none.
    using SourceFinder = std::function<const DataNode*(std::string_view path)>;

    TemplateExpander(const BehaviourTypes& types, SourceFinder findSource)
        : types_(types), findSource_(std::move(findSource)) {}

    Template Expand(std::string_view path, const DataNode& source);

private:
    // Parameters by name; a later one hides an earlier one.
    using Scope = std::vector<std::pair<std::string, DataNode>>;

    void ApplyFile(Template& object, const DataNode& source, const DataNode& arguments);
    void Apply(Template& object, const DataNode& body, const Scope& scope);
    void ApplyInclude(Template& object, const DataNode& body, const Scope& scope);
    void ApplyProperty(Template& object, const DataNode& value) const;
    void ApplyBehaviour(Template& object, const DataNode& value) const;
    void AddChildren(Template& object, const DataNode& body, const Scope& scope);
    void AddChild(Template& object, const DataNode& body, const Scope& scope);
    void ChangeDescendant(Template& object, const DataNode& body, const Scope& scope);
    void ApplyToChild(Template& parent, std::size_t index, const DataNode& body, const Scope& scope);

    static Template::Attachment NewAttachment(std::string key, BehaviourTypes::Factory make, const DataNode& where);
    static void SetField(DataNode& fields, DataNode field);
    static DataNode Substitute(DataNode node, const Scope& scope);
    static DataNode Resolve(const DataNode& node, const Scope& scope);
    static std::string Interpolate(std::string_view text, const DataNode& where, const Scope& scope);
    static const DataNode& Lookup(std::string_view name, const DataNode& where, const Scope& scope);

    const BehaviourTypes& types_;
    SourceFinder findSource_;
    std::vector<const DataNode*> including_;
};

}  // namespace engine
