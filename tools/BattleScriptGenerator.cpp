#include "tools/BattleScriptGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "battle/flow/BattleScene.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "platform/tween/Tweens.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "results/UI_ResultsPopup.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "platform/ui/Widget.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
using TT = Enums::TileType;

// Two minutes of game time at 1/60 s without anything to do is a stuck battle.
constexpr long long kStallFrames = 60 * 120;
// A tap on the results that did not lead away is tried again after this many frames.
constexpr long long kRetapFrames = 120;
constexpr int kLobbyScene = 1;
// The arena's floors are fought in the same battle scene under this build index.
constexpr int kArenaBattleScene = 4;
// Taps on the results before their buttons come at most this often.
constexpr long long kRevealTapFrames = 40;
// A tutorial step that did not take is played again after this many frames.
constexpr long long kTutorialRetryFrames = 60;
// A fairy's line is read for 2 s before the tap that closes it: her lines type at 40
// characters a second, and no line is more than 80 characters longer in one language than in
// the other, so the script made in one language also taps each line after it is typed in the
// other (the results' level-up check plays the victory in English).
constexpr long long kLineReadFrames = 120;

using Colours = std::array<TT, Grid::CellCount>;

// The cells of the runs through (column, row) of that cell's colour: each line of three or
// more counts (the cell once).
int RunTiles(const Colours& types, int column, int row) {
    const TT colour = types[static_cast<std::size_t>(column + row * Grid::GridCols)];
    if (colour == TT::None) return 0;
    auto same = [&](int c, int r) {
        return c >= 0 && c < Grid::GridCols && r >= 0 && r < Grid::GridRows &&
               types[static_cast<std::size_t>(c + r * Grid::GridCols)] == colour;
    };
    auto line = [&](int dc, int dr) {
        int n = 0;
        for (int c = column + dc, r = row + dr; same(c, r); c += dc, r += dr) ++n;
        return n;
    };
    const int across = line(-1, 0) + line(1, 0), up = line(0, -1) + line(0, 1);
    int tiles = 0;
    if (across >= 2) tiles += across;
    if (up >= 2) tiles += up;
    return tiles > 0 ? tiles + 1 : 0;
}

// Any active component of that type in the loaded scenes.
template <class T>
T* FindInScenes() {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyRequested()) continue;
            if (T* t = root->GetComponentInChildren<T>(false)) return t;
        }
    return nullptr;
}

// The first active object below (or at) `object` with a touch area whose name holds `part`.
GameObject* FindButton(GameObject& object, const std::string& part) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name().find(part) != std::string::npos && object.GetComponent<BoxCollider2D>()) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindButton(*child, part)) return found;
    return nullptr;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The centre of a board cell in screen pixels from the top left, as the script gives them.
std::pair<int, int> CellCentre(int index) {
    const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(index)]->ClickArea;
    const double x = a.x + a.width / 2, y = Application::ScreenHeight() - (a.y + a.height / 2);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// A swipe from the centre of one cell to the centre of its neighbour in 0.1 s.
std::string DragStep(int from, int to) {
    const auto [x1, y1] = CellCentre(from);
    const auto [x2, y2] = CellCentre(to);
    return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2) + " 0.1";
}

bool InBattleScene() {
    const int scene = SceneManager::ActiveSceneIndex();
    return scene == BattleScene::kBuildIndex || scene == kArenaBattleScene;
}

bool BoardOpen() {
    if (!InBattleScene()) return false;
    if (!GameManager::Instance().Get() || !SelectionManager::Instance().Get()) return false;
    return GameManager::GameHasStarted && !SelectionManager::SelectionIsBlocked() && !UI_PausePopup::IsOn &&
           !UI_RevivePopup::IsOn && !UI_ResultsPopup::Instance.Get() && !FindInScenes<UI_ArenaResultsPopup>();
}

std::string ReviveText() {
    const UI_RevivePopup* popup = FindInScenes<UI_RevivePopup>();
    if (!popup) return "";
    std::string text = popup->clicked ? " (held" : " (open";
    for (const auto& [name, button] : {std::pair{"gems", popup->gotoButton}, std::pair{"video", popup->videoButton},
                                       std::pair{"give up", popup->canelButton}, std::pair{"close", popup->closeButton}})
        if (const GameObject* b = button.Get(); b && b->ActiveInHierarchy()) text += std::string(", ") + name;
    return text + ")";
}

std::string StateText() {
    const GameManager* board = GameManager::Instance().Get();
    return "scene " + std::to_string(SceneManager::ActiveSceneIndex()) + ", board " + (board ? "present" : "absent") +
           ", started " + (GameManager::GameHasStarted ? "yes" : "no") + ", state " +
           std::to_string(static_cast<int>(GameManager::GameplayState())) + ", animating " +
           (board && board->IsAnimating() ? "yes" : "no") + ", move in progress " +
           (Events::MoveInProgress() ? "yes" : "no") + ", pause " + (UI_PausePopup::IsOn ? "on" : "off") +
           ", revive " + (UI_RevivePopup::IsOn ? "on" : "off") + ReviveText() + ", results " +
           (UI_ResultsPopup::Instance.Get() ? "on" : "off") + ", arena results " +
           (FindInScenes<UI_ArenaResultsPopup>() ? "on" : "off");
}
}  // namespace

bool BattleScriptGenerator::ParseStrategy(const std::string& name, Strategy& out) {
    for (Strategy s : {Strategy::Win, Strategy::Lose, Strategy::Skill, Strategy::Revive, Strategy::Pass})
        if (name == StrategyName(s)) {
            out = s;
            return true;
        }
    return false;
}

const char* BattleScriptGenerator::StrategyName(Strategy strategy) {
    switch (strategy) {
        case Strategy::Win: return "win";
        case Strategy::Lose: return "lose";
        case Strategy::Skill: return "skill";
        case Strategy::Revive: return "revive";
        case Strategy::Pass: return "pass";
    }
    return "win";
}

BattleScriptGenerator::BattleScriptGenerator(Strategy strategy, long long maxFrames)
    : strategy_(strategy), maxFrames_(maxFrames) {}

BattleScriptGenerator::~BattleScriptGenerator() { Detach(); }

void BattleScriptGenerator::Attach() {
    hook_ = Engine::AddPhaseHook(FramePhase::EndOfFrame, [this] { OnFrameEnd(); });
}

void BattleScriptGenerator::Detach() {
    hook_.Reset();
    if (runner_) runner_->Stop();
    runner_.reset();
}

std::vector<std::string> BattleScriptGenerator::StepLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#') lines.push_back(line.substr(first));
        start = end + 1;
    }
    return lines;
}

std::string BattleScriptGenerator::Script() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

void BattleScriptGenerator::Fail(const std::string& why) {
    if (Failed()) return;
    failure_ = why + " (after " + std::to_string(frame_) + " frames, " + std::to_string(moves_) + " moves; " +
               StateText() + ")";
    Application::Quit();
}

void BattleScriptGenerator::OnFrameEnd() {
    ++frame_;
    if (finished_ || Failed()) return;
    if (runner_) {
        if (runner_->Failed()) {
            Fail("a generated step failed: " + runner_->Failure());
            return;
        }
        if (!runner_->Done()) return;
        // The runner ended its last step in this frame's input phase: in one continuous
        // script the next step would start there too.
        nextStepFrame_ = frame_;
        runner_.reset();
        if (finishing_) {
            finished_ = true;
            return;
        }
    }
    if (frame_ >= maxFrames_) {
        Fail("the battle did not end within " + std::to_string(maxFrames_) + " frames");
        return;
    }
    if (Decide()) {
        lastProgressFrame_ = frame_;
    } else if (frame_ - lastProgressFrame_ > kStallFrames) {
        Fail("nothing to play for " + std::to_string(kStallFrames) + " frames");
    }
}

bool BattleScriptGenerator::Decide() {
    if (!openingPlayed_) {
        openingPlayed_ = true;
        if (!opening_.empty()) {
            Play(opening_);
            return true;
        }
    }
    if (quitTapped_ && SceneManager::ActiveSceneIndex() == kLobbyScene) {
        // Then the lobby's own entrance plays out, so the last frame shows the lobby.
        std::vector<std::string> steps{"expect-scene " + std::to_string(kLobbyScene), "wait 2"};
        if (closingsPlayed_ < closings_.size()) {
            const std::vector<std::string>& closing = closings_[closingsPlayed_++];
            steps.insert(steps.end(), closing.begin(), closing.end());
        }
        // A closing with another after it leads into the next battle, played as this one.
        const bool more = closingsPlayed_ < closings_.size();
        finishing_ = !more;
        if (more) StartNextBattle();
        Play(steps, !more);
        return true;
    }
    if (nextTapped_ && SceneManager::ActiveSceneIndex() == BattleScene::kBuildIndex && GameManager::GameHasStarted &&
        !UI_ResultsPopup::Instance.Get()) {
        finishing_ = true;
        // The next level's battle has started: its opening shows, then the run ends.
        Play({"expect-scene " + std::to_string(BattleScene::kBuildIndex), "wait 1"}, true);
        return true;
    }
    return TryTutorial() || TryResults() || TryRevive() || TryPass() || TrySkill() || TryMove();
}

void BattleScriptGenerator::StartNextBattle() {
    ++battles_;
    quitTapped_ = false;
    quitTaps_ = 0;
    nextTapped_ = false;
    revived_ = reviveTapped_ = passTapped_ = false;
    skillTappedAtMove_ = -1;
    boardKey_.clear();
    lastDrag_.clear();
    refused_.clear();
}

void BattleScriptGenerator::Play(const std::vector<std::string>& steps, bool quitAtEnd) {
    const long long wait = frame_ + 1 - nextStepFrame_;
    if (wait > 0) lines_.push_back("frames " + std::to_string(wait));
    std::string text;
    for (const std::string& s : steps) {
        lines_.push_back(s);
        text += s + "\n";
    }
    runner_ = std::make_unique<ScriptRunner>();
    runner_->SetQuitAtEnd(quitAtEnd);
    if (!runner_->LoadText(text, "generated")) {
        Fail("a generated step does not parse: " + text);
        return;
    }
    // Its input source is added now, so its first step runs in the next frame's input phase.
    runner_->Start();
}

std::string BattleScriptGenerator::TapStep(GameObject& object) const {
    const std::string path = PathOf(object);
    if (ScriptRunner::FindByPath(path) == &object && path.find('"') == std::string::npos &&
        path.find('\\') == std::string::npos)
        return "tap-object \"" + path + "\"";
    Vec2 p;
    ScriptRunner::TouchPoint(object, p);
    return "tap " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

bool BattleScriptGenerator::TryArenaResults() {
    UI_ArenaResultsPopup* results = FindInScenes<UI_ArenaResultsPopup>();
    if (!results) return false;
    if (quitTapped_ && frame_ - quitTapFrame_ < kRetapFrames) return false;
    GameObject* quit = results->QuitButton.Get();
    // Its touch area comes with the popup's start.
    if (!quit || !quit->ActiveInHierarchy() || !quit->GetComponent<BoxCollider2D>() || Tweens::IsTweening(quit))
        return false;
    if (quitTaps_ >= 3) {
        Fail("the arena results' quit was tapped " + std::to_string(quitTaps_) + " times and the results did not leave");
        return false;
    }
    Play({TapStep(*quit)});
    quitTapped_ = true;
    quitTapFrame_ = frame_;
    ++quitTaps_;
    return true;
}

bool BattleScriptGenerator::TryResults() {
    if (TryArenaResults()) return true;
    auto* results = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get());
    if (!results || UI_RevivePopup::IsOn) return false;
    // A tutorial step over the results (the hero tokens talk) has the screen until it ends.
    if (const Tutorial* tutorial = Tutorial::Instance().Get())
        if (const Widget* blocker = tutorial->clickBlocker.Get(); blocker && blocker->gameObject().ActiveInHierarchy())
            return false;
    if (quitTapped_ && frame_ - quitTapFrame_ < kRetapFrames) return false;
    // Before the buttons: a tap in the middle of the screen continues after the stars and
    // opens the chest; the XP level-up panel is collected once its button has risen.
    if (!results->RevealEnded()) {
        if (frame_ - revealTapFrame_ < kRevealTapFrames) return false;
        revealTapFrame_ = frame_;
        Play({"tap " + std::to_string(Application::ScreenWidth() / 2) + " " + std::to_string(Application::ScreenHeight() / 2)});
        return true;
    }
    if (UI_ResultInsiderXPLevelUpPopup* panel = results->XPLevelUpFader.Get();
        panel && panel->gameObject().ActiveInHierarchy()) {
        GameObject* anchor = panel->buttonAnchor.Get();
        GameObject* collect = panel->collectButton.Get();
        if (!anchor || !collect || Tweens::IsTweening(anchor) || panel->clicked || frame_ - revealTapFrame_ < kRevealTapFrames)
            return false;
        if (std::abs(anchor->transform().LocalPosition().y - panel->buttonPos) > 1) return false;
        revealTapFrame_ = frame_;
        Play({TapStep(*collect)});
        return true;
    }
    GameObject* row = results->ButtonRow.Get();
    if (!row || Tweens::IsTweening(row)) return false;
    // Next where it is offered (after the very first level Back is refused), else Back; asked
    // to, Back before Next.
    GameObject* button = nullptr;
    GameObject* next = results->LevelNextButton.Get();
    GameObject* back = results->LevelMainButton.Get();
    const std::array<GameObject*, 3> order{leaveToLobby_ ? back : next, leaveToLobby_ ? next : back,
                                           results->MainButton.Get()};
    for (GameObject* b : order)
        if (b && b->ActiveInHierarchy()) {
            button = b;
            break;
        }
    if (!button) return false;
    if (quitTaps_ >= 3) {
        Fail("the results' buttons were tapped " + std::to_string(quitTaps_) + " times and the results did not leave");
        return false;
    }
    Play({TapStep(*button)});
    if (button == results->LevelNextButton.Get()) nextTapped_ = true;
    quitTapped_ = true;
    quitTapFrame_ = frame_;
    ++quitTaps_;
    return true;
}

bool BattleScriptGenerator::TryTutorial() {
    const Tutorial* tutorial = Tutorial::Instance().Get();
    if (!tutorial || SceneManager::ActiveSceneIndex() != BattleScene::kBuildIndex) return false;
    if (!tutorial->WaitsForLineTap()) lineReadyFrame_ = -1;
    if (frame_ - tutorialStepFrame_ < kTutorialRetryFrames) return false;
    std::string step;
    if (tutorial->WaitsForSwipe()) {
        // The swap the tutorial names, from the centre of its tile to its partner's.
        const int from = tutorial->swipeTile, to = tutorial->swipePartner;
        if (from < 0 || to < 0 || from >= Grid::CellCount || to >= Grid::CellCount) return false;
        step = DragStep(from, to);
    } else if (tutorial->WaitsForLineTap()) {
        if (lineReadyFrame_ < 0) lineReadyFrame_ = frame_;
        if (frame_ - lineReadyFrame_ < kLineReadFrames) return false;
        lineReadyFrame_ = -1;
        step = "tap " + std::to_string(Application::ScreenWidth() / 2) + " " + std::to_string(Application::ScreenHeight() / 2);
    } else {
        return false;
    }
    tutorialStepFrame_ = frame_;
    std::vector<std::string> steps;
    if (tutorial->WaitsForLineTap() && !lineShots_.empty()) {
        const std::string n = std::to_string(++lineShotsTaken_);
        steps.push_back("screenshot " + lineShots_ + (n.size() < 2 ? "_0" : "_") + n + ".png");
    }
    steps.push_back(step);
    Play(steps);
    return true;
}

bool BattleScriptGenerator::TryRevive() {
    if (!UI_RevivePopup::IsOn) {
        reviveTapped_ = false;
        return false;
    }
    UI_RevivePopup* popup = FindInScenes<UI_RevivePopup>();
    // Once a way out is tapped the popup is left to play it out.
    if (!popup || popup->clicked || reviveTapped_) return false;
    const bool takeIt = strategy_ == Strategy::Revive && !revived_;
    GameObject* button = nullptr;
    if (takeIt) {
        // Gems when they cover the price, else the video while one is left.
        GameObject* gems = popup->gotoButton.Get();
        GameObject* video = popup->videoButton.Get();
        if (gems && gems->ActiveInHierarchy() && UserProfile::Gems() >= UI_RevivePopup::cost()) button = gems;
        else if (video && video->ActiveInHierarchy() && GeneralManager::ReviveADNum > 0) button = video;
    }
    if (!button) {
        for (GameObject* giveUp : {popup->canelButton.Get(), popup->closeButton.Get()})
            if (giveUp && giveUp->ActiveInHierarchy()) {
                button = giveUp;
                break;
            }
    }
    if (!button) return false;
    Play({TapStep(*button)});
    reviveTapped_ = true;
    if (takeIt) {
        revived_ = true;
        ++revives_;
    }
    return true;
}

bool BattleScriptGenerator::TryPass() {
    if (strategy_ != Strategy::Pass || passTapped_ || moves_ == 0 || BattleStatsProfile::Turns() == 0 ||
        Events::MoveInProgress() || !BoardOpen())
        return false;
    BattleStatsProfile* bar = BattleStatsProfile::Instance().Get();
    Sprite* button = bar ? bar->PassLevelButton.Get() : nullptr;
    if (!button) return false;
    GameObject& object = button->gameObject();
    // The button follows the pause button in; a tap counts once it has fully faded in.
    if (!bar->settingsOn || !object.ActiveInHierarchy() || button->Alpha() < 0.99f || Tweens::IsTweening(&object))
        return false;
    Play({TapStep(object)});
    passTapped_ = true;
    return true;
}

bool BattleScriptGenerator::TrySkill() {
    if (strategy_ != Strategy::Skill || skillTappedAtMove_ == moves_ || Events::MoveInProgress() || !BoardOpen())
        return false;
    for (const Handle<Hero>& h : LevelManager::Heroes) {
        Hero* hero = h.Get();
        if (!hero || !hero->CanUseSkill()) continue;
        BoxCollider2D* area = hero->gameObject().GetComponentInChildren<BoxCollider2D>();
        if (!area) continue;
        Play({TapStep(area->gameObject())});
        skillTappedAtMove_ = moves_;
        ++skillTaps_;
        return true;
    }
    return false;
}

bool BattleScriptGenerator::TryMove() {
    if (!BoardOpen()) return false;
    // Passing, one turn is played, then only the pass-level button.
    if (strategy_ == Strategy::Pass && (passTapped_ || BattleStatsProfile::Turns() > 0)) return false;
    const bool losing = strategy_ == Strategy::Lose || (strategy_ == Strategy::Revive && !revived_);
    // Losing, a move is one swap: no second swap under the burning fuse adds to its damage.
    if (losing && Events::MoveInProgress()) return false;
    GameManager* board = GameManager::Instance().Get();
    // The search fills the board's shared list; the game gets its own list back.
    std::vector<GameManager::MatchData> kept = GameManager::AllPossibleMatches;
    board->UpdateAllPossibleMatches(true);
    std::vector<GameManager::MatchData> moves = std::move(GameManager::AllPossibleMatches);
    GameManager::AllPossibleMatches = std::move(kept);
    if (moves.empty()) return false;

    Colours types{};
    const Grid::TileArray tiles = Grid::AllTiles();
    for (int i = 0; i < Grid::CellCount; ++i) {
        const Tile* t = tiles[static_cast<std::size_t>(i)];
        types[static_cast<std::size_t>(i)] = t ? t->TileType : TT::None;
    }
    // Points for each tile a run of that colour would claim.
    auto worth = [losing](TT colour) {
        const bool team = LevelManager::IsTileUnlocked(colour);
        if (colour == TT::Pink) return losing ? -20 : 4;
        if (team) return losing ? -10 : 10;
        return losing ? 10 : 1;
    };
    int best = -1, bestScore = 0;
    int bestFrom = 0, bestTo = 0;
    // The same board as at the last drag: that drag was not taken (the press or the swipe
    // did not reach the board), so it is not tried again on this board.
    std::string key;
    for (const Tile* t : tiles) key += t ? static_cast<char>('A' + Enums::ToInt(t->TileType) + (t->Matched() ? 20 : 0)) : '.';
    if (key != boardKey_) refused_.clear();
    else if (!lastDrag_.empty()) refused_.push_back(lastDrag_);
    boardKey_ = key;
    lastDrag_.clear();
    for (std::size_t m = 0; m < moves.size(); ++m) {
        // The search moves any moveable tile; a press picks only a selectable one.
        const Tile* mover = moves[m].Tile.Get();
        if (!mover || !mover->Selectable()) continue;
        const int from = moves[m].Index;
        const MoveStep o = StepOf(moves[m].Direction);
        const int column = from % Grid::GridCols + o.column, row = from / Grid::GridCols + o.row;
        if (column < 0 || column >= Grid::GridCols || row < 0 || row >= Grid::GridRows) continue;
        const int to = column + row * Grid::GridCols;
        if (std::find(refused_.begin(), refused_.end(), DragStep(from, to)) != refused_.end()) continue;
        Colours after = types;
        std::swap(after[static_cast<std::size_t>(from)], after[static_cast<std::size_t>(to)]);
        const int moved = RunTiles(after, column, row);
        const int other = RunTiles(after, from % Grid::GridCols, from / Grid::GridCols);
        const int score = moved * worth(after[static_cast<std::size_t>(to)]) +
                          other * worth(after[static_cast<std::size_t>(from)]);
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(m);
            bestScore = score;
            bestFrom = from;
            bestTo = to;
        }
    }
    if (best < 0) return false;
    lastDrag_ = DragStep(bestFrom, bestTo);
    Play({lastDrag_});
    ++moves_;
    return true;
}

}  // namespace qm
