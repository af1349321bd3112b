// What the profile tells the screens above it: which notices each change raises, with what,
// in which order, and whether before or after the change is saved.
#include <functional>
#include <string>
#include <vector>

#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

// Every notice raised while it lives, in order, as "name values @saves" where saves counts
// the profile saves written before the notice.
class NoticeLog {
public:
    NoticeLog() {
        // Captures this, so the log has to stay where it was built. The subscriptions below copy
        // this lambda with [=], since it is a local that is gone once the constructor returns.
        auto line = [this](std::string text) {
            lines.push_back(text + " @" + std::to_string(UserProfile::SavesWritten() - saves_));
        };
        using N = ProfileNotices;
        subs_.push_back(N::CounterChanged().Subscribe(
            [=](std::string_view routine, int value) { line(std::string(routine) + " " + std::to_string(value)); }));
        subs_.push_back(N::XpLevelShown().Subscribe([=] { line("XpLevelShown"); }));
        subs_.push_back(N::GemsChanged().Subscribe([=] { line("GemsChanged"); }));
        subs_.push_back(N::EnergyChanged().Subscribe([=] { line("EnergyChanged"); }));
        subs_.push_back(N::LevelUpDue().Subscribe([=] { line("LevelUpDue"); }));
        subs_.push_back(N::ShopAndChestChanged().Subscribe([=] { line("ShopAndChestChanged"); }));
        subs_.push_back(N::GrowthFundLevelReached().Subscribe([=] { line("GrowthFundLevelReached"); }));
        subs_.push_back(N::TotalPayChanged().Subscribe([=] { line("TotalPayChanged"); }));
        subs_.push_back(N::EvoCounted().Subscribe([=](Enums::Evos evo, bool completed) {
            line("EvoCounted " + Enums::ToString(evo) + (completed ? " completed" : ""));
        }));
        // The first id follows a space and later ones a comma, giving "DeckChanging 2,0". An empty
        // deck leaves the bare name.
        subs_.push_back(N::DeckChanging().Subscribe([=](const std::vector<int>& deck) {
            std::string text = "DeckChanging";
            for (std::size_t i = 0; i < deck.size(); ++i) text += (i ? "," : " ") + std::to_string(deck[i]);
            line(text);
        }));
        subs_.push_back(N::LevelModeChanged().Subscribe([=] { line("LevelModeChanged"); }));
        // No case below expects this notice or StallUpgraded, so either one turning up in a log
        // fails that case.
        subs_.push_back(N::HeroLevelsBought().Subscribe([=](int start, int level) {
            line("HeroLevelsBought " + std::to_string(start) + "," + std::to_string(level));
        }));
        subs_.push_back(
            N::StallUpgraded().Subscribe([=](int stars) { line("StallUpgraded " + std::to_string(stars)); }));
    }

    // Compared as a whole, so an extra, missing or reordered notice fails a test just as a wrong
    // value does.
    std::vector<std::string> lines;

private:
    // Set before the constructor body runs, so earlier saves do not count: "@0" means no save
    // since the log began, "@1" one save.
    int saves_ = UserProfile::SavesWritten();
    // Declared last and therefore destroyed first, while lines still exists for the callbacks to
    // write to.
    std::vector<Subscription> subs_;
};

class Notices : public ProgressTest {};

// From a new player's profile: 250 gold, 50 gems, 30 energy, XP 0 at level 1 (75 to go).
TEST_F(Notices, EachChangeTellsTheScreensWhatTheyShowOfIt) {
    const Enums::Evos evo = Enums::Evos::Evo_Green_00;
    // The change is stored as a function so that it can run after the profile has been set up and
    // the log is listening.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> notices;
    };
    // The clamped cases expect the stored value, not the argument: SetGold(-20) reports 0. XP 74
    // and 75 sit on either side of the 75 needed at level 1, so LevelUpDue appears for 75 alone.
    const Case cases[] = {
        {"gold, clamped", [] { UserProfile::SetGold(-20); }, {"UpdateGold 0 @0"}},
        {"dark gold", [] { UserProfile::SetDarkGold(300); }, {"UpdateDarkGold 300 @0"}},
        {"gems", [] { UserProfile::SetGems(75); }, {"UpdateGems 75 @0", "GemsChanged @0"}},
        {"energy, clamped", [] { UserProfile::SetEnergy(-1); }, {"UpdateEnergy 0 @0", "EnergyChanged @0"}},
        {"XP short of the level", [] { UserProfile::SetXP(74); }, {"UpdateXP 74 @0"}},
        {"XP that makes a level-up due", [] { UserProfile::SetXP(75); }, {"UpdateXP 75 @0", "LevelUpDue @0"}},
        {"keys have no counter", [] { UserProfile::SetKeys(3); }, {}},
        {"the total paid, once saved", [] { UserProfile::SetTotalPay(6.0f); }, {"TotalPayChanged @1"}},
        {"a team, before it is stored", [] { UserProfile::SetDeck({2, 0}); }, {"DeckChanging 2,0 @0"}},
        {"the dark team", [] { UserProfile::SetDarkDeck({63, 99, 99, 99, 99}); }, {"DeckChanging 63,99,99,99,99 @0"}},
        {"the level mode, once per change",
         [] {
             // The second call asks for the mode already in force, so the single expected line
             // shows that a repeat is silent.
             UserProfile::ChangeLevelMode(Enums::LevelMode::Normal);
             UserProfile::ChangeLevelMode(Enums::LevelMode::Normal);
         },
         {"LevelModeChanged @0"}},
        // 75 XP at level 1: 20 gems more, XP back to 0, and the level 2 energy cap (31) on top.
        {"a lobby level-up",
         [] {
             // Written straight into the profile because SetXP(75) would put its own UpdateXP and
             // LevelUpDue lines in the log. The level-up then reports energy 30 + 31 = 61 and gems
             // 50 + 20 = 70, without the EnergyChanged and GemsChanged that the setters raise.
             Profile().xp = 75;
             UserProfile::LevelUpXP();
         },
         {"ShopAndChestChanged @0", "UpdateXP 0 @0", "UpdateEnergy 61 @0", "UpdateGems 70 @0", "XpLevelShown @0",
          "GrowthFundLevelReached @0"}},
        {"a level-up in a battle tells nothing",
         [] {
             // The direct write raises no notice either, so the empty list speaks for the level-up
             // itself.
             Profile().xp = 75;
             UserProfile::LevelUpXPInGameplay();
         },
         {}},
        {"a stall collection counted", [evo] { UserProfile::AddToEvoCounter(evo, 2); },
         {"EvoCounted " + Enums::ToString(evo) + " @0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the log is created, or the notices and saves of the setup would be
        // counted as part of the case. A new profile for each case also keeps one change from
        // altering the numbers of the next.
        NewPlayer();
        NoticeLog log;
        c.change();
        EXPECT_EQ(log.lines, c.notices);
    }
}

// The collection that ends a count says so, with the grant already booked.
TEST_F(Notices, TheCollectionThatCompletesAnEvoCountSaysSo) {
    const Enums::Evos evo = Enums::Evos::Evo_Green_00;
    // Starts at 1 and so stops one collection short of the requirement. The log is created after
    // the loop, which leaves the completing call as the only one it records.
    for (int i = 1; i < Tuning::EvoRequirementAmount; ++i) UserProfile::AddToEvoCounter(evo, 2);
    NoticeLog log;
    EXPECT_TRUE(UserProfile::AddToEvoCounter(evo, 2));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"EvoCounted " + Enums::ToString(evo) + " completed @0"}));
    // The 2 is the amount passed to the completing call. The earlier calls passed 2 as well, so a
    // grant on any of them would make this total higher.
    EXPECT_EQ(UserProfile::GetEvo(evo), 2);
}

}  // namespace
}  // namespace qm::test
