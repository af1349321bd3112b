// The arena lobby as the popup manager builds it: the floor strip's marks and scroll, the
// one click guard over its transitions, the shop's stock kept across visits, and the
// hand-over to the arena battle.
#include <gtest/gtest.h>

#include "arena/UI_ArenaItem.h"
#include "arena/UI_ArenaLevelInfo.h"
#include "arena/UI_ArenaBoostWidget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteAnimation.h"
#include <algorithm>
#include "platform/ui/Widget.h"
#include "shell/state/Events.h"
#include "lobby/map/UI_EnemyWidget.h"
#include <cmath>
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Label.h"
#include "data/EnemyData.h"
#include "data/EnemyDB.h"
#include "shell/popups/PopupRegistry.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shell/hud/UI_HUD.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "platform/ui/Sprite.h"
#include <functional>
#include "tests/arena/arena_test_support.h"

namespace qm::test {
namespace {

using AS = UI_ArenaPopup::ArenaState;

class ArenaLobby : public ArenaTest {
protected:
    UI_ArenaPopup* Open() {
        GameObject* root = GameObject::Create("ArenaPopup").Get();
        PopupRegistry::Built<UI_ArenaPopup>()(*root);
        Frames(1);  // its first frame sets it up
        return root->GetComponent<UI_ArenaPopup>();
    }
    // A team of three on the last floor, its details opened by the arena's own button.
    UI_ArenaPopup* OpenLastFloorDetails() {
        UserProfile::SetArenaDeck({0, 1, 2});
        UserProfile::SetArenaLevelProgress(Floors() - 1);
        UI_ArenaPopup* lobby = Open();
        Frames(60);
        lobby->EnterPressed();
        Frames(60);
        return lobby;
    }
};

TEST_F(ArenaLobby, TheStripMarksEveryFloorAndKeepsTheCurrentOneInView) {
    const int n = Floors();
    ASSERT_EQ(n, 6);
    struct Case {
        int progress;
        int scroll;
    };
    // With 6 floors the last four fill the view from floor 3 on: (6 - 4) x 58 - 20; before it
    // the strip stands still.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2 * 58 - 20}, Case{5, 2 * 58 - 20}}) {
        SCOPED_TRACE(c.progress);
        UserProfile::SetArenaLevelProgress(c.progress);
        UI_ArenaPopup* lobby = Open();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->stripScroll, c.scroll);
        ASSERT_EQ(UI_ArenaPopup::floors.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const LevelData& f = *UI_ArenaPopup::floors[static_cast<std::size_t>(i)];
            EXPECT_EQ(f.ArenaIndex, i);
            EXPECT_EQ(f.IsBoss(), i == n - 1) << "only the last floor is the boss floor";
            EXPECT_EQ(f.ArenaState, i < c.progress    ? Enums::FloorState::Completed
                                    : i == c.progress ? Enums::FloorState::Current
                                                      : Enums::FloorState::Locked);
        }
        EXPECT_EQ(UI_ArenaPopup::CurrentFloorData(), UI_ArenaPopup::floors[static_cast<std::size_t>(c.progress)]);
        Destroy(&lobby->gameObject());
        Frames(1);
    }
}

TEST_F(ArenaLobby, OneTransitionAtATimeAndAnEmptyTeamGoesToTheTeamStep) {
    UI_ArenaPopup* lobby = Open();
    Frames(60);
    ASSERT_EQ(UI_ArenaPopup::State(), AS::Lobby);
    ASSERT_FALSE(UI_ArenaPopup::clicked);
    // Play and Shop in the same frame: only Play's transition runs.
    lobby->EnterPressed();
    lobby->ShopTeamPressed();
    Frames(60);
    EXPECT_EQ(UI_ArenaPopup::State(), AS::Team) << "no arena team yet: the team step first";
    EXPECT_TRUE(UI_ArenaPopup::clicked) << "held until the editor confirms or cancels";
    UserProfile::SetArenaDeck({0, 1, 2});
    lobby->TeamConfirmed();
    Frames(30);
    EXPECT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
    EXPECT_EQ(UI_ArenaPopup::formerState, AS::Team);
    EXPECT_FALSE(UI_ArenaPopup::clicked);
    lobby->ReturnToMainScreen();  // only the team step answers it
    EXPECT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
}

TEST_F(ArenaLobby, PlayOnTheFloorDetailsHandsTheFloorToTheArenaBattle) {
    UI_ArenaPopup* lobby = OpenLastFloorDetails();
    ASSERT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
    const int cost = UI_ArenaPopup::CurrentFloorData()->EnergyCost;
    UserProfile::SetArenaKeys(cost - 1);
    lobby->EnterPressed();
    EXPECT_FALSE(StateManager::IsArenaBattle()) << "keys short: no battle";
    EXPECT_FALSE(UI_ArenaPopup::clicked);
    UserProfile::SetArenaKeys(cost);
    lobby->EnterPressed();
    EXPECT_TRUE(StateManager::IsArenaBattle());
    EXPECT_TRUE(LevelManager::IsBossLevel);
    EXPECT_EQ(LevelManager::CurrentStage, Enums::StageType::Arena);
    EXPECT_EQ(LevelManager::CurrentLevelIndex, Floors() - 1);
    StateManager::SetIsArenaBattle(false);
}

// The floor details show the floor's enemies, one widget per kind with its count, in a row
// centred on the details, and the floor's drop as its icon; the boss floor shows the arena's
// boss alone.
TEST_F(ArenaLobby, TheFloorDetailsShowTheEnemiesAndTheDropAsPictures) {
    UserProfile::SetArenaDeck({0, 1, 2});
    for (const bool boss : {false, true}) {
        UserProfile::SetArenaLevelProgress(boss ? Floors() - 1 : 0);
        UI_ArenaPopup* lobby = Open();
        Frames(60);
        lobby->EnterPressed();
        Frames(60);
        ASSERT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
        const auto floor = UI_ArenaPopup::CurrentFloorData();
        ASSERT_TRUE(floor);
        UI_ArenaLevelInfo* info = lobby->LevelInfo.Get();
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->enemyWigPool.size(), 5u);
        const auto rows = UI_ArenaPopup::EnemyRows(*floor);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < info->enemyWigPool.size(); ++i) {
            UI_EnemyWidget* w = info->enemyWigPool[i].Get();
            ASSERT_NE(w, nullptr);
            if (!w->gameObject().ActiveInHierarchy()) continue;
            ++shown;
            ASSERT_LT(i, rows.size());
            EXPECT_EQ(w->Type(), rows[i].first) << i;
            EXPECT_EQ(w->QuantityLabel->Text(), "x" + std::to_string(rows[i].second));
        }
        EXPECT_EQ(shown, boss ? 0u : rows.size()) << (boss ? "the boss floor" : "a plain floor");
        EXPECT_EQ(info->enemyBoss->gameObject().ActiveInHierarchy(), boss);
        if (boss) {
            EXPECT_EQ(info->enemyBoss->Type(), LevelManager::GetBoss(true));
        }
        const int n = static_cast<int>(boss ? 0 : rows.size());
        EXPECT_EQ(info->scrollSlider->transform().LocalPosition().x,
                  -std::trunc(static_cast<float>(n - 1) * 0.5f * UI_EnemyWidget::EnemyGap));
        EXPECT_EQ(info->dropIcon->SpriteName(), UI_ArenaItem::GetDropName(*floor));
        Destroy(&lobby->gameObject());
        Frames(2);
        UI_ArenaPopup::clicked = false;
    }
}

// The kinds are the first of each kind's three variants, in descending order of their type.
TEST(ArenaEnemyRows, KindsAreCountedByTheirFirstVariantHighestFirst) {
    using E = Enums::EnemyType;
    LevelData floor;
    floor.Waves = {{E::ArenaCat, E::ArenaCat2}, {E::ArenaBird3, E::ArenaBird3}};
    const auto rows = UI_ArenaLevelInfo::EnemyRows(floor);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, E::ArenaBird);
    EXPECT_EQ(rows[0].second, 2);
    EXPECT_EQ(rows[1].first, E::ArenaCat);
    EXPECT_EQ(rows[1].second, 2);
}

// The arena's screens of the confirmation dialog as the game builds it.
class ArenaDialog : public ArenaLobby {
protected:
    void SetUp() override {
        ArenaLobby::SetUp();
        UI_ArenaShopItem::clicked = false;
        camera = GameObject::Create("Camera").Get();
        dialog = UI_ConfirmationPopup::Build(*camera);
    }
    void TearDown() override {
        UI_ArenaShopItem::clicked = false;
        UI_ConfirmationPopup::Reset();
        ArenaLobby::TearDown();
    }
    // A press on slot `i`, past the dialog's opening lock.
    void Press(UI_ArenaPopup& lobby, std::size_t i) {
        lobby.shopItems[i]->ItemPressed();
        Frames(10);
    }
    static std::string Text(const Handle<Label>& h) { return h.Get() ? h.Get()->Text() : std::string("-"); }
    GameObject* camera = nullptr;
    UI_ConfirmationPopup* dialog = nullptr;
};

// The floor details with keys short: Play opens the key screen, which holds the lobby's press.
// It prices the missing keys at 50 gems each (the title's plural and the quantity from two
// keys on), the price red while the gems fall short. Cancel releases the press and buys
// nothing; too few gems lead to the out-of-gems screen, whose cancel releases the press; enough
// gems pay the missing keys once, report the gems and enter the floor.
TEST_F(ArenaDialog, TheKeyScreenPricesTheMissingKeysAndBuysThemOnce) {
    UI_ArenaPopup* lobby = OpenLastFloorDetails();
    ASSERT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
    const auto floor = UI_ArenaPopup::CurrentFloorData();
    ASSERT_TRUE(floor);
    floor->EnergyCost = 3;  // a floor of three keys
    using T = UI_ConfirmationPopup::ScreenType;
    struct Case {
        const char* name;
        int keys, gems;
        std::function<void()> answer;
        const char* titleKey;
        std::string price, quantity;
        bool red;
        T after;
        int gemsAfter, keysAfter;
        bool entered;
    };
    const Case cases[] = {
        {"two missing, cancelled", 1, 100, [&] { dialog->OnCancelClicked(); }, "arena_not_enough_plural", "100", "x2",
         false, T::None, 100, 1, false},
        {"one missing, short of gems", 2, 49, [&] { dialog->MainButtonClicked(); }, "arena_not_enough", "50", "", true,
         T::OutOfGems, 49, 2, false},
        {"two missing, bought", 1, 107, [&] { dialog->MainButtonClicked(); dialog->MainButtonClicked(); },
         "arena_not_enough_plural", "100", "x2", false, T::ArenaKeys, 7, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetArenaKeys(c.keys);
        UserProfile::SetGems(c.gems);
        Quillmoor_DataUpLoading::Reset();
        lobby->EnterPressed();
        ASSERT_EQ(dialog->ConfirmationState, T::ArenaKeys);
        EXPECT_TRUE(UI_ArenaPopup::clicked) << "the dialog holds the press";
        EXPECT_EQ(Text(dialog->Title), LanguageManager::Get(c.titleKey));
        EXPECT_EQ(Text(dialog->MainLabel), c.price + " " + LanguageManager::Get("Gems"));
        EXPECT_EQ(dialog->MainLabel->GetColor() == ColorList::GemFontColor(), !c.red);
        EXPECT_EQ(Text(dialog->arenaAmountLabel), c.quantity);
        EXPECT_EQ(Text(dialog->timerCaption), LanguageManager::Get("next_arena_key"));
        EXPECT_TRUE(dialog->timerPanel->ActiveInHierarchy());
        EXPECT_EQ(dialog->topSprite->SpriteName(), "skull_key");
        EXPECT_TRUE(dialog->topSprite->gameObject().ActiveInHierarchy());
        EXPECT_FLOAT_EQ(dialog->topGlow->Alpha(), 0.1f);
        EXPECT_FALSE(dialog->FairyOn());
        Frames(10);  // past the dialog's opening lock
        c.answer();
        EXPECT_EQ(dialog->ConfirmationState, c.after);
        EXPECT_EQ(UserProfile::Gems(), c.gemsAfter) << "paid once at most";
        EXPECT_EQ(UserProfile::ArenaKeys(), c.keysAfter) << "the battle's start spends them";
        EXPECT_EQ(StateManager::IsArenaBattle(), c.entered);
        const auto reports = Reports("Gem");
        if (c.entered) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].args, (std::vector<int>{-100, Enums::ToInt(DataUpEnums::CostPotID::ConvertGemToArenaKeys),
                                                         0, 107, 7}));
        } else {
            EXPECT_TRUE(reports.empty());
        }
        if (c.after == T::OutOfGems) {
            EXPECT_TRUE(UI_ArenaPopup::clicked) << "held until the out-of-gems screen is answered";
            dialog->OnCancelClicked();
        }
        if (c.after == T::ArenaKeys) dialog->OnCancelClicked();
        EXPECT_FALSE(UI_ArenaPopup::clicked);
        StateManager::SetIsArenaBattle(false);
        Frames(10);
    }
}

// The cool-down screen: the upper-cased go-to-shop caption, the clock picture, the countdown's
// caption, the top bar hidden. Its main button opens the arena; cancel releases the arena's
// press and brings the top bar back over the lobby; the back key is ignored.
TEST_F(ArenaDialog, TheCooldownScreenLeadsToTheArenaOrBackToTheLobby) {
    GameObject::Create("HUD")->AddComponent<UI_HUD>();
    UI_ArenaWidget::_remaining = 3600;
    for (const bool toArena : {false, true}) {
        SCOPED_TRACE(toArena ? "main button" : "cancel");
        UI_HUD::SetCurrentType(UI_HUD::HUDtypes::Full);
        StateManager::SetScreenState(Enums::ScreenState::MainLobby);
        UI_ArenaPopup::clicked = true;
        dialog->LaunchArenaCooldown();
        ASSERT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ArenaCooldown);
        std::string caption = LanguageManager::Get("confirm_gotoshop");
        for (char& ch : caption) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Text(dialog->MainLabel), caption);
        EXPECT_EQ(Text(dialog->Title), LanguageManager::Get("arena_cooldown"));
        EXPECT_EQ(dialog->Title->GetColor(), ColorList::GetFontColor(Enums::TileType::Purple, 1));
        EXPECT_EQ(Text(dialog->timerCaption), LanguageManager::Get("arena_next"));
        EXPECT_EQ(dialog->topSprite->SpriteName(), "clock_big_arena");
        EXPECT_TRUE((UI_HUD::CurrentType() == UI_HUD::HUDtypes::None)) << "the top bar is hidden";
        Frames(10);
        dialog->OnAndroidBack();
        EXPECT_TRUE(dialog->IsOn()) << "the back key is ignored";
        if (toArena) dialog->MainButtonClicked();
        else dialog->OnCancelClicked();
        EXPECT_FALSE(dialog->IsOn());
        EXPECT_FALSE(UI_ArenaPopup::clicked);
        EXPECT_EQ(StateManager::ScreenState(), toArena ? Enums::ScreenState::Arena : Enums::ScreenState::MainLobby);
        EXPECT_EQ((UI_HUD::CurrentType() == UI_HUD::HUDtypes::None), toArena) << "over the lobby the top bar comes back";
        Frames(10);
    }
    UI_ArenaWidget::_remaining = 1;
    UI_HUD::Reset();
}

// The key screen counts down to the keys the floor lacks: in the purple tile's colour while
// they come within the run, in red when they would come after it ends; the close stops it.
TEST_F(ArenaDialog, TheKeyCountdownIsRedWhenTheKeysComeAfterTheRun) {
    UserProfile::SetArenaKeys(0);
    const int keySeconds = UserProfile::ArenaTotalKeysTimerSecs();
    ASSERT_GT(keySeconds, 60);
    const Label* timer = dialog->arenaTimerLabel.Get();
    ASSERT_NE(timer, nullptr);
    struct Case {
        std::int64_t runLeft;
        Enums::TileType colour;
    };
    const std::int64_t run = static_cast<std::int64_t>(Tuning::ArenaDurationInHours) * 3600;
    const Case cases[] = {{run, Enums::TileType::Purple}, {keySeconds, Enums::TileType::Purple},
                          {keySeconds - 1, Enums::TileType::Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runLeft);
        RunStartedAgo(run - c.runLeft);
        dialog->LaunchArenaKeyPopup();
        EXPECT_EQ(timer->GetColor(), ColorList::GetFontColor(c.colour, 1));
        Frames(1);
        EXPECT_EQ(timer->Text(), Core::TimerFromSeconds(keySeconds));
        EXPECT_TRUE(dialog->ArenaClockRunning());
        Frames(10);  // past the opening, whose lock ignores the close
        dialog->OnCancelClicked();
        EXPECT_FALSE(dialog->ArenaClockRunning()) << "the close stops it";
    }
}

// Enough coins: the press opens the item screen and buys nothing yet; its main button pays
// the price once, grants the item, marks the slot and closes; a second tap changes nothing.
TEST_F(ArenaDialog, TheMainButtonPaysTheArenaCoinsOnceAndMarksTheSlot) {
    UserProfile::SetArenaCoins(5000);
    UI_ArenaPopup* lobby = Open();
    ASSERT_FALSE(lobby->shopItems.empty());
    const auto before = UserProfile::GetArenaShopItems();
    Press(*lobby, 0);
    ASSERT_TRUE(dialog->IsOn());
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ArenaPurchase);
    EXPECT_EQ(UserProfile::ArenaCoins(), 5000) << "the press only shows the item";
    EXPECT_TRUE(UI_ArenaShopItem::clicked) << "the dialog holds the press";
    dialog->MainButtonClicked();
    dialog->MainButtonClicked();
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_FALSE(UI_ArenaShopItem::clicked);
    EXPECT_EQ(UserProfile::ArenaCoins(), 5000 - before[0].Price) << "paid once";
    EXPECT_TRUE(lobby->shopItems[0]->ItemData.Purchased);
    Press(*lobby, 0);
    EXPECT_FALSE(dialog->IsOn()) << "a bought slot ignores presses";
    EXPECT_EQ(UserProfile::ArenaCoins(), 5000 - before[0].Price);

    Destroy(&lobby->gameObject());
    Frames(1);
    UI_ArenaPopup* again = Open();
    const auto after = UserProfile::GetArenaShopItems();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Type, before[i].Type);
        EXPECT_EQ(after[i].Price, before[i].Price);
        EXPECT_EQ(after[i].Purchased, i == 0);
    }
    EXPECT_TRUE(again->shopItems[0]->ItemData.Purchased);
}

// Short of coins the price is red and the main button only plays "Error" and stays; the
// cancel closes, releases the press and buys nothing either.
TEST_F(ArenaDialog, ShortCoinsShowARedPriceAndBuyNothing) {
    UI_ArenaPopup* lobby = Open();
    ASSERT_FALSE(lobby->shopItems.empty());
    const int price = lobby->shopItems[0]->ItemData.Price;
    ASSERT_GT(price, 1);
    UserProfile::SetArenaCoins(price - 1);
    const std::string saved = UserProfile::SaveText();
    Press(*lobby, 0);
    ASSERT_TRUE(dialog->IsOn());
    const Label* caption = dialog->MainLabel.Get();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), UI_HUD_widget::FormatValue(price));
    EXPECT_GT(caption->GetColor().r, 0.8f);
    EXPECT_LT(caption->GetColor().g, 0.3f) << "red while the coins fall short";
    dialog->MainButtonClicked();
    EXPECT_TRUE(dialog->IsOn()) << "the screen stays";
    EXPECT_EQ(UserProfile::SaveText(), saved);
    dialog->OnAndroidBack();
    EXPECT_TRUE(dialog->IsOn()) << "the back key is ignored";
    dialog->OnCancelClicked();
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_FALSE(UI_ArenaShopItem::clicked);
    EXPECT_EQ(UserProfile::SaveText(), saved);

    // With the coins the same item's price is in the arena-key colour.
    UserProfile::SetArenaCoins(price);
    Press(*lobby, 0);
    EXPECT_EQ(caption->GetColor(), ColorList::ArenaKeyFontColor());
}

// Each kind of item is shown with its own title, picture, count and, for a hero's tokens
// and figurines only, the hero's progress bar.
TEST_F(ArenaDialog, EachItemKindShowsItsTitlePictureCountAndBar) {
    using I = Enums::ItemType;
    UI_ArenaPopup* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    const auto hero = HeroDB::GetData(1);
    ASSERT_NE(hero, nullptr);
    UserProfile::SetTokens(1, 1);
    const auto evo = Enums::Values<Enums::Evos>()[2];
    UserProfile::AddEvo(evo, 4, false);
    Enums::LevelDrop spice{}, material{};
    for (auto d : Enums::Values<Enums::LevelDrop>()) {
        if (Enums::IsDropSpice(d) && spice == Enums::LevelDrop{}) spice = d;
        if (Enums::IsDropMaterial(d) && material == Enums::LevelDrop{}) material = d;
    }
    UserProfile::AddRecipeItem(spice, 6, false);
    const std::string spiceName = Enums::ToString(spice);
    const std::string materialName = Enums::ToString(material);
    auto upper = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    struct Case {
        ArenaShopItemData item;
        std::string title, picture, text, amount;
        bool bar;
        Color glow;
    };
    Color faded = ColorList::IngredientFontColor();
    faded.a -= 0.82f;
    const Color heroGlow = ColorList::GetIdleColor(hero->TileType, 0.35f);
    const Case cases[] = {
        {{100, 5, 0, I::Token, 1}, upper(hero->ZnName) + " " + LanguageManager::Get("Token"), "token_" + hero->Prefix,
         LanguageManager::Get("to_levelup") + " 1", "x5", true, heroGlow},
        {{100, 1, 0, I::Figurine, 1}, upper(hero->ZnName) + " " + LanguageManager::Get("Figurine"), "fig_" + hero->Prefix,
         LanguageManager::Get("to_unlock") + " 0", "", true, heroGlow},
        {{100, 20, 0, I::Energy, 0}, LanguageManager::Get("stam_pop_tinypot"), "energy_item_2",
         LanguageManager::Get("level_reward") + " 20", "+20", false, faded},
        {{100, 60, 1, I::Energy, 0}, LanguageManager::Get("stam_pop_largepot"), "energy_item_0",
         LanguageManager::Get("level_reward") + " 60", "+60", false, faded},
        {{100, 2, 0, I::Evo, Enums::ToInt(evo)}, Enums::GetEvoName(evo), Enums::ToString(evo),
         LanguageManager::Get("finder_pop_youhave") + " 4", "x2", false, faded},
        {{100, 1, 0, I::Spice, Enums::ToInt(spice)}, upper(LanguageManager::Get(spiceName.substr(14))), spiceName,
         LanguageManager::Get("finder_pop_youhave") + " 6", "", false, faded},
        {{100, 3, 0, I::Material, Enums::ToInt(material)},
         upper(LanguageManager::Get(Enums::GetMaterialName(material))), materialName,
         LanguageManager::Get("finder_pop_youhave") + " 0", "x3", false, faded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.item.Type) + " tier " + std::to_string(c.item.TierArrayIndex));
        dialog->LaunchBuyArenaItem(c.item);
        ASSERT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ArenaPurchase);
        EXPECT_EQ(Text(dialog->Title), c.title);
        EXPECT_EQ(Text(dialog->Text), c.text);
        EXPECT_EQ(Text(dialog->arenaAmountLabel), c.amount);
        ASSERT_NE(dialog->topSprite.Get(), nullptr);
        EXPECT_TRUE(dialog->topSprite->gameObject().ActiveInHierarchy());
        EXPECT_EQ(dialog->topSprite->SpriteName(), c.picture);
        EXPECT_EQ(dialog->arenaProgressPanel->ActiveInHierarchy(), c.bar);
        EXPECT_EQ(dialog->topGlow->GetColor(), c.glow);
        // The evo's picture rises by 2.5 over 0.2 s; every other stays at its place.
        Frames(13);
        const float rise = c.item.Type == I::Evo ? 2.5f : 0.0f;
        EXPECT_FLOAT_EQ(dialog->topSprite->gameObject().transform().LocalPosition().y, dialog->topSpritePos.y + rise);
        dialog->CallItQuits();
    }

    // The token bar: 1 owned of the hero's cost; 5 more fill it (the grower stops at the full
    // width), 1 more grows it by a part; the counter shows what is owned after the purchase.
    const int total = hero->TokenCost();
    ASSERT_GE(total, 3);
    // The grower starts at the owned part and reaches its target in 0.2 s; the counter is
    // punched and settles within 0.4 s; the upgrade arrow shows exactly when the purchase
    // reaches the hero's cost.
    ASSERT_LE(total, 6);
    struct Bar {
        ArenaShopItemData item;
        int counted;
        bool arrow;
        std::string left;
    };
    const Bar bars[] = {
        {cases[0].item, 6, true, ""},
        {{100, total - 2, 0, I::Token, 1}, total - 1, false, ""},
        {{100, total - 1, 0, I::Token, 1}, total, true, ""},
        {{100, 1, 0, I::Token, 1}, 2, total == 2, ""},
        {cases[1].item, 1, false, hero->Name + " " + LanguageManager::Get("Figurine")},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(std::string(Enums::ToString(b.item.Type)) + " x" + std::to_string(b.item.Amount));
        dialog->LaunchBuyArenaItem(b.item);
        EXPECT_EQ(dialog->ArenaItemTotal, total);
        const int owned = b.item.Type == I::Token ? 1 : 0;
        EXPECT_EQ(dialog->arenaBar->Width(), owned * 200 / total);
        EXPECT_EQ(dialog->arenaBar->gameObject().ActiveInHierarchy(), owned > 0) << "nothing owned: the owned part is hidden";
        EXPECT_EQ(dialog->arenaGrower->Width(), owned * 200 / total) << "the grower starts at the owned part";
        EXPECT_EQ(Text(dialog->arenaCounter),
                  "[" + dialog->arenaProgressColor + "]" + std::to_string(b.counted) + "[-]/" + std::to_string(total));
        EXPECT_EQ(dialog->arenaUpgradeArrow->gameObject().ActiveInHierarchy(), b.arrow);
        EXPECT_EQ(Text(dialog->arenaLeftLabel), b.left);
        Frames(6);
        EXPECT_NE(dialog->arenaCounter->gameObject().transform().LocalScale().x, 1.0f) << "the counter's punch";
        Frames(7);
        const int target = std::min(b.counted * 200 / total, 200);
        EXPECT_EQ(dialog->arenaGrower->Width(), target < 50 ? target + 4 : target);
        Frames(12);
        EXPECT_FLOAT_EQ(dialog->arenaCounter->gameObject().transform().LocalScale().x, 1.0f);
    }

    // Another screen after the item's shows none of its parts, the risen picture back at its place.
    dialog->LaunchBuyArenaItem(cases[4].item);
    Frames(13);
    dialog->LaunchOutOfGems();
    EXPECT_FLOAT_EQ(dialog->topSprite->gameObject().transform().LocalPosition().y, dialog->topSpritePos.y);
    EXPECT_FALSE(dialog->topSprite->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(dialog->arenaProgressPanel->ActiveInHierarchy());

    // An item the dialog cannot show is skipped: the screen before it stays.
    dialog->LaunchBuyArenaItem({100, 1, 0, I::Token, 9999});
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::OutOfGems);
}

TEST_F(ArenaLobby, EnemiesGroupByKindHighestFirst) {
    LevelData floor;
    using E = Enums::EnemyType;
    floor.Waves = {{E::ArenaCat, E::ArenaCat2}, {static_cast<E>(125), static_cast<E>(125)}};
    const auto rows = UI_ArenaPopup::EnemyRows(floor);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Enums::ToInt(rows[0].first), 123) << "the third variant counts under its kind";
    EXPECT_EQ(rows[0].second, 2);
    EXPECT_EQ(rows[1].first, E::ArenaCat);
    EXPECT_EQ(rows[1].second, 2);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

using AS2 = UI_ArenaPopup::ArenaState;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class ArenaLobbyLook : public ArenaTest {
protected:
    UI_ArenaPopup* Open() {
        GameObject* root = GameObject::Create("ArenaPopup").Get();
        PopupRegistry::Built<UI_ArenaPopup>()(*root);
        Frames(1);
        return root->GetComponent<UI_ArenaPopup>();
    }
    void Close(UI_ArenaPopup* lobby) {
        Destroy(&lobby->gameObject());
        Frames(2);
        UI_ArenaPopup::clicked = false;
    }
};

// The title names the arena by its Roman number, the floor label the floor and the floor
// count (the count in its own colour), the top picture the arena (five pictures, the fifth
// for every later arena).
TEST_F(ArenaLobbyLook, TheTitleFloorLabelAndTopPictureNameTheArena) {
    struct Case {
        int arena, floor;
        const char* top;
    };
    for (const Case c : {Case{0, 0, "arena_top_00"}, Case{2, 3, "arena_top_02"}, Case{4, 1, "arena_top_04"},
                         Case{7, 2, "arena_top_04"}}) {
        SCOPED_TRACE(c.arena);
        UserProfile::SetArenaProgress(c.arena);
        UserProfile::SetArenaLevelProgress(c.floor);
        UI_ArenaPopup* lobby = Open();
        const int n = Floors();
        EXPECT_EQ(lobby->DungeonFloorLabel->Text(), Upper(LanguageManager::Get("arena_stage")) + " " +
                                                        std::to_string(c.floor + 1) + "[BCAACAFF]/" + std::to_string(n));
        EXPECT_EQ(lobby->DungeonTitleLabel->Text(),
                  Upper(LanguageManager::Get("arena_name")) + " " + Core::ToRoman(c.arena + 1));
        EXPECT_EQ(lobby->ArenaTopSprite->SpriteName(), c.top);
        Close(lobby);
    }
}

// Each entry of the strip shows its floor's state: completed floors green with a checkmark, a
// dimmed drop and no cost; the current floor pulsing; locked floors grey, their label at half
// alpha; the last floor the wide boss entry. A 3-key current floor with 1 key shows three
// keys, the first white and the others red; with 3 keys all keep the key's own colour.
TEST_F(ArenaLobbyLook, TheStripShowsEachFloorsStateAndItsKeys) {
    const auto floors = ArenaDB::GetCurrentArena();
    const int n = static_cast<int>(floors.size());
    ASSERT_GE(n, 5);
    floors[2]->EnergyCost = 3;
    const Color red{1, 0, 0, 1};
    struct Case {
        int keys;
        std::vector<Color> colours;
    };
    for (const Case& c : {Case{1, {Color::White(), red, red}}, Case{3, {Color::White(), Color::White(), Color::White()}}}) {
        SCOPED_TRACE(c.keys);
        UserProfile::SetArenaLevelProgress(2);
        UserProfile::SetArenaKeys(c.keys);
        UI_ArenaPopup* lobby = Open();
        ASSERT_EQ(lobby->FloorsUI.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            UI_ArenaItem* e = lobby->FloorsUI[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(e, nullptr);
            const bool boss = i == n - 1;
            if (boss) {
                EXPECT_EQ(e->Background->Width(), UI_ArenaItem::kBossWidth);
                EXPECT_EQ(e->Background->GetColor(), e->BgColors[4]);
                EXPECT_FLOAT_EQ(e->CostFader->Alpha(), 0.35f);
                EXPECT_EQ(e->FloorLabel->GetColor(), UI_ArenaItem::kBossLabelColor);
            } else if (i < 2) {
                EXPECT_TRUE(e->Checkmark->ActiveInHierarchy());
                EXPECT_FLOAT_EQ(e->ItemSprite->Alpha(), 0.3f);
                EXPECT_EQ(e->FloorLabel->GetColor(), UI_ArenaItem::kCompletedLabelColor);
                EXPECT_FLOAT_EQ(e->CostFader->Alpha(), 0.0f);
            } else if (i == 2) {
                EXPECT_TRUE(Tweens::IsTweening(&e->Background->gameObject())) << "the current floor pulses";
                ASSERT_EQ(e->KeySprites.size(), 3u);
                for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(e->KeySprites[k]->GetColor(), c.colours[k]) << k;
                EXPECT_EQ(e->KeySprites[1]->gameObject().transform().LocalPosition().x -
                              e->KeySprites[0]->gameObject().transform().LocalPosition().x,
                          UI_ArenaItem::kKeyGap);
            } else {
                EXPECT_FALSE(e->Checkmark->ActiveInHierarchy());
                EXPECT_FLOAT_EQ(e->FloorLabel->Alpha(), 0.5f);
                EXPECT_FLOAT_EQ(e->CostFader->Alpha(), 0.25f);
                EXPECT_EQ(e->Background->GetColor(), e->BgColors[3]);
            }
        }
        Close(lobby);
    }
}

// The bonus panel names the run's colour and class with their pictures and multipliers; the
// first team choice of a run reveals the colour, then the class.
TEST_F(ArenaLobbyLook, TheBonusPanelRevealsTheColourThenTheClass) {
    UserProfile::SetArenaBonusColor(Enums::TileType::Blue);
    UserProfile::SetArenaBonusClass(Enums::HeroClass::Nomad);
    UI_ArenaPopup* lobby = Open();
    Frames(60);
    UI_ArenaBoostWidget* boost = lobby->ArenaBoost.Get();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->ColorIcon->SpriteName(), "Blue_tileicon_00_null");
    EXPECT_EQ(boost->ClassIcon->SpriteName(), "Class_Nomad");
    EXPECT_EQ(boost->ColorLabel->Text(), LanguageManager::Get("Blue"));
    EXPECT_EQ(boost->ColorLabel->GetColor(), ColorList::GetFontColor(Enums::TileType::Blue, 1));
    EXPECT_EQ(boost->ClassLabel->Text(), LanguageManager::Get("Nomad"));
    EXPECT_EQ(boost->ColorBonusLabels->Text(), "2x");
    EXPECT_EQ(boost->ClassBonusLabels->Text(), "3x");
    ASSERT_TRUE(UserProfile::ArenaDeck().empty());
    lobby->EnterPressed();
    Frames(1);
    EXPECT_TRUE(lobby->BonusFader->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(boost->ColorFader->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(boost->ClassFader->Alpha(), 0.0f);
    Frames(14);  // 0.25 s: past the colour's reveal at 0.2 s
    EXPECT_FLOAT_EQ(boost->ColorFader->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(boost->ClassFader->Alpha(), 0.0f);
    Frames(18);  // 0.55 s: past the class's at 0.5 s
    EXPECT_FLOAT_EQ(boost->ClassFader->Alpha(), 1.0f);
    Frames(30);
    EXPECT_EQ(UI_ArenaPopup::State(), AS2::Team);
    EXPECT_TRUE(lobby->BonusFader->ActiveInHierarchy()) << "shown over the team editor";
    UserProfile::SetArenaDeck({0, 1, 2});
    lobby->TeamConfirmed();
    EXPECT_FALSE(lobby->BonusFader->ActiveInHierarchy());
    Close(lobby);
}

// The floor details' Play shows the floor's key cost, in the key colour while the keys cover
// it and red while they do not; the lobby's Play reads "enter".
TEST_F(ArenaLobbyLook, TheDetailsPlayShowsTheKeyCost) {
    UserProfile::SetArenaDeck({0, 1, 2});
    UI_ArenaPopup* lobby = Open();
    Frames(60);
    EXPECT_TRUE(lobby->EnterButtonLabel->gameObject().ActiveInHierarchy());
    EXPECT_EQ(lobby->EnterButtonLabel->Text(), LanguageManager::Get("arena_enter"));
    EXPECT_FALSE(lobby->PlayNode->ActiveInHierarchy());
    EXPECT_TRUE(lobby->TimerLabel->gameObject().ActiveInHierarchy());
    lobby->EnterPressed();
    Frames(60);
    ASSERT_EQ(UI_ArenaPopup::State(), AS2::LevelInfo);
    EXPECT_FALSE(lobby->TimerLabel->gameObject().ActiveInHierarchy()) << "the run's clock is for the main view";
    EXPECT_FALSE(lobby->DungeonFloorLabel->gameObject().ActiveInHierarchy());
    const auto floor = UI_ArenaPopup::CurrentFloorData();
    floor->EnergyCost = 3;
    for (const int keys : {3, 2}) {
        SCOPED_TRACE(keys);
        UserProfile::SetArenaKeys(keys);
        lobby->UpdateButtons();
        EXPECT_TRUE(lobby->PlayNode->ActiveInHierarchy());
        EXPECT_FALSE(lobby->EnterButtonLabel->gameObject().ActiveInHierarchy());
        EXPECT_EQ(lobby->KeyCostButtonLabel->Text(), "3");
        const Color want = keys >= 3 ? ColorList::ArenaKeyFontColor() : Color{1, 0, 0, 1};
        EXPECT_EQ(lobby->KeyCostButtonLabel->GetColor(), want);
    }
    Close(lobby);
}

// The shop: four slots a row, 64 apart, rows 104 apart downwards; each slot names its kind in
// capitals and shows its item's picture; a figurine of an unlocked hero is dimmed and
// ignores presses; with 299 coins a 300-coin price is red.
TEST_F(ArenaLobbyLook, TheShopLaysOutItsSlotsAndNamesTheirItems) {
    using I = Enums::ItemType;
    UI_ArenaPopup* lobby = Open();
    ASSERT_GE(lobby->shopItems.size(), 5u);
    // Opening the shop: slot i fades in from index / 30 + 0.1 s on.
    Frames(60);
    lobby->ShopTeamPressed();
    Frames(9);  // 0.15 s: the first slot has begun, the last not yet
    EXPECT_GT(lobby->shopItems.front()->Fader->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(lobby->shopItems.back()->Fader->Alpha(), 0.0f);
    Frames(60);
    for (const auto& slot : lobby->shopItems) EXPECT_FLOAT_EQ(slot->Fader->Alpha(), 1.0f);
    for (std::size_t i = 0; i < lobby->shopItems.size(); ++i) {
        const Vec3 p = lobby->shopItems[i]->gameObject().transform().LocalPosition();
        EXPECT_EQ(p.x, 64.0f * static_cast<float>(i % 4)) << i;
        EXPECT_EQ(p.y, -104.0f * static_cast<float>(i / 4)) << i;
    }
    UI_ArenaShopItem* slot = lobby->shopItems[0].Get();
    const auto hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero && hero->IsUnlocked());
    const auto evo = Enums::Values<Enums::Evos>()[2];
    struct Case {
        ArenaShopItemData item;
        std::string title, icon, quantity;
        bool invalid;
    };
    const Case cases[] = {
        {{300, 5, 2, I::Token, 0}, Upper(LanguageManager::Get("Token")), "token_" + hero->Prefix, "x5", false},
        {{2000, 2, 1, I::Figurine, 0}, Upper(LanguageManager::Get("Figurine")), "fig_" + hero->Prefix, "x2", true},
        {{300, 30, 0, I::Energy, 0}, Upper(LanguageManager::Get("gift_pop_stamina")), "energy_item_2", "30", false},
        {{800, 80, 1, I::Energy, 0}, Upper(LanguageManager::Get("gift_pop_stamina")), "energy_item_0", "80", false},
        {{500, 5, 0, I::Evo, Enums::ToInt(evo)}, Upper(LanguageManager::Get("Evo")), Enums::ToString(evo), "x5", false},
    };
    UserProfile::SetArenaCoins(299);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        slot->Init(c.item);
        EXPECT_EQ(slot->TitleLabels->Text(), c.title);
        EXPECT_EQ(slot->IconSprite->SpriteName(), c.icon);
        EXPECT_EQ(slot->QuantityLabels[0]->Text(), c.quantity);
        EXPECT_EQ(slot->invalid, c.invalid);
        if (c.invalid) {
            EXPECT_FLOAT_EQ(slot->ContentFader->Alpha(), 0.3f);
        }
        const bool red = c.item.Price > 299;
        EXPECT_EQ(slot->PriceLabels[0]->GetColor() == Color(1, 0, 0, 1), red);
        EXPECT_EQ(slot->PriceLabels[1]->GetColor(),
                  red ? ColorList::GetIdleColor(Enums::TileType::Red, 1) : ColorList::ArenaKeyFontColorDarker());
    }
    Close(lobby);
}

// The island shows enemies of the next floor walking from one side to the other, or on the
// boss floor the arena's boss alone.
TEST_F(ArenaLobbyLook, TheIslandShowsTheFloorsEnemiesOrTheBoss) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss floor" : "first floor");
        UserProfile::SetArenaLevelProgress(boss ? Floors() - 1 : 0);
        UI_ArenaPopup* lobby = Open();
        const auto floor = UI_ArenaPopup::CurrentFloorData();
        ASSERT_TRUE(floor);
        std::vector<std::string> prefixes;
        for (const auto& wave : floor->Waves)
            for (Enums::EnemyType e : wave) prefixes.push_back(EnemyDB::GetEnemyData(e)->Prefix + "_idle_");
        ASSERT_EQ(lobby->EnemiesDisplay.size(), 3u);
        for (const auto& h : lobby->EnemiesDisplay) {
            SpriteAnimation* e = h.Get();
            EXPECT_EQ(e->gameObject().ActiveInHierarchy(), !boss);
            if (!boss) {
                EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), e->NamePrefix()), prefixes.end()) << e->NamePrefix();
            }
        }
        SpriteAnimation* b = lobby->BossDisplay.Get();
        EXPECT_EQ(b->gameObject().ActiveSelf(), boss);
        if (boss) {
            EXPECT_EQ(b->NamePrefix(), EnemyDB::GetEnemyData(LevelManager::GetBossType(true))->Prefix + "_idle_");
        }
        if (!boss) {
            // Within 3.5 s every walker has started for the other side.
            SpriteAnimation* first = lobby->EnemiesDisplay[0].Get();
            const float x = first->gameObject().transform().LocalPosition().x;
            Frames(4 * 60);
            EXPECT_NE(first->gameObject().transform().LocalPosition().x, x);
            EXPECT_EQ(first->gameObject().GetComponent<Sprite>()->GetFlip(), Sprite::Flip::Horizontally);
        }
        Close(lobby);
    }
}

// The hub's notices: an item popup closes the lobby; the main lobby removes it.
TEST_F(ArenaLobbyLook, AnItemPopupOrTheMainLobbyClosesTheLobby) {
    Events* hub = GameObject::Create("Events")->AddComponent<Events>();
    for (const bool item : {true, false}) {
        SCOPED_TRACE(item ? "item popup" : "main lobby");
        UI_ArenaPopup* lobby = Open();
        Handle<UI_ArenaPopup> h = lobby->GetHandle<UI_ArenaPopup>();
        Frames(60);
        if (item)
            hub->UI_LAUNCH_ITEM(true, Enums::LevelDrop{});
        else
            hub->UI_LAUNCH_LOBBY(true);
        Frames(60);
        EXPECT_FALSE(h.Get()) << "the lobby is gone";
        EXPECT_FALSE(UI_ArenaPopup::Instance());
        UI_ArenaPopup::clicked = false;
    }
}

}  // namespace
}  // namespace qm::test
