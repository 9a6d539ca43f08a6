#include "engine/draw/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The entry that stands for the camera's own members.
constexpr int kTopGroup = 0;
constexpr int kNoMembers = -1;

}  // namespace

template <class Visit>
void SceneDrawer::VisitInOrder(int group, const Visit& visit) {
    const int first = entries_[group].firstMember;
    if (first == kNoMembers) return;
    for (std::size_t i = first; i < sorted_.size() && sorted_[i].group == group; ++i) {
        const Entry& entry = entries_[sorted_[i].entry];
        entry.renderer ? visit(entry) : VisitInOrder(sorted_[i].entry, visit);
    }
}

const DrawList& SceneDrawer::Draw(const Engine& engine) {
    std::ranges::sort(cameras_, {}, &Camera::depth);
    const Vec2 screen = engine.ScreenSize();
    const Vec2 pixels{std::max(1.0f, std::round(screen.x * engine.PixelScale())),
                      std::max(1.0f, std::round(screen.y * engine.PixelScale()))};
    const Affine screenToPixels{{pixels.x / screen.x, 0}, {0, -pixels.y / screen.y}, {0, pixels.y}};

    list_.Begin(int(pixels.x), int(pixels.y), cameras_.empty() ? kBlack : cameras_.front()->background,
                &engine.GetAssets().Get<Sprite>("white"));
    for (const Camera* camera : cameras_) {
        SortWhatIsSeen(*camera, true);
        list_.SetView(screenToPixels * camera->WorldToScreenTransform());
        VisitInOrder(kTopGroup, [this](const Entry& entry) {
            list_.BeginRenderer(entry.renderer->Object().LocalToWorld(), entry.tint, entry.clip);
            Guarded([&] { entry.renderer->Draw(list_); });
        });
    }
    return list_;
}

void SceneDrawer::ForEachInView(const Visitor& visit) {
    std::ranges::sort(cameras_, {}, &Camera::depth);
    for (Camera* camera : cameras_) {
        SortWhatIsSeen(*camera, false);
        VisitInOrder(kTopGroup, [&](const Entry& entry) { visit(*entry.renderer, entry.clip, *camera); });
    }
}

void SceneDrawer::SortWhatIsSeen(const Camera& camera, bool skipTransparent) {
    camera_ = &camera;
    view_ = camera.View();
    skipsTransparent_ = skipTransparent;
    entries_.assign(1, {.firstMember = kNoMembers});
    sorted_.clear();
    for (const auto& object : camera.Object().OwningScene().TopLevel()) {
        if (object->IsActiveSelf()) Gather(*object, {.group = kTopGroup});
    }

    std::ranges::sort(sorted_, [](const SortKey& a, const SortKey& b) {
        return std::tie(a.group, a.order, b.z, a.entry) < std::tie(b.group, b.order, a.z, b.entry);
    });
    for (int i = static_cast<int>(sorted_.size()) - 1; i >= 0; --i) entries_[sorted_[i].group].firstMember = i;
}

void SceneDrawer::Gather(const SceneObject& object, Inherited inherited) {
    if (object.Layer() != kDefaultLayer && !inherited.state.isLayerFixed) inherited.state.layer = object.Layer();
    for (const auto& behaviour : object.Behaviours()) {
        if (behaviour->drawRole_ != Behaviour::DrawRole::Scope || !behaviour->running_) continue;
        const auto& scope = static_cast<const DrawScope&>(*behaviour);
        scope.Apply(inherited.state);
        if (scope.isSortingGroup_) EnterGroup(static_cast<const SortingGroup&>(scope), inherited);
    }
    if (skipsTransparent_ && inherited.state.tint.a <= 0) return;

    if (camera_->layers & MaskOf(inherited.state.layer)) {
        for (const auto& behaviour : object.Behaviours()) {
            if (behaviour->drawRole_ != Behaviour::DrawRole::Renderer || !behaviour->running_) continue;
            AddIfSeen(static_cast<Renderer&>(*behaviour), inherited);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Gather(*child, inherited);
    }
}

void SceneDrawer::EnterGroup(const SortingGroup& group, Inherited& inherited) {
    if (group.sortsAtTop) inherited = {inherited.state, kTopGroup};
    inherited.group = AddEntry({.firstMember = kNoMembers}, group.sortingOrder, group.Object(), inherited);
    inherited.ignoresDepth = group.ignoresDepth;
}

void SceneDrawer::AddIfSeen(Renderer& renderer, const Inherited& inherited) {
    const Rect bounds = renderer.Object().LocalToWorld().Bounds(renderer.LocalBounds());
    if (!bounds.Overlaps(view_) || !bounds.Overlaps(inherited.state.clip)) return;
    const Entry entry{&renderer, inherited.state.tint * renderer.Tint(), inherited.state.clip};
    AddEntry(entry, renderer.sortingOrder, renderer.Object(), inherited);
}

int SceneDrawer::AddEntry(const Entry& entry, int order, const SceneObject& object, const Inherited& inherited) {
    const int index = static_cast<int>(entries_.size());
    entries_.push_back(entry);
    // A depth that is not a number cannot be sorted; such an entry is left out, with all its members.
    const float z = inherited.ignoresDepth ? 0 : object.Position().z;
    if (IsFinite(z)) sorted_.push_back({inherited.group, order, z, index});
    return index;
}

}  // namespace engine
