/*
 * Checks that the configuration loads once, that a damaged set of table files leaves nothing
 * usable behind, and how texts are looked up by language. The fixture has loaded the packaged
 * tables already, so the tests reload, replace or edit those.
 */
#include "config/config_component.h"

#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>

#include "config/config.h"
#include "config/config_buffer.h"
#include "config/text_keys.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "tests/config/configured_game.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ConfigComponentTest = ConfiguredGame;

TEST_F(ConfigComponentTest, LoadsOnce) {
    const Tables* first = &Config();
    EXPECT_EQ(first->TbProducer.Get(2).PreId, 1);
    // A second load must keep the same object, since callers may hold pointers into it.
    ConfigComponentSystem::Load(*config).GetResult();
    EXPECT_EQ(&Config(), first);
}

TEST_F(ConfigComponentTest, ABadFolderLeavesNoTableAvailable) {
    // Drops the fixture's tables, so that Config() below would succeed only if a failed load had
    // left some behind.
    config->tables.reset();
    auto files = engine::Engine::Current().GetAssets().ReadFolder("Configs");
    // Captures the files by reference, so each call sees the latest change to them.
    const auto load = [&] { ConfigComponentSystem::LoadText(*config, files); };
    engine::ByteAsset& items = *std::ranges::find(files, "tbitem", &engine::ByteAsset::name);
    const engine::ByteAsset intact = items;

    items.bytes.resize(4);
    EXPECT_THAT(load, ThrowsMessage<ConfigFormatError>(HasSubstr("tbitem: a value runs past the end")));
    items.name = "tbworld";
    EXPECT_THAT(load, ThrowsMessage<ConfigFormatError>(HasSubstr("tbitem: the file is missing")));
    items.name = "tbproducer";
    EXPECT_THROW(load(), std::invalid_argument);
    EXPECT_ANY_THROW((void)Config());

    items.name = "stray";
    // May move the elements and invalidate items, which is therefore not used afterwards. With
    // tbitem back, the damaged file under an unknown name does no harm.
    files.push_back(intact);
    EXPECT_NO_THROW(load());
}

TEST_F(ConfigComponentTest, TextsFollowTheLanguageWithoutFallback) {
    const std::string_view key = TextKey::kProducerLevel;
    DocL10N& row = config->tables->TbL10N.Get(key);
    row.TextCn = "{0}级";
    row.TextEn = "";

    EXPECT_THROW((void)L10NHelper::GetTextByLanguage(key), std::out_of_range) << "no language is set yet";
    // An unknown key gives no value even without a language, while a known key throws.
    EXPECT_EQ(L10NHelper::GetTextByLanguage("no such key"), std::nullopt);

    ConfigComponentSystem::SwitchLanguage(*config, LanguageType::Cn);
    EXPECT_EQ(Localize(key, {7}), "7级");
    // Without arguments the placeholder stays in the text.
    EXPECT_EQ(Localize(key), "{0}级");
    EXPECT_EQ(Localize("no such key", {7}), "");

    ConfigComponentSystem::SwitchLanguage(*config, LanguageType::En);
    // An empty translation counts as a text: neither the Chinese one nor the caller's default
    // replaces it. The default serves missing keys only.
    EXPECT_EQ(L10NHelper::GetTextByLanguage(key), "");
    EXPECT_EQ(ConfigComponentSystem::TextL10NEn(*config, key, "origin"), "");
    EXPECT_EQ(ConfigComponentSystem::TextL10NCn(*config, "no such key", "origin"), "origin");

    EXPECT_THAT([&] { ConfigComponentSystem::SwitchLanguage(*config, LanguageType{3}); },
                ThrowsMessage<std::out_of_range>(HasSubstr("language")));
}

}  // namespace
}  // namespace game
