#include "profile/StoreData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "profile/ProfileText.h"
#include "profile/UserProfile.h"

namespace qm {

const std::array<Enums::EnemyType, 30>& StoreData::StoreTypes() {
    static const std::array<Enums::EnemyType, 30> types = [] {
        std::array<Enums::EnemyType, 30> t{};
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
    const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(type);
    if (!row) {
        Log::Info("null");
        _levelIndex = Enums::ToInt(type) / 3;
        return;
    }
    _restName = row->NameKey;
    _stage = row->Stage;
    _levelIndex = Enums::ToInt(type) / 3;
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

Enums::Evos StoreData::EvoDrop() const {
    const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(Type);
    return row ? row->Evo : Enums::Evos::None;
}

const StoreDB::Ingredients& StoreData::RecipeItemsRequirements() const {
    return StoreDB::GetIngredientsRequirements(Type, _starLevel);
}

}  // namespace qm
