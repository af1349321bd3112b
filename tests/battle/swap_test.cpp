/*
 * Plays swaps on painted boards and checks tile places, match counters, hub notices and sounds
 * together. A swap without a match is undone when nothing is pending, but stays and cancels the
 * fuse when matches wait; a matching swap opens the move or adds to it. The finished fuse then
 * claims the matches, refills the columns and returns the counters to zero. The fixture gathers
 * notices as they are raised, while Sounds() reads and empties the audio event list, so a check
 * covers what happened since the last clearing.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/AssetBundle.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/StreamingAssets.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "tests/battle/battle_test_support.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

// Background: the colours follow each other along the diagonals (colour (column - row) mod
// 5), so no single swap on it makes a run; only the drawn tiles can.
const std::vector<std::string> kQuiet = {"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R",
                                         "R Y B P G R Y"};
// Two swaps that each make a run of three reds: row 0 and row 3, column 3 to the right.
const std::vector<std::string> kTwoRuns = {"Y B P G R Y B", "B P G R Y R R", "P G R Y B P G", "G R Y B P G R",
                                           "R Y B R Y R R"};

// The board with the game's sound manager over a bundle for every sound, and a record of the
// move's hub notices.
class SwapTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The bundle goes in before the frame that the sound manager check relies on, and its
        // folder is kept for TearDown to delete.
        assets = InstallSoundBundle("qm_battle_");
        Frames(1);
        ASSERT_NE(SoundManager::Instance().Get(), nullptr);
        OpenBoard();
        AddStandingFoe();
        Events* hub = Events::Instance().Get();
        subs.push_back(hub->On_Move_Start.Subscribe([this] { notices.push_back("move start"); }));
        // The text records the counter at the moment of the notice. The first match reports 0 and
        // the second 3, which pins down that the notice goes out before the new tiles are counted.
        subs.push_back(hub->On_Player_Match.Subscribe([this] {
            notices.push_back("match, count before " + std::to_string(GameManager::MatchedTilesCounter));
        }));
        subs.push_back(hub->On_Timer_Cancel.Subscribe([this] { notices.push_back("cancel"); }));
        subs.push_back(hub->On_Move_Finish.Subscribe([this] { notices.push_back("move finish"); }));
        // Drops sounds made while the board was opening, so the first Sounds() call holds just the
        // swap's own.
        AudioDevice::ClearEvents();
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are released before the base class takes the
        // board down.
        subs.clear();
        BoardTest::TearDown();
        StreamingAssets::Reset();
        AssetBundle::Reset();
        AudioDevice::Reset();
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // folder can't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }

    // Cuts a bundle path to its bare file name: a/b/c.ext becomes c. A path without a slash works
    // too, because npos + 1 wraps to 0 and the whole string is kept.
    static std::string ClipName(std::string_view path) {
        std::string file = SoundManager::BundlePath(path);
        file = file.substr(file.find_last_of('/') + 1);
        return file.substr(0, file.find_last_of('.'));
    }
    // The board's sounds that started since the last call, in order, with pitch and volume.
    std::vector<std::string> Sounds() {
        // Reading empties the list, so a second call straight after gives nothing. Tests also call
        // it just to discard earlier sounds.
        std::vector<std::string> out;
        for (const auto& e : AudioDevice::Events()) {
            if (e.kind != AudioEvent::Kind::Start) continue;
            // The clip's own name stays when no configured path matches it, so an unexpected sound
            // still shows up in the comparison.
            std::string name = e.clip;
            for (std::string_view path : AudioConfig::All())
                if (ClipName(path) == e.clip) name = std::string(path.substr(path.find_last_of('/') + 1));
            char line[160];
            std::snprintf(line, sizeof line, "%s pitch %.2f volume %.2f", name.c_str(), e.pitch, e.volume);
            out.push_back(line);
        }
        AudioDevice::ClearEvents();
        return out;
    }
    // Builds the expected text for Sounds() and must keep the same format. Both round to two
    // decimals, so small float differences in pitch or volume don't matter.
    static std::string Line(const char* path, float pitch, float volume) {
        char line[160];
        const std::string p = path;
        std::snprintf(line, sizeof line, "%s pitch %.2f volume %.2f", p.substr(p.find_last_of('/') + 1).c_str(), pitch,
                      volume);
        return line;
    }

    std::filesystem::path assets;
    // Holds the subscriptions alive; without it the callbacks would stop when SetUp returns.
    std::vector<Subscription> subs;
    std::vector<std::string> notices;
};

// On the quiet board no single swap makes a run, so the two tiles must be back in their cells at
// the end, with the counters and the game state as before the swap.
TEST_F(SwapTest, AFirstSwapWithoutAMatchSwapsBackWithTheErrorSound) {
    Paint(kQuiet);
    Tile* a = At(3, 2);
    Tile* b = At(4, 2);
    Swap(3, 2, SelectionMoves::Right);
    EXPECT_EQ(At(3, 2), a);
    EXPECT_EQ(At(4, 2), b);
    // Being back in the grid is not enough: the transform must also have returned to the tile's
    // own position.
    for (Tile* t : {a, b}) {
        EXPECT_NEAR(t->transform().Position().x, t->Position().x, 1e-5);
        EXPECT_NEAR(t->transform().Position().y, t->Position().y, 1e-5);
    }
    // The order tells the story: the tiles move out, the swap back is heard, then the error
    // sounds.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Line(AudioConfig::TileMove, 1, 0.75f),
                                                  Line(AudioConfig::TileMatch, 1, 0.75f),
                                                  Line(AudioConfig::Error, 1, 0.75f)}));
    EXPECT_TRUE(notices.empty()) << "no move starts, the fuse does not light";
    EXPECT_FALSE(Events::MoveInProgress());
    EXPECT_EQ(GameManager::MatchIndex, 0);
    EXPECT_FALSE(GameManager::AnimatingTileMove);
    EXPECT_EQ(GameManager::GameplayState(), GS::Ready);
}

// Moving the red of (3,0) right joins the reds at (5,0) and (6,0), and the same happens later in
// row 3. The first swap opens the move; the second joins it, so the counter goes from 3 to 6
// without another move start.
TEST_F(SwapTest, MatchingSwapsOpenTheMoveLightTheFuseAndCountTheirMatches) {
    Paint(kTwoRuns);
    Tile* moved = At(3, 0);
    Tile* displaced = At(4, 0);
    Swap(3, 0, SelectionMoves::Right);
    EXPECT_EQ(At(4, 0), moved);
    EXPECT_EQ(At(3, 0), displaced);
    // The index is on the tile that was pushed aside, here the yellow now at (3,0), and not on the
    // red that made the run.
    EXPECT_EQ(displaced->MatchIndex, 1) << "the displaced tile carries the swap's match index";
    EXPECT_EQ(moved->MatchIndex, 0);
    EXPECT_EQ(GameManager::MatchIndex, 1);
    EXPECT_EQ(GameManager::MatchedTilesCounter, 3);
    EXPECT_EQ(notices, (std::vector<std::string>{"move start", "match, count before 0"}));
    EXPECT_TRUE(Events::MoveInProgress());
    for (int column : {4, 5, 6}) {
        EXPECT_TRUE(At(column, 0)->Matched());
        EXPECT_TRUE(At(column, 0)->Shaking);
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Line(AudioConfig::TileMove, 1, 0.75f), Line(AudioConfig::Fuse, 1, 0.65f),
                                                  Line(AudioConfig::Match2, 1.15f, 0.65f)}));
    EXPECT_EQ(GameManager::GameplayState(), GS::Ready) << "swapping goes on until the fuse ends";

    // Only the notices need clearing, as the Sounds() call above has already emptied the audio
    // events.
    notices.clear();
    Tile* second = At(4, 3);
    Swap(3, 3, SelectionMoves::Right);
    EXPECT_EQ(second->MatchIndex, 2);
    EXPECT_EQ(GameManager::MatchIndex, 2);
    EXPECT_EQ(GameManager::MatchedTilesCounter, 6);
    EXPECT_EQ(notices, (std::vector<std::string>{"match, count before 3"})) << "the move is open already";
    // The fuse sounds again with the second match, and the match sound climbs from pitch 1.15 to
    // 1.40.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Line(AudioConfig::TileMove, 1, 0.75f), Line(AudioConfig::Fuse, 1, 0.65f),
                                                  Line(AudioConfig::Match2, 1.4f, 0.65f)}));
}

// The same fruitless swap that would be undone on a quiet board is kept once three tiles are
// matched. It raises the cancel notice in place of the error sound, and the counter stays at 3.
TEST_F(SwapTest, ASwapWithoutANewMatchWhileMatchesPendStaysAndEndsTheMove) {
    Paint(kTwoRuns);
    Swap(3, 0, SelectionMoves::Right);
    notices.clear();
    Sounds();
    Tile* a = At(0, 2);
    Tile* b = At(0, 3);
    Swap(0, 2, SelectionMoves::Up);
    EXPECT_EQ(At(0, 3), a) << "the swap stays";
    EXPECT_EQ(At(0, 2), b);
    EXPECT_EQ(notices, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Line(AudioConfig::TileMove, 1, 0.75f),
                                                  Line(AudioConfig::TileMatch, 1, 0.75f)}));
    EXPECT_EQ(GameManager::MatchedTilesCounter, 3);
}

TEST_F(SwapTest, ASecondSwapWhileOneIsPlayedIsDropped) {
    Paint(kQuiet);
    Tile* a = At(0, 0);
    Tile* c = At(0, 4);
    // Both moves are started before a frame passes, so the second meets the first while it is
    // still being played.
    board->StartCoroutine(board->PlayTileMove(At(3, 2), SelectionMoves::Right));
    board->StartCoroutine(board->PlayTileMove(a, SelectionMoves::Up));
    Frames(20);
    EXPECT_EQ(At(0, 0), a);
    EXPECT_EQ(At(0, 4), c);
    EXPECT_FALSE(GameManager::AnimatingTileMove);
    LogCapture log;
    // Column 6 has no neighbour on its right. The message is expected without running a frame, so
    // PlayTileMove gets as far as this check inside StartCoroutine itself.
    board->StartCoroutine(board->PlayTileMove(At(6, 0), SelectionMoves::Right));
    EXPECT_EQ(log.Count("SWAPTILE NOT FOUND"), 1) << "a direction off the board";
    // The early exit must leave the flag down, or the board would still count as playing a swap.
    EXPECT_FALSE(GameManager::AnimatingTileMove);
}

TEST_F(SwapTest, TheBurntOutFuseClaimsAndTheFinishedMoveOpensTheBoardAgain) {
    Paint(kTwoRuns);
    LevelManager::SetTileWeights({{TT::Slime, 100}});  // refills that cannot match
    Swap(3, 0, SelectionMoves::Right);
    notices.clear();
    // Remembers the tiles of row 1 before the claim. One tile goes from the bottom of columns 4 to
    // 6, so these should end up in row 0 and leave row 4 for the refill.
    std::vector<Tile*> above;
    for (int column : {4, 5, 6}) above.push_back(At(column, 1));
    // Raises the end of the fuse directly instead of waiting for it to burn down. The board must
    // go on hold at once, before a frame runs, so that no swap slips in during the claim.
    Events::Instance()->BATTLE_FINISH_TIMER();
    EXPECT_EQ(GameManager::GameplayState(), GS::OnHold);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{1}));
    EXPECT_EQ(notices, (std::vector<std::string>{"move finish"}));
    // The counters start again from zero, so the next move's first match gets index 1 again.
    EXPECT_EQ(GameManager::MatchIndex, 0);
    EXPECT_EQ(GameManager::MatchCount, 0);
    EXPECT_EQ(GameManager::MatchedTilesCounter, 0);
    for (int column : {4, 5, 6}) {
        EXPECT_EQ(At(column, 0), above[static_cast<std::size_t>(column - 4)]) << "the columns close their gaps";
        EXPECT_EQ(At(column, 4)->TileType, TT::Slime) << "new tiles from above";
    }
    const auto sounds = Sounds();
    // Looks for single lines rather than comparing the whole list, which leaves the order and
    // other sounds of the claim open.
    auto has = [&](const std::string& line) { return std::find(sounds.begin(), sounds.end(), line) != sounds.end(); };
    // 1/15 + 0.9 is about 0.967, which both sides print as 0.97.
    EXPECT_TRUE(has(Line(AudioConfig::MatchNew, 1.0f / 15 + 0.9f, 0.65f)));
    EXPECT_TRUE(has(Line(AudioConfig::TileFall, 1, 0.75f)));
}

}  // namespace
}  // namespace qm::test
