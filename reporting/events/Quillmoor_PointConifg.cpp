/*
 * Turns a checkpoint value into its event name through a table indexed by the enum's integer
 * value, and logs every lookup.
 */
#include "reporting/events/Quillmoor_PointConifg.h"

#include <array>
#include <string_view>

#include "platform/core/Log.h"

namespace qm {

std::string Quillmoor_PointConifg::GetPointString(PointConifgEnum type) {
    // Entries follow the enum's declaration order, so a new or moved entry must change in both
    // places, along with kCount: value 6 is Quillmoor_Buy and gives "buy".
    static constexpr std::array<std::string_view, kCount> kNames = {
        "liquidate",      "skip",           "recovery",        "prepare",         "upgradeStore",
        "upgradeStoreCompletion", "buy",    "buyCompletion",   "buyEnergy",       "videoEnergy",
        "ordinaryBox",    "magicBox",       "mysteriousBox",   "buyNiamonds1",    "buyNiamonds2",
        "buyNiamonds3",   "buyNiamonds4",   "buyNiamonds5",    "buyNiamonds6",    "buyNovice",
        "buyHero1",       "buyHero2",       "buyHero3",        "buyHero4",        "buyMagicBox1",
        "buyMagicBox2",   "buyMysticalBox1", "buyMysticalBox2", "heroUpgrade",    "heroUpgradeCompletion",
        "arena",          "arenaCompletion", "onlineRewards",  "raiseLevel",      "raiseLevelCompletion",
        "teamLeaderChange", "replaceHero",  "buyGold1",        "buyGold2",        "buyGold3"};
    const int i = static_cast<int>(type);
    // The range is checked before the table is indexed; a cast value such as 40 gives an empty
    // name, which is still logged.
    const std::string name = i >= 0 && i < kCount ? std::string(kNames[static_cast<std::size_t>(i)]) : std::string();
    Log::Info("当前自定义打点：" + name);
    return name;
}

}  // namespace qm
