// Hero growth: token and figurine grants, unlocking with figurines (and where a new hero
// joins a team), evolution with evo materials, levels bought with tokens and gold, and token
// sales.
//
// The hero screens offer a growth step only when the player can pay, but a stale screen or a
// repeated tap can still ask: every step checks what it spends and refuses, changing nothing,
// when the player is short, so there is no free step and no negative balance.
#include <string>

#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileSession.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

Quillmoor_DataUpLoading& Up() { return Quillmoor_DataUpLoading::GetInstance(); }

// The cap grows with the stars, and it serves twice: BuyLevels may not pass it, and Evolve demands
// that it be reached. With 10 levels per star, a hero of 3 stars stops at 30.
int LevelCap(const UserProfile::HeroProgress& record) { return Tuning::HeroMaxLevelPerStar * record.Stars; }

// The balance before and after adding amount (no clamping; a new entry holds amount).
std::pair<int, int> AddTo(ProfileMap<int, int>& map, int key, int amount) {
    // A missing entry counts as 0, so adding 5 to it returns {0, 5}, the pair the reports need.
    const int before = map.Get(key, 0);
    map.Set(key, before + amount);
    return {before, before + amount};
}

// Takes cost from a balance entry: a balance not above the cost removes the entry.
// Returns the balance after.
int TakeFrom(ProfileMap<int, int>& map, int key, int cost) {
    // Taking 10 from 30 leaves 20, while taking 10 from 10 removes the entry. A balance below the
    // cost would also end at 0 without complaint, so callers must check it beforehand.
    int* balance = map.Find(key);
    if (!balance) return 0;
    if (*balance > cost) return *balance -= cost;
    map.Remove(key);
    return 0;
}

// Where a newly unlocked hero joins a team; runs before the hero's record exists.
void JoinDeck(const HeroData& hero) {
    ProfileState& s = Profile();
    if (hero.IsDark) {
        // A dark hero replaces the first slot that holds WhispData::Index and the loop stops
        // there, so it cannot fill two slots. With no such slot the team stays as it is.
        for (int& slot : s.darkdeck)
            if (slot == WhispData::Index) {
                slot = hero.Index;
                break;
            }
        return;
    }
    // While loading, the light team is left alone.
    if (GameSession::ScreenState == Enums::ScreenState::Loading) return;
    std::vector<int> deck = UserProfile::Deck();
    // Five heroes are a full light team.
    if (deck.size() > 4) return;
    const std::size_t forest = UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size();
    // The last two places open with the number of Forest records: the fourth hero needs 6 and the
    // fifth needs 23. A team of 3 with 5 records therefore stays at 3, while a team of fewer than
    // 3 takes the hero at once.
    const bool join = deck.size() == 4 ? forest >= 23 : deck.size() == 3 ? forest >= 6 : true;
    if (join) deck.push_back(hero.Index);
    UserProfile::SetDeck(std::move(deck));
}

// Checks the figurine price but does not take the figurines; ConsumeFigurinesAndAddTokens is the
// step that removes them.
bool Unlock(HeroData& hero) {
    ProfileState& s = Profile();
    const int needed = hero.FigCost();
    // The price is not asked while the profile is loading, so heroes can be granted then without
    // figurines.
    if (!UserProfile::IsLoading() && s.unlockFigurines.Get(hero.Index, 0) < needed) {
        Log::Warning("UpgradeHeroStars: hero " + std::to_string(hero.Index) + " needs " + std::to_string(needed) +
                     " figurines to unlock");
        return false;
    }
    UserProfile::SaveScope once;
    // The team and the possible drops are handled before the record is stored below; JoinDeck
    // relies on the hero not being owned yet.
    JoinDeck(hero);
    if (hero.IsDark)
        UserProfile::SetupPossibleDarkDrops();
    else
        UserProfile::SetupPossibleDrops();
    AnalyticsManager::ReportHeroUnlock(hero.Index);
    const UserProfile::HeroProgress record(hero.StarStart, hero.LevelStart());
    s.heroProgress.Set(hero.Index, record);
    UserProfile::Save();
    // Brings the hero's own data in line with the stored record, which is where stars and level
    // are kept.
    hero.UpdateHeroStats(record.Stars, record.Level, true);
    return true;
}

// Works in two passes: the first checks every material, the second spends. Merging them would let
// a shortage of the second material leave the first already spent.
bool Evolve(HeroData& hero, UserProfile::HeroProgress& record) {
    ProfileState& s = Profile();
    // A hero evolves only at the level cap of its present stars. With 10 levels per star, a hero
    // of 2 stars must have reached level 20.
    if (record.Stars >= hero.StarMax || record.Level < LevelCap(record)) {
        Log::Warning("UpgradeHeroStars: hero " + std::to_string(hero.Index) + " is not ready to evolve");
        return false;
    }
    const std::map<Enums::Evos, int> needs = hero.EvoRequirements;
    for (const auto& [evo, amount] : needs) {
        // A kind with no entry at all is refused here, which is also what allows the spending pass
        // to dereference the result of Find without a null test.
        if (!s.evos.Contains(evo)) {
            Log::Warning("UpgradeHeroStars not finding evos in DB");
            return false;
        }
        if (s.evos.Get(evo, 0) < amount) {
            Log::Warning("UpgradeHeroStars: not enough evo materials of kind " + std::to_string(Enums::ToInt(evo)));
            return false;
        }
    }
    // Keeps the balances around each deduction, because the reports go out only after the new
    // stars are saved and applied.
    struct Spent {
        Enums::Evos evo;
        int amount, before, after;
    };
    std::vector<Spent> spent;
    for (const auto& [evo, amount] : needs) {
        int* owned = s.evos.Find(evo);
        const int before = *owned;
        int after = 0;
        // A material used up exactly loses its entry and does not stay at 0: owning 5 and needing
        // 5 removes it, and after stays 0.
        if (*owned > amount)
            after = *owned -= amount;
        else
            s.evos.Remove(evo);
        spent.push_back({evo, amount, before, after});
    }
    // The hero's data is not updated until UpdateHeroStats below, so Stars is still the old count
    // and the + 1 gives the new one.
    AnalyticsManager::ReportHeroEvolution(hero.Index, hero.Stars + 1);
    const int starsBefore = record.Stars;
    // The level is kept; only the cap rises. At 10 levels per star, a hero at level 20 going from
    // 2 to 3 stars can now be bought up to 30.
    record.Stars += 1;
    const UserProfile::HeroProgress now = record;
    UserProfile::Save();
    hero.UpdateHeroStats(now.Stars, now.Level, true);
    for (const Spent& e : spent)
        Up().UpLoadingDataForEVO(Enums::ToInt(e.evo), -e.amount, Cost::HeroEvolute, Add::None, e.before, e.after,
                                 hero.Index, starsBefore, now.Stars);
    // One star-up is one report, however many kinds of material it took.
    if (!spent.empty())
        Up().UpLoadingDataForHeroUpStar(starsBefore, now.Stars, UserProfile::GetMaxLevelIndex(false),
                                        UserProfile::GetMaxLevelIndex(true), hero.Index);
    return true;
}

// Buys n levels: tokens (TokenCost each) and gold (dark gold for a dark hero) at the prices
// of the levels bought, after checking the cap and both balances.
bool BuyLevels(int heroIndex, int n) {
    ProfileState& s = Profile();
    auto hero = HeroDB::GetData(heroIndex);
    UserProfile::HeroProgress* record = s.heroProgress.Find(heroIndex);
    if (!hero || !record) {
        Log::Warning("UpgradeHeroLevel: hero " + std::to_string(heroIndex) + " is not owned");
        return false;
    }
    // Refusing n below 1 keeps a zero or negative count from turning into a free or negative
    // price. With a cap of 30, a hero at level 28 can buy 2 levels but not 3.
    if (n < 1 || record->Level + n > LevelCap(*record)) {
        Log::Warning("UpgradeHeroLevel: " + std::to_string(n) + " levels pass the cap of hero " +
                     std::to_string(heroIndex));
        return false;
    }
    // The token price is the same for each level of one purchase, unlike the coin price, which is
    // added up level by level.
    const int tokenCost = hero->TokenCost() * n;
    int cost = 0;
    if (n == 1) {
        cost = hero->CoinCost();
    } else {
        // Each level is charged at the price of the level it starts from: buying 3 at level 7 adds
        // the prices for 7, 8 and 9.
        for (int i = 0; i < n; ++i) cost += hero->GetCoinCostByLevel(hero->Level + i);
    }
    const bool dark = hero->IsDark;
    // A reference, so the check, the payment, the report and the notice all work on the same
    // balance, whichever currency the hero uses.
    int& coins = dark ? s.darkgold : s.gold;
    // Both balances are tested before either is touched, so a player with enough tokens but too
    // little gold loses nothing.
    if (s.tokens.Get(heroIndex, 0) < tokenCost || coins < cost) {
        Log::Warning("UpgradeHeroLevel: hero " + std::to_string(heroIndex) + " cannot be paid for");
        return false;
    }
    UserProfile::SaveScope once;
    // A hero with no token entry gets this far only when the levels cost no tokens; the deductions
    // are then skipped and 0 is reported.
    const bool hasTokens = s.tokens.Contains(heroIndex);
    const int tokensBefore = s.tokens.Get(heroIndex, 0);
    const int t = hasTokens ? tokenCost : 0;
    int tokensAfter = tokensBefore;
    // Several levels take the tokens first; a single level takes them after the gold.
    if (n > 1 && hasTokens) tokensAfter = TakeFrom(s.tokens, heroIndex, t);
    // Sent before the deduction, while s.gold is still the old balance. A dark hero's payment
    // sends no gold report here.
    if (!dark)
        Up().UpLoadingDataForGold(-cost, Cost::UpgradeHeroLevels, Add::None, s.gold, s.gold - cost);
    coins -= cost;
    // Read before the record is raised, since the reports below need the old level.
    const int levelBefore = UserProfile::GetHeroLevel(heroIndex);
    AnalyticsManager::ReportHeroUpgrade(hero->Name, cost);
    if (n == 1 && hasTokens) tokensAfter = TakeFrom(s.tokens, heroIndex, t);
    record->Level += n;
    const UserProfile::HeroProgress now = *record;
    hero->UpdateHeroStats(now.Stars, now.Level, true);
    Up().UpLoadingDataForToken(heroIndex, -t, Cost::UpgradeHeroLevels, Add::None, tokensBefore, tokensAfter, heroIndex,
                               levelBefore, now.Level);
    // The balance the hero was paid with: dark gold for a dark hero.
    Up().UpLoadingDataForHeroUp(levelBefore, now.Level, UserProfile::GetMaxLevelIndex(false),
                                UserProfile::GetMaxLevelIndex(true), heroIndex, tokensAfter, coins);
    // Raised after the payment, so listeners receive the new balance.
    ProfileNotices::CounterChanged().Raise(dark ? "UpdateDarkGold" : "UpdateGold", coins);
    ProfileNotices::HeroLevelsBought().Raise(hero->LevelStart(), hero->Level);
    UserProfile::Save();
    return true;
}

}  // namespace

// A hero without a record reads as 0 stars, yet GetHeroLevel gives 1 for the same hero, so a level
// alone does not show that a hero is owned.
int UserProfile::GetHeroStars(int heroIndex) {
    const HeroProgress* record = Profile().heroProgress.Find(heroIndex);
    return record ? record->Stars : 0;
}

int UserProfile::GetHeroLevel(int heroIndex) {
    const HeroProgress* record = Profile().heroProgress.Find(heroIndex);
    return record ? record->Level : 1;
}

void UserProfile::AddTokens(int heroIndex, int amount, bool autosave) {
    // Only negative grants are refused. A grant of 0 goes through and creates an entry of 0 if
    // there was none.
    if (amount < 0) {
        Log::Warning("AddTokens: a grant of " + std::to_string(amount) + " tokens is ignored");
        return;
    }
    const auto [before, after] = AddTo(Profile().tokens, heroIndex, amount);
    // The source is staged by the caller beforehand; a grant with nothing staged changes the
    // balance without a report.
    if (PendingReports::tokenAddPotID != Add::None) {
        Up().UpLoadingDataForToken(heroIndex, amount, Cost::None, PendingReports::tokenAddPotID, before, after, -1, 0,
                                   0);
        // Used once and cleared, so that a later grant is not reported under this source.
        PendingReports::tokenAddPotID = Add::None;
    }
    if (autosave) Save();
}

// Unlike the single grant, this one keeps the staged source through the whole list and clears it
// at the end, so each accepted entry is reported with the same source. A negative entry is skipped
// and the others still count.
void UserProfile::AddTokens(const std::vector<std::pair<Enums::LevelDrop, int>>& tokens, bool autosave) {
    for (const auto& [drop, amount] : tokens) {
        const int heroIndex = Enums::ToInt(drop);
        if (amount < 0) {
            Log::Warning("AddTokens: a grant of " + std::to_string(amount) + " tokens is ignored");
            continue;
        }
        const auto [before, after] = AddTo(Profile().tokens, heroIndex, amount);
        if (PendingReports::tokenAddPotID != Add::None)
            Up().UpLoadingDataForToken(heroIndex, amount, Cost::None, PendingReports::tokenAddPotID, before, after,
                                       -1, 0, 0);
    }
    PendingReports::tokenAddPotID = Add::None;
    if (autosave) Save();
}

// Figurines pile up only while the hero is locked; afterwards they are turned into tokens. With a
// conversion rate of 10, 3 figurines of an unlocked hero become 30 tokens.
void UserProfile::AddFigurines(int heroIndex, int amount, bool autosave) {
    auto hero = HeroDB::GetData(heroIndex);
    if (!hero || amount < 0) {
        Log::Warning("AddFigurines: no grant of " + std::to_string(amount) + " for hero " + std::to_string(heroIndex));
        return;
    }
    SaveScope once;
    if (hero->IsLocked()) {
        const auto [before, after] = AddTo(Profile().unlockFigurines, heroIndex, amount);
        if (PendingReports::figAddPotID != Add::None) {
            Up().UpLoadingDataForFig(heroIndex, amount, Cost::None, PendingReports::figAddPotID, before, after);
            PendingReports::figAddPotID = Add::None;
        }
    } else {
        // Replaces any token source staged earlier, so the tokens are reported as converted
        // figurines. AddTokens clears it again.
        PendingReports::tokenAddPotID = Add::HeroFigToToken;
        AddTokens(heroIndex, amount * Tuning::RepeatedFigurineTokenConversion, autosave);
    }
    if (autosave) Save();
}

void UserProfile::AddFigurines(const std::vector<std::pair<int, int>>& figs, bool autosave) {
    SaveScope once;
    for (const auto& [heroIndex, amount] : figs) {
        auto hero = HeroDB::GetData(heroIndex);
        if (!hero || amount < 0) {
            Log::Warning("AddFigurines: no grant of " + std::to_string(amount) + " for hero " +
                         std::to_string(heroIndex));
            continue;
        }
        if (hero->IsLocked()) {
            const auto [before, after] = AddTo(Profile().unlockFigurines, heroIndex, amount);
            // The figurine source is not cleared inside the loop, because later locked heroes in
            // the list still need it.
            if (PendingReports::figAddPotID != Add::None)
                Up().UpLoadingDataForFig(heroIndex, amount, Cost::None, PendingReports::figAddPotID, before, after);
        } else {
            // Must be set again for each converted entry, since the AddTokens call clears it every
            // time.
            PendingReports::tokenAddPotID = Add::HeroFigToToken;
            AddTokens(heroIndex, amount * Tuning::RepeatedFigurineTokenConversion, false);
        }
    }
    PendingReports::figAddPotID = Add::None;
    if (autosave) Save();
}

// The number of tokens is the caller's; it is not worked out from the figurines. The hero's whole
// figurine entry is removed, not just the unlocking price.
void UserProfile::ConsumeFigurinesAndAddTokens(int heroIndex, int tokensAdded) {
    ProfileState& s = Profile();
    SaveScope once;
    PendingReports::tokenAddPotID = Add::HeroFigToToken;
    AddTokens(heroIndex, tokensAdded, false);
    if (!s.unlockFigurines.Remove(heroIndex))
        Log::Warning("ConsumeFigurinesAndAddTokens PROBLEM: " + std::to_string(heroIndex));
    // The token count is read after the grant, so the report includes the tokens just added.
    Up().UpLoadingDataForHeroUnlock(GetMaxLevelIndex(false), GetMaxLevelIndex(true), heroIndex, GetTokens(heroIndex));
    Save();
}

bool UserProfile::UpgradeHeroStars(int heroIndex) {
    auto hero = HeroDB::GetData(heroIndex);
    if (!hero) {
        Log::Warning("UpgradeHeroStars: no hero " + std::to_string(heroIndex));
        return false;
    }
    HeroProgress* record = Profile().heroProgress.Find(heroIndex);
    // Whether a record exists decides the step: an owned hero evolves, any other is unlocked.
    // Either one returns false when it is refused.
    return record ? Evolve(*hero, *record) : Unlock(*hero);
}

bool UserProfile::UpgradeHeroLevel(int heroIndex) { return BuyLevels(heroIndex, 1); }

bool UserProfile::UpgradeHeroMultipleLevels(int heroIndex) {
    // The count comes from the session, and BuyLevels checks it against the cap and both balances.
    // A count of 1 is priced just like UpgradeHeroLevel.
    return BuyLevels(heroIndex, ProfileSession::MultiCounter);
}

// Sells the hero's entire token balance. The gold and XP are totals set by the caller, not prices
// per token.
bool UserProfile::SellTokens(int heroIndex, int gold, int xp) {
    ProfileState& s = Profile();
    const int* balance = s.tokens.Find(heroIndex);
    if (!balance) return false;
    // Negative amounts would make the sale take gold or XP away, so they are refused before
    // anything changes.
    if (gold < 0 || xp < 0) {
        Log::Warning("SellTokens: a sale for " + std::to_string(gold) + " gold and " + std::to_string(xp) +
                     " XP is refused");
        return false;
    }
    SaveScope once;
    // Copied because balance points into the map entry, which Remove destroys.
    const int sold = *balance;
    Up().UpLoadingDataForToken(heroIndex, -sold, Cost::SellToken, Add::None, sold, 0, -1, 0, 0);
    s.tokens.Remove(heroIndex);
    // The report values are staged before SetXP, and the level is noted while it is still the old
    // one.
    PendingReports::xpAmount = xp;
    PendingReports::XpAddPotID = Add::SellTokens;
    PendingReports::xpLevelBefore = s.xplevel;
    SetXP(s.xp + xp);
    // Read after SetXP, so that any gold a level-up may have added is kept and not overwritten by
    // SetGold.
    const int goldBefore = s.gold;
    Up().UpLoadingDataForGold(gold, Cost::None, Add::SellTokens, goldBefore, goldBefore + gold);
    SetGold(goldBefore + gold);
    return true;
}

}  // namespace qm
