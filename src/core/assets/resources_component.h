// Packaged assets by key. content/assets.yaml maps the keys; an asset's own path is a key for it as well.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"

namespace game {

enum class EAssetFolder { Configs = 1 };

[[nodiscard]] std::string_view NameOf(EAssetFolder folder);

namespace AssetGroupLabelManagement {

[[nodiscard]] std::optional<std::string_view> GetLabel(int folder);
// By the folder's name, or its number as text.
[[nodiscard]] std::optional<std::string_view> GetLabel(std::string_view folder);

}  // namespace AssetGroupLabelManagement

// The key-to-path map, on the launcher's object.
class ResourcesReferenceContainer final : public engine::Behaviour {
public:
    // Throws on a key that is there already.
    void Add(std::string key, std::string path);
    [[nodiscard]] bool HasValue(std::string_view path) const;
    void Clear() { childDict.clear(); }

    std::map<std::string, std::string, std::less<>> childDict;

private:
    void OnCreate() override;
};

struct ResourcesComponent final : Entity {
    struct Asset {
        TypeId type = nullptr;
        const void* object = nullptr;
    };

    std::map<std::string, Asset, std::less<>> childDict;  // what has been loaded, by path
    Handle<ResourcesReferenceContainer> referenceContainer;
};

namespace ResourcesComponentSystem {

void Init(ResourcesComponent& self, Handle<ResourcesReferenceContainer> container);

// Null for a key that the map lacks.
[[nodiscard]] const std::string* GetPath(const ResourcesComponent& self, std::string_view key);

// The cache, by path. The first entry of a path stays.
[[nodiscard]] ResourcesComponent::Asset Get(const ResourcesComponent& self, std::string_view path);
bool Add(ResourcesComponent& self, std::string_view path, ResourcesComponent::Asset asset);
bool Remove(ResourcesComponent& self, std::string_view path);

[[noreturn]] void ThrowUnknownKey(std::string_view key);

// Null when the key's asset is missing or no T. Throws for a key that names nothing.
template <class T>
[[nodiscard]] const T* Load(ResourcesComponent& self, std::string_view key) {
    const std::string* mapped = GetPath(self, key);
    const std::string_view path = mapped ? *mapped : key;
    if (const auto cached = Get(self, path); cached.object) {
        return cached.type == TypeIdOf<T>() ? static_cast<const T*>(cached.object) : nullptr;
    }
    const T* asset = engine::Engine::Current().GetAssets().Find<T>(path);
    if (asset) Add(self, path, {TypeIdOf<T>(), asset});
    if (!asset && !mapped) ThrowUnknownKey(key);
    return asset;
}

// Keeps the template's local position, rotation and scale. Throws when the key gives no template.
SceneObject& Instantiate(ResourcesComponent& self, std::string_view key, Handle<SceneObject> parent);

// The files are freed when the callback returns.
void LoadAll(const ResourcesComponent& self, std::string_view folder,
             const std::function<void(const std::vector<engine::ByteAsset>&)>& callback);

void UnloadAsset(ResourcesComponent& self, std::string_view key);
void UnloadUnusedAssets(ResourcesComponent& self);
void ReleaseInstance(const ResourcesComponent& self, Handle<SceneObject> instance);

// A scene is a template at the top of the tree. Loading one first destroys all that is not kept across scenes.
void LoadScene(ResourcesComponent& self, std::string_view name);
void UnloadScene(const ResourcesComponent& self, std::string_view name);

}  // namespace ResourcesComponentSystem
}  // namespace game
