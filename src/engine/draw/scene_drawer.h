// Turns the scene into a draw list: finds what each camera sees, sorts it, and has it draw itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"

namespace engine {

class Camera;
class Engine;

class SceneDrawer {
public:
    const DrawList& Draw(const Engine& engine);

    // Visits, back to front, every renderer in view, even a transparent one, with its clip in world space.
    using Visitor = std::function<void(Renderer&, const Rect& clip, Camera&)>;
    void ForEachInView(const Visitor& visit);

    // The running cameras, in no particular order.
    [[nodiscard]] const std::vector<Camera*>& Cameras() const { return cameras_; }
    void AddCamera(Camera& camera) { cameras_.push_back(&camera); }
    void RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

private:
    // A renderer in view, or a sorting group (with no renderer). Its index is its place in the order of the tree.
    struct Entry {
        Renderer* renderer;
        Color tint;
        Rect clip;
        int firstMember;  // A group's members in sorted_.
    };

    struct SortKey {
        int group;
        int order;
        float z;
        int entry;
    };

    // What the walk hands down the tree.
    struct Inherited {
        DrawState state;
        int group;
        bool ignoresDepth;
    };

    template <class Visit>
    void VisitInOrder(int group, const Visit& visit);
    void SortWhatIsSeen(const Camera& camera, bool skipTransparent);
    void Gather(const SceneObject& object, Inherited inherited);
    void EnterGroup(const SortingGroup& group, Inherited& inherited);
    void AddIfSeen(Renderer& renderer, const Inherited& inherited);
    int AddEntry(const Entry& entry, int order, const SceneObject& object, const Inherited& inherited);

    std::vector<Camera*> cameras_;
    const Camera* camera_ = nullptr;
    Rect view_;
    bool skipsTransparent_ = true;
    std::vector<Entry> entries_;
    std::vector<SortKey> sorted_;
    DrawList list_;
};

}  // namespace engine
