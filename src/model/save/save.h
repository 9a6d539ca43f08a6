// The root record of the save file, and the component that holds it.
#pragma once

#include <map>

#include "core/serialization/archive.h"

namespace game {

inline constexpr int kSaveIndex = 1;  // the game has one slot

struct Save final : Entity {
    void Awake(int saveIndex) { index = saveIndex; }
    void Members(Archive& archive) { archive(componentsDB, index, childrenDB, Id, entities); }
    void Verify() const;

    int index = 0;
    EntitySet entities{std::in_place};  // the scene's saved components, in the order in which a load attaches them
};

namespace SaveSystem {

void AddEntity(Save& self, Entity& entity);

}  // namespace SaveSystem

// The saves are its children, and end with it.
struct SaveComponent final : Entity {
    int currentIndex = kSaveIndex;
    std::map<int, Ref<Save>> saveFiles;
};

namespace SaveComponentSystem {

Save& CreateSave(SaveComponent& self, int index);
// Attaches a decoded save, and its entities to the scene.
void Load(SaveComponent& self, Save& save);
[[nodiscard]] Ref<Save> Get(const SaveComponent& self, int index);
[[nodiscard]] Ref<Save> GetCurrent(const SaveComponent& self);

}  // namespace SaveComponentSystem
}  // namespace game
