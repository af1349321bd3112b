// The light, dark and arena teams: reads that repair a lost light or dark team, the setters
// that keep an open team editor in step, the rebuild from the strongest unlocked heroes, and
// the team a battle plays with, which never has fewer than three heroes.
#include <algorithm>
#include <string>

#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {

// The fewest heroes a battle is set up for (its first-board and heart tables start at three).
constexpr std::size_t kMinBattleTeam = 3;

void Store(std::vector<int>& field, std::vector<int> deck) {
    ProfileNotices::DeckChanging().Raise(deck);
    field = std::move(deck);
    UserProfile::Save();
}

}  // namespace

std::vector<int> UserProfile::Deck() {
    if (Profile().deck.empty()) {
        RecreateDeck(true, false);
        Log::Warning("RecreateDeck!!!");
    }
    return Profile().deck;
}

void UserProfile::SetDeck(std::vector<int> deck) { Store(Profile().deck, std::move(deck)); }

std::vector<int> UserProfile::DarkDeck() {
    if (Profile().darkdeck.empty()) {
        RecreateDeck(true, true);
        Log::Warning("RecreateDeck!!!");
    }
    return Profile().darkdeck;
}

void UserProfile::SetDarkDeck(std::vector<int> deck) { Store(Profile().darkdeck, std::move(deck)); }

void UserProfile::RecreateDeck(bool autosave, bool isDark) {
    const HeroDB::Heroes table = isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData();
    struct Ranked {
        int index;
        int power;
    };
    std::vector<Ranked> unlocked;
    for (const auto& hero : table)
        if (hero && hero->IsUnlocked()) unlocked.push_back({hero->Index, hero->PowerAmu()});
    if (!isDark && unlocked.empty()) {
        UnlockFirstDeck(true);
        return;
    }
    std::stable_sort(unlocked.begin(), unlocked.end(), [](const Ranked& a, const Ranked& b) { return a.power > b.power; });
    std::vector<int> deck;
    for (std::size_t i = 0; i < unlocked.size() && i < 5; ++i) deck.push_back(unlocked[i].index);
    (isDark ? Profile().darkdeck : Profile().deck) = std::move(deck);
    if (autosave) Save();
}

std::vector<int> UserProfile::GetBattleDeck(bool arena) {
    std::vector<int> deck = arena ? ArenaDeck() : GameSession::DarkMode ? DarkDeck() : Deck();
    if (deck.size() < kMinBattleTeam) {
        Log::Warning("GetBattleDeck: a team of " + std::to_string(deck.size()) +
                     " heroes cannot start a battle (at least 3)");
        return {};
    }
    return deck;
}

}  // namespace qm
