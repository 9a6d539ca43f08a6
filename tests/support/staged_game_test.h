// The small town with the stage, the window manager and the client services, but no world view and no main screen.
#pragma once

#include "app/start_up.h"
#include "tests/support/game_test.h"
#include "tests/support/staged_test.h"
#include "ui/kit/ui_component.h"

namespace game {

class StagedGameTest : public GameTest {
protected:
    void StartStaged() {
        Start();
        SetUpStage(Engine());
        Scene().AddComponent<UIComponent>();
        CodeLoadCompleteLoading::AddClientServices(Scene()).GetResult();
        Engine().Step(0);
    }
};

}  // namespace game
