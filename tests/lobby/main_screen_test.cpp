// The lobby screen as the game builds it over a player with stalls: what its outside entry
// points redraw beyond its own dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/LevelDB.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/Time.h"
#include "profile/ProfileText.h"
#include "profile/StoreData.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StoreButton.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using Enemy = Enums::EnemyType;

class MainScreenTest : public LobbyHeroesTest {
protected:
    void EnterVillage() {
        OrsinaSDK_TimeTool::SetDeviceClock([] {
            const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
            return std::chrono::system_clock::time_point(start) +
                   std::chrono::milliseconds(static_cast<std::int64_t>(Time::NowPrecise() * 1000.0));
        });
        LevelDB::Init();
        EnterLobby("../../stalls/fixtures/stall_player.sql");
        Seconds(4);
    }
    static bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    static bool SideBubbleShown(int levelIndex) {
        const std::vector<int> shown = UI_StoreButton::ActiveIndexes();
        return std::find(shown.begin(), shown.end(), levelIndex) != shown.end();
    }
};

// Other screens (the store after a purchase, the results) ask the lobby to redraw every mark
// it stands for: the stalls' signs and side bubbles follow the record changed behind them.
TEST_F(MainScreenTest, UpdatingAllNotificationsRedrawsTheStallsFromTheirRecords) {
    EnterVillage();
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    ASSERT_NE(lobby, nullptr);
    StoreData* blob = UserProfile::GetStoreData(Enemy::Blob);
    ASSERT_NE(blob, nullptr);
    const std::string sign = "UI Root/Camera/MainScreen/Fader/RestScroll/StoreManager/ST_stall_Blob/Signs/ReadySign";
    const int index = Enums::ToInt(Enemy::Blob) / 3;
    struct Case {
        const char* what;
        int bubbles;  // Blob needs 6 a sale
        bool ready;
    };
    for (const Case& c : {Case{"the bubbles spent elsewhere", 0, false}, Case{"the bubbles bought back", 6, true}}) {
        SCOPED_TRACE(c.what);
        blob->SetStars(1);
        blob->SetStartingTime(ProfileText::MinDateTime());
        blob->SetEnemyBubbles(c.bubbles);
        lobby->UpdateAllNotifications();
        EXPECT_EQ(Active(sign), c.ready);
        EXPECT_EQ(SideBubbleShown(index), c.ready);
    }
}

}  // namespace
}  // namespace qm::test
