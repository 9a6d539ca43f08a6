// A vertical list of any length, shown with only as many row objects as cover its viewport.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/assets/game_object_pool.h"
#include "core/entity/entity.h"
#include "engine/ui/pointer.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class LoopVerticalScrollView final : public engine::Behaviour, public engine::DragHandler {
public:
    enum class MovementType { Elastic, Clamped };
    using RenderCell = std::function<void(int index, SceneObject& row)>;

    void Read(engine::Fields& fields) override;

    void SetRenderCellAction(RenderCell renderCell) { renderCell_ = std::move(renderCell); }
    // Adds the first screenful of `itemCount` rows to those there are: clear first.
    void RefillCells();
    // Goes back to the top and returns every row object to the pool.
    void ClearCells();
    // Renders the rows that have an object again.
    void RefreshCells();

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    Handle<engine::RectTransform> templateRectTransform;
    Handle<engine::RectTransform> viewRectTransform;
    Handle<engine::RectTransform> contentRectTransform;
    int itemCount = 20;
    float deceleration = 6.5f;
    float elasticity = 5;
    MovementType movementType = MovementType::Elastic;
    float maxDragValue = 50;

private:
    void OnCreate() override;
    void OnDisable() override { StopMoving(); }
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

    void StopMoving();
    void OnMove(float deltaY);
    void RefreshCellSize();
    // Both in the viewport's space.
    [[nodiscard]] engine::Rect CalViewBounds() const;
    [[nodiscard]] engine::Rect CalContentBounds() const;
    [[nodiscard]] float ContentAnchorBottomTarget() const;
    void RecycleTowardsEnd(const engine::Rect& view, const engine::Rect& content);
    void RecycleTowardsStart(const engine::Rect& view, const engine::Rect& content);

    void AddEndChild();
    void AddStartChild();
    void RemoveStartChild();
    void RemoveEndChild();
    [[nodiscard]] SceneObject& CreateCellFromPool();
    void ReturnCellToPool(int childIndex);
    void InvokeRenderCall(int index, SceneObject& row) const;
    [[nodiscard]] SceneObject& Content() const;

    RenderCell renderCell_;
    Handle<engine::VerticalLayoutGroup> layout_;
    GameObjectPool gameObjectPool_;
    float cellSizeWithSpacing_ = 0;
    int cellStartIndex_ = 0;
    int cellEndIndex_ = 0;  // One past the last row that has an object.
    float dragDelta_ = 0;   // How far the content moves up in a frame.
    bool canDrag_ = false;
    bool isDragging_ = false;
};

// The row entities that a window keeps for its list, by row index.
template <class Row>
using ScrollItems = std::optional<std::map<int, Ref<Row>>>;

namespace ScrollViewHelper {

// Refills the list even when hiding it.
void SetVisible(LoopVerticalScrollView& list, bool visible, int count);

template <class Row>
void RemoveUIScrollItems(ScrollItems<Row>& items) {
    const ScrollItems<Row> removed = std::exchange(items, std::nullopt);
    if (!removed) return;
    for (const auto& [index, row] : *removed) {
        if (row) row->Dispose();
    }
}

// Replaces the rows with `count` pooled children of `owner`. A count below 1 keeps the old ones.
template <class Row>
void AddUIScrollItems(Entity& owner, ScrollItems<Row>& items, int count) {
    if (count >= 1) RemoveUIScrollItems(items);
    if (!items) items.emplace();
    for (int index = 0; index < count; ++index) items->emplace(index, owner.AddChild<Row>(isFromPool));
}

// Shows `count` fresh rows, from the top.
template <class Row>
void Refill(LoopVerticalScrollView& list, Entity& owner, ScrollItems<Row>& items, int count) {
    list.ClearCells();
    AddUIScrollItems(owner, items, count);
    SetVisible(list, true, count);
}

}  // namespace ScrollViewHelper
}  // namespace game
