// Where the hero screens put their buttons and rows, as the lobby scene builds them, on the
// player of fixtures/fetter_player.sql (dark mode unlocked, the bonds and the spirit open):
// the bottom button rows sit on the notch band of notch screens, the roster's amulet row rests
// at the button row's height, and the amulet popup's heroes stand in one row.
#include <gtest/gtest.h>

#include "data/AmuletDB.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/spirit/UI_SpiritPopup.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "heroes/amulets/UI_MiniHeroWidget.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/Boot.h"
#include "shell/state/StateManager.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;

// The tests open a screen through StateManager::GoTo, run frames so that its entry can finish,
// then read the live instance's members. SetUp and TearDown both reset the popups, so a test
// neither inherits their static state nor passes it on.
class HeroScreensLayoutTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        UI_FetterPopup::Reset();
        UI_SpiritPopup::Reset();
        UI_AmuletPopup::Reset();
        // EnterLobby loads the hero, store, profile and bond data but not the amulets, so their
        // table is filled here, before the scene is built.
        AmuletDB::Init();
        EnterLobby("fetter_player.sql");
    }
    void TearDown() override {
        // The notch test ends its loop with the flag at true. Clearing it here, and not at the end
        // of that test, also covers a run that a failed ASSERT cuts short.
        Boot::SetIsiPhoneX(false);
        UI_FetterPopup::Reset();
        UI_SpiritPopup::Reset();
        UI_AmuletPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
    static void ExpectVec(Vec3 got, Vec3 want, const char* what) {
        EXPECT_FLOAT_EQ(got.x, want.x) << what;
        EXPECT_FLOAT_EQ(got.y, want.y) << what;
    }
};

TEST_F(HeroScreensLayoutTest, BottomButtonRowsRiseByTheNotchBandAndHideThatMuchLower) {
    const float W = static_cast<float>(ScreenX::Width()), H = static_cast<float>(ScreenX::Height());
    for (const bool notch : {false, true}) {
        SCOPED_TRACE(notch ? "notch screen" : "flat screen");
        Boot::SetIsiPhoneX(notch);
        const float N = notch ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
        // The notch band lifts the resting place alone; the hidden place stays 160 below the lower
        // edge. With H at 1280 the row rests at -640 on a flat screen and at -640 + N on a notch
        // screen, and hides at -800 on both, so its way down is N longer with a notch.
        const Vec3 left{-W / 2, -H / 2 + N, 0}, leftOut{-W / 2, -H / 2 - 160, 0};

        StateManager::GoTo(S::Heroes);
        Seconds(1);
        UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
        ASSERT_TRUE(roster);
        ExpectVec(roster->buttonPos, left, "roster");
        ExpectVec(roster->buttonPosOut, leftOut, "roster, hidden");
        // The amulet row has risen to the button row's resting height.
        ASSERT_TRUE(roster->amuletsAnchor);
        EXPECT_FLOAT_EQ(roster->amuletsAnchor->transform().LocalPosition().y, left.y);
        // Behind another screen the amulet icons wait below the screen's lower edge.
        roster->ShowHeroInfoTransition();
        Seconds(0.5f);
        GameObject* line = roster->amuletsAnchor->FindChild("Amulets");
        ASSERT_TRUE(line);
        // The line hangs under the anchor, so the two local heights add up to its height in the
        // anchor's parent; 30 more reaches the icons' upper edge. That edge may touch the screen's
        // lower edge but not stand above it.
        const float iconTop = roster->amuletsAnchor->transform().LocalPosition().y + line->transform().LocalPosition().y + 30;
        EXPECT_LE(iconTop, -H / 2) << "the icons are out of view";
        roster->ReturnToScreen();
        Seconds(1);
        EXPECT_FLOAT_EQ(roster->amuletsAnchor->transform().LocalPosition().y, left.y);

        StateManager::GoTo(S::Fetter);
        Seconds(1);
        UI_FetterPopup* bonds = UI_FetterPopup::_instance.Get();
        ASSERT_TRUE(bonds);
        ExpectVec(bonds->buttonPos(), left, "bond list");
        ExpectVec(bonds->buttonPosOut(), leftOut, "bond list, hidden");
        // The bond, spirit and amulet screens are left by their own back buttons, which must lead
        // back to the roster; the state check after the amulet screen relies on it.
        bonds->BackClicked();
        Seconds(1);

        StateManager::GoTo(S::Spirite);
        Seconds(1);
        UI_SpiritPopup* spirit = UI_SpiritPopup::Instance().Get();
        ASSERT_TRUE(spirit);
        ExpectVec(spirit->buttonPos(), left, "spirit");
        ExpectVec(spirit->buttonPosOut(), leftOut, "spirit, hidden");
        spirit->BackClicked();
        Seconds(1);

        StateManager::GoTo(S::Amulets, Enums::HeroClass::Royal);
        Seconds(1);
        UI_AmuletPopup* amulet = UI_AmuletPopup::Instance().Get();
        ASSERT_TRUE(amulet);
        ExpectVec(amulet->buttonPos(), left, "amulets");
        ExpectVec(amulet->buttonPosOut(), leftOut, "amulets, hidden");
        amulet->BackClicked();
        Seconds(1);

        roster = UI_HeroesPopup::Instance().Get();
        ASSERT_TRUE(roster);
        ASSERT_EQ(StateManager::ScreenState(), S::Heroes);
        roster->BackClicked();
        Seconds(1);
        // Leaving the roster must empty its instance handle. The notch pass then gets a new
        // roster, which works out its places under the changed flag instead of keeping the flat
        // ones.
        EXPECT_FALSE(UI_HeroesPopup::Instance());
    }
}

TEST_F(HeroScreensLayoutTest, TheAmuletPopupsHeroesStandInOneRowThatScrollsPastSix) {
    StateManager::GoTo(S::Amulets, Enums::HeroClass::Royal);
    Seconds(1);
    UI_AmuletPopup* popup = UI_AmuletPopup::Instance().Get();
    ASSERT_TRUE(popup);
    // With a single hero the spacing check below would hold for whatever step the row used.
    ASSERT_GE(popup->miniHeroes.size(), 2u);
    const float x0 = popup->miniHeroes[0]->transform().LocalPosition().x;
    // The cast to int cuts off a fraction, so this holds just when the row starts on a whole unit:
    // -105 would pass, -104.5 would become -104 and fail.
    EXPECT_FLOAT_EQ(x0, static_cast<float>(static_cast<int>(x0)));
    for (std::size_t i = 0; i < popup->miniHeroes.size(); ++i) {
        const Vec3 at = popup->miniHeroes[i]->transform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, x0 + 42.0f * static_cast<float>(i)) << "hero " << i;
        EXPECT_FLOAT_EQ(at.y, 0) << "hero " << i;
    }
    ASSERT_TRUE(popup->Scroller);
    // Scrolling is tied to the count: six heroes leave the scroller disabled, a seventh enables
    // it.
    EXPECT_EQ(popup->Scroller->Enabled(), popup->miniHeroes.size() > 6);
    // The stone frames are the light ones outside dark mode.
    for (const auto& frame : popup->bgs) EXPECT_EQ(frame->SpriteName(), "StoneBGframe");
    popup->BackClicked();
    Seconds(1);
    // SelectedAmulet is static and would outlive the popup, so closing has to leave it at None.
    EXPECT_EQ(UI_AmuletPopup::SelectedAmulet, Enums::HeroClass::None);
}

TEST_F(HeroScreensLayoutTest, TheRostersTutorialHandsActOnlyOnAChange) {
    StateManager::GoTo(S::Heroes);
    Seconds(1);
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    ASSERT_TRUE(roster);
    // Uses find, so a hero without a card is not inserted into the map, and yields null for a
    // missing entry or an empty card handle. The ASSERT below needs that null before hand(0) is
    // dereferenced.
    auto hand = [](int hero) -> GameObject* {
        auto& cards = UI_HeroesPopup::AllHeroesCards();
        auto it = cards.find(hero);
        return it == cards.end() || !it->second ? nullptr : it->second->tutorialHand.Get();
    };
    ASSERT_TRUE(hand(0));
    roster->ShowTutorial_05_ClickHeros(true);
    EXPECT_TRUE(hand(0)->ActiveSelf()) << "the hand on hero 0's card";
    // The hand is already shown: the spirit lesson's hand waits for a change.
    roster->ShowTutorial_17_ClickSpriter(true);
    ASSERT_TRUE(roster->SpriterGuideHand);
    EXPECT_FALSE(roster->SpriterGuideHand->ActiveSelf());
    // Hiding is itself a change. The call refused above succeeds after it with the same argument,
    // so the two lessons go by one common shown state and not by one of their own.
    roster->ShowTutorial_05_ClickHeros(false);
    EXPECT_FALSE(hand(0)->ActiveSelf());
    roster->ShowTutorial_17_ClickSpriter(true);
    EXPECT_TRUE(roster->SpriterGuideHand->ActiveSelf());
    EXPECT_EQ(roster->GetTutorial_SpriteBtn(), roster->SpiritBtn.Get());
}

TEST_F(HeroScreensLayoutTest, DraggingARosterCardScrollsItsGrid) {
    StateManager::GoTo(S::Heroes);
    Seconds(1);
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    ASSERT_TRUE(roster);
    ASSERT_GE(roster->lightCards.size(), 8u) << "more cards than the grid shows";
    UI_HeroCard* card = roster->lightCards[4].Get();
    ASSERT_TRUE(card && card->ButtonBG);
    // Point measures from the bottom left, so y grows upwards and adding 300 drags up. The drag
    // starts on the card's own button, where a tap would also begin.
    const Vec2 from = Point(card->ButtonBG->gameObject());
    Drag(from, {from.x, from.y + 300}, 20);
    Seconds(1);
    EXPECT_GT(Point(card->ButtonBG->gameObject()).y, from.y + 100) << "the grid followed the drag up";
    EXPECT_EQ(StateManager::ScreenState(), S::Heroes) << "a drag is no tap";
}

// With dark mode unlocked, a dark hero's level-up shows its hero glow in full highlight and
// its flame glow in the font colour at 0.3.
TEST_F(HeroScreensLayoutTest, ADarkHerosLevelUpBurnsWithItsFlameGlow) {
    auto hero = HeroDB::GetData(63);
    ASSERT_TRUE(hero && hero->IsDark && hero->IsUnlocked());
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    // Sets the token balance to exactly the hero's cost before the details screen opens, so that
    // the tap on the level-up button finds the cost covered.
    UserProfile::SetTokens(63, hero->TokenCost());
    StateManager::GoTo(S::HeroDetails, hero);
    Seconds(1);
    UI_CharacterInfo* info = UI_CharacterInfo::Instance().Get();
    ASSERT_TRUE(info);
    Tap(*info->LevelUpButton.Get());
    GameObject* popup = Find("UI Root/Camera/PopupNest/LevelUpPopup");
    ASSERT_TRUE(popup);
    auto* levelUp = popup->GetComponent<UI_LevelUp>();
    ASSERT_TRUE(levelUp && levelUp->FlameGlow && levelUp->HeroGlow);
    EXPECT_TRUE(levelUp->FlameGlow->gameObject().ActiveSelf());
    EXPECT_EQ(levelUp->FlameGlow->GetColor(), ColorList::GetFontColor(hero->TileType, 0.3f));
    EXPECT_EQ(levelUp->HeroGlow->GetColor(), ColorList::GetHighlightColor(hero->TileType, 1));
}

}  // namespace
}  // namespace qm::test
