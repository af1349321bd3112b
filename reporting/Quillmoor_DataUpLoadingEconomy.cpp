// The game-event reporter's reports of the shop's purchases and of the stalls' stars.
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {

// Turns each purchase or star gain into one KeepReport call, which files it in the analytics
// record, the log and Reports(). The integers carry no names there, so their position is the only
// key to them: a reader of DailyShopBuy finds the item id at index 4 and the cost at index 7.
void Quillmoor_DataUpLoading::UpLoadingDataForMarketBuy(int lightLevels, int darkLevels, int lastLevelId,
                                                        int lastLevelStars, int itemId, int amount, int sourceItemId,
                                                        int cost) {
    KeepReport("DailyShopBuy", {lightLevels, darkLevels, lastLevelId, lastLevelStars, itemId, amount, sourceItemId, cost});
}

void Quillmoor_DataUpLoading::UpLoadingDataForArenaShopBuyItem(int floorId, int coinsLeft, int itemId, int amount) {
    KeepReport("ArenaShopBuyItem", {floorId, coinsLeft, itemId, amount});
}

void Quillmoor_DataUpLoading::UpLoadingDataForStoreLevelUp(int beforeChangeNum, int afterChangeNum, int lightLevels,
                                                           int darkLevels, int stallType, int xpLevel) {
    KeepReport("StoreLevelUp", {beforeChangeNum, afterChangeNum, lightLevels, darkLevels, stallType, xpLevel});
}

}  // namespace qm
