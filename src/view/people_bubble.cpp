/*
 * Runs the bubble over a person's head, which holds either an emoji or a sentence. StartEmoji and
 * StartDialogue share the loop in Run: wait a random pause, show something, and repeat until the
 * matching stop function cancels the pause. To show something is to fill and open the bubble, then
 * let CloseAfter shrink it. Both kinds use the same bubble object and the same closing token,
 * koCancellationToken3, while each loop has a flag and a pause token of its own.
 */
#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "config/localization.h"
#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/tween.h"
#include "engine/text/utf8.h"
#include "model/world/producer.h"
#include "model/world/production_list.h"
#include "ui/kit/controls.h"
#include "view/people_view.h"
#include "view/producer_view.h"

namespace game::PeopleViewSystem {
namespace {

using BehaviourExtension::SetActive;

constexpr float kEmojiBubbleWidth = 150;

// What the emoji loop and the sentence loop differ in.
struct BubbleLoop {
    bool PeopleView::* isRunning;
    KoCancellationToken PeopleView::* pause;
    // Called anew in each round, so that the pauses differ.
    int (*pauseSeconds)();
    void (*show)(PeopleView&);
};

KoVoid Run(PeopleView& self, BubbleLoop loop) {
    // Sets the flag and reads its old value in one step: a second start while the loop runs leaves
    // here, and there are never two loops of a kind on one person.
    if (std::exchange(self.*loop.isRunning, true)) co_return;
    while (self.*loop.isRunning) {
        // A fresh token for each pause, kept in the view so that the stop function can reach it.
        // The local copy still tells about this very pause if the field is replaced.
        const auto token = self.*loop.pause = KoCancellationToken::Create();
        // A wait of no length would never let the frame end.
        co_await WaitScaled(std::max<std::int64_t>(loop.pauseSeconds() * TimeScaleComponent::milliSecondUnit, 1),
                            token);
        // A cancelled pause ends the loop before anything is shown.
        if (KoTaskHelper::IsCancel(token)) break;
        loop.show(self);
    }
    self.*loop.isRunning = false;
}

// It asks the newest bubble's token, not its own: only a timer that is cancelled first spares its successor.
KoTask<> CloseAfter(PeopleView& self, float seconds) {
    self.koCancellationToken3 = KoCancellationToken::Create();
    // Whole seconds only: 2.7 waits for 2.
    co_await WaitScaled(ToMilliseconds(std::trunc(seconds)), self.koCancellationToken3);
    if (!self.IsDisposed() && !KoTaskHelper::IsCancel(self.koCancellationToken3)) CloseDialog(self);
}

void OpenWith(const PeopleView& self, Handle<SceneObject> content) {
    // CloseDialog merely shrinks the bubble, so after the first opening the object stays active.
    SetActive(self.dialogueBgTransform, true);
    // Turns on the one and turns off the other, since they share the bubble.
    for (const auto& part : {self.dialogueTransform, self.emojiTransform}) SetActive(part, part == content);
    OpenDialogue(self);
}

// Two letters are about as wide as one Chinese character.
Vec2 SentenceBubbleSize(std::string_view sentence, float fontSize) {
    int length = 0;
    // Counts characters rather than bytes, which matters for Chinese in UTF-8. The view is a copy,
    // so the caller's sentence stays whole.
    for (; !sentence.empty(); ++length) engine::TakeCharacter(sentence);
    // The halving is done in integers and rounds down: 9 letters give 4 cells.
    const auto cells = static_cast<float>(CurrentLanguage() == LanguageType::Cn ? length : length / 2);
    const PeopleConfig& config = Config().TbPeopleConfig;
    // If a line took 10 cells, 25 cells would be 10 wide and ceil(2.5) = 3 lines high, and 6 cells
    // would be 6 wide on 1 line. The margins are added once, not per line.
    return {std::min(config.DialogueLineWordCount, cells) * fontSize + config.DialogueMarginLeft,
            std::ceil(cells / config.DialogueLineWordCount) * config.DialogueLineWordHeight + config.DialogueMarginTop};
}

void ScaleBubble(const PeopleView& self, Vec3 scale, engine::Ease ease) {
    engine::tween::Scale(*self.dialogueBgTransform, scale, Config().TbPeopleConfig.DialogueAppearSpeed).SetEase(ease);
}

// The range is a list of two bounds; at() throws if the setting has fewer.
int RandomIn(const std::vector<int>& range) { return RandomGenerator::RandomNumber(range.at(0), range.at(1)); }

}  // namespace

void StartEmoji(PeopleView& self) {
    // Passes false for isLeave, which picks from the angry list. The first emoji comes after a
    // pause, not at once.
    Run(self, {&PeopleView::startEmoji, &PeopleView::koCancellationToken4, RandomEmojiInterval,
               [](PeopleView& customer) { SetImgDialogue(customer, false); }});
}

void StopEmoji(PeopleView& self) {
    self.startEmoji = false;
    self.koCancellationToken4.Cancel();
    // Shows a happy emoji even if no loop was running.
    SetImgDialogue(self, true);
}

KoVoid SetImgDialogue(PeopleView& self, bool isLeave) {
    if (!self.emojiTransform) co_return;
    const PeopleConfig& config = Config().TbPeopleConfig;
    const int emojiId = RandomGenerator::RandomArray(isLeave ? config.HappyEmojiList : config.AngryEmojiList);
    OpenWith(self, self.emojiTransform);
    RectTransform& bubble = *self.dialogueBgTransform->Get<RectTransform>();
    // Sets the width alone; the height stays as it was.
    bubble.SetSize({kEmojiBubbleWidth, bubble.Size().y});
    UIWidgetHelper::SetSprite(*self.emojiTransform->Get<Image>(), Config().TbEmoji.Get(emojiId).Emoji);
    // Must come before CloseAfter, which overwrites the field: after that the old bubble's timer
    // could no longer be cancelled through it.
    self.koCancellationToken3.Cancel();
    co_await CloseAfter(self, config.EmojiDisappearInterval);
}

void StartDialogue(PeopleView& self) {
    Run(self, {&PeopleView::startDialogue, &PeopleView::koCancellationToken5, RandomDialogueInterval,
               [](PeopleView& cook) { SetDialogue(cook); }});
}

// Opens nothing, unlike StopEmoji, and leaves a sentence that is already open to its own timer.
void StopDialogue(PeopleView& self) {
    self.koCancellationToken5.Cancel();
    self.startDialogue = false;
}

KoVoid SetDialogue(PeopleView& self) {
    const DocDialogue* dialogue = self.dialogueTransform ? RandomDialogue(self) : nullptr;
    const auto sentence = dialogue ? L10NHelper::GetTextByLanguage(dialogue->Content) : std::nullopt;
    // No text part, no dialogue or no translation all end here, before the bubble opens, so it
    // never appears empty.
    if (!sentence) co_return;
    OpenWith(self, self.dialogueTransform);
    Text& text = *self.dialogueTransform->Get<Text>();
    self.dialogueBgTransform->Get<RectTransform>()->SetSize(SentenceBubbleSize(*sentence, text.FontSize()));
    text.SetText(*sentence);
    co_await CloseAfter(self, Config().TbPeopleConfig.DialogueDisappearInterval);
}

const DocDialogue* RandomDialogue(const PeopleView& self) {
    // Works only for a person whose People is a child of a ProducerView, as the dish is read from
    // that truck.
    const Producer& producer = ProducerViewSystem::GetProducer(self.RequireParent().RequireParent<ProducerView>());
    const auto* menu = producer.GetComponent<ProductionListComponent>();
    const DocItem* item = menu ? Config().TbItem.GetOrDefault(menu->itemId) : nullptr;
    // The list is tested before a random entry is drawn from it.
    if (!item || item->DialogueIdList.empty()) return nullptr;
    return Config().TbDialogue.GetOrDefault(RandomGenerator::RandomArray(item->DialogueIdList));
}

void OpenDialogue(const PeopleView& self) {
    if (!self.dialogueBgTransform) return;
    const DocVector3& size = Config().TbPeopleConfig.DialogueSize;
    // Starts from nothing each time, so that a bubble which is still open pops up again too.
    // OutBack overshoots the full size a little before it settles.
    self.dialogueBgTransform->SetLocalScale({});
    ScaleBubble(self, {size.x, size.y, size.z}, engine::Ease::OutBack);
}

void CloseDialog(const PeopleView& self) {
    if (self.dialogueBgTransform) ScaleBubble(self, {}, engine::Ease::InBack);
}

int RandomEmojiInterval() { return RandomIn(Config().TbPeopleConfig.EmojiIntervalRange); }
int RandomDialogueInterval() { return RandomIn(Config().TbPeopleConfig.DialogueIntervalRange); }

}  // namespace game::PeopleViewSystem
