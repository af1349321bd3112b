// The 73 reporters: each gives its values in the event table's key order.
#include <string>

#include "data/Enums.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using E = DataUpEnums::EventID;
using V = std::vector<Json>;

// Turns an enum member into the int that goes into the event. It also accepts a plain int, which
// comes back unchanged; QM_CTX_EVENT1 relies on that to use one body for int and enum arguments.
template <class Enum>
int I(Enum value) {
    return static_cast<int>(value);
}

// The id is looked up by type and name each time a report is made, and the result goes into
// "itemId" unchecked.
int Item(Enums::ItemType type, const std::string& name) {
    return Quillmoor_ItemForGame::GetInstance().GetItemIDByEnums(type, name);
}

// The figurine item of a hero; 0 (no such item) for a hero the table does not know.
int FigurineItem(int heroID) {
    // The lookup can come back empty, so it is tested before the hero's name is read. An unknown
    // hero still produces a report, with itemId 0.
    auto hero = HeroDB::GetData(heroID);
    return hero ? Item(Enums::ItemType::Figurine, hero->Name) : 0;
}

// The drop number is read as an Enums::LevelDrop member, whose name is then the item's name.
// Tokens, spices and materials share that one enum, so the type is what tells their items apart.
int DropItem(Enums::ItemType type, int drop) {
    return Item(type, Enums::ToString(static_cast<Enums::LevelDrop>(drop)));
}

// The five values shared by the resource events. Send matches values to keys by position, so this
// order has to agree with the table rows of each event that uses it; a swap of two ints would
// compile and put numbers under the wrong keys.
V Resource(int change, DataUpEnums::CostPotID cost, DataUpEnums::AddPotID add, int before, int after) {
    return {change, I(cost), I(add), before, after};
}

// The values of an event with an optional hero, stall or amulet tail.
V WithTail(int lead, V resource, int owner, int before, int after) {
    // The braces matter: they make a list holding the one value `lead`, where parentheses would
    // ask for a vector of `lead` elements.
    V v{lead};
    v.insert(v.end(), resource.begin(), resource.end());
    // The three tail values go in together or not at all, which is the choice Send allows for an
    // optional tail. With owner -1 the result has 6 values (lead plus the five of Resource); with
    // owner 0, a valid id, it has 9.
    if (owner >= 0) v.insert(v.end(), {owner, before, after});
    return v;
}

// Puts a level id into a light, dark pair and fills the other side with -1. Split(12, false) gives
// {12, -1} and Split(12, true) gives {-1, 12}, so the position alone tells which kind of level it
// was.
V Split(int levelID, bool isDark) { return {isDark ? -1 : levelID, isDark ? levelID : -1}; }

// The player's progress, which opens the value list of most offer events: highest light level,
// highest dark level, last level played and its stars.
V Context(int light, int dark, int last, int star) { return {light, dark, last, star}; }

// Appends the event's own values behind a shared head. The head is taken by value, so a temporary
// from Split or Context is extended and handed back without touching anything of the caller's.
V Plus(V head, std::initializer_list<Json> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A list of named ints as a JSON array of objects, the keys in `order` first (as the event
// server reads them), then any others in the caller's order.
Json ListOf(const Quillmoor_DataUpLoading::RoundList& list, std::initializer_list<const char*> order) {
    // Starting from an explicit array keeps an empty list an empty array instead of null.
    Json out = Json::array();
    for (const auto& entry : list) {
        Json object = Json::object();
        // A key of `order` that the entry lacks is left out, not filled with 0 or -1, so objects
        // of one list may differ in their members.
        for (const char* key : order)
            if (auto it = entry.find(key); it != entry.end()) object[key] = it->second;
        // The entry is a std::map, so the remaining keys come in ascending key order, whatever
        // order they were inserted in. With order {"heroId", "star", "lv"}, an entry holding
        // heroId, hp, lv and star is visited as heroId, star, lv, then hp.
        for (const auto& [key, value] : entry)
            if (!object.contains(key)) object[key] = value;
        out.push_back(std::move(object));
    }
    return out;
}

// The same list as one JSON string value. A receiver has to parse the text a second time to get at
// the objects, unlike the arrays that ListOf puts straight into an event.
std::string TextOf(const Quillmoor_DataUpLoading::RoundList& list, std::initializer_list<const char*> order) {
    return JsonUtil::Dump(ListOf(list, order));
}

}  // namespace

// ---- Resources ----

void Quillmoor_DataUpLoading::UpLoadingDataForGold(int c, CostPotID cost, AddPotID add, int b, int a) {
    // In these short signatures c is the change, b the amount before and a the amount after. b
    // comes ahead of a, both here and in the keys, and the compiler cannot catch a swap.
    Send(E::Gold, Resource(c, cost, add, b, a), Item(Enums::ItemType::Gold, "Gold"));
}
void Quillmoor_DataUpLoading::UpLoadingDataForGem(int c, CostPotID cost, AddPotID add, int b, int a) {
    Send(E::Gem, Resource(c, cost, add, b, a), Item(Enums::ItemType::Gems, "Gems"));
}
void Quillmoor_DataUpLoading::UpLoadingDataForXP(int c, CostPotID cost, AddPotID add, int b, int a) {
    Send(E::Xp, Resource(c, cost, add, b, a), Item(Enums::ItemType::XP, "XP"));
}
void Quillmoor_DataUpLoading::UpLoadingDataForEnergy(int c, CostPotID cost, AddPotID add, int b, int a) {
    Send(E::Energy, Resource(c, cost, add, b, a), Item(Enums::ItemType::Energy, "Energy"));
}
void Quillmoor_DataUpLoading::UpLoadingDataForSpriterRain(int c, CostPotID cost, AddPotID add, int b, int a) {
    Send(E::SpriterRains, Resource(c, cost, add, b, a), Item(Enums::ItemType::SpriterRain, "SpriterRain"));
}
void Quillmoor_DataUpLoading::UpLoadingDataForToken(int heroTokenId, int c, CostPotID cost, AddPotID add, int b,
                                                    int a, int heroID, int heroBeforeLevel, int heroAfterLevel) {
    // The token id serves twice: as the leading value and as the drop whose item becomes "itemId".
    // A caller with no hero level change to report passes a negative heroID, which drops the three
    // hero values.
    Send(E::Token, WithTail(heroTokenId, Resource(c, cost, add, b, a), heroID, heroBeforeLevel, heroAfterLevel),
         DropItem(Enums::ItemType::Token, heroTokenId));
}
void Quillmoor_DataUpLoading::UpLoadingDataForFig(int heroID, int c, CostPotID cost, AddPotID add, int b, int a) {
    // The hero id is the leading value here and not an optional tail, so it is sent even when
    // negative, and no levels or stars follow it.
    Send(E::Fig, Plus({heroID}, {c, I(cost), I(add), b, a}), FigurineItem(heroID));
}
void Quillmoor_DataUpLoading::UpLoadingDataForEVO(int evoid, int c, CostPotID cost, AddPotID add, int b, int a,
                                                  int heroID, int heroBeforeStar, int heroAfterStar) {
    // Evo items are named by Enums::Evos, not by LevelDrop, so DropItem would look up the wrong
    // name for the same number.
    Send(E::Evo, WithTail(evoid, Resource(c, cost, add, b, a), heroID, heroBeforeStar, heroAfterStar),
         Item(Enums::ItemType::Evo, Enums::ToString(static_cast<Enums::Evos>(evoid))));
}
void Quillmoor_DataUpLoading::UpLoadingDataForSpice(int spiceID, int c, CostPotID cost, AddPotID add, int b, int a,
                                                    int storeID, int storeBeforeStar, int storeAfterStar) {
    // The optional tail describes the stall the spice was spent on; a negative storeID leaves it
    // out.
    Send(E::Spice, WithTail(spiceID, Resource(c, cost, add, b, a), storeID, storeBeforeStar, storeAfterStar),
         DropItem(Enums::ItemType::Spice, spiceID));
}
void Quillmoor_DataUpLoading::UpLoadingDataForMaterial(int materialid, int c, CostPotID cost, AddPotID add, int b,
                                                       int a, int runeID, int runeBeforeStar, int runeAfterStar) {
    // The optional tail describes the rune; a negative runeID leaves it out.
    Send(E::Material, WithTail(materialid, Resource(c, cost, add, b, a), runeID, runeBeforeStar, runeAfterStar),
         DropItem(Enums::ItemType::Material, materialid));
}

// ---- Progress ----

void Quillmoor_DataUpLoading::UpLoadingDataForLevelUp(int b, int a, int light, int dark) {
    // The event concerns no single item, so -1 is given for "itemId". The key is still sent, which
    // keeps the shape of the events uniform.
    Send(E::PlayerUp, {b, a, light, dark}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForHeroUp(int b, int a, int light, int dark, int heroID, int tokenMutilNum,
                                                     int goldNum) {
    Send(E::HeroUp, {b, a, light, dark, heroID, tokenMutilNum, goldNum}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForHeroUnlock(int light, int dark, int heroID, int tokenMutilNum) {
    // An unlock has no earlier level to compare with, so the before and after values that open the
    // other hero events are absent.
    Send(E::HeroUnlock, {light, dark, heroID, tokenMutilNum}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForHeroUpStar(int b, int a, int light, int dark, int heroID) {
    Send(E::HeroUpStar, {b, a, light, dark, heroID}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForRuneLevelUp(int b, int a, int light, int dark, int rune) {
    Send(E::MaterialUp, {b, a, light, dark, rune}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForStoreLevelUp(int b, int a, int light, int dark, int storeID,
                                                           int playerLv) {
    Send(E::StoreUp, {b, a, light, dark, storeID, playerLv}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForStoreReady(int storeID, int enemyID, int enemyNum) {
    Send(E::StoreReady, {storeID, enemyID, enemyNum}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForStoreCollect(int storeID, int gold, int darkGold, int evoID, int evoNum) {
    Send(E::StoreCollect, {storeID, gold, darkGold, evoID, evoNum}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForXpPopupOpen(int light, int dark) { Send(E::XpPopupOpen, {light, dark}, -1); }
void Quillmoor_DataUpLoading::UpLoadingDataForSpriterLevelUp(int b, int a, int light, int dark,
                                                             const std::vector<std::pair<int, int>>& subSpriterRain,
                                                             int subGold) {
    // Starts as an object so that an empty spirit list is sent as an empty object, not as null.
    Json map = Json::object();
    // Member names in JSON are strings, hence the to_string. An id that occurs twice keeps only
    // its last amount; the amounts are not added up. The pairs (3, 10) and (5, 20) give members
    // "3" with 10 and "5" with 20.
    for (const auto& [id, spent] : subSpriterRain) map[std::to_string(id)] = spent;
    // The map is dumped to text first, so it fills one string value between the level ids and the
    // gold spent.
    Send(E::SpriterUp, {b, a, light, dark, JsonUtil::Dump(map), subGold}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForFetterActived(int fetterIndex, int fetterLevelID, int light, int dark) {
    Send(E::FetterActived, {light, dark, fetterLevelID, fetterIndex}, -1);
}

// ---- Battle, quick loot, chapters ----

void Quillmoor_DataUpLoading::UpLoadingDataForLevelOver3(int levelID, bool isDark, int overStar, int levelTime,
                                                         int roundNum, const RoundList& fightHeros, int teamPower,
                                                         int playerLevel, int lastHp, int skillUseTime,
                                                         DataUpEnums::BackOrNextLevel returnOrNext) {
    // Split supplies the first two values, and the team goes in as a single array value however
    // many heroes it holds, so the count of values stays fixed.
    Send(E::LevelOver3,
         Plus(Split(levelID, isDark), {overStar, levelTime, roundNum, ListOf(fightHeros, {"heroId", "star", "lv"}),
                                       teamPower, playerLevel, lastHp, skillUseTime, I(returnOrNext)}),
         -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForQuickLoot(int levelID, bool isDark, DataUpEnums::EnterPointID enterID,
                                                        DataUpEnums::FleshOrCompeletID fleshOrCompeletID,
                                                        DataUpEnums::NormalOrVideo lootfunc) {
    Send(E::QuickLoot, {isDark ? levelID : -1, isDark ? -1 : levelID, I(enterID), I(fleshOrCompeletID), I(lootfunc)},
         -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForQuickLootFlash(int levelID, bool isDark,
                                                             DataUpEnums::EnterPointID enterID, int costGem) {
    // A refresh carries the gems it cost where a normal quick loot carries its kind and loot mode.
    Send(E::QuickLootReflash, Plus(Split(levelID, isDark), {I(enterID), costGem}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForChapterReward(int stageID, int light, int dark) {
    Send(E::SmallStageReward, {stageID, light, dark}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForRoundOver(int levelID, bool isDark, int nowRound,
                                                        const RoundList& enemyHit, int lastHp, const RoundList& heroHit,
                                                        const RoundList& enemyMulHp, const RoundList& colorList,
                                                        int comboNum) {
    // Each of the four lists becomes its own text value, and lastHp sits between the enemy and
    // hero damage. For heroHit and colorList the order is empty, so their members simply follow
    // the map's ascending key order.
    Send(E::FightRoundOver,
         Plus(Split(levelID, isDark),
              {nowRound, TextOf(enemyHit, {"enemyID", "waveIndex", "levelIndex", "damage", "nowWave"}), lastHp,
               TextOf(heroHit, {}), TextOf(enemyMulHp, {"enemyID", "waveIndex", "levelIndex", "mulHp", "nowWave"}),
               TextOf(colorList, {}), comboNum}),
         -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForPassLevelButton(int levelID, bool isDark,
                                                              DataUpEnums::PassLevelResult result) {
    // The button result comes first in this event, so the light and dark pair is appended behind
    // it. Level 8 on the dark side gives result, -1, 8.
    Send(E::PassLevelButton, Plus({I(result)}, {isDark ? -1 : levelID, isDark ? levelID : -1}), -1);
}

// ---- Arena ----

void Quillmoor_DataUpLoading::UpLoadingDataForArenaOver(int arenaid, int SucOrFail, int levelTime, int roundNum,
                                                        const RoundList& fightHeros, int teamPower, int lastHp,
                                                        int skillUseTime, const RoundList& rewardDic, int costKey,
                                                        int multiKey) {
    // Both lists are single array values, the team in sixth place and the rewards in ninth. Unlike
    // a normal level there is no light or dark pair; the arena id takes its place.
    Send(E::ArenaLevelOver,
         {arenaid, SucOrFail, levelTime, roundNum, ListOf(fightHeros, {"heroId", "star", "lv"}), teamPower, lastHp,
          skillUseTime, ListOf(rewardDic, {"ProID", "Num"}), costKey, multiKey},
         -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForArenaShopOpen(int arenaid, int arenaGold) {
    Send(E::ArenaStoreOpen, {arenaid, arenaGold}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForArenaShopBuyItem(int arenaid, int arenaGold, int buyItemId,
                                                               int thingNum) {
    Send(E::ArenaStoreBuy, {arenaid, arenaGold, buyItemId, thingNum}, -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForArenaShopBuyClose2(int arenaid, int arenaGold,
                                                                 const std::vector<int>& buyItems) {
    // Wrapping the vector makes it one array value. The event therefore has three values whether
    // the player bought nothing or ten items.
    Send(E::ArenaStoreClose2, {arenaid, arenaGold, Json(buyItems)}, -1);
}

// ---- Offers and commerce ----

#define QM_CTX int l, int d, int last, int star
// Defines a whole reporter that sends just the four context values. The id is pasted after E::, so
// a misspelled event fails to compile, but pairing a reporter with the wrong existing event does
// not.
#define QM_CTX_EVENT(reporter, id) \
    void Quillmoor_DataUpLoading::reporter(QM_CTX) { Send(E::id, Context(l, d, last, star), -1); }
// As QM_CTX_EVENT, with one more value behind the context. The value passes through I, so Type may
// be int or an enum; a float given here would lose its fraction.
#define QM_CTX_EVENT1(reporter, id, Type)                                        \
    void Quillmoor_DataUpLoading::reporter(QM_CTX, Type value) {                 \
        Send(E::id, Plus(Context(l, d, last, star), {I(value)}), -1);            \
    }

// The reporter and event names do not always match, for instance PassPayInsideBuy sends
// PassPayPopupBuy, so this list is the place to find which event a call produces. An event whose
// table row gains a key has to move to a form that supplies it.
QM_CTX_EVENT(UpLoadingDataForOnlineGiftLight, OnlineGift_Light)
QM_CTX_EVENT(UpLoadingDataForOnlineGiftDark, OnlineGift_Dark)
QM_CTX_EVENT1(UpLoadingDataForStageGiftPayOpen, StageGiftPayPopupOpen, int)
QM_CTX_EVENT1(UpLoadingDataForStageGiftPayBuy, StageGiftPayPopupBuy, int)
QM_CTX_EVENT(UpLoadingDataForTotalPayOpen, TotalPayPopupOpen)
QM_CTX_EVENT(UpLoadingDataForTotalPayGoShop, TotalPayPopupGoShop)
QM_CTX_EVENT(UpLoadingDataForTotalPayGet, TotalPayPopupGet)
QM_CTX_EVENT1(UpLoadingDataForPassPayInsideOpen, PassPayInsidePopupOpen, int)
QM_CTX_EVENT1(UpLoadingDataForPassPayInsideBuy, PassPayPopupBuy, int)
QM_CTX_EVENT1(UpLoadingDataForSecPassPayInsideOpen, SecPassPayInsidePopupOpen, int)
QM_CTX_EVENT1(UpLoadingDataForSecPassPayInsideBuy, SecPassPayPopupBuy, int)
QM_CTX_EVENT(UpLoadingDataForCardPayPopOpen, CardPayPopupOpen)
QM_CTX_EVENT(UpLoadingDataForMonthCardPayBuy, MonthCardBuy)
QM_CTX_EVENT(UpLoadingDataForWeekCardPayBuy, WeekCardBuy)
QM_CTX_EVENT(UpLoadingDataForMonthCardDailyGet, MonthCardRewardGet)
QM_CTX_EVENT(UpLoadingDataForWeekCardDailyGet, WeekCardRewardGet)
QM_CTX_EVENT(UpLoadingDataForFreeCardDailyGet, FreeCardRewardGet)
QM_CTX_EVENT(UpLoadingDataForDailyTimeGiftOpen, DailyTimePopupOpen)
QM_CTX_EVENT(UpLoadingDataForDailyTimeGiftBuy, DailyTimePopupBuy)
QM_CTX_EVENT(UpLoadingDataForKeyStorePopOpen, KeyStorePopupOpen)
QM_CTX_EVENT1(UpLoadingDataForKeyStorePopBuy, KeyStorePopupBuy, int)
QM_CTX_EVENT1(UpLoadingDataForEnergyPopOpen, EnergyPopupOpen, DataUpEnums::WindowIDBeforeOpen)
QM_CTX_EVENT1(UpLoadingDataForGemBuyEnergy, GemBuyEnergy, int)
QM_CTX_EVENT1(UpLoadingDataForADGetEnergy, AdGetEnergy, int)
QM_CTX_EVENT1(UpLoadingDataForChestPopOpen, ChestPopupOpen, DataUpEnums::WindowIDBeforeOpen)
QM_CTX_EVENT1(UpLoadingDataForChestBuy, ChestBuy, int)
QM_CTX_EVENT1(UpLoadingDataForShopOpen, ShopPopupOpen, DataUpEnums::WindowIDBeforeOpen)
QM_CTX_EVENT1(UpLoadingAdatForGrowthFundOpen, OpenGrowthFund, int)
QM_CTX_EVENT1(UpLoadingDataForGrowthFundBuy, BuyGrowthFund, int)

void Quillmoor_DataUpLoading::UpLoadingDataForPassPayGet(QM_CTX, int rewardID, int stageID) {
    // Two extra values are more than QM_CTX_EVENT1 takes, so this reporter and the ones below are
    // written out by hand.
    Send(E::PassPayPopupGet, Plus(Context(l, d, last, star), {rewardID, stageID}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForSecPassPayGet(QM_CTX, int rewardID, int stageID) {
    Send(E::SecPassPayPopupGet, Plus(Context(l, d, last, star), {rewardID, stageID}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForMarketBuy(QM_CTX, int BuyItemId, int thingNum, int sourceID,
                                                        int sourceNum) {
    Send(E::DailyShopBuy, Plus(Context(l, d, last, star), {BuyItemId, thingNum, sourceID, sourceNum}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForGoldShopBuy(QM_CTX, int GiftId, int costSourceID, int costSourceNum) {
    Send(E::GoldShopBuy, Plus(Context(l, d, last, star), {GiftId, costSourceID, costSourceNum}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForGemsShopBuy(QM_CTX, int GiftId, int costSourceID, float costSourceNum) {
    // The price stays a float because it can have a fraction: as an int, 4.99 would be reported as
    // 4.
    Send(E::GemShopBuy, Plus(Context(l, d, last, star), {GiftId, costSourceID, JsonUtil::FloatValue(costSourceNum)}),
         -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForBundleShopBuy(QM_CTX, int BuyItemId, int thingNum, int costSourceID,
                                                            int costSourceNum) {
    Send(E::BundleShopBuy, Plus(Context(l, d, last, star), {BuyItemId, thingNum, costSourceID, costSourceNum}), -1);
}
void Quillmoor_DataUpLoading::UpLoadingDataForWatchVideo(QM_CTX, DataUpEnums::VideoPointID videoPoint,
                                                         DataUpEnums::CompleteOrNot result) {
    Send(E::WatchVideo, Plus(Context(l, d, last, star), {I(videoPoint), I(result)}), -1);
}
#undef QM_CTX_EVENT1
#undef QM_CTX_EVENT
#undef QM_CTX

// Carries the chest id alone, without the progress context that opening the chest window or buying
// a chest sends.
void Quillmoor_DataUpLoading::UpLoadingDataForChestInfoOpen(int chestID) { Send(E::ChestInfoOpen, {chestID}, -1); }
void Quillmoor_DataUpLoading::UpLoadingDataForVideoForMonthPop(int light, int dark, DataUpEnums::GoOrCancel change) {
    // Sends only the light and dark part of the context; the last level and its stars are not
    // parameters here.
    Send(E::VideoForMonthPop, {light, dark, I(change)}, -1);
}

// ---- Start-up, tutorial, errors ----

void Quillmoor_DataUpLoading::UpLoadingDataForNewUserEnterGame() { Send(E::NewUserEnterGame, {}, -1); }
void Quillmoor_DataUpLoading::UpLoadingDataForGuide(DataUpEnums::GuideStepID guideID) {
    Send(E::GuidePoint, {I(guideID)}, -1);
}

// Goes to Hand directly, since the caller's member names are not ParameterName keys and Send can
// only build from the event table. The dictionary is taken by value, so adding the event's id and
// name does not alter the caller's variable.
void Quillmoor_DataUpLoading::UpLoadingDataForArchivesDataError(Json data) {
    // Members can only be set by name on an object. An array, a number or null is replaced by an
    // empty object, and the event then carries just its id and name.
    if (!data.is_object()) data = Json::object();
    // Set in place: a caller's dictionary that already names the event keeps one entry each.
    data["eventId"] = I(E::ArchivesDataError);
    data["eventName"] = std::string(DataUpEnums::Name(E::ArchivesDataError));
    Hand(std::move(data));
}

// Built by hand for the same reason as the archive report: "code" and "msg" are not in the key
// vocabulary.
void Quillmoor_DataUpLoading::UpLoadingDataForLoginError(int code, const std::string& msg) {
    Json event = Json::object();
    event["eventId"] = I(E::LoginError);
    event["eventName"] = std::string(DataUpEnums::Name(E::LoginError));
    event["code"] = code;
    event["msg"] = msg;
    Hand(std::move(event));
}

void Quillmoor_DataUpLoading::testDataUpLoading() {
    Json event = Json::object();
    int n = 0;
    // Walks the keys in the order they are declared in QM_DATAUP_KEYS, from eventId up to and
    // including sourceNum. The enum's numbering from 0 without gaps makes the cast below valid,
    // and moving a key across sourceNum changes what is sampled.
    for (int k = 0; k < static_cast<int>(ParameterName::sourceNum) + 1; ++k) {
        const auto key = static_cast<ParameterName>(k);
        // Skipped before the counter moves, so the digits of the following keys run on without a
        // gap.
        if (key == ParameterName::normalOrVideo) continue;
        const std::string name(KeyName(key));
        // Every sample is a string, the id and the lists included, whereas Send puts in ints and
        // real arrays.
        if (key == ParameterName::eventId) {
            event[name] = "1";
        } else if (key == ParameterName::eventName) {
            event[name] = "gold";
        } else if (key == ParameterName::fightHeros3) {
            event[name] = R"([{"heroid":1,"star":1,"lv":1},{"heroid":2,"star":2,"lv":2}])";
        } else if (key == ParameterName::rewards) {
            event[name] = R"([{"proID":1,"amout":1},{"proID":2,"amout":2}])";
        } else if (key == ParameterName::buyItems2) {
            event[name] = "[1,2,3,4]";
        } else {
            // The counter moves only for keys that get a digit, and it is raised first: changeNum
            // gets "1", costId "2", and the tenth such key, afterChangeHeroStar, gets "0" before
            // heroTokenId starts again at "1".
            event[name] = std::to_string(++n % 10);
        }
    }
    // Handed on without Send, so there is no check against a table row and no "itemId" is added.
    Hand(std::move(event));
}

}  // namespace qm
