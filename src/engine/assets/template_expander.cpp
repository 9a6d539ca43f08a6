/*
 * Builds a Template by walking the nodes of a parsed file. Expand starts an empty object,
 * ApplyFile binds the file's parameters into a Scope, and Apply brings in the include and then
 * takes the entries in order, the first character of a key choosing what it does. Added and
 * changed children lead back into Apply with the scope at hand, includes into ApplyFile with a new
 * one. including_ holds the chain of files under way, so that a cycle ends in an error.
 */
#include "engine/assets/template_expander.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/scene/path.h"

namespace engine {
namespace {

constexpr int kMostRepeats = 1000;

// Where a descendant sits.
struct Place {
    // A parent and an index instead of the object's address, because removing and moving work on
    // the parent's vector. Both go stale when that vector, or one further up, changes.
    Template* parent;
    std::size_t index;

    [[nodiscard]] Template& Object() const { return parent->children[index]; }
};

std::optional<Place> FindChild(Template& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.children, name, &Template::name);
    if (child == parent.children.end()) return std::nullopt;
    return Place{&parent, static_cast<std::size_t>(child - parent.children.begin())};
}

// Direct children come first, then each child's whole subtree in turn. This is not a search by
// depth: below children a and b, a match two levels under a is found before one right under b.
std::optional<Place> FindDescendant(Template& parent, std::string_view name) {
    if (const auto child = FindChild(parent, name)) return child;
    for (Template& child : parent.children) {
        if (const auto found = FindDescendant(child, name)) return found;
    }
    return std::nullopt;
}

Place Locate(Template& object, std::string_view path, const DataNode& where) {
    // The first name of a path may sit at any depth, but each later one must be a direct child of
    // the one before it.
    const auto [parentPath, name] = SplitLastName(path);
    const auto place =
        parentPath.empty() ? FindDescendant(object, name) : FindChild(Locate(object, parentPath, where).Object(), name);
    // Fail must not return here, as the next line takes the place unchecked.
    if (!place) where.Fail("there is no '" + std::string(path) + "' below " + object.name);
    return *place;
}

bool IsRemoval(const DataNode& value) { return value.IsScalar() && value.Text() == "remove"; }

// The keys that steer the expansion and say nothing of the object itself.
bool IsDirective(std::string_view key) {
    // Apply passes over these keys; the methods that need them look them up by name.
    return key == "include" || key == "with" || key == "params" || key == "repeat" || key == "before";
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Reference {
    // The name is a view into the searched text. The length covers the whole reference: `${hp}`
    // has the name hp and the length 5.
    std::string_view name;
    std::size_t length;
};

// The `$name` or `${name}` that `text` starts with.
std::optional<Reference> LeadingReference(std::string_view text) {
    if (text.starts_with("${")) {
        const auto close = text.find('}');
        // Finding the brace proves that text[2] exists, so it is tested first. Only the first
        // character of the name is checked: `${a-b}` names a-b, while `${}` stays plain text.
        if (close == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(text[2]))) return std::nullopt;
        return Reference{text.substr(2, close - 2), close + 1};
    }
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return std::nullopt;
    // `$hp/2` gives the length 3 and the name hp.
    const std::size_t length = std::find_if_not(text.begin() + 1, text.end(), IsNameCharacter) - text.begin();
    return Reference{text.substr(1, length - 1), length};
}

}  // namespace

Template TemplateExpander::Expand(std::string_view path, const DataNode& source) {
    Template object{.name = std::string(SplitLastName(path).second)};
    ApplyFile(object, source, DataNode{});
    return object;
}

void TemplateExpander::ApplyFile(Template& object, const DataNode& source, const DataNode& arguments) {
    const DataNode none;
    const DataNode& defaults = source.Find("params") ? *source.Find("params") : none;
    // An argument must match a declared parameter, so a misspelt one is reported instead of having
    // no effect.
    for (const DataNode& argument : arguments.Entries()) {
        if (!defaults.Find(argument.Key())) argument.Fail("the included template has no such parameter");
    }
    Scope scope;
    for (const DataNode& parameter : defaults.Entries()) {
        const DataNode* argument = arguments.Find(parameter.Key());
        // Arguments were already filled in with the includer's scope. A default sees only the
        // parameters bound before it: with size 2 first, a width of `$size` becomes 2, but in the
        // opposite order Lookup fails.
        scope.emplace_back(parameter.Key(), argument ? *argument : Substitute(parameter, scope));
    }
    including_.push_back(&source);
    Apply(object, source, scope);
    including_.pop_back();
}

void TemplateExpander::Apply(Template& object, const DataNode& body, const Scope& scope) {
    // Comes first wherever it stands in the body, since it replaces the whole object and the
    // entries then override what it brought.
    ApplyInclude(object, body, scope);
    for (const DataNode& entry : body.Entries()) {
        const std::string& key = entry.Key();
        if (key.starts_with('+')) {
            // Resolve leaves the inside of the body as it is. Substitute would look up a repeat's
            // `$i` here, before AddChildren has put it in scope.
            AddChildren(object, Resolve(entry, scope), scope);
        } else if (key.starts_with('/')) {
            ChangeDescendant(object, Resolve(entry, scope), scope);
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyBehaviour(object, Substitute(entry, scope));
        } else if (!IsDirective(key)) {
            ApplyProperty(object, Substitute(entry, scope));
        }
    }
}

void TemplateExpander::ApplyInclude(Template& object, const DataNode& body, const Scope& scope) {
    const DataNode* include = body.Find("include");
    const DataNode* with = body.Find("with");
    if (!include && with) with->Fail("needs an include");
    if (!include) return;

    const DataNode path = Substitute(*include, scope);
    const DataNode* source = findSource_(path.Text());
    if (!source) path.Fail("there is no template '" + path.Text() + "'");
    // Compares addresses, so findSource_ has to give the same node for a template each time.
    if (std::ranges::count(including_, source)) path.Fail("'" + path.Text() + "' includes itself");

    // The result replaces object whole. A changed descendant whose body has an include therefore
    // loses the children and behaviours it had.
    Template included{.name = object.name};
    ApplyFile(included, *source, with ? Substitute(*with, scope) : DataNode{});
    // A name set inside the included file is dropped; the includer's own `name` entry is applied
    // later and still counts.
    included.name = object.name;
    object = std::move(included);
}

void TemplateExpander::ApplyProperty(Template& object, const DataNode& value) const {
    const std::string& key = value.Key();
    if (key == "name") return Decode(value, object.name);
    if (key == "active") return Decode(value, object.active);
    if (key == "pos") return Decode(value, object.position);
    if (key == "scale") return Decode(value, object.scale);
    if (key == "rot") return Decode(value, object.rotation);
    if (key == "layer") {
        object.layer = LayerNamed(value.Text());
        return;
    }

    // Other keys may be fields of a behaviour type that are written on the object itself. They go
    // to the attachment without a tag, which is put in front of the others if it is missing.
    const BehaviourTypes::Type* type = types_.WithObjectKey(key);
    if (!type) value.Fail("unknown key (a child starts with + or /, a behaviour with a capital)");
    auto attachment = std::ranges::find(object.behaviours, type->name, &Template::Attachment::key);
    if (attachment == object.behaviours.end()) {
        attachment = object.behaviours.insert(object.behaviours.begin(), NewAttachment(type->name, type->make, value));
    }
    SetField(attachment->fields, value);
}

void TemplateExpander::ApplyBehaviour(Template& object, const DataNode& value) const {
    const std::string& key = value.Key();
    // The type is what precedes the '#', but the attachment is found by the full key, so Audio and
    // Audio#2 are two attachments of one type.
    const BehaviourTypes::Type* type = types_.Named(std::string_view(key).substr(0, key.find('#')));
    if (!type) value.Fail("unknown behaviour (a child starts with + or /)");

    auto& behaviours = object.behaviours;
    auto attachment = std::ranges::find(behaviours, key, &Template::Attachment::key);
    if (IsRemoval(value)) {
        if (attachment == behaviours.end()) value.Fail("there is none to remove");
        behaviours.erase(attachment);
        return;
    }
    // The position is the end here, so new behaviours keep the order in which they are written.
    if (attachment == behaviours.end())
        attachment = behaviours.insert(attachment, NewAttachment(key, type->make, value));
    // Fields that the map does not mention keep the values of earlier entries or of the include.
    if (value.IsMap() || value.IsNull()) {
        for (const DataNode& field : value.Entries()) SetField(attachment->fields, field);
    } else {
        // Any other value becomes a single field under the behaviour's own key, so a later short
        // form replaces an earlier one.
        DataNode field = value;
        field.isShortForm_ = true;
        SetField(attachment->fields, std::move(field));
    }
}

Template::Attachment TemplateExpander::NewAttachment(std::string key, BehaviourTypes::Factory make,
                                                     const DataNode& where) {
    // Carries the file and line of the entry that first brought the behaviour in; fields set later
    // keep their own.
    DataNode fields;
    fields.kind_ = DataNode::Kind::Map;
    fields.key_ = key;
    fields.file_ = where.file_;
    fields.line_ = where.line_;
    return {std::move(key), make, std::move(fields)};
}

void TemplateExpander::SetField(DataNode& fields, DataNode field) {
    // A key occurs at most once and moves to the end when set again. Its value is replaced whole,
    // without merging maps or lists.
    std::erase_if(fields.children_, [&](const DataNode& older) { return older.key_ == field.key_; });
    fields.children_.push_back(std::move(field));
}

void TemplateExpander::AddChildren(Template& object, const DataNode& body, const Scope& scope) {
    if (!body.Find("repeat")) return AddChild(object, body, scope);

    DataNode repeat = Substitute(*body.Find("repeat"), scope);
    std::vector<DataNode> values = repeat.children_;
    // A list gives one child for each item, a count of 3 the values 1, 2 and 3, and a count of 0
    // or less none. The values are copies of the repeat node with a new text.
    if (!repeat.IsList()) {
        int count = 0;
        Decode(repeat, count);
        if (count > kMostRepeats) repeat.Fail("too many");
        for (int i = 1; i <= count; ++i) values.emplace_back(repeat).SetText(std::to_string(i));
    }
    Scope inner = scope;
    // Added last, so that in nested repeats Lookup finds the innermost `i`. The loop refills this
    // one slot for each child.
    inner.emplace_back("i", DataNode{});
    for (DataNode& value : values) {
        inner.back().second = std::move(value);
        AddChild(object, body, inner);
    }
}

void TemplateExpander::AddChild(Template& object, const DataNode& body, const Scope& scope) {
    // The key is filled in for each child: `+coin$i` repeated twice adds coin1 and coin2.
    const std::string path = Interpolate(body.Key().substr(1), body, scope);
    const auto [parentPath, name] = SplitLastName(path);
    Template& parent = parentPath.empty() ? object : Locate(object, parentPath, body).Object();
    // Growing the vector can move the siblings, so the new child is passed on by index.
    parent.children.push_back({.name = std::string(name)});
    ApplyToChild(parent, parent.children.size() - 1, body, scope);
}

void TemplateExpander::ChangeDescendant(Template& object, const DataNode& body, const Scope& scope) {
    const auto [parent, index] = Locate(object, Interpolate(body.Key().substr(1), body, scope), body);
    if (IsRemoval(body)) {
        parent->children.erase(parent->children.begin() + index);
    } else {
        if (const DataNode* repeat = body.Find("repeat")) repeat->Fail("only an added child can repeat");
        ApplyToChild(*parent, index, body, scope);
    }
}

void TemplateExpander::ApplyToChild(Template& parent, std::size_t index, const DataNode& body, const Scope& scope) {
    auto& siblings = parent.children;
    Apply(siblings[index], body, scope);
    if (!body.Find("before")) return;

    const DataNode before = Substitute(*body.Find("before"), scope);
    // Taken out before the search, so that it cannot be its own sibling and the index found fits
    // the shortened list. With a, b, c and c before a: c leaves, a is at 0, and inserting there
    // gives c, a, b.
    Template moved = std::move(siblings[index]);
    siblings.erase(siblings.begin() + index);
    const auto sibling = FindChild(parent, before.Text());
    if (!sibling) before.Fail("there is no sibling '" + before.Text() + "'");
    siblings.insert(siblings.begin() + sibling->index, std::move(moved));
}

// Parameters

// `node`, or the parameter that it consists of.
DataNode TemplateExpander::Resolve(const DataNode& node, const Scope& scope) {
    const auto reference = LeadingReference(node.text_);
    // Only a text that is one reference from end to end is swapped for the parameter's node, which
    // may be a map or a list. `$a$b` is left to Interpolate.
    if (!reference || reference->length != node.text_.size()) return node;
    DataNode value = Lookup(reference->name, node, scope);
    // The value goes by the key of the entry it stands in, not by the one it was bound with.
    value.key_ = node.key_;
    return value;
}

// Fills in every parameter, at any depth.
DataNode TemplateExpander::Substitute(DataNode node, const Scope& scope) {
    const auto reference = LeadingReference(node.text_);
    // The value is not searched for references again, as it was filled in when it was bound.
    if (reference && reference->length == node.text_.size()) return Resolve(node, scope);
    if (node.text_.find('$') != std::string::npos) node.SetText(Interpolate(node.text_, node, scope));
    for (DataNode& child : node.children_) {
        if (node.IsMap()) child.key_ = Interpolate(child.key_, child, scope);
        child = Substitute(std::move(child), scope);
    }
    return node;
}

std::string TemplateExpander::Interpolate(std::string_view text, const DataNode& where, const Scope& scope) {
    std::string result;
    while (!text.empty()) {
        if (const auto reference = LeadingReference(text)) {
            result += Lookup(reference->name, where, scope).Text();
            text.remove_prefix(reference->length);
        } else {
            result += text.front();
            // `$$` gives a single '$', and both are skipped so that the second cannot start a
            // reference: `$$hp` becomes the text $hp.
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
        }
    }
    return result;
}

const DataNode& TemplateExpander::Lookup(std::string_view name, const DataNode& where, const Scope& scope) {
    // Searches from the back, which is what lets later entries hide earlier ones. The result
    // points into scope and lives no longer than it.
    const auto parameter = std::find_if(scope.rbegin(), scope.rend(), [&](auto& entry) { return entry.first == name; });
    if (parameter == scope.rend()) where.Fail("there is no parameter '" + std::string(name) + "'");
    return parameter->second;
}

}  // namespace engine
