/*
 * Works out a stall's prices, earnings and sale state from its four saved values, the stall table
 * and the tuning values. The constructor copies the row's figures once, while the evo, tile colour
 * and recipe are looked up on every call. A sale is nothing but a start time: OpenStore stamps it,
 * IsDone compares the time since then with GetDuration, and CloseStore puts the minimum date-time
 * back. _bubblesReq caches the opening price, worked out in the constructor and again in
 * UpgradeStoreStars.
 */
#include "profile/StoreData.h"

#include <algorithm>

#include "data/EnemyDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/ProfileState.h"
#include "profile/ProfileText.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {

namespace {
// Gold and dark gold of a sale are paid in steps of 5.
int DownToFive(float value) {
    // 128.7 is cut to 128 and loses its remainder of 3, giving 125; amounts from 0 to below 5 pay
    // 0.
    const int whole = Mathf::TruncToInt(value);
    return whole - whole % 5;
}
}  // namespace

const std::array<Enums::EnemyType, 30>& StoreData::StoreTypes() {
    static const std::array<Enums::EnemyType, 30> types = [] {
        std::array<Enums::EnemyType, 30> t{};
        // Steps of three give 0, 3, 6 up to 87, so the constructor's division by 3 yields the
        // position in this array.
        for (int i = 0; i < 30; ++i) t[static_cast<std::size_t>(i)] = static_cast<Enums::EnemyType>(3 * i);
        return t;
    }();
    return types;
}

StoreData::StoreData(Enums::EnemyType type, int level, std::string_view time, int ingredients)
    : Type(type), _starLevel(std::min(level, 6)), _bubbles(ingredients) {
    if (auto t = ProfileText::ParseDateTime(time)) {
        _startingTime = *t;
    } else {
        Log::Warning("STALL SALE TIME IS NOT A DATE-TIME, NO SALE: " + Log::Printable(time));
        _startingTime = ProfileText::MinDateTime();
    }
    _levelIndex = Enums::ToInt(type) / 3;
    if (const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(type)) {
        _restName = row->NameKey;
        _stage = row->Stage;
        _duration = row->Duration;
        _payout = row->Payout;
        _unlockAt = row->UnlockAt;
        VendorOffset = row->VendorOffset;
    } else {
        // Without a row the member defaults stand: an empty name, a duration of 1 and no payout.
        Log::Info("null");
    }
    // A sale length of 0 would finish every sale at once and divide the speed-up's price.
    if (_duration <= 0) {
        Log::Warning("STALL DURATION NOT POSITIVE, 1 MINUTE KEPT: " + Enums::ToString(type));
        _duration = 1;
    }
    if (_payout < 0) {
        Log::Warning("STALL PAYOUT NEGATIVE, 0 KEPT: " + Enums::ToString(type));
        _payout = 0;
    }
    // Needs _starLevel to be set already. A locked stall at -1 gets the one-star price, because
    // StarIndex clamps to 0.
    _bubblesReq = GetEnemyBubbleReq(_starLevel);
}

void StoreData::SetStars(int value) {
    _starLevel = value;
    UserProfile::Save();
}

void StoreData::SetEnemyBubbles(int value) { _bubbles = std::max(0, value); }

void StoreData::SetStartingTime(const LocalDateTime& value) {
    _startingTime = value;
    UserProfile::Save();
}

Enums::TileType StoreData::TileType() const {
    const auto enemy = EnemyDB::GetEnemyData(Type);
    return enemy ? enemy->TileType : Enums::TileType::Red;
}

Enums::Evos StoreData::EvoDrop() const {
    const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(Type);
    return row ? row->Evo : Enums::Evos::None;
}

const StoreDB::Ingredients& StoreData::RecipeItemsRequirements() const {
    return StoreDB::GetIngredientsRequirements(Type, _starLevel);
}

int StoreData::StarIndex(int stars) { return std::clamp(stars - 1, 0, 5); }

int StoreData::GetEnemyBubbleReq(int stars) const {
    // The first star adds nothing: 3 stars give index 2, so two add-ons go on top of the base.
    return Tuning::BubblesRequired + Tuning::StoreBubbleCostsAddOn * StarIndex(Current(stars));
}

int StoreData::GetPayout(int stars) const {
    const float multiplier = Tuning::StoreEarningsAddOn()[static_cast<std::size_t>(StarIndex(Current(stars)))];
    return DownToFive(static_cast<float>(_payout) * multiplier);
}

int StoreData::GetDarkPayout(int stars) const {
    // Tests the argument itself, not Current(stars), so passing 0 for a six-star stall yields 0;
    // pass the real level.
    if (stars < 6) return 0;
    const float f = (Tuning::StoreEarningsDarkGold_Addon * static_cast<float>(_levelIndex) + 1.0f) *
                    static_cast<float>(Tuning::StoreEarningsDarkGold_Base);
    return DownToFive(f);
}

int StoreData::GetXpReward(int stars) const {
    // Counts stars, not the table index: 3 stars add three increments.
    return Tuning::XPStallRewardBase + Current(stars) * Tuning::XPStallRewardIncremental;
}

int StoreData::GetDuration(int stars) const {
    return _duration * Tuning::StoreDurationAddOn()[static_cast<std::size_t>(StarIndex(Current(stars)))] * 60;
}

bool StoreData::IsOpen() const { return _starLevel > 0 && _startingTime != ProfileText::MinDateTime(); }

bool StoreData::IsDone() const {
    // Without a sale the time since the year 1 exceeds the sale length, hence true;
    // IsReadyToCollect also asks IsOpen for that reason.
    const double elapsed = static_cast<double>(ProfileNow().MillisecondsSince(_startingTime)) / 1000.0;
    return elapsed >= static_cast<double>(GetDuration(0));
}

std::int64_t StoreData::ElapsedSeconds() const {
    if (_startingTime == ProfileText::MinDateTime()) return 0;
    return ProfileNow().MillisecondsSince(_startingTime) / 1000;
}

bool StoreData::IsUpgradeable() const {
    return _starLevel > 0 && _starLevel < (UserProfile::IsDarkModeUnlocked() ? 6 : 5);
}

// Strictly below: the stall at index 4 needs a progress index of at least 5.
bool StoreData::IsRespectiveDarkBossBeat() const { return _levelIndex < UserProfile::GetDarkChapterProgressIndex(); }

bool StoreData::IsReadyToUpgrade() const {
    if (UserProfile::XPLevel() < Tuning::GetStoreXpLevelRequired(_starLevel, _levelIndex)) return false;
    if (!IsUpgradeable()) return false;
    if (_starLevel == 5 && !IsRespectiveDarkBossBeat()) return false;
    // An empty requirement list passes.
    for (const auto& [drop, count] : RecipeItemsRequirements())
        if (UserProfile::GetRecipeItem(drop) < count) return false;
    return true;
}

bool StoreData::IsNotifiable() const {
    return IsReadyToOpen() || IsReadyToCollect() || _starLevel == 0 || IsReadyToUpgrade();
}

void StoreData::OpenStore(bool free) {
    // The opening cost is reported also when nothing is spent (a free or first sale).
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForStoreReady(Enums::ToInt(Type), Enums::ToInt(Type), _bubblesReq);
    _startingTime = ProfileNow();
    // The smaller of price and stock is taken: 12 held against a price of 20 leaves 0, not -8.
    if (!free && _starLevel > 0) _bubbles -= std::min(_bubblesReq, _bubbles);
    UserProfile::Save();
}

void StoreData::CloseStore() {
    _startingTime = ProfileText::MinDateTime();
    UserProfile::Save();
}

// Tests neither the star cap nor the ingredients, so ask IsReadyToUpgrade first. The price is
// computed after the increment because it belongs to the new level.
void StoreData::UpgradeStoreStars() {
    ++_starLevel;
    _bubblesReq = GetEnemyBubbleReq(_starLevel);
}

}  // namespace qm
