#include <gmock/gmock.h>

#include "engine/sdl/device_services.h"

namespace engine {
namespace {

// The desktop's way with a question about unsaved work: the keys and closing the dialog never throw the work away,
// and the button that does stands apart, on the left.
TEST(QuestionDialog, GivesEachWayOfAnsweringTheRightButtonAndAnswer) {
    const QuestionDialog dialog = DialogOf(
        "Snack Lane", {.text = "Lost?", .yes = "Try again", .no = "Close without saving", .cancel = "Keep playing"});
    EXPECT_THAT(dialog.content.buttons, testing::ElementsAre("Close without saving", "Keep playing", "Try again"));
    ASSERT_EQ(dialog.answers.size(), dialog.content.buttons.size());
    const struct {
        const char* way;
        int button;
        const char* label;
        Answer answer;
    } ways[] = {{"Return", dialog.content.returnAnswer, "Try again", Answer::kYes},
                {"Escape or a close", dialog.content.escapeAnswer, "Keep playing", Answer::kCancel},
                {"no dialog shown", dialog.content.unshownAnswer, "Close without saving", Answer::kNo}};
    for (const auto& [way, button, label, answer] : ways) {
        SCOPED_TRACE(way);
        ASSERT_GE(button, 0);
        ASSERT_LT(std::size_t(button), dialog.answers.size());
        EXPECT_EQ(dialog.content.buttons[std::size_t(button)], label);
        EXPECT_EQ(dialog.answers[std::size_t(button)], answer);
    }
    EXPECT_EQ(dialog.content.text, "Lost?");
}

}  // namespace
}  // namespace engine
