/*
 * Runs the battle screen's opening and wave titles as timed coroutines over widgets that the scene
 * wires in as handles. Start puts the widgets in their waiting places, and the gameplay-start
 * event then launches the panel's rise and the level title, which ends by starting the first wave
 * title. The sequences fetch a widget from its handle again after a wait, since it may have gone
 * meanwhile. The tinter, the bottom panel and the shuffle panel are shared between helpers that
 * can overlap, so several of them finish or check a running tween first. Start must have run
 * before the shuffle panel is shown, because it records that panel's two positions.
 */
#include "battle/flow/BattleIntro.h"

#include <cctype>
#include <map>
#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/effects/FXManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/ArenaDB.h"
#include "data/ColorList.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/boot/Boot.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
// Holds the current component's handle: Awake fills it and OnDestroy empties it, so Instance gives
// an empty handle outside that span.
Handle<BattleIntro>& Slot() {
    static Handle<BattleIntro> instance;
    return instance;
}

std::string Upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127 in translated text.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Without a level the count is 0, and a wave index from 0 up then never counts as the last wave.
int WaveCount() {
    const auto& level = LevelManager::LevelNewData;
    return level ? static_cast<int>(level->Waves.size()) : 0;
}

// Shadow and glow are labels of their own, so each layer must get the same text or the layers
// would drift apart.
void SetAll(const std::vector<Handle<Label>>& labels, const std::string& text) {
    for (const Handle<Label>& l : labels)
        if (Label* label = l.Get()) label->SetText(text);
}
// An index past the end and a label that has gone both give null, so callers need just one test.
Label* At(const std::vector<Handle<Label>>& labels, std::size_t i) { return i < labels.size() ? labels[i].Get() : nullptr; }

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Skill title keys by family (base name: the type itself and its "2" and "3" variants) and
// by boss.
const std::map<std::string, std::string, std::less<>>& SkillKeys() {
    static const std::map<std::string, std::string, std::less<>> keys = [] {
        std::map<std::string, std::string, std::less<>> m;
        const std::vector<std::pair<const char*, std::vector<const char*>>> table{
            {"skill_blob", {"Blob", "Boss_Blob"}},
            {"skill_mushroom", {"Mushroom", "Turtle", "Sheep", "Penguin", "Butterfly", "Raptor", "ArenaBird"}},
            {"skill_snake", {"Snake", "Owl", "Croc", "Stego", "Boss_Snake", "Boss_Owl", "Boss_Croc", "Boss_Stego"}},
            {"skill_bee", {"Bee", "Boss_Bee"}},
            {"skill_spider", {"Spider", "Shell", "Bat", "Boss_Spider", "Boss_Shell", "Boss_Bat"}},
            {"skill_crab", {"Crab", "Monkey", "Boss_Crab", "Boss_Monkey", "ArenaCat", "ArenaBoss_Dog"}},
            {"skill_fish", {"Fish", "Boss_Fish", "ArenaBear", "ArenaBoss_Fox"}},
            {"skill_octopus", {"Octopus", "Boss_Octopus"}},
            {"skill_rat", {"Rat", "Frog", "Ptero", "Boss_Rat", "Boss_Frog", "Boss_Ptero", "ArenaDuck", "ArenaBoss_Fish"}},
            {"skill_ox",
             {"Ox", "Reindeer", "Brach", "Boss_Ox", "Boss_Reindeer", "Boss_Brach", "ArenaUnicorn", "ArenaBoss_Dragon"}},
            {"skill_dragon", {"Dragon", "Boss_Dragon"}},
            {"skill_ermine", {"Ermine", "Boss_Ermine"}},
            {"skill_hare",
             {"Hare", "Snail", "Tricera", "Boss_Sheep", "Boss_Hare", "Boss_Snail", "Boss_Butterfly", "Boss_Tricera",
              "ArenaBoss_Rhino"}},
            {"skill_bossmush", {"Boss_Mushroom"}},
            {"skill_bossturtle", {"Boss_Turtle", "Boss_Raptor"}},
            {"skill_bosspenguin", {"Boss_Penguin"}},
        };
        // Turns the table round, from key to names into name to key. A name listed in two rows
        // would keep the later row's key.
        for (const auto& [key, names] : table)
            for (const char* n : names) m[n] = key;
        return m;
    }();
    return keys;
}
}  // namespace

std::string BattleIntro::EnemySkillKey(Enums::EnemyType type) {
    // Numbers outside 0 to 139 leave before the name lookup, and the empty key makes
    // EnemySkillTitle use its literal.
    if (static_cast<int>(type) > 139 || static_cast<int>(type) < 0) return {};
    std::string name = Enums::ToString(type);
    // A variant reads as its family: the trailing 2 or 3 of a family member's name.
    if (!name.empty() && (name.back() == '2' || name.back() == '3') && name.rfind("Boss", 0) != 0 &&
        name.rfind("ArenaBoss", 0) != 0)
        name.pop_back();
    // By now "Snake3" has become "Snake" and finds "skill_snake", while a name starting with
    // "Boss" or "ArenaBoss" is looked up whole and needs its own row.
    const auto& keys = SkillKeys();
    const auto it = keys.find(name);
    return it == keys.end() ? std::string() : it->second;
}

std::string BattleIntro::EnemySkillTitle(Enums::EnemyType type) {
    const std::string key = EnemySkillKey(type);
    return key.empty() ? std::string("Enemy Skill") : LanguageManager::Get(key);
}

Handle<BattleIntro> BattleIntro::Instance() { return Slot(); }

void BattleIntro::Awake() { Slot() = GetHandle<BattleIntro>(); }
void BattleIntro::OnEnable() { Subscribe(true); }
void BattleIntro::OnDisable() { Subscribe(false); }
void BattleIntro::OnDestroy() {
    // Does nothing if OnDisable has already unsubscribed, as the flag is then false.
    Subscribe(false);
    // Only the registered component clears the slot, so destroying an older one does not wipe out
    // a newer one's registration.
    if (Slot().Get() == this) Slot().Reset();
}

void BattleIntro::Subscribe(bool on) {
    // Keeps the handler from being added twice, which could start the whole opening twice on one
    // event.
    if (on == subscribed_) return;
    Events* hub = Events::Instance().Get();
    if (!hub) {
        if (on) Log::Warning("BattleIntro: no event hub in the scene");
        // The flag stays false without a hub, so a later OnEnable tries again. When switching off,
        // a missing hub leaves nothing to remove from.
        subscribed_ = false;
        return;
    }
    subscribed_ = on;
    if (on) hub->On_Gameplay_Start.Add(this, &BattleIntro::OnGamePlayStart);
    else hub->On_Gameplay_Start.Remove(this, &BattleIntro::OnGamePlayStart);
}

std::string BattleIntro::IntroTitle() {
    // Stored progress counts from 0: progress 4 in an arena of 20 floors reads "5", the colour
    // tag, then "/20".
    if (StateManager::IsArenaBattle())
        return Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(UserProfile::ArenaLevelProgress() + 1) +
               "[7A6F85FF]/" + std::to_string(ArenaDB::GetCurrentArena().size());
    return LanguageManager::Get("levelLabel") + " " + std::to_string(LevelManager::CurrentLevelIndex + 1);
}

std::string BattleIntro::IntroSubTitle() {
    if (StateManager::IsArenaBattle())
        return Upper(LanguageManager::Get("arena_name")) + " " + Core::ToRoman(UserProfile::ArenaProgress() + 1);
    return Upper(LanguageManager::Get(Enums::ToString(LevelManager::CurrentStage)));
}

std::string BattleIntro::WaveTitle(int w, int n) {
    // Tested first, so a level with a single wave (w = 0, n = 1) goes straight to the final title.
    // With n = 5, w = 2 gives "3 / 5".
    if (w + 1 == n) return LanguageManager::Get("level_finalwave");
    return LanguageManager::Get("level_wave") + " " + std::to_string(w + 1) + " / " + std::to_string(n);
}

std::string BattleIntro::WaveCounter(int w, int n) {
    // Both tags stay empty in a dark battle, whose label colours come from Start. For w = 2 and n
    // = 5 that gives "3/5", and in the campaign "[FFC660FF]3[D5B6C9FF]/5". Dark is tested before
    // arena, so it wins if both hold.
    std::string a, b;
    if (StateManager::IsDarkBattle()) {
        // plain numbers
    } else if (StateManager::IsArenaBattle()) {
        a = "[C98EFFFF]";
        b = "[A282B4FF]";
    } else {
        a = "[FFC660FF]";
        b = "[D5B6C9FF]";
    }
    return a + std::to_string(w + 1) + b + "/" + std::to_string(n);
}

void BattleIntro::Start() {
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    // The scene builder scales this sprite by 4 across, so a quarter of the width fills the
    // screen: 640 gives 160, drawn 640 wide.
    if (Sprite* g = GridBG.Get()) g->SetWidth(W / 4);
    isDark = StateManager::IsDarkBattle();
    // For a height of 1280 this is -612. The lower vignette hangs 28 below the anchor, which
    // brings it to the screen's edge at -640.
    if (GameObject* a = BottomAnchor.Get()) a->transform().SetLocalPosition({0, static_cast<float>(-H / 2 + 28), 0});
    if (GameObject* a = LeftAnchor.Get()) a->transform().SetLocalPosition({static_cast<float>(-W / 2), 0, 0});
    if (Widget* f = ShuffleFader.Get()) {
        f->SetAlpha(1);
        f->gameObject().SetActive(false);
        // The resting place must be read before anything moves the panel. ShowShuffleBoard slides
        // between it and a point 500 away on the y axis.
        ShufflePos = f->transform().Position();
        shufflePosOff = VectorX::AddOffsetY(-500, ShufflePos);
    }
    if (Sprite* s = ShuffleBlackout.Get()) s->SetAlpha(0);
    // Fading the front layer is enough, as the scene builds the shadow and glow as its children.
    if (Label* first = At(WaveTitleLabels, 0)) first->SetAlpha(0);
    BattleStatsProfile::ResetStats();
    if (Sprite* t = Tinter.Get()) t->SetColor(ColorList::TinterColor);
    if (Sprite* b = MainBlackout.Get()) {
        b->SetDimensions(W, H);
        b->SetAlpha(1);
    }
    // Parks the counter above its place; DisplayWaveTitle slides it down to -50. The turn group
    // already sits at -50 and is hidden by alpha alone.
    if (GameObject* hud = WaveHudNode.Get()) hud->transform().SetLocalPosition({0, 60, 0});
    if (GameObject* turn = TurnHudNode.Get()) {
        turn->transform().SetLocalPosition({0, -50, 0});
        if (Widget* w = turn->GetComponent<Widget>()) w->SetAlpha(0);
    }
    if (GameObject* node = WaveTitleNode.Get())
        if (GameObject* parent = node->Parent()) {
            Vec3 p = parent->transform().LocalPosition();
            // A height of 1280 adds 128, which lifts the parent from the builder's 62 to the
            // intended 190.
            p.y += static_cast<float>((H - 1024) / 2);
            parent->transform().SetLocalPosition(p);
        }
    if (Boot::IsiPhoneX())
        if (GameObject* f = FeedbackLabel.Get()) {
            Vec3 p = f->transform().LocalPosition();
            p.y -= 150;
            f->transform().SetLocalPosition(p);
        }
    if (isDark) {
        if (Label* first = At(WaveTitleLabels, 0)) {
            first->SetApplyGradient(false);
            first->SetColor(ColorList::DarkGoldFontColor());
            // The new colour brings its own alpha, so the title has to be hidden again or it would
            // show before its first fade.
            first->SetAlpha(0);
        }
        if (Label* third = At(WaveTitleLabels, 2)) third->SetColor(kGrey);
        if (Label* first = At(WaveHudLabels, 0)) first->SetColor(ColorList::DarkGoldFontColor());
        if (Label* second = At(WaveHudLabels, 1)) second->SetColor(kGrey);
        if (GameObject* icon = DarkIcon.Get()) icon->SetActive(true);
    }
}

void BattleIntro::OnGamePlayStart() {
    StartCoroutine(RaiseBottomPanel());
    StartCoroutine(PlayLevelTitle());
}

Routine BattleIntro::RaiseBottomPanel() {
    // Hides the panel during the delay, so it is not seen at rest before it jumps down and rises.
    if (Widget* p = BottomPanNode.Get()) p->SetAlpha(0);
    co_await Wait::NextFrame();
    co_await Wait::Seconds(Tuning::AnimBoardIntroductionDelay);
    Widget* p = BottomPanNode.Get();
    if (!p) co_return;
    WidgetTweens::Alpha(*p, 1, 0.1f);
    // The start is half a screen below the resting place, -640 for a height of 1280, so the rise
    // always ends at local y 0.
    p->transform().SetLocalPosition({0, static_cast<float>(-ScreenX::Height() / 2), 0});
    Tweens::MoveLocalY(p->gameObject(), 0, Tuning::AnimBoardIntroductionDuration)->SetEase(Ease::OutQuart);
}

Routine BattleIntro::PlayLevelTitle() {
    if (Label* t = IntroTitleLabel.Get()) t->SetText(IntroTitle());
    if (Label* s = IntroSubTitleLabel.Get()) s->SetText(IntroSubTitle());
    co_await Wait::NextFrame();
    if (Widget* f = IntroTitleFader.Get()) WidgetTweens::Alpha(*f, 1, 0.4f)->SetEase(Ease::OutQuad);
    co_await Wait::Seconds(0.9f);
    if (Widget* f = IntroTitleFader.Get()) WidgetTweens::Alpha(*f, 0, 0.6f)->SetEase(Ease::OutQuad);
    co_await Wait::Seconds(0.5f);
    if (Sprite* b = MainBlackout.Get()) WidgetTweens::Alpha(*b, 0, 0.8f)->SetEase(Ease::OutQuad);
    co_await Wait::Seconds(1.0f);
    StartCoroutine(DisplayWaveTitle());
}

Routine BattleIntro::DisplayWaveTitle() {
    // Kept for the whole sequence, so the title and the counter name the same wave even if the
    // index moves on during the waits.
    const int w = LevelManager::currentWaveIndex;
    int n = WaveCount();
    if (GameObject* boss = BossTitleNode.Get()) boss->SetActive(w + 1 == n);
    const std::string title = WaveTitle(w, n);
    if (GameObject* node = WaveTitleNode.Get()) node->transform().SetLocalPosition({0, 50, 0});
    co_await Wait::Seconds(0.5f);

    SetAll(WaveTitleLabels, title);
    if (Label* first = At(WaveTitleLabels, 0)) WidgetTweens::Alpha(*first, 0, 1, 0.3f);
    if (GameObject* node = WaveTitleNode.Get()) Tweens::MoveLocalY(*node, 0, 0.4f)->SetEase(Ease::OutQuint);
    co_await Wait::Seconds(1.0f);

    // This fade outlasts the steps after it. From the routine's start, the title appears at 0.5 s,
    // begins to fade at 1.5 s, slides up from 2.0 s to 2.5 s, and the counter changes at 2.7 s,
    // while the fade ends at 3.0 s.
    if (Label* first = At(WaveTitleLabels, 0)) WidgetTweens::Alpha(*first, 1, 0, 1.5f)->SetEase(Ease::InExpo);
    co_await Wait::Seconds(0.5f);

    if (GameObject* node = WaveTitleNode.Get()) Tweens::MoveLocalY(*node, 300, 0.5f)->SetEase(Ease::InExpo);
    co_await Wait::Seconds(0.7f);

    n = WaveCount();
    SetAll(WaveHudLabels, WaveCounter(w, n));
    if (GameObject* hud = WaveHudNode.Get()) Tweens::MoveLocalY(*hud, -50, 0.5f)->SetEase(Ease::OutQuart);

    BattleStatsProfile::SetIsOverWave(false);
    // Read about 2.7 s after the routine began, so a move started while the title was showing also
    // keeps the button from being switched on here.
    if (!MoveStartedSinceTurnEnd)
        if (BattleStatsProfile* stats = BattleStatsProfile::Instance().Get()) stats->SwitchPassLevelButton(true);

    if (GameObject* turn = TurnHudNode.Get()) {
        if (BattleStatsProfile::Turns() == 0)
            if (Quillmoor_GameTurnUI* ui = Quillmoor_GameTurnUI::Instance().Get()) ui->ReflashOutSideTurnLabel();
        if (Widget* widget = turn->GetComponent<Widget>())
            WidgetTweens::Alpha(*widget, 1, 0.5f)->SetEase(Ease::InQuad)->OnComplete([] {
                // Looked up when the fade ends rather than captured, since the turn widget may be
                // gone by then.
                if (Quillmoor_GameTurnUI* ui = Quillmoor_GameTurnUI::Instance().Get()) ui->ReflashUI();
            });
    }
}

// The name is taken by value because the routine outlives the call, and ShowEnemySkillTitle passes
// a temporary.
Routine BattleIntro::ShowSkillTitle(std::string skillName) {
    if (Sprite* t = Tinter.Get()) WidgetTweens::ColorTo(*t, t->GetColor(), tinterDarknessColor, 0.1f);
    if (FXManager* fx = FXManager::Instance().Get()) {
        const Vec3 at = FeedbackLabel.Get() ? FeedbackLabel.Get()->transform().Position() : Vec3{0, 0, 0};
        fx->ShowText(skillName, at, Enums::TextTypes::Colored);
    }
    co_await Wait::Seconds(0.5f);
    Sprite* t = Tinter.Get();
    // The darkening above takes 0.1 s and is over by now, so a tween still running belongs to
    // something else, such as BlinkTinter, and is left to finish.
    if (t && !Tweens::IsTweening(&t->gameObject())) WidgetTweens::Alpha(*t, 0, 1.0f)->SetEase(Ease::InQuint);
}

void BattleIntro::ShowEnemySkillTitle(Enums::EnemyType enemyType) {
    StartCoroutine(ShowSkillTitle(EnemySkillTitle(enemyType)));
}

void BattleIntro::BlinkTinter(Enums::TileType type) {
    Sprite* t = Tinter.Get();
    if (!t) return;
    // Ends a running tween first, which would otherwise go on writing over the flash colour.
    Tweens::Complete(&t->gameObject());
    t->SetColor(ColorList::GetSecondaryColor(type, 0.7f));
    // The callback holds a handle instead of this, because the component can be destroyed during
    // the one-second fade.
    Handle<BattleIntro> self = GetHandle<BattleIntro>();
    WidgetTweens::Alpha(*t, 0, 1.0f)->SetEase(Ease::OutQuad)->OnComplete([self] {
        BattleIntro* me = self.Get();
        if (!me) return;
        if (Sprite* tinter = me->Tinter.Get()) {
            Color c = me->tinterDarknessColor;
            // Resting on the darkness colour at alpha 0 lets ShowSkillTitle, which tweens from the
            // current colour, darken without passing through the tile's hue.
            c.a = 0;
            tinter->SetColor(c);
        }
    });
}

void BattleIntro::ShakeGrid(int pixels, float duration) {
    Widget* p = BottomPanNode.Get();
    if (!p) return;
    // Finishing the earlier tween keeps two from pulling at the panel, whether that was a previous
    // shake or the opening rise.
    Tweens::Complete(&p->gameObject());
    // The halving is in whole numbers: 15 pixels puts the panel at (15, -7).
    p->transform().SetLocalPosition({static_cast<float>(pixels), static_cast<float>(-pixels / 2), 0});
    Tweens::MoveLocal(p->gameObject(), {0, 0, 0}, duration, true)->SetEase(Ease::OutElastic);
}

void BattleIntro::ShowShuffleBoard(bool state) {
    Widget* f = ShuffleFader.Get();
    Sprite* b = ShuffleBlackout.Get();
    if (state) {
        if (f) {
            f->gameObject().SetActive(true);
            f->transform().SetPosition(shufflePosOff);
            Tweens::Move(f->gameObject(), ShufflePos, 0.5f)->SetEase(Ease::OutBack);
        }
        if (b) WidgetTweens::Alpha(*b, 0.5f, 0.8f);
        return;
    }
    if (f) {
        f->transform().SetPosition(ShufflePos);
        Tweens::Move(f->gameObject(), shufflePosOff, 0.3f)->SetEase(Ease::InBack);
    }
    if (b) {
        // A copy of the handle lets the callback run without touching this component. The panel is
        // switched off after the dimmer's 0.8 s, well past its own 0.3 s slide.
        Handle<Widget> fader = ShuffleFader;
        WidgetTweens::Alpha(*b, 0, 0.8f)->OnComplete([fader] {
            if (Widget* w = fader.Get()) w->gameObject().SetActive(false);
        });
    } else if (f) {
        // With no dimmer there is no fade to wait for, so the panel is switched off at once.
        f->gameObject().SetActive(false);
    }
}

void BattleIntro::ShowPixelParticles(Vec3 position, Color color, int particles) {
    Particles* p = PixelParticles.Get();
    if (!p || UI_PausePopup::IsOn) return;
    p->transform().SetPosition(position);
    // The colour is set before Emit so that the new particles start with it.
    p->startColor = color;
    p->Emit(particles);
}

void BattleIntro::HideAll() {
    if (Widget* p = BottomPanNode.Get()) p->gameObject().SetActive(false);
    // Switches off the background's holder, which takes everything else under that holder with it.
    if (GameObject* bg = BattleBackground.Get())
        if (GameObject* parent = bg->Parent()) parent->SetActive(false);
}

}  // namespace qm
