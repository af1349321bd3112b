// After the game's registration, everything the shell asks the screens for is there: a
// creator for every popup kind the popup manager answers or the screens open directly, a
// row for every screen state the back key routes and an answer from each dialog above the
// screens, and a step at every place of the data initialisation.
#include <string>

#include "app/GameRegistration.h"
#include "platform/core/Templates.h"
#include "shell/boot/StartupSteps.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/state/BackKeyRegistry.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

using P = Enums::Popups;

class Registration : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GameRegistration::RegisterAll();
        PopupTemplates::EnsureRegistered();
    }
    static void ExpectCreator(P kind) {
        SCOPED_TRACE(Enums::ToString(kind));
        const PopupRegistry::Entry* entry = PopupRegistry::Find(kind);
        ASSERT_NE(entry, nullptr) << "no folder registered the kind";
        EXPECT_TRUE(entry->build) << "registered without a template";
        EXPECT_TRUE(Templates::Exists(PopupHelper::kPopupFolder + Enums::ToString(kind)));
    }
};

TEST_F(Registration, EveryKindThePopupManagerAnswersHasACreator) {
    ASSERT_FALSE(PopupManager::AnsweredKinds().empty());
    for (P kind : PopupManager::AnsweredKinds()) ExpectCreator(kind);
}

TEST_F(Registration, EveryKindTheScreensOpenDirectlyHasACreator) {
    // The battle's pause, revive and results, the arena results, and the global manager's
    // offer, item-information and message popups.
    for (P kind : {P::PausePopup, P::RevivePopup, P::ResultsPopup, P::ArenaResultsPopup, P::BuyMonthADPopup,
                   P::ItemForGameInfoPopup, P::MessagePopup})
        ExpectCreator(kind);
}

TEST_F(Registration, EveryRoutedScreenStateHasABackRowAndEveryDialogAnswers) {
    for (Enums::ScreenState state : AndroidBackButton::RoutedStates())
        EXPECT_NE(BackKeyRegistry::FindRow(state), nullptr) << Enums::ToString(state);
    for (int rank : {BackKeyRegistry::kConfirmationDialogRank, BackKeyRegistry::kXpPopupRank,
                     BackKeyRegistry::kEvoPopupRank})
        EXPECT_TRUE(BackKeyRegistry::HasOverlay(rank)) << "rank " << rank;
}

TEST_F(Registration, EveryPlaceOfTheDataInitialisationHasAStep) {
    using Place = StartupSteps::Place;
    for (Place place : {Place::PassLevelPower, Place::FetterTable, Place::OfferTables, Place::VideoTimes,
                        Place::SpiritRainOffer, Place::OnlineGiftClock, Place::Purchaser})
        EXPECT_TRUE(StartupSteps::Has(place)) << static_cast<int>(place);
}

}  // namespace
}  // namespace qm::test
