#include "tools/playtest/objects.h"

#include <fmt/core.h>

#include "engine/draw/camera.h"
#include "engine/scene/path.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/session.h"
#include "view/producer_view.h"
#include "view/production_line_view.h"

namespace playtest {
namespace {

using engine::Engine;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

void Match(const std::vector<std::unique_ptr<SceneObject>>& objects, std::string_view path,
           std::vector<Object>& found) {
    const auto [name, rest] = engine::SplitFirstName(path);
    for (const auto& object : objects) {
        const bool matches = object->Name() == name;
        if (matches && rest.empty()) found.emplace_back(object.get());
        Match(object->Children(), matches && !rest.empty() ? rest : path, found);
    }
}

engine::Handle<engine::Camera> CameraOf(const SceneObject& object) {
    const auto canvas = object.GetInParent<engine::Canvas>();
    return engine::Camera::ForLayer(canvas && !canvas->IsWorldSpace() ? engine::kInterfaceLayer
                                                                      : engine::kDefaultLayer);
}

std::string Plain(std::string text) {
    for (std::size_t tag; (tag = text.find("<sprite")) != std::string::npos;) {
        const auto close = text.find('>', tag);
        text.erase(tag, close == std::string::npos ? close : close + 1 - tag);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

// "@line2" or "@producer3". Empty for any other name, and until the world has been built.
Object WorldObject(std::string_view name) {
    using namespace game;
    const auto isNamed = [name](std::string_view kind, const Entity& model) {
        return name == fmt::format("@{}{}", kind, ConfigIdOf(model));
    };
    for (const auto* line : MembersOf<ProductionLine>(CurrentWorld().Require<ProductionLineComponent>())) {
        const auto* lineView = line->GetComponent<ProductionLineView>();
        if (lineView && isNamed("line", *line)) return lineView->templateObjTransform;
        for (const auto* producer : MembersOf<Producer>(line->Require<ProducerComponent>())) {
            const auto* view = producer->GetComponent<ProducerView>();
            if (view && isNamed("producer", *producer)) return view->templateObjTransform;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<Object> Matches(std::string_view path) {
    std::vector<Object> found;
    const auto [name, rest] = engine::SplitFirstName(path);
    if (!name.starts_with('@')) {
        Match(Engine::Current().GetScene().TopLevel(), path, found);
    } else if (const Object object = WorldObject(name)) {
        rest.empty() ? found.push_back(object) : Match(object->Children(), rest, found);
    }
    return found;
}

Object FindShown(std::string_view path) {
    for (const Object& object : Matches(path)) {
        if (object->IsActiveInHierarchy()) return object;
    }
    return nullptr;
}

Object RequireAny(std::string_view path) {
    if (const Object shown = FindShown(path)) return shown;
    const std::vector<Object> hidden = Matches(path);
    if (hidden.empty()) throw Failure(fmt::format("there is no {}", path));
    return hidden.front();
}

Object RequireShown(std::string_view path) {
    const Object object = RequireAny(path);
    if (!object->IsActiveInHierarchy()) throw Failure(fmt::format("{} is hidden", path));
    return object;
}

Object RequireButton(std::string_view path) {
    RequireShown(path);
    for (const Object& object : Matches(path)) {
        const auto button = object->IsActiveInHierarchy() ? object->GetInChildren<engine::Button>() : nullptr;
        if (button) return button->Object();
    }
    throw Failure(fmt::format("{} shows no button", path));
}

Rect ScreenRectOf(const SceneObject& object) {
    const auto rect = object.Get<engine::RectTransform>();
    return (CameraOf(object)->WorldToScreenTransform() * object.LocalToWorld())
        .Bounds(rect ? rect->LocalRect() : Rect{});
}

std::optional<Vec2> ReachablePoint(const SceneObject& button) {
    const Rect rect = ScreenRectOf(button);
    for (const float y : {0.5f, 0.2f, 0.8f, 0.03f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            if (Engine::Current().GetEventSystem().ControlAt(rect.At({x, y})) == button) return rect.At({x, y});
        }
    }
    return std::nullopt;
}

std::vector<std::string> ShownTexts(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const auto& text : object.GetAllInChildren<engine::Text>()) {
        if (text->IsRunning()) texts.push_back(Plain(text->GetText()));
    }
    return texts;
}

}  // namespace playtest
