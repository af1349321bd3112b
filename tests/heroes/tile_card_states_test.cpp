// The hero card of the roster and the hero tile of the team editor in each state a hero can
// be in: what each shows (nodes, counts, level texts) and which pin says what comes next.
#include <gtest/gtest.h>

#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/WhispData.h"
#include "heroes/team/UI_HeroDragDropItem.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/UIRoot.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

// Put turns each value into saved progress, tokens, figurines or materials; the names themselves
// carry no data.
enum class State { ReadyToLevelUp, Benched, ReadyToUnlock, LockedShort, ReadyToEvolve, SellingTokens };

struct Case {
    const char* name;
    State state;
    bool unlocked;
    const char* pin;  // "" hidden
};

class TileCardStatesTest : public LobbyHeroesTest {
protected:
    // The fixture's own setup runs first, then the tables load, and the root that every test here
    // builds its widget under comes last.
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        HeroDB::Init();
        StoreDB::Init();
        root = UIRoot::Create("UI Root").Get();
    }
    // Hero 1 (a light hero with evolution needs at one star) put into the state.
    std::shared_ptr<HeroData> Put(State s) {
        // The index is fixed, and the checks for locked heroes ask the profile for the figurines
        // of hero 1 by number, so changing it here means changing it there too.
        const int i = 1;
        auto h = HeroDB::GetData(i);
        EXPECT_TRUE(h);
        const int cap1 = Tuning::HeroMaxLevelPerStar;
        switch (s) {
            case State::ReadyToLevelUp:
                // Progress is written as star, then level: one star, level 5. That is below the
                // cap, so the tokens decide whether a level up is offered.
                UserProfile::SetHeroProgress(i, {1, 5});
                UserProfile::SetTokens(i, 100);
                break;
            case State::Benched:
                UserProfile::SetHeroProgress(i, {1, 5});
                break;
            case State::ReadyToUnlock:
                // Exactly the price, so the unlock has to be offered at equality and not just
                // above it.
                UserProfile::SetFigurines(i, h->FigCost());
                break;
            case State::LockedShort:
                // Four is above zero, so the tile shows its progress bar, but it has to stay below
                // the hero's price for this case to mean anything.
                UserProfile::SetFigurines(i, 4);
                break;
            case State::ReadyToEvolve:
                // The level stands at the cap of the first star, so evolving is the next step
                // instead of levelling.
                UserProfile::SetHeroProgress(i, {1, cap1});
                break;
            case State::SellingTokens:
                // The top star at its own cap leaves nothing to spend tokens on. The three tokens
                // can then only lead to the coin pin.
                UserProfile::SetHeroProgress(i, {h->StarMax, Tuning::HeroMaxLevelPerStar * h->StarMax});
                UserProfile::SetTokens(i, 3);
                break;
        }
        // Brings the hero records in line with the progress just saved. The tests read level, cap
        // and price from the returned record, and the evolution needs below are read after this
        // step as well.
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
        if (s == State::ReadyToEvolve)
            for (const auto& [evo, n] : h->EvoRequirements) UserProfile::SetEvo(evo, n);
        return h;
    }
    GameObject* root = nullptr;
};

// The card test and the tile test both walk this table, so a changed row applies to both widgets,
// which must agree on the pin for a given state.
const Case kCases[] = {
    {"unlocked with tokens for a level", State::ReadyToLevelUp, true, "notification_levelup"},
    {"unlocked without tokens", State::Benched, true, ""},
    {"locked with the figurines to unlock", State::ReadyToUnlock, false, "notification"},
    {"locked and short of figurines", State::LockedShort, false, ""},
    {"at its level cap with the evo materials", State::ReadyToEvolve, true, "notification_upgrade"},
    {"maxed out with tokens left", State::SellingTokens, true, "notification_coin"},
};

TEST_F(TileCardStatesTest, TheCardShowsItsStateAndPin) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Everything is wiped between cases because Put only adds to the profile. Without it the
        // 100 tokens of the first case would still be there for the second, which expects no pin.
        // HeroDB is filled again before Put fetches the record.
        UserProfile::Reset();
        HeroDB::Reset();
        HeroDB::Init();
        auto hero = Put(c.state);
        UI_HeroCard* card = UI_HeroCard::Build(*root);
        card->InitHeroCard(hero, 0);
        Frames(1);
        EXPECT_EQ(card->HeroAnim->NamePrefix(), hero->Prefix + "_idle_");
        EXPECT_EQ(card->HeroSprite->SpriteName(), "profile_" + hero->Prefix) << "no idle frames: the portrait stays";
        EXPECT_EQ(card->LockedNode->ActiveSelf(), !c.unlocked);
        EXPECT_EQ(card->UnlockedNode->ActiveSelf(), c.unlocked);
        EXPECT_EQ(card->notificationPin->gameObject().ActiveSelf(), *c.pin != 0);
        // The sprite name matters only while the pin is visible, so a hidden pin may carry any
        // sprite.
        if (*c.pin) { EXPECT_EQ(card->notificationPin->SpriteName(), c.pin); }
        if (c.unlocked) {
            // The level is raised to at least 1 for the text. At level 5 the first layer reads 5,
            // a colour code, then the slash and the cap.
            const std::string L = std::to_string(std::max(hero->Level, 1)), M = std::to_string(hero->LevelMax());
            EXPECT_EQ(card->HeroLevelLabels[0]->Text(), L + "[C8C7C7FF]/" + M);
            // This layer shows the same figures without the colour code, so the two texts differ
            // although the numbers match.
            EXPECT_EQ(card->HeroLevelLabels[2]->Text(), L + "/" + M);
            // The titles over the level and the power.
            const Color font = ColorList::GetFontColor(hero->TileType, 1), idle = ColorList::GetIdleColor(hero->TileType, 1);
            for (const auto* titles : {&card->LevelTitleLabels, &card->PowerTitleLabels}) {
                ASSERT_EQ(titles->size(), 2u);
                // The first title layer is the plain average of font, idle and white; the second
                // is the idle colour alone.
                EXPECT_EQ((*titles)[0]->GetColor(), (font + idle + Color::White()) * (1.0f / 3.0f));
                EXPECT_EQ((*titles)[1]->GetColor(), idle);
            }
            EXPECT_EQ(card->LevelTitleLabels[0]->Text(), LanguageManager::Get("xp_pop_level"));
            EXPECT_EQ(card->PowerTitleLabels[0]->Text(), LanguageManager::Get("heroes_power"));
        } else {
            // A locked card counts figurines against the price instead of levels, so the short
            // case starts with 4.
            EXPECT_EQ(card->LockedCountLabels[0]->Text(),
                      std::to_string(UserProfile::GetFigurines(1)) + "[C8C7C7FF]/" + std::to_string(hero->FigCost()));
        }
        // The card goes away, with a frame to let that happen, before the next case resets the
        // records it was showing.
        Destroy(&card->gameObject());
        Frames(1);
    }
}

TEST_F(TileCardStatesTest, TheCardOffersTheTutorialHandAndReplaysItsPinWhenTheRosterOpens) {
    auto hero = Put(State::ReadyToUnlock);
    UI_HeroCard* card = UI_HeroCard::Build(*root);
    card->InitHeroCard(hero, 0);
    // The glow must be at rest first, otherwise the zero alpha checked next could not tell a
    // replay from the end of the intro.
    Seconds(3);  // the intro and its pin animation are over
    Sprite* glow = card->notificationPinGlow.Get();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Alpha(), 0.0f);
    // Closing the roster must not start the glow; the same 0.6 seconds are waited in both
    // directions, so the two results can be compared.
    card->OnHeroes(false);
    Seconds(0.6f);
    EXPECT_EQ(glow->Alpha(), 0.0f);
    card->OnHeroes(true);
    Seconds(0.6f);
    // The sample is taken in the middle of the fade, hence the strict bounds on both sides. A
    // different wait could meet the glow at one of its ends.
    EXPECT_GT(glow->Alpha(), 0.0f);
    EXPECT_LT(glow->Alpha(), 1.0f);
    // The glow uses the Red highlight whatever the hero's colour is. Alpha is replaced by 1 for
    // the comparison because it is still moving.
    const Color red = ColorList::GetHighlightColor(Enums::TileType::Red, 1);
    EXPECT_EQ(Color(glow->GetColor().r, glow->GetColor().g, glow->GetColor().b, 1), red);
    // Both tutorial steps drive the same hand, so each must be able to show it and to hide it
    // again.
    for (bool step05 : {true, false}) {
        SCOPED_TRACE(step05 ? "step 05" : "step 07");
        if (step05) card->ShowTutorial_05_ClickHeros(true); else card->ShowTutorial_07_ClickHeros(true);
        EXPECT_TRUE(card->tutorialHand->ActiveSelf());
        if (step05) card->ShowTutorial_05_ClickHeros(false); else card->ShowTutorial_07_ClickHeros(false);
        EXPECT_FALSE(card->tutorialHand->ActiveSelf());
    }
}

TEST_F(TileCardStatesTest, TheTileShowsPowerOrTheFigurineCountAndTheSamePin) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        UserProfile::Reset();
        HeroDB::Reset();
        HeroDB::Init();
        // Put runs before the tile is built and initialised, so InitHero sees the finished state.
        auto hero = Put(c.state);
        UI_CharacterWidget* tile = UI_CharacterWidget::Build(*root);
        tile->InitHero(hero, -1);
        const Enums::TileType t = hero->TileType;
        const Color font = ColorList::GetFontColor(t, 1);
        EXPECT_EQ(tile->Lock->gameObject().ActiveSelf(), !c.unlocked);
        ASSERT_EQ(tile->PowerLabels.size(), 3u);
        // All power layers switch together, and the progress label takes the opposite state, so a
        // tile never shows both.
        for (const auto& layer : tile->PowerLabels) EXPECT_EQ(layer->gameObject().ActiveSelf(), c.unlocked);
        EXPECT_EQ(tile->ProgressLabel->gameObject().ActiveSelf(), !c.unlocked);
        EXPECT_EQ(tile->Portrait->GetColor().a, c.unlocked ? 1.0f : 0.3f);
        EXPECT_EQ(tile->Notification->gameObject().ActiveSelf(), *c.pin != 0);
        if (*c.pin) { EXPECT_EQ(tile->Notification->SpriteName(), c.pin); }
        if (!c.unlocked) {
            const int figs = UserProfile::GetFigurines(1), need = hero->FigCost();
            // Below the price the count has a fixed tint; from the price on it takes the hero's
            // font colour. With 4 figurines the text is the tinted 4, the end of that tint, then
            // the slash and the price in a second tint.
            const std::string code = figs < need ? "CBC9F0FF" : ColorList::GetFontString(hero->TileType, 1, false);
            EXPECT_EQ(tile->ProgressLabel->Text(),
                      "[" + code + "]" + std::to_string(figs) + "[-][A09BBDFF]/" + std::to_string(need));
            // The bar hides at zero figurines, so its colour is compared only when there is
            // something to show.
            EXPECT_EQ(tile->ProgressBar->gameObject().ActiveSelf(), figs > 0);
            if (figs > 0) { EXPECT_EQ(tile->ProgressBar->GetColor(), font); }
        }
        // Colours from the hero's palette: the slot border halves the idle colour at alpha
        // 0.75 and the highlight at alpha 0.6; the power labels are font and idle; the tile
        // is lit in the font colour only while the hero waits to be unlocked.
        EXPECT_EQ(tile->Border->GetColor(),
                  (ColorList::GetIdleColor(t, 0.75f) + ColorList::GetHighlightColor(t, 0.6f)) * 0.5f);
        EXPECT_EQ(tile->PowerLabels[0]->GetColor(), font);
        EXPECT_EQ(tile->PowerLabels[1]->GetColor(), ColorList::GetIdleColor(t, 1));
        EXPECT_EQ(tile->CardHighlight->gameObject().ActiveSelf(), c.state == State::ReadyToUnlock);
        if (c.state == State::ReadyToUnlock) { EXPECT_EQ(tile->CardHighlight->GetColor(), font); }
        // Let go after a drag, the frame settles on white, or grey while the hero is locked.
        tile->UpdateSelection(false);
        // The frame colour is compared exactly, so the change has to be finished before the check.
        Seconds(1);
        EXPECT_EQ(tile->Frame->GetColor(), c.unlocked ? Color::White() : Color(0.5f, 0.5f, 0.5f, 1));
        Destroy(&tile->gameObject());
        Frames(1);
    }
}

TEST_F(TileCardStatesTest, InTheArenaABonusHeroShowsItsMultiplierAndPulsesItsBorderAndPower) {
    auto hero = Put(State::Benched);
    const Enums::TileType t = hero->TileType;
    // Colour and class are both set to the hero's own, so it meets both bonus conditions. The
    // multiplier itself is read from the arena screen below and must exceed 1, or the rest would
    // test nothing.
    UserProfile::SetArenaBonusColor(t);
    UserProfile::SetArenaBonusClass(hero->Class);
    UI_CharacterWidget* tile = UI_CharacterWidget::Build(*root);
    // The arena screen exists while its lobby object does.
    GameObject* arena = GameObject::Create("ArenaPopup").Get();
    arena->AddComponent<UI_ArenaPopup>();
    // The arena screen must be present before InitHero, because the label and the pulse depend on
    // it.
    ASSERT_TRUE(UI_ArenaPopup::Instance());
    tile->InitHero(hero, -1);
    const int m = UI_ArenaPopup::GetBonusMultiplier(*hero);
    ASSERT_GT(m, 1);
    EXPECT_TRUE(tile->ArenaBonusLabel->gameObject().ActiveSelf());
    EXPECT_EQ(tile->ArenaBonusLabel->Text(), std::to_string(m) + "x");
    // Larger multipliers get larger type: 4x is drawn at 28, 3x at 24.
    EXPECT_EQ(tile->ArenaBonusLabel->FontSize(), m >= 4 ? 28 : 24);
    const Color borderFrom =
        (ColorList::GetIdleColor(t, 0.75f) + ColorList::GetHighlightColor(t, 0.6f)) * 0.5f;
    // The pulse of the power label starts from a blend of idle and highlight, not from the font
    // colour the label has at rest. The last check of this test relies on that difference.
    const Color powerFrom = (ColorList::GetIdleColor(t, 1) + ColorList::GetHighlightColor(t, 1)) * 0.5f;
    const Color end = (ColorList::GetFontColor(t, 1) + Color::White()) * 0.5f;
    // One way of the pulse ends on the shared end colour, the way back on each start colour.
    Seconds(UI_CharacterWidget::kBonusPulseSeconds);
    // Time advances in frames and may not stop exactly on the turning point, hence the tolerance.
    // One channel per widget is enough to follow the movement.
    EXPECT_NEAR(tile->Border->GetColor().r, end.r, 0.02f);
    EXPECT_NEAR(tile->PowerLabels[0]->GetColor().g, end.g, 0.02f);
    Seconds(UI_CharacterWidget::kBonusPulseSeconds);
    EXPECT_NEAR(tile->Border->GetColor().r, borderFrom.r, 0.02f);
    EXPECT_NEAR(tile->PowerLabels[0]->GetColor().g, powerFrom.g, 0.02f);
    // Out of the arena the label hides and the pulse stops on the tile's own colours.
    Destroy(arena);
    // The destroyed arena needs this frame before its instance reads as gone; the tile is asked to
    // update only after that.
    Frames(1);
    ASSERT_FALSE(UI_ArenaPopup::Instance());
    tile->UpdatePowerStat();
    EXPECT_FALSE(tile->ArenaBonusLabel->gameObject().ActiveSelf());
    // Exact equality after a further wait shows that the pulse has stopped, since a running one
    // would have moved off these colours by now.
    Seconds(0.3f);
    EXPECT_EQ(tile->Border->GetColor(), borderFrom);
    EXPECT_EQ(tile->PowerLabels[0]->GetColor(), ColorList::GetFontColor(t, 1));
}

TEST_F(TileCardStatesTest, AWhispTileShowsItsLockWithoutStarsOrItsThirdPowerLayerAndCannotBeDragged) {
    UI_CharacterWidget* tile = UI_CharacterWidget::Build(*root);
    // The whisp comes from WhispData, so this test needs no saved hero progress and does not call
    // Put.
    tile->InitHero(WhispData::GetWhispData(Enums::TileType::Blue), 1);
    EXPECT_TRUE(tile->WhispLock->gameObject().ActiveSelf());
    for (const auto& star : tile->Stars) EXPECT_FALSE(star->gameObject().ActiveSelf());
    for (const auto& star : tile->StarsBG) EXPECT_FALSE(star->gameObject().ActiveSelf());
    EXPECT_EQ(tile->Portrait->GetColor(), Color::White() * 0.7f);
    EXPECT_EQ(tile->Frame->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.85f));
    ASSERT_EQ(tile->PowerLabels.size(), 3u);
    EXPECT_TRUE(tile->PowerLabels[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(tile->PowerLabels[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(tile->PowerLabels[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(tile->DragAndDrop->interactable);
    // Even an explicit permission must leave a whisp fixed in its slot, so the refusal cannot
    // depend on the initial state alone.
    tile->AllowDragging(true, true);
    EXPECT_FALSE(tile->DragAndDrop->interactable);
}

}  // namespace
}  // namespace qm::test
