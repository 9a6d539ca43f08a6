// Holds the tables and the display language on the root scene. Code that only reads them uses config.h and
// localization.h.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/localization.h"
#include "config/tables.h"
#include "core/entity/entity.h"
#include "core/has_instance.h"
#include "core/tasks/ko_task.h"

namespace engine {
struct ByteAsset;
}

namespace game {

struct ConfigComponent final : Entity, HasInstance<ConfigComponent> {
    void Awake() { SetInstance(); }

    bool hasLoaded = false;
    std::unique_ptr<Tables> tables;
    LanguageType CurrentLanguageType{};
};

namespace ConfigComponentSystem {

// Loads the packaged tables, once, without waiting. When it fails no table is available.
KoTask<> Load(ConfigComponent& self);
void LoadText(ConfigComponent& self, const std::vector<engine::ByteAsset>& files);

// Throws when the tables have not been loaded.
[[nodiscard]] const Tables& GetTables(const ConfigComponent& self);

// Texts that are on screen stay as they are. Throws std::out_of_range for a value that is no language.
void SwitchLanguage(ConfigComponent& self, LanguageType language);

// The key's text in one language, or `originText` when the key has no row.
[[nodiscard]] std::string_view TextL10NCn(const ConfigComponent& self, std::string_view key,
                                          std::string_view originText);
[[nodiscard]] std::string_view TextL10NEn(const ConfigComponent& self, std::string_view key,
                                          std::string_view originText);

}  // namespace ConfigComponentSystem
}  // namespace game
