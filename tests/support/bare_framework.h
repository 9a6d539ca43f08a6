// The framework with no game on it: a root scene, the clocks, and whatever types the caller lists.
#pragma once

#include <functional>

#include "core/launcher.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/virtual_services.h"

namespace game {

class BareFramework {
public:
    using Lister = std::function<void(TypeList&)>;

    explicit BareFramework(Lister lister = nullptr, engine::VirtualServices given = {}) : services(std::move(given)) {
        engine.GetScene().Create("Launcher").Add<ListingLauncher>(std::move(lister));
        engine.Step(0);
        Root::Scene().AddComponent<TimeScaleComponent>();
    }
    ~BareFramework() { engine.Quit(); }
    BareFramework(const BareFramework&) = delete;
    BareFramework& operator=(const BareFramework&) = delete;

    // Eighths of a second add up exactly, in float as in milliseconds.
    static constexpr int kFrameMilliseconds = 125;

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            services.clock->AdvanceSeconds(kFrameMilliseconds / 1000.0);
            engine.Step(kFrameMilliseconds / 1000.0F);
        }
    }

    engine::VirtualServices services;
    engine::Engine engine{{.services = services.All()}};

private:
    struct ListingLauncher final : Launcher {
        explicit ListingLauncher(Lister list) : lister(std::move(list)) {}
        void ListTypes(TypeList& types) const override {
            if (lister) lister(types);
        }
        Lister lister;
    };
};

}  // namespace game
