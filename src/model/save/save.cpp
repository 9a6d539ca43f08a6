/*
 * Checks a decoded save, and keeps a SaveComponent's children and its map in step: a save becomes
 * a child first and is then recorded under its index, where Get and GetCurrent look it up.
 */
#include "model/save/save.h"

#include "core/serialization/restored.h"

namespace game {

void Save::Verify() const {
    Restored::Require(*this, index == kSaveIndex, "has the wrong index");
    // A decoded save may lack the set altogether, and both AddEntity and Load take its value
    // without asking first.
    if (!entities) Restored::ThrowLacks(*this, "entities");
    Restored::RequireDistinctTypes(*this, entities);
}

void SaveSystem::AddEntity(Save& self, Entity& entity) { self.entities.value().emplace_back(entity); }

namespace SaveComponentSystem {

Save& CreateSave(SaveComponent& self, int index) {
    Save& save = self.AddChild<Save>(index);
    self.saveFiles[index] = save;
    return save;
}

void Load(SaveComponent& self, Save& save) {
    self.AddChild(save);
    for (const Owned<Entity>& entity : save.entities.value()) self.DomainScene().AddComponent(*entity);
    self.saveFiles[save.index] = save;  // last, so that half a load is never written
}

Ref<Save> Get(const SaveComponent& self, int index) {
    const auto found = self.saveFiles.find(index);
    return found == self.saveFiles.end() ? nullptr : found->second;
}

Ref<Save> GetCurrent(const SaveComponent& self) { return Get(self, self.currentIndex); }

}  // namespace SaveComponentSystem
}  // namespace game
