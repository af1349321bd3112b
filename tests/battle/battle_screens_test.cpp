// Headless pictures of the real battle scene: the first battle of every stage in the light and
// the dark book and an arena floor, each played at a fixed frame time from the scene's load
// until its first wave stands on the field. Each picture is written as a PNG into the build
// directory (battle_screens/ beside the test program, or QM_SHOT_DIR); each screen is checked for texts that overlap,
// for texts that do not come from the language tables, and for the landscape it shows.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleIntro.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "battle/effects/UI_BattleBackground.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/WhispData.h"
#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/render/UIRuntime.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/battle_test_support.h"
#include "tests/platform/drawn_frame.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;

struct Rect {
    float x0, y0, x1, y1;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The box a label's text takes on screen, in world units: the printed size placed in the
// label's rectangle by its alignment, centred on the rectangle's height.
Rect TextBox(const Label& l) {
    const auto c = l.WorldCorners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    const float sx = l.Width() > 0 ? (x1 - x0) / static_cast<float>(l.Width()) : 1;
    const float sy = l.Height() > 0 ? (y1 - y0) / static_cast<float>(l.Height()) : 1;
    const float w = l.PrintedSize().x * sx, h = l.PrintedSize().y * sy;
    const float cy = (y0 + y1) / 2;
    float left = (x0 + x1 - w) / 2;
    if (l.GetAlignment() == Label::Alignment::Left) left = x0;
    if (l.GetAlignment() == Label::Alignment::Right) left = x1 - w;
    return {left, cy - h / 2, left + w, cy + h / 2};
}

std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
}

// An object's place in the UI root's units: its local positions summed up to the root (the
// objects in between are not scaled).
Vec3 InRoot(const GameObject* o) {
    Vec3 at{0, 0, 0};
    for (; o && o->Parent(); o = o->Parent()) at = at + o->transform().LocalPosition();
    return at;
}

std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    // Beside the test program, in the build directory, wherever the program is started from.
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path build = ec ? std::filesystem::current_path() : program.parent_path();
    const std::filesystem::path folder = dir ? std::filesystem::path(dir) : build / "battle_screens";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every text of one language's table, one a line, to tell a localised word from one written
// in code.
std::string AllTexts(const std::string& language) {
    std::string out;
    const auto text = Resources::LoadText("localization/" + language);
    EXPECT_TRUE(text.has_value()) << language;
    if (!text) return out;
    const nlohmann::json texts = nlohmann::json::parse(*text);
    for (const auto& [key, value] : texts.items())
        if (value.is_string()) out += value.get<std::string>() + "\n";
    return out;
}

// The words of a text that must come from the language table: runs between blanks that hold
// a letter and no digit (numbers, counters and values such as "2x" or "Intro_00" are data).
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        const auto has = [&token](int (*test)(int)) {
            return std::any_of(token.begin(), token.end(), [test](char ch) { return test(static_cast<unsigned char>(ch)) != 0; });
        };
        if (has(std::isalpha) && !has(std::isdigit)) out.push_back(token);
    }
    return out;
}

using Lang = LanguageManager::Locations;

struct Battle {
    const char* name;
    Lang language;
    ST stage;
    bool dark, arena;
    // The back scenery's two halves and the sky the landscape must show.
    const char* left;
    const char* right;
    const char* sky;
};

// The real battle scene (scene 2) over the shipped tables, a team of five in each book.
class BattleScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        Prepare();
    }
    void TearDown() override {
        LanguageManager::Reset();
        HeroDB::Reset();
        EnemyDB::Clear();
        WhispData::Reset();
        ResetBattle();
    }

    // The tables, a player who can pay for every battle, the teams and the scene.
    static void Prepare() {
        HeroDB::Reset();
        HeroDB::Init();
        EnemyDB::Clear();
        WhispData::Reset();
        LevelDB::Init();
        UserProfile::SetXPLevel(5);
        UserProfile::SetEnergy(30);
        UserProfile::SetArenaKeys(10);
        UserProfile::SetDeck({0, 5, 2, 11, 1});
        UserProfile::SetDarkDeck({63, 64, 65, 66, 0});
        UserProfile::SetArenaDeck({0, 5, 2, 11, 1});
        BattleScene::Register();
    }
    static void Frames(int n) { Engine::RunFrames(n, kFrame); }

    // Loads the battle and plays it until its first wave stands on the field, the opening is
    // over and the top bar shows the wave counter (at least 6.5 s, at most 15 s).
    static bool PlayToFirstWave() {
        SceneManager::LoadScene(BattleScene::kBuildIndex);
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            if (frame < 390) continue;
            if (LevelManager::NowWaveEnemies.empty() || Enemy::EnemyAnimationCounter != 0) continue;
            if (GameManager::GameplayState() != GS::Ready) continue;
            const Handle<BattleIntro> intro = BattleIntro::Instance();
            if (!intro || intro->WaveHudLabels.empty() || intro->WaveHudLabels[0]->Text().empty()) continue;
            return true;
        }
        return false;
    }

    static std::vector<Label*> VisibleLabels() {
        std::vector<Label*> out;
        for (const auto& root : SceneManager::ActiveScene()->Roots())
            for (Label* l : Core::FindAllComponents<Label>(root.get()))
                if (l->gameObject().ActiveInHierarchy() && l->Enabled() && l->FinalAlpha() > 0.02f &&
                    !l->PlainText().empty())
                    out.push_back(l);
        return out;
    }
};

TEST_F(BattleScreensTest, EachStageBookAndTheArenaShowTheirLandscapeAndTextsWithoutOverlaps) {
    const std::vector<Battle> battles{
        {"forest_light", Lang::English, ST::Forest, false, false, "battle_bg_00_1", "battle_bg_00_0", "res_sky"},
        {"beach_light", Lang::English, ST::Beach, false, false, "battle_bg_01_0", "battle_bg_01_1", "res_sky"},
        {"mountains_light", Lang::English, ST::Mountains, false, false, "battle_bg_02_0", "battle_bg_02_1", "res_sky"},
        {"snow_light", Lang::English, ST::Snow, false, false, "battle_bg_03_0", "battle_bg_03_1", "res_sky"},
        {"swamp_light", Lang::English, ST::Swamp, false, false, "battle_bg_04_0", "battle_bg_04_1", "res_sky"},
        {"desert_light", Lang::English, ST::Desert, false, false, "battle_bg_05_0", "battle_bg_05_1", "res_sky"},
        {"forest_dark", Lang::English, ST::Forest, true, false, "battle_bg_00_0", "battle_bg_00_1", "res_sky_dark"},
        {"beach_dark", Lang::English, ST::Beach, true, false, "battle_bg_01_0", "battle_bg_01_1", "res_sky_dark"},
        {"mountains_dark", Lang::English, ST::Mountains, true, false, "battle_bg_02_0", "battle_bg_02_1", "res_sky_dark"},
        {"snow_dark", Lang::English, ST::Snow, true, false, "battle_bg_03_0", "battle_bg_03_1", "res_sky_dark"},
        {"swamp_dark", Lang::English, ST::Swamp, true, false, "battle_bg_04_0", "battle_bg_04_1", "res_sky_dark"},
        {"desert_dark", Lang::English, ST::Desert, true, false, "battle_bg_05_0", "battle_bg_05_1", "res_sky_dark"},
        {"arena", Lang::English, ST::Forest, false, true, "battle_bg_00_1", "battle_bg_00_0", "res_sky_off"},
        // The texts in Simplified Chinese: a word written in code would show in English.
        {"forest_light_zh", Lang::ChineseSimplified, ST::Forest, false, false, "battle_bg_00_1", "battle_bg_00_0",
         "res_sky"},
    };
    const std::string english = AllTexts("English"), chinese = AllTexts("ChineseSimplified");
    std::set<std::string> pictures;
    for (const Battle& b : battles) {
        SCOPED_TRACE(b.name);
        LanguageManager::SetLanguage(b.language);
        const std::string& localised = b.language == Lang::English ? english : chinese;
        StateManager::SetDarkMode(b.dark);
        StateManager::SetIsArenaBattle(b.arena);
        LevelManager::CurrentStage = b.stage;
        LevelManager::CurrentLevelIndex = 0;
        BattleStatsProfile::TeamHealth = 0;
        ASSERT_TRUE(PlayToFirstWave()) << "the first wave never stood on the field";
        ASSERT_TRUE(LevelManager::BattleStarted);

        // The landscape of this stage and book is the one on the screen.
        GameObject* backdrop = GameObject::Find("BattleBackground");
        ASSERT_NE(backdrop, nullptr);
        auto* bg = backdrop->GetComponent<UI_BattleBackground>();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->leftBg->SpriteName(), b.left);
        EXPECT_EQ(bg->rightBg->SpriteName(), b.right);
        EXPECT_EQ(bg->sky->SpriteName(), b.sky);
        EXPECT_EQ(bg->leftBg->AtlasName(), b.dark && !b.arena ? "BattleAtlasDark" : "BattleAtlas");
        for (const Handle<Sprite>& s : {bg->leftBg, bg->rightBg, bg->sky, bg->floor}) {
            ASSERT_TRUE(s->gameObject().ActiveInHierarchy()) << s->SpriteName();
            EXPECT_GT(s->FinalAlpha(), 0.99f) << s->SpriteName();
            const auto c = s->WorldCorners();
            const Rect r{c[0].x, c[0].y, c[2].x, c[2].y};
            EXPECT_TRUE(r.Overlaps({-360, -640, 360, 640})) << s->SpriteName() << " is off the screen";
        }
        if (b.stage == ST::Beach && !b.dark) {
            EXPECT_EQ(bg->floor->SpriteName(), "res_beach_grass");
        }

        // The opening is over: the black screen and the titles are gone, the counters show.
        const Handle<BattleIntro> intro = BattleIntro::Instance();
        EXPECT_LT(intro->MainBlackout->FinalAlpha(), 0.01f);
        EXPECT_EQ(intro->WaveHudLabels[0]->PlainText(),
                  "1/" + std::to_string(LevelManager::LevelNewData->Waves.size()));
        EXPECT_GT(intro->TurnHudNode->GetComponent<Widget>()->FinalAlpha(), 0.99f);
        EXPECT_EQ(Quillmoor_GameTurnUI::Instance()->TurnNums[0]->Text(), "1");

        // The board and the pause button rest where the scripted taps expect them.
        const Vec3 grid = InRoot(GameObject::Find("Grid"));
        EXPECT_FLOAT_EQ(grid.x, -268);
        EXPECT_FLOAT_EQ(grid.y, -498);
        const Vec3 pause = InRoot(GameObject::Find("PauseButton"));
        EXPECT_FLOAT_EQ(pause.x, 300);
        EXPECT_FLOAT_EQ(pause.y, 595);

        // No two texts overlap (the layers of one text excepted), and every word is localised.
        const std::vector<Label*> labels = VisibleLabels();
        ASSERT_FALSE(labels.empty());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Rect a = TextBox(*labels[i]);
            EXPECT_GE(a.x0, -361.0f) << PathOf(&labels[i]->gameObject()) << " leaves the screen";
            EXPECT_LE(a.x1, 361.0f) << PathOf(&labels[i]->gameObject()) << " leaves the screen";
            const std::string text = labels[i]->PlainText();
            for (const std::string& w : Words(text))
                EXPECT_NE(localised.find(w), std::string::npos) << PathOf(&labels[i]->gameObject()) << ": " << text;
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Rect o = TextBox(*labels[j]);
                const bool layers = labels[j]->PlainText() == text &&
                                    std::abs((a.x0 + a.x1) - (o.x0 + o.x1)) < 16 &&
                                    std::abs((a.y0 + a.y1) - (o.y0 + o.y1)) < 16;
                EXPECT_FALSE(!layers && a.Overlaps(o))
                    << PathOf(&labels[i]->gameObject()) << " \"" << text << "\" overlaps "
                    << PathOf(&labels[j]->gameObject()) << " \"" << labels[j]->PlainText() << "\"";
            }
        }

        const std::string path = ShotPath(std::string("quillmoor_battle_") + b.name + ".png");
        ASSERT_TRUE(Screenshot::Save(path));
        const std::string bytes = Bytes(path);
        EXPECT_GT(bytes.size(), 1000u);
        EXPECT_TRUE(pictures.insert(bytes).second) << "the same picture as another battle";
        ResetBattle();
        Prepare();
    }
}


// An object's local box (centre and size) in screen pixels: left, top, right, bottom.
std::array<float, 4> ScreenBoxOf(const GameObject& o, float cx, float cy, float w, float h) {
    Transform::Affine m;
    EXPECT_TRUE(UIRuntime::ToScreenAffine(o, m));
    const Vec3 a = m.Apply({cx - w / 2, cy + h / 2, 0}), b = m.Apply({cx + w / 2, cy - h / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// What slides or falls in the battle keeps to its own area: a new tile starting its fall
// high above its cell draws nothing over the landscape and the hero row (only the board's
// area shows tiles), and a wave title that has slid up to leave draws nothing over the health
// bar's row (it goes behind the row), on the 16:9 and the 20:9 screen alike. In their resting
// places both still draw.
TEST_F(BattleScreensTest, FallingTilesAndALeavingWaveTitleKeepOffTheHeroRowAndTheHealthBar) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Application::SetScreenSize(width, height);
        LevelManager::CurrentStage = ST::Forest;
        LevelManager::CurrentLevelIndex = 0;
        ASSERT_TRUE(PlayToFirstWave());

        // The top-left tile (row 4, column 0), at its cell and where the refill starts it.
        Tile* tile = Grid::TileAt(4 * Grid::GridCols);
        ASSERT_NE(tile, nullptr);
        GameObject& t = tile->gameObject();
        const Vec3 cell = t.transform().LocalPosition();
        const float size = static_cast<float>(Grid::TileSize);
        const auto atCell = ScreenBoxOf(t, 0, 0, size, size);
        t.SetActive(false);
        const DrawnFrame without = DrawnFrame::Draw();
        t.SetActive(true);
        const DrawnFrame inCell = DrawnFrame::Draw();
        EXPECT_GT(inCell.Differing(without, atCell[0], atCell[1], atCell[2], atCell[3]), 0)
            << "the tile in its cell shows";
        t.transform().SetLocalPosition({cell.x, cell.y + static_cast<float>(Tuning::TileDropHeight), cell.z});
        const auto high = ScreenBoxOf(t, 0, 0, size, size);
        const DrawnFrame falling = DrawnFrame::Draw();
        EXPECT_EQ(falling.Differing(without, high[0], high[1], high[2], high[3]), 0)
            << "the falling tile shows outside the board";
        t.transform().SetLocalPosition(cell);

        // The final wave's title with its boss plate, resting and slid up 300 to leave.
        const Handle<BattleIntro> intro = BattleIntro::Instance();
        GameObject* title = intro->WaveTitleNode.Get();
        ASSERT_NE(title, nullptr);
        for (const Handle<Label>& l : intro->WaveTitleLabels) l->SetText(LanguageManager::Get("level_finalwave"));
        intro->BossTitleNode->SetActive(true);
        title->transform().SetLocalPosition({0, 0, 0});
        Label* front = intro->WaveTitleLabels[0].Get();
        front->SetAlpha(0);  // the shadow, the glow and the plate fade with it
        Frames(1);           // the labels lay their new text out
        GameObject* bar = GameObject::Find("UI Root/TopAnchor/NotchOffset/LeftAnchor/HealthBar");
        ASSERT_NE(bar, nullptr);
        // The health bar's row from the screen's left edge to its right one.
        const auto row = ScreenBoxOf(*bar, 360, 0, 720, 54);
        const auto titleBox = ScreenBoxOf(*title, 0, 60, 640, 140);
        const DrawnFrame noTitle = DrawnFrame::Draw();
        front->SetAlpha(1);
        EXPECT_GT(DrawnFrame::Draw().Differing(noTitle, titleBox[0], titleBox[1], titleBox[2], titleBox[3]), 0)
            << "the resting title shows";
        title->transform().SetLocalPosition({0, 300, 0});
        EXPECT_EQ(DrawnFrame::Draw().Differing(noTitle, 0, row[1], static_cast<float>(noTitle.width), row[3]), 0)
            << "the leaving title shows over the health bar";
        ResetBattle();
        Prepare();
    }
    Application::SetScreenSize(720, 1280);
}

}  // namespace
}  // namespace qm::test
