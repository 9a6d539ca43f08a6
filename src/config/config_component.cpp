/*
 * Fills the tables from the files of the configs folder and serves them to the game. Load hands
 * the files to LoadText, which indexes them by name and lets LoadTables ask for each by key. The
 * result lives in the component, where Config() finds it through the instance.
 */
#include "config/config_component.h"

#include <map>

#include "config/config.h"
#include "config/table_loader.h"
#include "core/assets/resources_component.h"

namespace game {

const Tables& Config() { return ConfigComponentSystem::GetTables(ConfigComponent::Instance()); }

namespace ConfigComponentSystem {

KoTask<> Load(ConfigComponent& self) {
    if (self.hasLoaded) co_return;
    ResourcesComponentSystem::LoadAll(self.DomainScene().Require<ResourcesComponent>(), NameOf(EAssetFolder::Configs),
                                      [&](const auto& files) { LoadText(self, files); });
    // Reached only when nothing above threw, so a failed load can be tried again.
    self.hasLoaded = true;
}

void LoadText(ConfigComponent& self, const std::vector<engine::ByteAsset>& files) {
    // The map only views the files' names and bytes, which is enough because it does not outlive
    // this call.
    std::map<std::string_view, ConfigBuffer> buffers;
    for (const engine::ByteAsset& file : files) {
        if (!buffers.emplace(file.name, file.bytes).second) ThrowDuplicateKey("the tables' folder", file.name);
    }
    self.tables = LoadTables([&](const std::string& fileKey) {
        const auto found = buffers.find(fileKey);
        // Hands out a copy of the buffer, so reading starts at the first byte each time a file is
        // asked for.
        return found == buffers.end() ? std::nullopt : std::optional(found->second);
    });
}

const Tables& GetTables(const ConfigComponent& self) { return Checked(self.tables.get()); }

void SwitchLanguage(ConfigComponent& self, LanguageType language) {
    self.CurrentLanguageType = language;
    RequireLanguage(language);
}

std::string_view TextL10NCn(const ConfigComponent& self, std::string_view key, std::string_view originText) {
    const DocL10N* row = GetTables(self).TbL10N.GetOrDefault(key);
    return row ? row->TextCn : originText;
}

std::string_view TextL10NEn(const ConfigComponent& self, std::string_view key, std::string_view originText) {
    const DocL10N* row = GetTables(self).TbL10N.GetOrDefault(key);
    return row ? row->TextEn : originText;
}

}  // namespace ConfigComponentSystem
}  // namespace game
