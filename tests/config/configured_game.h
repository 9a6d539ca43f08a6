// A running framework with the packaged tables loaded and no language set.
#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "config/config_component.h"
#include "tests/support/bare_framework.h"

namespace game {

class ConfiguredGame : public testing::Test {
protected:
    explicit ConfiguredGame(engine::VirtualServices services = {}) : framework(nullptr, std::move(services)) {
        ConfigComponentSystem::Load(*config).GetResult();
    }

    BareFramework framework;
    Ref<ConfigComponent> config = Root::Scene().AddComponent<ConfigComponent>();
};

}  // namespace game
