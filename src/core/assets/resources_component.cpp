/*
 * Turns asset keys into loaded assets and live objects. A key goes through the map filled from
 * assets.yaml to a path, or counts as a path itself when unmapped; Load in the header then looks
 * in the cache and asks the engine's store only on a miss. Instantiate and LoadScene build on that
 * lookup. Init must come before a lookup by key, since GetPath goes through referenceContainer.
 */
#include "core/assets/resources_component.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace game {

std::string_view NameOf(EAssetFolder folder) { return folder == EAssetFolder::Configs ? "Configs" : ""; }

namespace AssetGroupLabelManagement {

std::optional<std::string_view> GetLabel(int folder) {
    if (folder == static_cast<int>(EAssetFolder::Configs)) return "table";
    return std::nullopt;
}

std::optional<std::string_view> GetLabel(std::string_view folder) {
    constexpr int kConfigs = static_cast<int>(EAssetFolder::Configs);
    // Text becomes the number that the other overload takes: "Configs" and "1" both give 1 and so
    // "table", while other text gives 0, which has no label.
    return GetLabel(folder == NameOf(EAssetFolder::Configs) || folder == std::to_string(kConfigs) ? kConfigs : 0);
}

}  // namespace AssetGroupLabelManagement

void ResourcesReferenceContainer::OnCreate() {
    const engine::DataNode keys = engine::Engine::Current().GetAssets().ReadData("assets.yaml");
    // Assignment overwrites, so a repeated key would take its later path, whereas Add throws.
    for (const engine::DataNode& entry : keys.Entries()) childDict[entry.Key()] = entry.Text();
}

void ResourcesReferenceContainer::Add(std::string key, std::string path) {
    if (childDict.contains(key)) throw std::invalid_argument(fmt::format("asset key '{}' is already mapped", key));
    childDict.emplace(std::move(key), std::move(path));
}

bool ResourcesReferenceContainer::HasValue(std::string_view path) const {
    return std::ranges::any_of(childDict, [path](const auto& entry) { return entry.second == path; });
}

namespace ResourcesComponentSystem {

void Init(ResourcesComponent& self, Handle<ResourcesReferenceContainer> container) {
    self.referenceContainer = container;
}

const std::string* GetPath(const ResourcesComponent& self, std::string_view key) {
    const auto& paths = self.referenceContainer->childDict;
    const auto found = paths.find(key);
    return found == paths.end() ? nullptr : &found->second;
}

ResourcesComponent::Asset Get(const ResourcesComponent& self, std::string_view path) {
    const auto found = self.childDict.find(path);
    // The null object in the empty Asset is what tells Load that the path is not cached.
    return found == self.childDict.end() ? ResourcesComponent::Asset{} : found->second;
}

bool Add(ResourcesComponent& self, std::string_view path, ResourcesComponent::Asset asset) {
    return self.childDict.emplace(path, asset).second;
}

bool Remove(ResourcesComponent& self, std::string_view path) { return self.childDict.erase(std::string(path)) > 0; }

void ThrowUnknownKey(std::string_view key) {
    throw std::invalid_argument(fmt::format("asset key '{}' names nothing", key));
}

SceneObject& Instantiate(ResourcesComponent& self, std::string_view key, Handle<SceneObject> parent) {
    const auto* source = Load<engine::Template>(self, key);
    if (!source) throw std::invalid_argument(fmt::format("asset key '{}' has no template", key));
    return engine::Engine::Current().GetScene().Instantiate(*source, parent);
}

void LoadAll(const ResourcesComponent&, std::string_view folder,
             const std::function<void(const std::vector<engine::ByteAsset>&)>& callback) {
    callback(engine::Engine::Current().GetAssets().ReadFolder(folder));
}

// Only the cache forgets: the store keeps its atlas and its parsed templates, which live instances point into.
void UnloadAsset(ResourcesComponent& self, std::string_view key) {
    const std::string* mapped = GetPath(self, key);
    // Without a mapping the key may still be a path that was loaded directly, so it is unknown
    // only if nothing was cached under it either. A mapped key that is not loaded is no error.
    if (!Remove(self, mapped ? *mapped : key) && !mapped) ThrowUnknownKey(key);
}

void UnloadUnusedAssets(ResourcesComponent& self) { self.childDict.clear(); }

void ReleaseInstance(const ResourcesComponent&, Handle<SceneObject> instance) {
    if (instance) instance->Destroy();
}

void LoadScene(ResourcesComponent& self, std::string_view name) {
    // Collected first, so that TopLevel is not walked while objects are being destroyed.
    std::vector<Handle<SceneObject>> leaving;
    for (const auto& object : engine::Engine::Current().GetScene().TopLevel()) {
        if (!object->Get<KeptAcrossScenes>()) leaving.emplace_back(*object);
    }
    for (const Handle<SceneObject>& object : leaving) ReleaseInstance(self, object);
    // The name given here is what UnloadScene searches for.
    Instantiate(self, name, nullptr).SetName(std::string(name));
}

void UnloadScene(const ResourcesComponent& self, std::string_view name) {
    for (const auto& object : engine::Engine::Current().GetScene().TopLevel()) {
        // Returns at once, so the walk does not go on after the destruction; only the first object
        // of that name goes.
        if (object->Name() == name) return ReleaseInstance(self, *object);
    }
}

}  // namespace ResourcesComponentSystem
}  // namespace game
