// Rows of the people in the street: their kinds, their bubbles and their timing.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"
#include "config/rows/common.h"

namespace game {

enum class TrashCanStateType { None = 0, Half = 1, Full = 2, Overflow = 3 };

struct PeopleConfig {
    int ItemStackCount = 0;  // most items that one customer buys
    std::string FrontSkeletonDataAsset;
    std::string BackSkeletonDataAsset;
    std::string WalkTake;  // animation
    std::string Walk;      // animation
    std::string Idle;      // animation
    int PeopleSortingOrder = 0;
    float QueueMoveInterval = 0;             // part of a customer's move after which the next one follows
    std::vector<int> DialogueIntervalRange;  // seconds: from, and below
    std::vector<int> EmojiIntervalRange;     // seconds: from, and below
    std::vector<int> HappyEmojiList;
    std::vector<int> AngryEmojiList;
    float DialogueDisappearInterval = 0;  // whole seconds
    float EmojiDisappearInterval = 0;     // whole seconds
    float DialogueAppearSpeed = 0;        // seconds that a bubble takes to open or close
    DocVector3 DialogueSize;              // scale of an open bubble
    float DialogueLineWordCount = 0;      // Chinese characters a line; twice as many letters
    float DialogueLineWordHeight = 0;
    float DialogueMarginLeft = 0;
    float DialogueMarginTop = 0;

    TABLE_ROW("PeopleConfig", ItemStackCount, FrontSkeletonDataAsset, BackSkeletonDataAsset, WalkTake, Walk, Idle,
              PeopleSortingOrder, QueueMoveInterval, DialogueIntervalRange, EmojiIntervalRange, HappyEmojiList,
              AngryEmojiList, DialogueDisappearInterval, EmojiDisappearInterval, DialogueAppearSpeed, DialogueSize,
              DialogueLineWordCount, DialogueLineWordHeight, DialogueMarginLeft, DialogueMarginTop)
};

struct DocPeople {
    int Id = 0;
    std::string Path;  // template

    TABLE_ROW("DocPeople", Id, Path)
};

// Used by position: later rows join the customers as producers are unlocked.
struct DocPedestrian {
    int Id = 0;
    int PeopleId = 0;

    TABLE_ROW("DocPedestrian", Id, PeopleId)
};

struct DocDialogue {
    int Id = 0;
    std::string Content;  // text key

    TABLE_ROW("DocDialogue", Id, Content)
};

struct DocEmoji {
    int Id = 0;
    std::string Emoji;  // sprite

    TABLE_ROW("DocEmoji", Id, Emoji)
};

// Loaded and unused.
struct DocTrashCan {
    int Id = 0;
    int FeatureId = 0;
    game::TrashCanStateType TrashCanStateType{};
    std::vector<float> ValueList;
    std::string Desc;
    std::string Path;
    std::string SpritePath;

    TABLE_ROW("DocTrashCan", Id, FeatureId, TrashCanStateType, ValueList, Desc, Path, SpritePath)
};

// Loaded and unused.
struct DocTrashCanConfig {
    float RewardValue = 0;
    int TrashCanMaxState = 0;
    int TrashCanStateInterval = 0;

    TABLE_ROW("DocTrashCanConfig", RewardValue, TrashCanMaxState, TrashCanStateInterval)
};

}  // namespace game
