/*
 * Converts content nodes into C++ values and keeps track of which entries were asked for. Take
 * hands out an entry and marks it in a bit mask; RefuseUnread later walks the same entries in the
 * same order and fails on the first unmarked one. The Decode functions fail on the node they were
 * given, so the message names its place. Named colours, sprites and templates are looked up in the
 * current engine's assets.
 */
#include "engine/assets/fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/path.h"

namespace engine {
namespace {

// One for each bit of read_.
constexpr std::size_t kMostFields = 64;

template <class Integer>
void DecodeInteger(const DataNode& node, Integer& value) {
    const std::string& text = node.Text();
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters are refused too: 12.5 stops at the point. A value out of the type's
    // range sets error.
    if (error != std::errc{} || stop != text.data() + text.size()) {
        node.Fail("expected a whole number, not '" + text + "'");
    }
}

// A lone number counts as a list of one.
std::span<const DataNode> NumbersOf(const DataNode& node) { return node.IsList() ? node.Items() : std::span(&node, 1); }

float FloatOf(const DataNode& node) {
    if (std::abs(node.Number()) > std::numeric_limits<float>::max()) node.Fail("the number is too large");
    return static_cast<float>(node.Number());
}

std::optional<Color> ColorOfHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    unsigned bits = 0;
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Eight digits end in the alpha: ff000080 gives the colour ff0000 and an alpha of 128 / 255.
    return text.size() == 6 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, float(bits & 255) / 255);
}

template <class Asset>
void DecodeAsset(const DataNode& node, const Asset*& value, const std::string& kind) {
    value = node.IsNull() ? nullptr : Engine::Current().GetAssets().Find<Asset>(node.Text());
    if (!value && !node.IsNull()) node.Fail("there is no " + kind + " '" + node.Text() + "'");
}

}  // namespace

void Decode(const DataNode& node, bool& value) { value = DecodeChoice<bool>(node, {{"true", true}, {"false", false}}); }
void Decode(const DataNode& node, int& value) { DecodeInteger(node, value); }
void Decode(const DataNode& node, std::int64_t& value) { DecodeInteger(node, value); }
void Decode(const DataNode& node, float& value) { value = FloatOf(node); }
void Decode(const DataNode& node, double& value) { value = node.Number(); }
void Decode(const DataNode& node, std::string& value) { value = node.Text(); }

void Decode(const DataNode& node, Vec2& value) {
    const auto numbers = NumbersOf(node);
    // A lone number is a span of one, so front and back below are the same.
    if (node.IsList() && numbers.size() != 2) node.Fail("expected [x, y]");
    value = {FloatOf(numbers.front()), FloatOf(numbers.back())};
}

void Decode(const DataNode& node, Vec3& value) {
    const auto numbers = NumbersOf(node);
    if (numbers.size() == 3) {
        value = {FloatOf(numbers[0]), FloatOf(numbers[1]), FloatOf(numbers[2])};
        return;
    }
    // Other counts go through Vec2, which refuses what is neither a pair nor a lone number, and z
    // keeps its value.
    Vec2 xy;
    Decode(node, xy);
    value = {xy, value.z};
}

void Decode(const DataNode& node, Edges& value) {
    const auto numbers = NumbersOf(node);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) node.Fail("expected [left, top, right, bottom]");
    // Two numbers repeat: [10, 20] gives 10, 20, 10, 20, and one number gives four equal sides.
    const auto side = [&](std::size_t index) { return FloatOf(numbers[index % count]); };
    value = {side(0), side(1), side(2), side(3)};
}

void Decode(const DataNode& node, Color& value) {
    const auto [name, alpha] = SplitFirstName(node.Text());
    std::optional<Color> color = ColorOfHex(name);
    if (!color) color = Engine::Current().GetAssets().PaletteColor(name);
    // What follows the name must be a number to its end, and replaces the alpha that the colour
    // had.
    if (!color || (!alpha.empty() && std::from_chars(alpha.begin(), alpha.end(), color->a).ptr != alpha.end())) {
        node.Fail("'" + node.Text() + "' is not a colour");
    }
    value = *color;
}

void Decode(const DataNode& node, const Sprite*& value) { DecodeAsset(node, value, "sprite"); }
void Decode(const DataNode& node, const Template*& value) { DecodeAsset(node, value, "template"); }

Fields::Fields(const DataNode& node, const SceneObject* owner) : node_(node), owner_(owner) {
    if (node.IsMap() && node.Entries().size() > kMostFields) node.Fail("too many keys");
}

const DataNode* Fields::Take(std::string_view key) {
    // Cleared by the first call whether or not the key is found, so a short form can only answer
    // the first field.
    const bool isFirst = std::exchange(atFirstField_, false);
    if (!node_.IsMap()) return isFirst && !node_.IsNull() ? &node_ : nullptr;

    const DataNode* found = nullptr;
    std::uint64_t bit = 1;
    for (const DataNode& entry : node_.Entries()) {
        // The loop runs on after a match, so a repeated key is marked as read each time and the
        // last one wins.
        if (entry.isShortForm_ ? isFirst : entry.Key() == key) {
            found = &entry;
            read_ |= bit;
        }
        bit <<= 1;
    }
    return found;
}

void Fields::RefuseUnread() const {
    if (!node_.IsMap()) return;
    std::uint64_t bit = 1;
    for (const DataNode& entry : node_.Entries()) {
        if (!(read_ & bit)) entry.Fail(node_.Key().empty() ? "unknown key" : "unknown key of " + node_.Key());
        bit <<= 1;
    }
}

SceneObject& Fields::Resolve(const DataNode& path) const {
    if (!owner_) path.Fail("only a template can refer to an object");
    const auto [first, rest] = SplitFirstName(path.Text());
    if (first == "." || first == "..") {
        if (const Handle<SceneObject> found = owner_->Find(path.Text())) return *found;
    }
    // Searches outwards from the owner. A scope offers one start: what Find gives for the first
    // name, else a descendant, else the scope itself. If the rest of the path is not found from
    // there, the search goes on with the parent.
    for (Handle<SceneObject> scope = owner_->Find("."); scope; scope = scope->Parent()) {
        Handle<SceneObject> start = scope->Find(first);
        if (!start) start = scope->FindDescendant(first);
        if (!start && scope->Name() == first) start = scope;
        if (const Handle<SceneObject> found = start ? start->Find(rest) : nullptr) return *found;
    }
    path.Fail("there is no object '" + path.Text() + "'");
}

}  // namespace engine
