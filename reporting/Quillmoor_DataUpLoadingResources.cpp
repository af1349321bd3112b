// The game-event reporter's resource and progress reports: the changes of currencies and
// items and the growth steps that the player profile's operations report.
#include <string>

#include "platform/core/Log.h"
#include "platform/device/AnalyticsRecorder.h"
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

// Files the changes the profile's operations report as an event name plus integers. The resource
// reports share a core in fixed order: the change, the cost id, the source id, then the balance
// before and after. An item's or hero's id goes in front of that core, and the growth step it
// belongs to follows behind. The progress reports open with the value before and after instead,
// except the unlock, which has neither. All of them end in KeepReport, so a new kind of report
// needs just one call to it.
int Id(DataUpEnums::CostPotID id) { return static_cast<int>(id); }
// Keeps the enumerator's numeric value, which is what a reader of the integers sees; renumbering
// the enum therefore changes the meaning of the reports.
int Id(DataUpEnums::AddPotID id) { return static_cast<int>(id); }

}  // namespace

// Files one report in three places, in this order: the analytics record, the log, then reports_.
// The arguments come by value so that the last step can move them into the list after the first
// two have read them.
void Quillmoor_DataUpLoading::KeepReport(std::string event, std::vector<int> args, std::string text) {
    Json data = Json::object();
    data["event"] = event;
    data["args"] = args;
    // The key is left out when there is no text, so a reader of the analytics record must treat
    // "text" as optional; the entry in reports_ then has an empty string.
    if (!text.empty()) data["text"] = text;
    AnalyticsRecorder::Record("dataup", event, data);
    // A gold change of 50 with ids 0 and 3, from 100 to 150, gives "REPORT Gold 50 0 3 100 150".
    std::string line = "REPORT " + event;
    for (int a : args) line += " " + std::to_string(a);
    if (!text.empty()) line += " " + text;
    Log::Info(line);
    // Only the latest reports are kept; this is a record for checks, not a queue.
    if (reports_.size() >= 500) reports_.erase(reports_.begin());
    // Event, integers and text are moved from here, so a step that reads them has to stand above
    // this line.
    reports_.push_back(Report{std::move(event), std::move(args), std::move(text)});
}

// The balances are stored as given, not worked out from the change, so the caller must pass three
// numbers that agree.
void Quillmoor_DataUpLoading::UpLoadingDataForGold(int changeNum, CostPotID costId, AddPotID additionId,
                                                   int beforeChangeNum, int afterChangeNum) {
    KeepReport("Gold", {changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum});
}

void Quillmoor_DataUpLoading::UpLoadingDataForGem(int changeNum, CostPotID costId, AddPotID additionId,
                                                  int beforeChangeNum, int afterChangeNum) {
    KeepReport("Gem", {changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum});
}

void Quillmoor_DataUpLoading::UpLoadingDataForXP(int changeNum, CostPotID costId, AddPotID additionId,
                                                 int beforeChangeNum, int afterChangeNum) {
    KeepReport("Xp", {changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum});
}

// Filed as "SpriterRains", with a closing s that the method's name lacks; a search through
// Reports() has to use that spelling.
void Quillmoor_DataUpLoading::UpLoadingDataForSpriterRain(int changeNum, CostPotID costId, AddPotID additionId,
                                                          int beforeChangeNum, int afterChangeNum) {
    KeepReport("SpriterRains", {changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum});
}

// The token's id at index 0 shifts the shared core to indexes 1 to 5; the hero and its level
// before and after take 6 to 8.
void Quillmoor_DataUpLoading::UpLoadingDataForToken(int heroTokenId, int changeNum, CostPotID costId,
                                                    AddPotID additionId, int beforeChangeNum, int afterChangeNum,
                                                    int heroID, int heroBeforeLevel, int heroAfterLevel) {
    KeepReport("Token", {heroTokenId, changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum, heroID,
                   heroBeforeLevel, heroAfterLevel});
}

// Here the id in front is the hero's own, and no growth step follows, so the list ends after six
// integers.
void Quillmoor_DataUpLoading::UpLoadingDataForFig(int heroID, int changeNum, CostPotID costId, AddPotID additionId,
                                                  int beforeChangeNum, int afterChangeNum) {
    KeepReport("Fig", {heroID, changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum});
}

void Quillmoor_DataUpLoading::UpLoadingDataForEVO(int evoid, int changeNum, CostPotID costId, AddPotID additionId,
                                                  int beforeChangeNum, int afterChangeNum, int heroID,
                                                  int heroBeforeStar, int heroAfterStar) {
    KeepReport("Evo", {evoid, changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum, heroID,
                 heroBeforeStar, heroAfterStar});
}

// Same nine places as a token report, with the store and its stars at the end.
void Quillmoor_DataUpLoading::UpLoadingDataForSpice(int spiceID, int changeNum, CostPotID costId,
                                                    AddPotID additionId, int beforeChangeNum, int afterChangeNum,
                                                    int storeID, int storeBeforeStar, int storeAfterStar) {
    KeepReport("Spice", {spiceID, changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum, storeID,
                   storeBeforeStar, storeAfterStar});
}

void Quillmoor_DataUpLoading::UpLoadingDataForMaterial(int materialid, int changeNum, CostPotID costId,
                                                       AddPotID additionId, int beforeChangeNum, int afterChangeNum,
                                                       int runeID, int runeBeforeStar, int runeAfterStar) {
    KeepReport("Material", {materialid, changeNum, Id(costId), Id(additionId), beforeChangeNum, afterChangeNum, runeID,
                      runeBeforeStar, runeAfterStar});
}

// Filed as "PlayerUp", not under the method's name.
void Quillmoor_DataUpLoading::UpLoadingDataForLevelUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight,
                                                      int maxLevelIDDark) {
    KeepReport("PlayerUp", {beforeChangeNum, afterChangeNum, maxLevelIDLight, maxLevelIDDark});
}

void Quillmoor_DataUpLoading::UpLoadingDataForHeroUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight,
                                                     int maxLevelIDDark, int heroID, int tokenMutilNum,
                                                     int goldNum) {
    KeepReport("HeroUp", {beforeChangeNum, afterChangeNum, maxLevelIDLight, maxLevelIDDark, heroID, tokenMutilNum, goldNum});
}

// An unlock has no level before or after, so the highest light and dark levels move up to indexes
// 0 and 1, and the hero's id to 2.
void Quillmoor_DataUpLoading::UpLoadingDataForHeroUnlock(int maxLevelIDLight, int maxLevelIDDark, int heroID,
                                                         int tokenMutilNum) {
    KeepReport("HeroUnlock", {maxLevelIDLight, maxLevelIDDark, heroID, tokenMutilNum});
}

void Quillmoor_DataUpLoading::UpLoadingDataForHeroUpStar(int beforeChangeNum, int afterChangeNum,
                                                         int maxLevelIDLight, int maxLevelIDDark, int heroID) {
    KeepReport("HeroUpStar", {beforeChangeNum, afterChangeNum, maxLevelIDLight, maxLevelIDDark, heroID});
}

// Filed as "MaterialUp"; the event "Material" is the separate report of the item change.
void Quillmoor_DataUpLoading::UpLoadingDataForRuneLevelUp(int beforeChangeNum, int afterChangeNum,
                                                          int maxLevelIDLight, int maxLevelIDDark, int rune) {
    KeepReport("MaterialUp", {beforeChangeNum, afterChangeNum, maxLevelIDLight, maxLevelIDDark, rune});
}

void Quillmoor_DataUpLoading::UpLoadingDataForSpriterLevelUp(int beforeChangeNum, int afterChangeNum,
                                                             int maxLevelIDLight, int maxLevelIDDark,
                                                             const std::vector<std::pair<int, int>>& subSpriterRain,
                                                             int subGold) {
    // The map as the reports write maps: a JSON object of its kinds, in order.
    Json map = Json::object();
    // JSON keys are text, so the pair (3, 40) becomes "3": 40. If a kind came twice, the later
    // amount would replace the earlier one.
    for (const auto& [kind, amount] : subSpriterRain) map[std::to_string(kind)] = amount;
    // An empty balance list still sends "{}", so this report always has its text.
    KeepReport("SpriterUp", {beforeChangeNum, afterChangeNum, maxLevelIDLight, maxLevelIDDark, subGold}, map.dump());
}

}  // namespace qm
