/*
 * Turns a game event and a plain list of values into the JSON object the event pool takes. A table
 * built on first use gives the ordered keys of an event; Send pairs the caller's values with that
 * row by position, puts eventId and eventName before them and itemId after, and passes the object
 * to Hand. Hand first keeps a short summary in reports_, which Reports reads back, then gives the
 * object to the pool. A wrong number of values, or an exception thrown inside Hand, ends in a log
 * line and does not reach the caller.
 */
#include "reporting/events/Quillmoor_DataUpLoading.h"

#include <array>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"

namespace qm {
namespace {

using P = Quillmoor_DataUpLoading::ParameterName;
using E = DataUpEnums::EventID;
using Keys = std::vector<P>;

// Concatenates the lists in the order given and keeps duplicates; the order becomes the order in
// which callers must pass their values.
Keys Join(std::initializer_list<Keys> parts) {
    Keys out;
    for (const Keys& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The first Keys call copies these lists into the table, so it has to come after this file's
// static initialization. Reordering one shifts the meaning of the values in every row that uses
// it.
const Keys kResource = {P::changeNum, P::costId, P::additionId, P::beforeChangeNum, P::afterChangeNum};
const Keys kLevelPair = {P::lightLevelId, P::darkLevelId};
const Keys kContext = {P::lightLevelId, P::darkLevelId, P::lastBattleLevelId, P::lastBattleStar};
const Keys kSplit = {P::lightLevelId, P::darkLevelId};
const Keys kChange = {P::beforeChangeNum, P::afterChangeNum};

// The event table: for each event, the keys between "eventName" and "itemId".
std::array<Quillmoor_DataUpLoading::EventKeys, DataUpEnums::kEventCount> BuildTable() {
    // Rows start empty. ArchivesDataError and LoginError are not set below, so Send accepts them
    // only with no values at all.
    std::array<Quillmoor_DataUpLoading::EventKeys, DataUpEnums::kEventCount> t{};
    // optionalTail counts the keys at the end of a row that a caller may leave out together. Token
    // has 1 + 5 + 3 = 9 keys and a tail of 3, so it takes 9 or 6 values. Values carry no key of
    // their own, so the order inside a row matters: QuickLoot, for one, lists darkLevelId before
    // lightLevelId, the reverse of kLevelPair.
    auto set = [&t](E id, Keys keys, std::size_t optionalTail = 0) {
        t[static_cast<std::size_t>(id)] = {std::move(keys), optionalTail};
    };
    for (E id : {E::Gold, E::Gem, E::Xp, E::Energy, E::SpriterRains}) set(id, kResource);
    set(E::Token, Join({{P::heroTokenId}, kResource, {P::heroId, P::beforeChangeHeroLv, P::afterChangeHeroLv}}), 3);
    set(E::Fig, Join({{P::heroId}, kResource}));
    set(E::Evo, Join({{P::evoId}, kResource, {P::heroId, P::beforeChangeHeroStar, P::afterChangeHeroStar}}), 3);
    set(E::Spice, Join({{P::spiceId}, kResource, {P::storeId, P::beforeChangeStoreLv, P::afterChangeStoreLv}}), 3);
    set(E::Material, Join({{P::stoneId}, kResource, {P::runeId, P::beforeChangeRuneLv, P::afterChangeRuneLv}}), 3);
    set(E::PlayerUp, Join({kChange, kLevelPair}));
    set(E::HeroUp, Join({kChange, kLevelPair, {P::heroId, P::lastHeroToken, P::lastGold}}));
    set(E::HeroUnlock, Join({kLevelPair, {P::heroId, P::lastHeroToken}}));
    set(E::HeroUpStar, Join({kChange, kLevelPair, {P::heroId}}));
    set(E::MaterialUp, Join({kChange, kLevelPair, {P::runeId}}));
    set(E::StoreUp, Join({kChange, kLevelPair, {P::storeId, P::playerLevel}}));
    set(E::StoreReady, {P::storeId, P::monsterId, P::monsterNum});
    set(E::StoreCollect, {P::storeId, P::goldNum, P::darkGoldNum, P::evoId, P::evoNum});
    set(E::XpPopupOpen, kLevelPair);
    set(E::LevelOver3, Join({kSplit, {P::starNum, P::levelTime, P::roundNum, P::fightHeros3, P::teamPower1,
                                      P::playerLevel, P::lastHp, P::skillUseTimes, P::returnOrNext}}));
    set(E::QuickLoot, {P::darkLevelId, P::lightLevelId, P::enterSrc, P::fleshOrCompelet, P::normalOrVideo});
    set(E::QuickLootReflash, Join({kSplit, {P::enterSrc, P::changeNum}}));
    set(E::SmallStageReward, Join({{P::chapterId}, kLevelPair}));
    set(E::ArenaLevelOver, {P::arenaId, P::sucOrFail, P::levelTime, P::roundNum, P::fightHeros3, P::teamPower1,
                            P::lastHp, P::skillUseTimes, P::rewards, P::keyNums, P::lastKeyNums});
    set(E::ArenaStoreOpen, {P::arenaId, P::lastArenaNums});
    set(E::ArenaStoreBuy, {P::arenaId, P::lastArenaNums, P::buyItemId, P::thingNum});
    set(E::ArenaStoreClose2, {P::arenaId, P::lastArenaNums, P::buyItems2});
    // These events carry the shared context alone, so each takes exactly four values.
    for (E id : {E::OnlineGift_Light, E::OnlineGift_Dark, E::TotalPayPopupOpen, E::TotalPayPopupGoShop,
                 E::TotalPayPopupGet, E::CardPayPopupOpen, E::MonthCardBuy, E::WeekCardBuy, E::MonthCardRewardGet,
                 E::WeekCardRewardGet, E::FreeCardRewardGet, E::DailyTimePopupOpen, E::DailyTimePopupBuy,
                 E::KeyStorePopupOpen})
        set(id, kContext);
    for (E id : {E::StageGiftPayPopupOpen, E::StageGiftPayPopupBuy, E::KeyStorePopupBuy})
        set(id, Join({kContext, {P::giftId}}));
    for (E id : {E::PassPayInsidePopupOpen, E::SecPassPayInsidePopupOpen}) set(id, Join({kContext, {P::showGiftId}}));
    for (E id : {E::PassPayPopupBuy, E::SecPassPayPopupBuy}) set(id, Join({kContext, {P::buyGiftId}}));
    // The row holds two gift keys side by side, getGiftId first; values passed the other way round
    // would still match the count and go out under the wrong keys.
    for (E id : {E::PassPayPopupGet, E::SecPassPayPopupGet}) set(id, Join({kContext, {P::getGiftId, P::giftId}}));
    for (E id : {E::EnergyPopupOpen, E::ChestPopupOpen, E::ShopPopupOpen})
        set(id, Join({kContext, {P::windowIdBeforeOpen}}));
    set(E::GemBuyEnergy, Join({kContext, {P::afterChangeNum}}));
    set(E::AdGetEnergy, Join({kContext, {P::strengthNum}}));
    set(E::ChestInfoOpen, {P::showBoxId});
    set(E::ChestBuy, Join({kContext, {P::showBoxId}}));
    // Four context values and four of the purchase, eight in all; the gift-based shops below have
    // one fewer because giftId stands in for buyItemId and thingNum.
    for (E id : {E::DailyShopBuy, E::BundleShopBuy})
        set(id, Join({kContext, {P::buyItemId, P::thingNum, P::sourceID, P::sourceNum}}));
    for (E id : {E::GoldShopBuy, E::GemShopBuy}) set(id, Join({kContext, {P::giftId, P::sourceID, P::sourceNum}}));
    set(E::WatchVideo, Join({kContext, {P::videoPointID, P::videoResult}}));
    set(E::NewUserEnterGame, {});
    set(E::GuidePoint, {P::guideId});
    set(E::FightRoundOver, Join({kSplit, {P::nowRoundNum, P::enemyCostHit, P::lastHp, P::heroCostHit, P::enemyMulHp,
                                          P::nowElimColor, P::nowComboNum}}));
    set(E::VideoForMonthPop, Join({kLevelPair, {P::goOrCancel}}));
    set(E::PassLevelButton, Join({{P::passLevelResult}, kSplit}));
    set(E::SpriterUp, Join({kChange, kLevelPair, {P::subSpriterRain, P::lastGold}}));
    set(E::FetterActived, Join({kLevelPair, {P::fetterActivedLevel, P::fetterId}}));
    set(E::OpenGrowthFund, Join({kContext, {P::showActionId}}));
    set(E::BuyGrowthFund, Join({kContext, {P::buyActionId}}));
    return t;
}

// The REPORT line of the developer log: the event name, its ints and its JSON texts.
std::string LogLine(const Quillmoor_DataUpLoading::Report& r) {
    // A Gold report with the ints 5, 1, 0, 100 and 105 and no text gives "REPORT Gold 5 1 0 100
    // 105".
    std::string line = "REPORT " + r.event;
    for (int a : r.args) line += " " + std::to_string(a);
    if (!r.text.empty()) line += " " + r.text;
    return line;
}

}  // namespace

std::string_view Quillmoor_DataUpLoading::KeyName(ParameterName key) {
#define QM_DATAUP_KEY_NAME(name) #name,
    static constexpr std::array<std::string_view, static_cast<std::size_t>(ParameterName::Count)> kNames = {
        QM_DATAUP_KEYS(QM_DATAUP_KEY_NAME)};
#undef QM_DATAUP_KEY_NAME
    // The unsigned cast turns a negative value into a huge index, so the single upper bound
    // catches both ends; Count itself gives "".
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view();
}

const Quillmoor_DataUpLoading::EventKeys& Quillmoor_DataUpLoading::Keys(DataUpEnums::EventID id) {
    // Built once and not changed afterwards, so a returned row stays valid for the rest of the
    // run. An id outside the enumeration gets the empty row instead of an out-of-range read.
    static const auto table = BuildTable();
    static const EventKeys none;
    const auto i = static_cast<std::size_t>(id);
    return i < table.size() ? table[i] : none;
}

Quillmoor_DataUpLoading& Quillmoor_DataUpLoading::GetInstance() {
    static Quillmoor_DataUpLoading instance;
    return instance;
}

// Forgets the kept summaries only; events already handed to the pool stay there.
void Quillmoor_DataUpLoading::Reset() { GetInstance().reports_.clear(); }

// Returns copies, oldest first, so the result is unaffected when later reports push old ones out.
// Only reports still kept can be found.
std::vector<Quillmoor_DataUpLoading::Report> Quillmoor_DataUpLoading::Reports(std::string_view event) const {
    std::vector<Report> out;
    for (const Report& r : reports_)
        if (r.event == event) out.push_back(r);
    return out;
}

void Quillmoor_DataUpLoading::Send(EventID id, std::vector<Json> values, int itemId) {
    const EventKeys& row = Keys(id);
    const std::size_t full = row.keys.size();
    // Nothing between the two lengths is accepted: for Token, 7 or 8 values are refused. With no
    // optional tail both tests compare with the same number. A refused report is neither kept nor
    // pooled, since the return comes before Hand.
    if (values.size() != full && values.size() != full - row.optionalTail) {
        Log::Error("REPORT SKIPPED: " + std::string(DataUpEnums::Name(id)) + " was given " +
                   std::to_string(values.size()) + " values for " + std::to_string(full) + " keys");
        return;
    }
    // The keys a row sends are distinct and none of the three set here (checked on the enum
    // values, no text compared), so they are appended in order without a lookup; a row that
    // repeats a key takes the lookup, which keeps the first place and the last value.
    bool plain = true;
    // Only the keys that will really be sent are compared; an omitted tail is not looked at.
    for (std::size_t i = 0; plain && i < values.size(); ++i) {
        const ParameterName k = row.keys[i];
        plain = k != ParameterName::eventId && k != ParameterName::eventName && k != ParameterName::itemId;
        for (std::size_t j = 0; plain && j < i; ++j) plain = row.keys[j] != k;
    }
    Json event = Json::object();
    if (plain) {
        // Appending straight to the member list skips the object's own check for an existing key,
        // which is why the test above has to come first.
        auto& members = event.get_ref<Json::object_t&>();
        // Room too for the six members the event pool appends for the wire form, so that the
        // members (whose keys cannot move) are not copied to a larger block there.
        members.reserve(values.size() + 3 + 6);
        members.emplace_back("eventId", static_cast<int>(id));
        members.emplace_back("eventName", std::string(DataUpEnums::Name(id)));
        for (std::size_t i = 0; i < values.size(); ++i) members.emplace_back(std::string(KeyName(row.keys[i])), std::move(values[i]));
        members.emplace_back("itemId", itemId);
    } else {
        event["eventId"] = static_cast<int>(id);
        event["eventName"] = std::string(DataUpEnums::Name(id));
        for (std::size_t i = 0; i < values.size(); ++i) event[std::string(KeyName(row.keys[i]))] = std::move(values[i]);
        event["itemId"] = itemId;
    }
    // The object is complete here; the time stamps and the game version are added later, by the
    // pool.
    Hand(std::move(event));
}

// Takes the event by value because the pool consumes it. The summary is stored before the pool is
// called, so if the pool throws, the report is still found by Reports although the event may not
// have been pooled.
void Quillmoor_DataUpLoading::Hand(Json event) {
    try {
        Report r;
        // A missing name, or one that is not a string, leaves the summary's name empty; the event
        // still goes on.
        if (const Json* name = JsonUtil::Member(event, "eventName"); name && name->is_string())
            r.event = name->get_ref<const std::string&>();
        auto take = [&r](const std::string& key, const Json& value) {
            // The identifying members are left out, so itemId appears neither in the ints nor in
            // the log line.
            if (key == "eventId" || key == "eventName" || key == "itemId") return;
            // Only integers and strings enter the summary. Fractions, booleans and nested values
            // are skipped here but stay in the event, so a position in args need not match the
            // position of a key. A "msg" text is skipped too, which keeps it out of the REPORT
            // line.
            if (value.is_number_integer()) {
                r.args.push_back(value.get<int>());
            } else if (value.is_string() && key != "msg") {
                // Several texts share one field, separated by a space: "[1]" and "[2]" become "[1]
                // [2]".
                if (!r.text.empty()) r.text += ' ';
                r.text += value.get_ref<const std::string&>();
            }
        };
        if (event.is_object()) {
            // The members read in place, the ints' room taken once.
            const auto& members = event.get_ref<const Json::object_t&>();
            r.args.reserve(members.size());
            for (const auto& member : members) take(member.first, member.second);
        } else {
            // A throw from here goes to the catch below, before the summary is stored or the pool
            // is called.
            for (auto it = event.begin(); it != event.end(); ++it) take(it.key(), *it);  // a non-object's key throws
        }
        // The check spares building the line while logging is off.
        if (Log::Enabled()) Log::Info(LogLine(r));
        // The oldest summary goes before the new one is added, so the list does not grow past
        // kKeptReports.
        if (reports_.size() >= kKeptReports) reports_.pop_front();
        reports_.push_back(std::move(r));
        // Has to stay last, because the move gives the event away; the summary holds its own
        // copies of what it needs.
        Quillmoor_AllDataUpLoading::Instance().AddDicToDataPool(std::move(event));
    } catch (const std::exception& e) {
        Log::Error(std::string("REPORT FAILED: ") + e.what());
    }
}

}  // namespace qm
