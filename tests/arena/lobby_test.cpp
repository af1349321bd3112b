// The arena lobby as the popup manager builds it: the floor strip's marks and scroll, the
// one click guard over its transitions, the shop's stock kept across visits, and the
// hand-over to the arena battle.
#include <gtest/gtest.h>

#include "arena/UI_ArenaItem.h"
#include "data/Tuning.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Label.h"
#include "data/EnemyData.h"
#include "data/EnemyDB.h"
#include "shell/popups/PopupRegistry.h"
#include "shop/UI_ConfirmationPopup.h"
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
    UserProfile::SetArenaDeck({0, 1, 2});
    UserProfile::SetArenaLevelProgress(Floors() - 1);
    UI_ArenaPopup* lobby = Open();
    Frames(60);
    lobby->EnterPressed();
    Frames(60);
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

// The floor details show the floor's enemies as pictures, one per kind with its count, and the
// floor's drop as its icon; the boss floor shows the arena's boss alone.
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
        const auto rows = UI_ArenaPopup::EnemyRows(*floor);
        const std::size_t want = boss ? 1 : rows.size();
        std::size_t shown = 0;
        for (std::size_t i = 0; i < lobby->EnemyIcons.size(); ++i) {
            Sprite* icon = lobby->EnemyIcons[i].Get();
            ASSERT_NE(icon, nullptr);
            if (!icon->gameObject().ActiveInHierarchy()) continue;
            ++shown;
            const Enums::EnemyType kind = boss ? LevelManager::GetBossType(true) : rows[i].first;
            EXPECT_EQ(icon->SpriteName(), EnemyDB::GetEnemyData(kind)->Prefix + "_idle_00") << i;
            Label* count = lobby->EnemyCounts[i].Get();
            EXPECT_EQ(count->gameObject().ActiveInHierarchy(), !boss);
            if (!boss) {
                EXPECT_EQ(count->Text(), "x" + std::to_string(rows[i].second));
            }
        }
        EXPECT_EQ(shown, want) << (boss ? "the boss floor" : "a plain floor");
        EXPECT_EQ(lobby->DropIcon->SpriteName(), UI_ArenaItem::GetDropName(*floor));
        Destroy(&lobby->gameObject());
        Frames(2);
        UI_ArenaPopup::clicked = false;
    }
}

// Keys short on the floor details: the key-purchase dialog holds the lobby's press until it is
// answered. Cancel releases it and buys nothing; too few gems lead to the out-of-gems screen
// and buy nothing; enough gems pay the missing keys once, at 50 gems each, and enter.
TEST_F(ArenaLobby, TheKeyPurchaseDialogBuysTheMissingKeysOnceOrNothing) {
    auto* dialog = GameObject::Create("ConfirmationPopup")->AddComponent<UI_ConfirmationPopup>();
    UserProfile::SetArenaDeck({0, 1, 2});
    UserProfile::SetArenaLevelProgress(Floors() - 1);
    UI_ArenaPopup* lobby = Open();
    Frames(60);
    lobby->EnterPressed();
    Frames(60);
    ASSERT_EQ(UI_ArenaPopup::State(), AS::LevelInfo);
    const int cost = UI_ArenaPopup::CurrentFloorData()->EnergyCost;
    ASSERT_GE(cost, 1);
    const int price = cost * Tuning::ArenaPriceKey;
    const auto press = [&] {
        lobby->EnterPressed();
        EXPECT_TRUE(dialog->IsOn());
        EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ArenaKeys);
        EXPECT_TRUE(UI_ArenaPopup::clicked) << "the dialog holds the press";
        EXPECT_EQ(UI_ArenaPopup::MissingKeys(), cost);
        Frames(10);  // past the dialog's opening lock
    };
    UserProfile::SetArenaKeys(0);

    UserProfile::SetGems(price);
    press();
    dialog->OnCancelClicked();
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_FALSE(UI_ArenaPopup::clicked);
    EXPECT_EQ(UserProfile::Gems(), price);
    EXPECT_EQ(UserProfile::ArenaKeys(), 0);

    UserProfile::SetGems(price - 1);
    press();
    dialog->MainButtonClicked();
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::OutOfGems);
    EXPECT_FALSE(UI_ArenaPopup::clicked);
    EXPECT_EQ(UserProfile::Gems(), price - 1);
    EXPECT_EQ(UserProfile::ArenaKeys(), 0);
    EXPECT_FALSE(StateManager::IsArenaBattle());
    dialog->CallItQuits();

    UserProfile::SetGems(price + 7);
    press();
    dialog->MainButtonClicked();
    dialog->MainButtonClicked();
    EXPECT_EQ(UserProfile::Gems(), 7) << "paid once";
    EXPECT_TRUE(StateManager::IsArenaBattle());
    EXPECT_EQ(UserProfile::ArenaKeys(), cost) << "the missing keys, bought once; the battle's start spends them";
    StateManager::SetIsArenaBattle(false);
}

TEST_F(ArenaLobby, TheShopKeepsItsStockAndMarksAcrossVisits) {
    UserProfile::SetArenaCoins(5000);
    UI_ArenaPopup* lobby = Open();
    ASSERT_FALSE(lobby->shopItems.empty());
    const auto before = UserProfile::GetArenaShopItems();
    UI_ArenaShopItem* first = lobby->shopItems[0].Get();
    first->ItemPressed();
    EXPECT_EQ(UserProfile::ArenaCoins(), 5000 - before[0].Price);
    EXPECT_TRUE(lobby->shopItems[0]->ItemData.Purchased);
    lobby->shopItems[0]->ItemPressed();
    EXPECT_EQ(UserProfile::ArenaCoins(), 5000 - before[0].Price) << "a bought slot ignores presses";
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

TEST_F(ArenaLobby, ShortCoinsBuyNothing) {
    UserProfile::SetArenaCoins(0);
    UI_ArenaPopup* lobby = Open();
    ASSERT_FALSE(lobby->shopItems.empty());
    const std::string saved = UserProfile::SaveText();
    lobby->shopItems[0]->ItemPressed();
    EXPECT_EQ(UserProfile::SaveText(), saved);
    EXPECT_FALSE(lobby->shopItems[0]->Affordable());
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
