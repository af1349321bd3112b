// The prize cards of the results and of the offer reward popup, filled and revealed as their
// hosts make them: the row's shift after a card, the final grid, the reveal's speed and the
// kinds whose amounts and icons differ between the two cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ColorList.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "results/UI_RewardItem.h"
#include "results/UI_RewardPopup.h"
#include "results/UI_RewardStoreItem.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;
using SS = Enums::ScreenState;

class RewardCards : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        root = UIRoot::Create("UI Root").Get();
        row = GameObject::Create("CardRow", root).Get();
        UI_ResultsPopup::SkipAnims = UI_RewardPopup::SkipAnims = false;
    }
    void TearDown() override {
        UI_ResultsPopup::SkipAnims = UI_RewardPopup::SkipAnims = false;
        StateManager::SetIsArenaBattle(false);
        StateManager::SetDarkMode(false);
        StateManager::SetScreenState(SS::Loading);
        GeneralManager::isPayOutReward = false;
        GeneralManager::payoutRewardIsDark = false;
        EconomyTest::TearDown();
    }
    static void Frames(int n) { Engine::RunFrames(n, 1.0 / 60.0); }

    // Runs a card's reveal on the card through the frame loop until it and the row's move end.
    void Reveal(UI_RewardItem& card, bool last) {
        card.gameObject().SetActive(true);
        card.StartCoroutine(card.AnimateEntrance({0, 0, 0}, last));
        Frames(1);
        for (int i = 0; i < 600 && UI_RewardItem::Animating; ++i) Frames(1);
        ASSERT_FALSE(UI_RewardItem::Animating);
        Frames(40);
    }

    GameObject* root = nullptr;
    GameObject* row = nullptr;
};

// After every card but the host's last the row moves by one card, or by one and a half on the
// chest pages and the daily chest; the offer card always by one and a half.
TEST_F(RewardCards, TheRowMovesAfterEachCardButTheLastByTheScreensShift) {
    struct Case {
        const char* name;
        bool offer;
        SS screen;
        bool last;
        float shift;
    };
    const Case cases[] = {
        {"results over the battle", false, SS::Gameplay, false, 120},
        {"results on the chests page", false, SS::Chests, false, 180},
        {"results of the daily chest", false, SS::Daily, false, 180},
        {"the results' last card", false, SS::Chests, true, 0},
        {"offer over the lobby", true, SS::MainLobby, false, 180},
        {"offer over the battle", true, SS::Gameplay, false, 180},
        {"the offer's last card", true, SS::MainLobby, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::SetScreenState(c.screen);
        row->transform().SetLocalPosition({0, 0, 0});
        UI_RewardItem* card = nullptr;
        if (c.offer) {
            UI_RewardStoreItem* offer = UI_RewardStoreItem::BuildCard(*row, "Offer");
            offer->Init({IT::Gems, 40, LD::None, false, 0});
            card = offer;
        } else {
            card = UI_RewardItem::BuildCard(*row, "Card");
            card->Init({IT::Gems, LD::None, 40});
        }
        Reveal(*card, c.last);
        EXPECT_FLOAT_EQ(row->transform().LocalPosition().x, c.shift);
        EXPECT_FLOAT_EQ(card->prizeScaler->transform().LocalScale().x, 2) << "the prize settles at twice its size";
        Destroy(&card->gameObject());
        Frames(1);
    }
}

// Tile index of the final grid: four a row, the results' rows 95 apart, the offers' 100.
TEST_F(RewardCards, TheFinalGridHasFourTilesARowAndEachCardsRowSpacing) {
    UI_RewardItem* card = UI_RewardItem::BuildCard(*row, "Card");
    card->Init({IT::Gems, LD::None, 40});
    UI_RewardStoreItem* offer = UI_RewardStoreItem::BuildCard(*row, "Offer");
    offer->Init({IT::Gems, 40, LD::None, false, 0});
    struct Case {
        int index;
        float x, yResults, yOffer;
    };
    for (const Case c : {Case{0, -137, 35, 35}, Case{3, 139, 35, 35}, Case{5, -45, -60, -65}, Case{8, -137, -155, -165}}) {
        SCOPED_TRACE(c.index);
        card->FinalState();
        card->UpdateFinalView(c.index);
        offer->FinalState();
        offer->UpdateFinalView(c.index);
        EXPECT_FLOAT_EQ(card->prizeScaler->transform().LocalScale().x, 2);
        EXPECT_FLOAT_EQ(card->gameObject().transform().LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(card->gameObject().transform().LocalPosition().y, c.yResults);
        EXPECT_FLOAT_EQ(offer->gameObject().transform().LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(offer->gameObject().transform().LocalPosition().y, c.yOffer);
    }
}

// The reveal's speed: the offer card reads the offer popup's skip only; an arena battle, whose
// results have no skip, reveals at full length.
TEST_F(RewardCards, EachCardReadsItsOwnHostsSkip) {
    struct Case {
        const char* name;
        bool arena, resultsSkip, offerSkip, quickloot;
        float results, offer;
    };
    const Case cases[] = {
        {"no skip", false, false, false, false, 1, 1},
        {"quick loot", false, false, false, true, 0.7f, 1},
        {"results skipped", false, true, false, false, 0.65f, 1},
        {"quick loot skipped", false, true, false, true, 0.35f, 1},
        {"offer skipped", false, false, true, false, 1, 0.65f},
        {"arena, a stale results skip", true, true, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::SetIsArenaBattle(c.arena);
        UI_ResultsPopup::SkipAnims = c.resultsSkip;
        UI_RewardPopup::SkipAnims = c.offerSkip;
        EXPECT_FLOAT_EQ(UI_RewardItem::spd(c.quickloot), c.results);
        EXPECT_FLOAT_EQ(UI_RewardStoreItem::spd(), c.offer);
    }
}

// Spirit rain: a results card writes its amount "#,###", an offer card as a plain number in
// the rain's colours.
TEST_F(RewardCards, SpiritRainAmountsFollowEachCardsFormat) {
    UI_RewardItem* card = UI_RewardItem::BuildCard(*row, "Card");
    card->Init({IT::SpriterRain, LD::spriter_00_rain, 1500});
    EXPECT_EQ(card->amountBottom->Text(), "1,500");
    UI_RewardStoreItem* offer = UI_RewardStoreItem::BuildCard(*row, "Offer");
    offer->Init({IT::SpriterRain, 1500, LD::spriter_00_rain, false, 103});
    EXPECT_EQ(offer->amountBottom->Text(), "1500");
    EXPECT_EQ(offer->amountBottom->GetColor(), (Color{0.3137237f, 0.8110475f, 0.8867137f, 1}));
    EXPECT_EQ(offer->amountBottom->EffectColor(), (Color{0.0513f, 0.2785f, 0.3113f, 1}));
}

// A results key card shows the dark key only in a dark battle or a dark quick loot, and its
// icon and its count always name the same keys.
TEST_F(RewardCards, AResultsKeyCardsIconAndCountNameTheSameKeys) {
    UserProfile::SetKeys(2);
    UserProfile::SetDarkKeys(1);
    struct Case {
        const char* name;
        bool darkMode, payoutDark;
        const char* icon;
        const char* count;
    };
    const Case cases[] = {
        {"light", false, false, "key_00_bold", "2/3"},
        {"dark battle", true, false, "key_00_bold_dark", "1/3"},
        {"a dark order re-issued on the light side", false, true, "key_00_bold", "2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::SetDarkMode(c.darkMode);
        GeneralManager::isPayOutReward = c.payoutDark;
        GeneralManager::payoutRewardIsDark = c.payoutDark;
        UI_RewardItem* card = UI_RewardItem::BuildCard(*row, "Card");
        card->Init({IT::Key, LD::None, 1});
        EXPECT_EQ(card->prizeIcon->SpriteName(), c.icon);
        EXPECT_EQ(card->CountLabel->Text(), c.count);
        Destroy(&card->gameObject());
        Frames(1);
    }
}

// Spices and materials count the owned stock in the purple hybrid colour, a material's name in
// the purple font over its idle colour; an offer's evo amount takes its tile colour (the evo's
// value mod 5: Evo_Blue_02, 12, is blue).
TEST_F(RewardCards, SpicesMaterialsAndEvosTakeTheirColours) {
    using TT = Enums::TileType;
    for (const IT kind : {IT::Spice, IT::Material}) {
        SCOPED_TRACE(Enums::ToString(kind));
        UI_RewardItem* card = UI_RewardItem::BuildCard(*row, "Card");
        card->Init({kind, kind == IT::Spice ? LD::ingredient_00_Basil : LD::gemstone_02_pearl, 3});
        EXPECT_EQ(card->CountLabel->GetColor(), ColorList::GetHybridColor(TT::Purple, 1));
        if (kind == IT::Material) {
            EXPECT_EQ(card->SubTitleNameLabel->GetColor(), ColorList::GetFontColor(TT::Purple, 1));
            EXPECT_EQ(card->SubTitleNameLabel->EffectColor(), ColorList::GetIdleColor(TT::Purple, 1));
            EXPECT_EQ(card->amountTop->GetColor(), (Color{0.88235295f, 0.8039216f, 0.9843137f, 1}));
        }
    }
    UI_RewardStoreItem* evo = UI_RewardStoreItem::BuildCard(*row, "Offer");
    evo->Init({IT::Evo, 4, LD::None, false, Enums::ToInt(Enums::Evos::Evo_Blue_02)});
    EXPECT_EQ(evo->amountBottom->Text(), "4");
    EXPECT_EQ(evo->amountBottom->GetColor(), ColorList::GetFontColor(TT::Blue, 1));
    EXPECT_EQ(evo->amountBottom->EffectColor(), ColorList::GetIdleColor(TT::Blue, 1));
}

// A tapped tile of the final grid opens the item information popup: a results card for its
// kind and drop (an owned hero's figurine as its tokens), an offer card by its drop for the
// hero, spice, gemstone and rain kinds and by its bound id for the others, on the record's side.
TEST_F(RewardCards, ATappedGridTileOpensTheItemsInformation) {
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    struct Opened {
        IT kind;
        int id;
        bool dark;
        bool operator==(const Opened&) const = default;
    };
    std::vector<Opened> opened;
    GeneralManager::CreateItemForGameInfoPopup = [&opened](IT kind, int id, bool dark) -> Component* {
        opened.push_back({kind, id, dark});
        return nullptr;
    };
    Own({0});  // hero 0 unlocked; hero 12 is not
    auto tap = [](UI_RewardItem& card) {
        card.UpdateFinalView(0);
        EventTrigger* trigger = card.background->gameObject().GetComponent<EventTrigger>();
        ASSERT_NE(trigger, nullptr);
        trigger->onClick.Execute();
    };
    struct ResultsCase {
        UI_RewardItem::Data data;
        Opened want;
    };
    for (const ResultsCase& c : {ResultsCase{{IT::Figurine, static_cast<LD>(0), 1}, {IT::Token, 0, false}},
                                 ResultsCase{{IT::Figurine, static_cast<LD>(12), 1}, {IT::Figurine, 12, false}},
                                 ResultsCase{{IT::Spice, LD::ingredient_00_Basil, 2}, {IT::Spice, Enums::ToInt(LD::ingredient_00_Basil), false}}}) {
        opened.clear();
        UI_RewardItem* card = UI_RewardItem::BuildCard(*row, "Card");
        card->Init(c.data);
        tap(*card);
        EXPECT_EQ(opened, (std::vector<Opened>{c.want})) << Enums::ToString(c.data.ItemType);
    }
    struct OfferCase {
        UI_RewardStoreItem::Data data;
        Opened want;
    };
    for (const OfferCase& c : {OfferCase{{IT::Evo, 4, LD::None, false, 12}, {IT::Evo, 12, false}},
                               OfferCase{{IT::DarkGemKey, 1, LD::None, true, 0}, {IT::DarkGemKey, 0, true}},
                               OfferCase{{IT::Figurine, 2, static_cast<LD>(0), false, 0}, {IT::Token, 0, false}},
                               OfferCase{{IT::SpriterRain, 5, LD::spriter_00_rain, false, 103}, {IT::SpriterRain, Enums::ToInt(LD::spriter_00_rain), false}}}) {
        opened.clear();
        UI_RewardStoreItem* card = UI_RewardStoreItem::BuildCard(*row, "Offer");
        card->Init(c.data);
        tap(*card);
        EXPECT_EQ(opened, (std::vector<Opened>{c.want})) << Enums::ToString(c.data.Type);
    }
    GeneralManager::CreateItemForGameInfoPopup = nullptr;
}

}  // namespace
}  // namespace qm::test
