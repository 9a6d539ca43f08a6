// Values with their icon in front, and localised texts put into text controls.
#pragma once

#include <string>
#include <string_view>

#include "config/text_format.h"
#include "config/time_text.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace game {

namespace RichTextHelper {

inline constexpr std::string_view moneyFormat = "<sprite name=T_钱> {0} ";
inline constexpr std::string_view gemFormat = "<sprite name=T_钻石> {0} ";
inline constexpr std::string_view adFormat = "<sprite name=T_广告> {0} ";
inline constexpr std::string_view timeFormat = TimeFormat::kTimeIconFormat;
inline constexpr std::string_view adMoneyFormat = moneyFormat;

[[nodiscard]] std::string GetMoneyFormat(std::string_view value);
[[nodiscard]] std::string GetGemFormat(std::string_view value);
[[nodiscard]] std::string GetAdFormat(std::string_view value);
[[nodiscard]] std::string GetTimeFormat(std::string_view value);
[[nodiscard]] std::string GetAdMoneyFormat(std::string_view value);

// `SetTextL10N(label, key, {level})`. An empty key leaves the text as it is; a key without a row empties it.
void SetTextL10N(engine::Handle<engine::Text> text, std::string_view key, TextArguments arguments = {});

}  // namespace RichTextHelper

// `L10N: key` in a template: fills the Text of its object once, when the object is first active.
class L10NTextBehaviour final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    std::string key;

private:
    void OnCreate() override;
};

}  // namespace game
