// A person on screen, be it a cook, a customer or a passer-by: walking, carrying, paying, and the bubble overhead.
#pragma once

#include <string_view>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class SortingGroup;
}

namespace game {

struct DocDialogue;
struct Item;
struct WrapCanvas;

// Puts a person who is higher on screen further back.
class UpdatePeopleZ final : public engine::Behaviour {
    void OnLateUpdate(float deltaTime) override;
};

// A component of its People. It carries an ItemStackComponentView, the hands, and a SkeletonViewComponent.
// Whatever needs a part that the person's template lacks does nothing.
struct PeopleView final : Entity {
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Handle<engine::SortingGroup> sortingGroup;
    Ref<WrapCanvas> wrapCanvas;
    Handle<SceneObject> moneyParticleTransform;
    Handle<SceneObject> dialogueBgTransform;  // the bubble, which holds these two
    Handle<SceneObject> dialogueTransform;
    Handle<SceneObject> emojiTransform;

    KoCancellationToken koCancellationToken1;  // of the walk
    KoCancellationToken koCancellationToken2;  // of the money effect
    KoCancellationToken koCancellationToken3;  // of the open bubble
    KoCancellationToken koCancellationToken4;  // of the pause between emojis
    KoCancellationToken koCancellationToken5;  // of the pause between sentences

    int goodsIndex = 1;  // the skeleton's slot for the next item
    bool isMovingToQueuePoint = false;
    bool isWait = false;  // stands at the head of the queue
    bool startEmoji = false;
    bool startDialogue = false;
};

namespace PeopleViewSystem {

KoTask<> Load(PeopleView& self, Handle<SceneObject> parent);
void SetPeopleSortingOrder(const PeopleView& self, int order);

void SetAnimSpeed(const PeopleView& self, float speed);
void PlayAnim(const PeopleView& self, std::string_view animation);
void PlayIdleAnim(const PeopleView& self);
void PlayMoveAnim(const PeopleView& self);
void PlayTakeThingsMoveAnim(const PeopleView& self);

// Straight walks, which leave the animation to the caller. They answer false when the wait was cancelled: the person
// has then been disposed, or glides on until another walk takes over.
KoTask<bool> Move(PeopleView& self, Vec3 end);
// Does not count as walking in, and starts the emojis at its end.
KoTask<bool> QueueMove(PeopleView& self, Vec3 end);
[[nodiscard]] float GetDuration(const PeopleView& self, Vec3 end);
// Whoever carries a rare item dawdles, which gives the player time to tap it.
[[nodiscard]] float GetCustomerSpeed(const PeopleView& self);

// Ends when the item is in the hands.
KoTask<> AddItem(PeopleView& self, Item& item);
void SetItems(const PeopleView& self);
KoVoid MoneyParticle(PeopleView& self);

// The bubble; in people_bubble.cpp.

// A customer grumbles now and then, and is happy when that is stopped.
void StartEmoji(PeopleView& self);
void StopEmoji(PeopleView& self);
KoVoid SetImgDialogue(PeopleView& self, bool isLeave);

// A cook talks about the truck's dish now and then.
void StartDialogue(PeopleView& self);
void StopDialogue(PeopleView& self);
KoVoid SetDialogue(PeopleView& self);
// Null when there is nothing to say.
[[nodiscard]] const DocDialogue* RandomDialogue(const PeopleView& self);

void OpenDialogue(const PeopleView& self);
void CloseDialog(const PeopleView& self);
// Seconds.
[[nodiscard]] int RandomEmojiInterval();
[[nodiscard]] int RandomDialogueInterval();

}  // namespace PeopleViewSystem
}  // namespace game
