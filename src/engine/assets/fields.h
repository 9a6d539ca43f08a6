// Reads the entries of a content map into C++ values, one line a field, and refuses keys that nobody asked for.
//
//     void Spinner::Read(Fields& fields) {
//         fields("speed", speed_);              // optional: left as it is when absent
//         fields.Required("wheel", wheel_);     // a Handle: the object of that name in the same instance
//         fields.Choice("turn", turn_, {{"left", Turn::Left}, {"right", Turn::Right}});
//     }
//
// A value that is not a map stands for the first field read, so `Spinner: 90` means `Spinner: {speed: 90}`.
// Any struct with a `void Read(Fields&)` member can be a field, and so can a vector or optional of anything that can.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/geometry.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Sprite;

// Teach Fields another type by declaring one more of these beside the type.
void Decode(const DataNode& node, bool& value);
void Decode(const DataNode& node, int& value);
void Decode(const DataNode& node, std::int64_t& value);
void Decode(const DataNode& node, float& value);
void Decode(const DataNode& node, double& value);
void Decode(const DataNode& node, std::string& value);
void Decode(const DataNode& node, Vec2& value);             // [x, y], or one number for both
void Decode(const DataNode& node, Vec3& value);             // [x, y, z], [x, y] (z stays), or one number for x and y
void Decode(const DataNode& node, Edges& value);            // [left, top, right, bottom], [sides, ends], or one number
void Decode(const DataNode& node, Color& value);            // rrggbb or rrggbbaa, or a name from the palette
void Decode(const DataNode& node, const Sprite*& value);    // a sprite's name; null for none
void Decode(const DataNode& node, const Template*& value);  // a template's name; null for none

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

template <class T>
T DecodeChoice(const DataNode& node, Choices<T> choices) {
    std::string known;
    for (const auto& [name, value] : choices) {
        if (name == node.Text()) return value;
    }
    for (const auto& choice : choices) known.append(" ").append(choice.first);
    node.Fail("'" + node.Text() + "' is not one of:" + known);
}

class Fields {
public:
    // `owner` is the object from which references are looked up; data files have none.
    explicit Fields(const DataNode& node, const SceneObject* owner = nullptr);

    // Reads all of `value` from `node`, refusing unknown keys: the way to load a data file into a struct.
    template <class T>
    static void ReadAll(const DataNode& node, T& value) {
        Fields(node).Convert(node, value);
    }

    // Returns whether the key was there.
    template <class T>
    bool operator()(std::string_view key, T& value) {
        const DataNode* node = Take(key);
        if (node) Convert(*node, value);
        return node != nullptr;
    }

    template <class T>
    void Required(std::string_view key, T& value) {
        if (!(*this)(key, value)) Fail("needs '" + std::string(key) + "'");
    }

    template <class T>
    bool Choice(std::string_view key, T& value, Choices<std::type_identity_t<T>> choices) {
        const DataNode* node = Take(key);
        if (node) value = DecodeChoice<T>(*node, choices);
        return node != nullptr;
    }

    // The raw entry, or null, for fields with a shape of their own. It counts as read.
    const DataNode* Take(std::string_view key);

    // For a map whose keys are the author's own. An entry counts as read once it is taken.
    [[nodiscard]] std::span<const DataNode> Entries() const { return node_.Entries(); }

    // Reads one raw node the way a field of that type is read.
    template <class T>
    void Convert(const DataNode& node, T& value) const {
        if constexpr (requires(Fields& fields) { value.Read(fields); }) {
            Fields nested(node, owner_);
            value.Read(nested);
            nested.RefuseUnread();
        } else {
            Decode(node, value);
        }
    }
    // A lone value is a list of one.
    template <class T>
    void Convert(const DataNode& node, std::vector<T>& values) const {
        values.clear();
        if (!node.IsList() && !node.IsNull()) return Convert(node, values.emplace_back());
        for (const DataNode& item : node.Items()) Convert(item, values.emplace_back());
    }
    // A map with keys of the author's choosing, in the file's order.
    template <class T>
    void Convert(const DataNode& node, std::vector<std::pair<std::string, T>>& values) const {
        values.clear();
        for (const DataNode& entry : node.Entries()) Convert(entry, values.emplace_back(entry.Key(), T{}).second);
    }
    template <class T>
    void Convert(const DataNode& node, std::optional<T>& value) const {
        if (node.IsNull()) return value.reset();
        Convert(node, value.emplace());
    }
    // An object, or its behaviour of type T. See content/templates/README.md for how the path is looked up.
    template <class T>
    void Convert(const DataNode& node, Handle<T>& value) const {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = Resolve(node);
        } else {
            value = Resolve(node).template Get<T>();
            if (!value) node.Fail("'" + node.Text() + "' has no " + std::string(TypeName<T>()));
        }
    }

    void RefuseUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const { node_.Fail(problem); }

private:
    [[nodiscard]] SceneObject& Resolve(const DataNode& path) const;

    const DataNode& node_;
    const SceneObject* owner_;
    std::uint64_t read_ = 0;  // One bit an entry.
    bool atFirstField_ = true;
};

}  // namespace engine
