/*
 * Paints a stall from its StoreData record and plays its animations. SetupStore names the sprites,
 * records the lock state and the props' day names, and ends in UpdateVisuals, which redraws what
 * depends on the stars and passes day and night colouring to Paint. A dark mode event goes
 * straight to Paint, but only once setup has run. The gold and collect counters are coroutines
 * that are stopped before they are started again. Evo items pass from ShowEvoDrops through
 * CreateEvos and EvoAppear to EvoFlight, which reports each flight to the stall's
 * UI_EvoTopFeedback.
 */
#include "stalls/visuals/UI_StoreWidgets.h"

#include <algorithm>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_EvoTopFeedback.h"

namespace qm {

namespace {
// Null when the atlas or the sprite is unknown; the sizing helpers below then leave the sprite's
// size as it was.
const SpriteData* AtlasSprite(const Sprite& s) {
    const SpriteAtlas* atlas = SpriteAtlas::Get(s.AtlasName());
    return atlas ? atlas->GetSprite(s.SpriteName()) : nullptr;
}
bool AtlasHas(const std::string& atlasName, const std::string& sprite) {
    const SpriteAtlas* atlas = SpriteAtlas::Get(atlasName);
    return atlas && atlas->HasSprite(sprite);
}
// The name has to be set before the size, because AtlasSprite looks the size up by the sprite's
// current name.
void Name(const Handle<Sprite>& h, const std::string& name, bool atlasSize = false) {
    Sprite* s = h.Get();
    if (!s) return;
    s->SetSpriteName(name);
    if (atlasSize) {
        if (const SpriteData* d = AtlasSprite(*s)) s->SetDimensions(d->width, d->height);
    }
}
// Takes only the height from the atlas and keeps the width, unlike Name with atlasSize.
void AtlasHeight(const Handle<Sprite>& h) {
    Sprite* s = h.Get();
    if (!s) return;
    if (const SpriteData* d = AtlasSprite(*s)) s->SetHeight(d->height);
}
void Tint(const Handle<Sprite>& h, Color c) {
    if (Sprite* s = h.Get()) {
        // A colour tween still running would overwrite the tint on its next step. Completing it,
        // rather than killing it, also brings a punch on the same object back to its resting
        // scale.
        Tweens::Complete(&s->gameObject());
        s->SetColor(c);
    }
}
void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
Color Half(Color a, Color b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2}; }
constexpr Color kNightGrassDark{0.5f, 0.6f, 0.7f, 1};
// Paint uses this in two places: for the grass top of a closed stall outside dark mode, and for
// the day and night props of a selling stall in dark mode. A change here shows in both.
constexpr Color kNightGrass{0.71f, 0.86f, 0.88f, 1};
}  // namespace

// Null before SetupStore has linked a stall and after that stall is gone, so the result has to be
// checked at each use.
StoreData* UI_StoreWidgets::Data() const {
    const UI_Store* s = myStore_.Get();
    return s ? s->Data() : nullptr;
}

void UI_StoreWidgets::Start() { SubscribeToEvents(true); }

// Leaves the event hub so that it keeps no callback into a destroyed object.
void UI_StoreWidgets::OnDestroy() {
    SubscribeToEvents(false);
    setUp_ = false;
}

void UI_StoreWidgets::SubscribeToEvents(bool on) {
    Events* hub = Events::Instance().Get();
    // Returning when the state already matches keeps the handler from being added twice. Without a
    // hub the flag stays unchanged, so a later call can still subscribe.
    if (!hub || on == eventsSubscribed_) return;
    eventsSubscribed_ = on;
    if (on) hub->UI_On_DarkMode.Add(this, &UI_StoreWidgets::OnDarkMode);
    else hub->UI_On_DarkMode.Remove(this, &UI_StoreWidgets::OnDarkMode);
}

void UI_StoreWidgets::OnDarkMode(bool on) {
    // An event before setup can be dropped, because SetupStore ends by painting with the mode
    // current at that time.
    if (!setUp_) return;
    // The notice's mode, which the screen state may not show yet while the switch runs.
    if (StoreData* data = Data()) Paint(data->IsDay(), on);
}

// Also runs again on a live stall, from UnlockStoreVisuals, so each step has to cope with sprites
// that already carry names, tints and tweens from an earlier pass.
void UI_StoreWidgets::SetupStore(UI_Store& store) {
    myStore_ = store.GetHandle<UI_Store>();
    StoreData* data = Data();
    if (!data) {
        Log::Warning("STALL PICTURE WITHOUT A RECORD");
        return;
    }
    StallSprites::Register();
    const int stars = data->Stars();
    const auto stage = data->Stage();
    const int index = data->LevelIndex();
    // 1. Darkened props, lock state, signs, the gold counter.
    isLocked_ = data->IsLocked();
    if (Widget* w = signAlpha.Get()) w->SetAlpha(1);
    // Reset together with the label, because UpdateCollectedGold compares against this value to
    // decide whether the label has to change.
    localGold_ = 0;
    RenameCoinCounter(0);
    // 2. The padlock chain hangs on every locked stall but the one ready to unlock.
    if (Sprite* chain = PadlockChain.Get()) chain->gameObject().SetActive(!data->IsReadyToUnlock() && isLocked_);
    // 3-4. Names, the locked tints and props.
    if (isLocked_) Name(LockedSign, StallSprites::LockedSign(stage, index), true);
    if (Sprite* l = LockedSign.Get()) l->gameObject().SetActive(isLocked_);
    Name(StoreSprite, StallSprites::Store(stage, index, stars), true);
    Name(mountains, StallSprites::Scenery(stage, "hills"));
    Name(trees, StallSprites::Scenery(stage, "trees"));
    Name(grass, StallSprites::Scenery(stage, "grass"));
    Name(bush, StallSprites::Scenery(stage, "bush"));
    Name(house, StallSprites::House(stage, stars));
    // The heights are looked up by sprite name, so these calls must follow the naming above.
    AtlasHeight(house);
    AtlasHeight(trees);
    AtlasHeight(bush);
    // This is only a base colour. UpdateVisuals at the end tints whatever toDarken_ lists for day
    // or night, so this loop has to come before it.
    for (const Handle<Sprite>* h : {&mountains, &trees, &grass, &bush, &house, &sky, &StoreSprite})
        if (Sprite* s = h->Get()) s->SetColor(isLocked_ ? kSkyNightColorLocked : Color::White());
    Show(LockedProps, !data->IsUnlocked());
    Show(UnLockedProps, data->IsUnlocked());
    // 5. The day names of the props that have a night variant.
    daynightNames_.clear();
    for (const Handle<Sprite>& h : dayNightObjs_)
        if (Sprite* s = h.Get()) {
            std::string name = s->SpriteName();
            // On a repeated setup a prop may still show its night picture. Cutting the suffix
            // turns "lamp_off" back into "lamp"; otherwise DayNight would build "lamp_off_off" at
            // night.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "_off") == 0) name.resize(name.size() - 4);
            daynightNames_.push_back(name);
        }
    // 6. The vendor stands at the row's height.
    if (Sprite* v = VendorSprite.Get()) {
        v->SetSpriteName(StallSprites::VendorPrefix(stage, index) + "00");
        if (GameObject* parent = v->gameObject().Parent()) parent->transform().SetLocalPosition({0, static_cast<float>(data->VendorOffset), 0});
    }
    setUp_ = true;
    UpdateVisuals(false);
}

// Redraws the parts that change with the stars, namely path, flags and goods, and then the day or
// night look. With animate, flags, vendor and goods also flash and punch.
void UI_StoreWidgets::UpdateVisuals(bool animate) {
    StoreData* data = Data();
    if (!data) return;
    const int stars = data->Stars();
    const auto stage = data->Stage();
    Name(Path, StallSprites::Path(stage, stars));
    if (stage == Enums::StageType::Swamp) AtlasHeight(Path);
    const auto& heights = Tuning::StallFlagHeight;
    // The table is shifted by one entry: 0 stars reads entry 1 and 5 stars entry 6, while the
    // clamp holds lower or higher values at the ends. A table without exactly 8 entries is ignored
    // and the height is 100.
    const int height = heights.size() == 8 ? heights[static_cast<std::size_t>(std::clamp(stars + 1, 0, 7))] : 100;
    for (const Handle<Sprite>* flag : {&sidepropLeft, &sidepropRight}) {
        Name(*flag, StallSprites::SideFlag(stage, stars), true);
        // Set after Name, which has just applied the full atlas size; the width stays natural and
        // only the height follows the table.
        if (Sprite* s = flag->Get()) s->SetHeight(height);
    }
    // Painting comes before the flashes, since Tint completes running tweens and would end those
    // started below at once. It also comes before the goods loop, which decides for itself which
    // goods are switched on.
    UpdateStatus(data->IsDay());
    if (animate) {
        for (const Handle<Sprite>* h : {&sidepropLeft, &sidepropRight, &VendorSprite})
            if (Sprite* s = h->Get()) {
                Tweens::Complete(&s->gameObject());
                WidgetTweens::ColorTo(*s, Color{3, 3, 3, 1}, Color::White(), 0.7f);
                Tweens::PunchScale(s->gameObject(), 0.1f, 0.5f, 1, 0.2f);
            }
    }
    const std::string store = StallSprites::Store(stage, data->LevelIndex(), stars);
    for (std::size_t i = 0; i < IngredientSprites.size(); ++i) {
        Sprite* s = IngredientSprites[i].Get();
        if (!s) continue;
        // Only the first four slots hold goods. Any further slot is made invisible through its
        // alpha and otherwise left alone.
        s->SetAlpha(i < 4 ? 1.0f : 0.0f);
        if (i >= 4) continue;
        const std::string name = StallSprites::Goods(store, static_cast<int>(i));
        // A slot whose picture is not in the atlas is switched off, so it does not go on showing
        // the goods of an earlier star level.
        const bool has = AtlasHas(s->AtlasName(), name);
        s->gameObject().SetActive(has && data->IsDay());
        if (!has) continue;
        s->SetSpriteName(name);
        // The second slot takes the full size of its picture; the other three take only its height
        // and keep their own width.
        if (i == 1)
            Name(IngredientSprites[i], name, true);
        else
            AtlasHeight(IngredientSprites[i]);
        if (animate) {
            Tweens::Complete(&s->gameObject());
            // Each further slot flashes 0.2 s longer, from 0.4 s for the first to 1.0 s for the
            // fourth, so the goods settle one after another.
            WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), static_cast<float>(i) / 5.0f + 0.4f);
            Tweens::PunchScale(s->gameObject(), 0.08f, 0.4f, 1, 1);
        }
    }
}

void UI_StoreWidgets::UpdateStatus(bool status) { Paint(status, StateManager::DarkMode()); }

// status is true while the stall sells. The order of the tints matters: the loop over toDarken_
// sets the general colour, and the sky and the grass top are then overridden for their special
// cases.
void UI_StoreWidgets::Paint(bool status, bool dark) {
    StoreData* data = Data();
    if (!data) return;
    // The dark book's sky over the dark village.
    if (Sprite* s = sky.Get()) s->SetSpriteName(dark ? "res_sky_dark" : "res_sky");
    if (Sprite* v = VendorSprite.Get()) v->gameObject().SetActive(status);
    // Goods are only switched off here. Switching them on is left to UpdateVisuals, which checks
    // that the picture exists.
    for (const Handle<Sprite>& h : IngredientSprites)
        if (Sprite* s = h.Get(); s && !status) s->gameObject().SetActive(false);
    Color night;
    if (isLocked_)
        night = dark ? ColorList::OffNightColorLockedDarkMode() : ColorList::OffNightColorLocked();
    else
        night = dark ? ColorList::OffNightColorDarkMode() : ColorList::OffNightColor();
    for (const Handle<Sprite>& h : toDarken_) Tint(h, status ? Color::White() : night);
    // The sky over the dark village stays a night sky while the stall sells, so it meets the
    // village's own night sky under it instead of a day-blue band.
    if (dark && status) Tint(sky, isLocked_ ? ColorList::OffNightColorLockedDarkMode() : ColorList::OffNightColorDarkMode());
    // The grass top of a locked stall gets this mix by day too. On an unlocked stall it gets its
    // own tint only at night, and by day this step leaves it alone.
    if (isLocked_)
        Tint(grassTop, Half(night, kSkyNightColorLocked));
    else if (!status)
        Tint(grassTop, dark ? kNightGrassDark : kNightGrass);
    // The names are filled in by SetupStore, so the shorter list bounds the loop. The stored names
    // stay day names and the suffix is worked out anew at each paint.
    for (std::size_t i = 0; i < dayNightObjs_.size() && i < daynightNames_.size(); ++i) {
        Sprite* s = dayNightObjs_[i].Get();
        if (!s) continue;
        s->SetSpriteName(StallSprites::DayNight(daynightNames_[i], !status));
        if (status) {
            Tweens::Complete(&s->gameObject());
            s->SetColor(dark ? kNightGrass : Color::White());
        }
    }
}

void UI_StoreWidgets::UpdateCollectedGold(bool instant) {
    StoreData* data = Data();
    if (!data) return;
    const int duration = data->GetDuration(0);
    // The elapsed share drives both the coin amount and the bar. With a duration of 600 s, 150 s
    // elapsed and a payout of 200 it is 0.25, which shows 50 coins. A duration of 0 counts as
    // finished and avoids the division.
    const double f = duration > 0 ? static_cast<double>(data->ElapsedSeconds()) / duration : 1.0;
    // While the object is inactive localGold_ keeps its value, so the first call after it becomes
    // active sees the difference and catches up. The bar is updated either way.
    if (gameObject().ActiveInHierarchy()) {
        const int amount = static_cast<int>(f * data->GetPayout(0));
        if (amount != localGold_) {
            const int from = localGold_;
            // Set to the target before the label gets there, so another call with the same amount
            // does not restart the count.
            localGold_ = amount;
            if (instant || StateManager::ScreenState() != Enums::ScreenState::MainLobby) {
                RenameCoinCounter(amount);
            } else {
                if (counter_.IsRunning()) StopCoroutine(counter_);
                counter_ = StartCoroutine(CountGold(from, amount));
            }
        }
    }
    if (UI_Store* s = myStore_.Get()) s->UpdateBar(static_cast<float>(f));
}

// Moves the label from one amount to the other in 0.35 s, quickly at first and then slower.
// Halfway in value from 100 to 140 it shows 120.
Routine UI_StoreWidgets::CountGold(int from, int amount) {
    float t = 0;
    while (StateManager::ScreenState() == Enums::ScreenState::MainLobby) {
        t += Time::DeltaTime() / 0.35f;
        if (t >= 1) break;
        const float e = EaseEvaluate(Ease::OutQuad, t, 1);
        RenameCoinCounter(static_cast<int>(static_cast<float>(from) + static_cast<float>(amount - from) * e));
        co_await Wait::NextFrame();
    }
    // Reached both when the time is up and when the player leaves the lobby, so the label does not
    // stay on an in-between number.
    RenameCoinCounter(amount);
}

void UI_StoreWidgets::RenameCoinCounter(int value) { Core::RenameLabelArray(GoldCounterLabels, UI_HUD_widget::FormatValue(value)); }

void UI_StoreWidgets::ShowCollectionItems(bool state) { Show(CollectNode, state); }

// AnimatingEvos is tested first and wins over the stall's stage: while a fresh drop is on its way
// the collect sign is hidden and its label stops pulsing.
void UI_StoreWidgets::UpdateCollectFont() {
    const UI_Store* store = myStore_.Get();
    StoreData* data = Data();
    if (!store || !data) return;
    const Color font = ColorList::GetFontColor(data->TileType(), 1);
    Label* first = CollectSignLabels.empty() ? nullptr : CollectSignLabels[0].Get();
    if (store->AnimatingEvos) {
        // ShowEvoDrops fades this back in once the drops of a collection appear.
        if (Widget* f = CollectFader.Get()) f->SetAlpha(0);
        if (first) {
            Tweens::Kill(&first->gameObject());
            first->SetColor(font);
        }
    } else if (store->State == UI_Store::StoreStage::ToCollect) {
        if (first) {
            // The pulse below loops without end, so the old one has to go first; otherwise
            // repeated calls would stack pulses on the same label.
            Tweens::Kill(&first->gameObject());
            first->SetColor(ColorList::EnergyFontColor());
            auto tw = WidgetTweens::ColorTo(*first, Half(ColorList::EnergyFontColor(), Color::White()), 0.4f);
            if (tw) tw->SetLoops(-1, LoopType::Yoyo);
        }
    } else {
        if (Widget* f = CollectFader.Get()) {
            Tweens::Complete(&f->gameObject());
            f->SetAlpha(1);
        }
        if (first) Tweens::Kill(&first->gameObject());
    }
}

void UI_StoreWidgets::AnimateCollecting(int gold, int /*xp*/, int darkGold) {
    if (collecting_.IsRunning()) StopCoroutine(collecting_);
    if (gameObject().ActiveInHierarchy()) collecting_ = StartCoroutine(Collecting(gold, darkGold));
}

// Hides the sign while the coin labels run down to 0 in 0.6 s, then brings it back and puts the
// collect node away. A quarter of the way through, 200 gold reads 150.
Routine UI_StoreWidgets::Collecting(int gold, int darkGold) {
    if (Widget* w = signAlpha.Get()) w->SetAlpha(0);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Collect);
    // The coin labels count down on every other frame, the first included.
    float t = 0;
    int frame = 0;
    while (t < 1) {
        if (frame++ % 2 == 0) {
            Core::RenameLabelArray(CollectCoinsLabel, std::to_string(static_cast<int>(static_cast<float>(gold) * (1 - t))));
            if (darkGold > 0)
                Core::RenameLabelArray(CollectCoinsLabelDark,
                                       std::to_string(static_cast<int>(static_cast<float>(darkGold) * (1 - t))));
        }
        co_await Wait::NextFrame();
        t += Time::DeltaTime() / 0.6f;
    }
    // The loop writes only on every other frame and stops without writing the end value, so the
    // zero is set here.
    Core::RenameLabelArray(CollectCoinsLabel, "0");
    if (darkGold > 0) Core::RenameLabelArray(CollectCoinsLabelDark, "0");
    co_await Wait::Seconds(0.1f);
    if (Widget* w = signAlpha.Get()) WidgetTweens::Alpha(*w, 1, 0.4f);
    // Longer than the 0.4 s fade, so the sign is fully back before the collect node disappears.
    co_await Wait::Seconds(0.7f);
    ShowCollectionItems(false);
}

// With showMedal false only the counter is reset and the text prepared, and no label pops up;
// AnimateTimerUpMoment uses it that way.
void UI_StoreWidgets::AnimateOpening(bool showMedal) {
    localGold_ = 0;
    RenameCoinCounter(0);
    Core::RenameLabelArray(HoverFXLabels, LanguageManager::Get("btn_open"));
    AnimateFXs(showMedal);
}

void UI_StoreWidgets::AnimateUpgrade() {
    Core::RenameLabelArray(HoverFXLabels, LanguageManager::Get("xp_pop_levelup"));
    AnimateFXs(true);
}

// showMedal decides whether anything is played at all. Only the first label is animated: it
// springs up in 1 s while it rises 200 units and fades out over 2 s.
void UI_StoreWidgets::AnimateFXs(bool showMedal) {
    if (!showMedal || HoverFXLabels.empty()) return;
    Label* first = HoverFXLabels[0].Get();
    if (!first) return;
    GameObject& o = first->gameObject();
    // Completing an earlier pop writes its end values, the raised position and zero alpha, so the
    // starting values have to be set after this.
    Tweens::Complete(&o);
    o.transform().SetLocalPosition({0, 0, 0});
    o.transform().SetLocalScale({0, 0, 1});
    first->SetAlpha(1);
    Tweens::Scale(o, 1, 1)->SetEase(Ease::OutElastic);
    Tweens::MoveLocalY(o, 200, 2)->SetEase(Ease::InExpo);
    WidgetTweens::Alpha(*first, 1, 0, 2)->SetEase(Ease::InExpo);
}

void UI_StoreWidgets::AnimateClick() {
    for (std::size_t i = 0; i < IngredientSprites.size(); ++i) {
        Sprite* s = IngredientSprites[i].Get();
        if (!s || !s->gameObject().ActiveInHierarchy()) continue;
        GameObject& o = s->gameObject();
        // Finishing the previous hop puts the item back at its resting height before that height
        // is read. Otherwise a quick second tap would take a place in mid-air as the rest, and the
        // goods would creep upwards.
        Tweens::Complete(&o, TweenPart::Transform);
        const Vec3 p = o.transform().LocalPosition();
        o.transform().SetLocalPosition({p.x, p.y + 60, p.z});
        // The fall takes 0.55 s for the first item and a seventh of a second more for each next
        // one, so the goods land in turn.
        Tweens::MoveLocalY(o, p.y, static_cast<float>(i) / 7.0f + 0.55f)->SetEase(Ease::OutBounce);
    }
    // The flash ends on white, which would wipe out the dark tint of a locked stall.
    if (!isLocked_)
        if (Sprite* s = StoreSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 1)->SetEase(Ease::OutQuint);
}

void UI_StoreWidgets::BounceStall(float intensity) {
    Sprite* s = StoreSprite.Get();
    if (!s) return;
    GameObject& o = s->gameObject();
    Tweens::Complete(&o, TweenPart::Transform);
    Handle<GameObject> h = o.GetHandle();
    // The end of the punch sets the scale to exactly 1, so that repeated bounces leave no drift.
    // The callback holds a handle because the sprite may be destroyed before the punch ends.
    Tweens::PunchScale(o, 0.2f * intensity, 0.2f, 10, 1)->OnComplete([h] {
        if (GameObject* g = h.Get()) g->transform().SetLocalScale({1, 1, 1});
    });
}

void UI_StoreWidgets::FlashFX() {
    if (Sprite* f = Flasher.Get()) {
        Tweens::Complete(&f->gameObject());
        WidgetTweens::Alpha(*f, 1, 0, 0.5f)->SetEase(Ease::OutQuad);
    }
}

void UI_StoreWidgets::AnimateTimerUpMoment() {
    AnimateOpening(false);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::VictoryShimmer);
    FlashFX();
}

// SetupStore reads the lock state from the record again, so the record must already be unlocked
// when this is called; otherwise the locked picture comes back.
void UI_StoreWidgets::UnlockStoreVisuals() {
    isLocked_ = false;
    if (UI_Store* s = myStore_.Get()) SetupStore(*s);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::StallOpen);
}

namespace {
void PlayEvoSound(const char* clip) {
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(clip);
}

// Null when the stall or its feedback widget is gone; the callers then go on without a counter.
UI_EvoTopFeedback* FeedbackOf(const Handle<UI_Store>& store) {
    const UI_Store* s = store.Get();
    return s ? s->EvoFeedback.Get() : nullptr;
}

Vec3 Above(const GameObject& o, float pixels) {
    const Vec3 p = o.transform().Position();
    return {p.x, p.y + pixels, p.z};
}
}  // namespace

// The parent of the model is the node of the whole row, which ShowEvoDrops also uses to centre the
// row.
GameObject* UI_StoreWidgets::GetTutorialEvoBtn() const {
    const Sprite* model = evoModel.Get();
    return model ? model->gameObject().Parent() : nullptr;
}

void UI_StoreWidgets::CreateEvos(int n) {
    // The model is the template for every copy and is spared here, since nothing could be
    // duplicated once it was destroyed.
    for (auto& h : evos)
        if (Sprite* e = h.Get(); e && e != evoModel.Get()) Destroy(&e->gameObject());
    evos.clear();
    Sprite* model = evoModel.Get();
    if (!model) return;
    // At 0 stars there is still one item.
    n = std::max(1, n);
    std::vector<Sprite*> row;
    for (int i = 0; i < n; ++i) {
        Sprite* copy = Core::Duplicate(model);
        if (!copy) continue;
        copy->gameObject().transform().SetLocalPosition(model->gameObject().transform().LocalPosition());
        copy->gameObject().SetName("Evo" + std::to_string(i));
        row.push_back(copy);
        evos.push_back(copy->GetHandle<Sprite>());
    }
    // The gap depends on the number of items: a single one reads entry 0, and four or more share
    // entry 3.
    Core::ArrayArray(row, evoGapX[static_cast<std::size_t>(std::clamp(n - 1, 0, 3))]);
}

// Drops of a collection stay on the counter until CollectAllEvos sends them off, and the collect
// sign fades in for them. With levelup they fly off by themselves and the owned counter is shown
// instead.
void UI_StoreWidgets::ShowEvoDrops(bool levelup) {
    const StoreData* data = Data();
    if (!data || !evoModel) return;
    const int n = data->Stars();
    if (GameObject* parent = GetTutorialEvoBtn()) {
        const Vec3 p = parent->transform().LocalPosition();
        parent->transform().SetLocalPosition({0, p.y, p.z});
    }
    // The name goes on the model before CreateEvos, because the copies are made from it.
    if (Sprite* model = evoModel.Get()) model->SetSpriteName(Enums::ToString(data->EvoDrop()));
    CreateEvos(n);
    for (std::size_t k = 0; k < evos.size(); ++k) {
        StartCoroutine(EvoAppear(evos[k], static_cast<int>(k), levelup));
        PlayEvoSound(AudioConfig::GemCollect);
    }
    if (levelup) {
        if (UI_EvoTopFeedback* f = FeedbackOf(myStore_)) f->ShowHUDforStallUpgrade();
    } else if (Widget* f = CollectFader.Get()) {
        WidgetTweens::Alpha(*f, 1, 0.3f);
    }
}

// The handle is taken by value because CreateEvos can clear the evos list while this coroutine
// sleeps, and a reference into the list would then dangle.
Routine UI_StoreWidgets::EvoAppear(Handle<Sprite> item, int k, bool levelup) {
    if (levelup) co_await Wait::Seconds(2.5f);
    Sprite* s = item.Get();
    if (!s) co_return;
    GameObject& o = s->gameObject();
    Tweens::Complete(&o);
    s->SetAlpha(0);
    o.SetActive(true);
    // The items appear 0.15 s apart, so the third comes 0.3 s after the first.
    co_await Wait::Seconds(static_cast<float>(k) * 0.15f);
    // o belongs to the same sprite and may be used again only after this check has shown that the
    // sprite still exists.
    if (!(s = item.Get())) co_return;
    WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.5f);
    const Vec3 p = o.transform().LocalPosition();
    o.transform().SetLocalPosition({p.x, 50, p.z});
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Plin, o.transform().Position());
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, o.transform().Position());
    // The item drops from 50 units up to the row's line, or to 50 units below it with levelup.
    Tweens::MoveLocalY(o, levelup ? -50.0f : 0.0f, 0.5f)->SetEase(Ease::OutBounce);
    s->SetDepth(32);
    Tweens::PunchScale(o, 0.25f, 0.5f, 2, 0.4f);
    co_await Wait::Seconds(0.5f);
    if (!(s = item.Get())) co_return;
    // This shimmer has no end of its own; it lasts until EvoFlight removes the item.
    WidgetTweens::ColorTo(*s, Color{1.3f, 1.3f, 1.3f, 1}, Color::White(), 0.2f)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, LoopType::Yoyo);
    if (levelup) {
        co_await Wait::Seconds(0.5f);
        if (item) StartCoroutine(EvoFlight(item, k));
    }
}

void UI_StoreWidgets::CollectAllEvos() {
    for (std::size_t i = 0; i < evos.size(); ++i)
        if (Sprite* e = evos[i].Get(); e && e->gameObject().ActiveInHierarchy())
            StartCoroutine(EvoFlight(evos[i], static_cast<int>(i)));
}

// Flies one item to the owned counter and then removes it. Take-offs are 0.025 s apart when all
// items are sent at once, and each further flight also takes 0.1 s longer, so the landings can be
// counted one by one.
Routine UI_StoreWidgets::EvoFlight(Handle<Sprite> item, int i) {
    co_await Wait::Seconds(static_cast<float>(i) / 40.0f);
    Sprite* s = item.Get();
    if (!s) co_return;
    GameObject* o = &s->gameObject();
    PlayEvoSound(AudioConfig::GemCollect);
    Tweens::PunchScale(*o, 0.1f, 0.3f, 10, 1);
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, Above(*o, 30));
    co_await Wait::NextFrame();
    if (!(s = item.Get())) co_return;
    o = &s->gameObject();
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Plin, Above(*o, 30));
    UI_EvoTopFeedback* feedback = FeedbackOf(myStore_);
    // Raised here and lowered in the last step, with no early return in between. The coroutines in
    // UI_EvoTopFeedback wait for this count to reach 0 before they hide the counter, so the two
    // must stay paired.
    if (feedback) ++feedback->AnimatedEvos;
    Handle<UI_EvoTopFeedback> fb = feedback ? feedback->GetHandle<UI_EvoTopFeedback>() : Handle<UI_EvoTopFeedback>();
    // The landing place is in the stall's space; the row's node carries its own shift.
    Vec3 target = feedback ? feedback->LandingPos : Vec3{};
    // For a row at {0, 100} the landing place {-294, 590} becomes {-294, 490} in the row's own
    // space, where the item moves.
    if (GameObject* row = o->Parent()) target = target - row->transform().LocalPosition();
    const float flight = static_cast<float>(i) / 10.0f + 0.5f;
    Tweens::MoveLocal(*o, target, flight)->SetEase(Ease::InExpo);
    Tweens::Scale(*o, 0.5f, flight)->SetEase(Ease::InExpo);
    // The same time as both tweens, so the counter goes up at the moment the item arrives.
    co_await Wait::Seconds(flight);
    if (UI_EvoTopFeedback* f = fb.Get()) f->UpdateEvoCounter();
    if (Sprite* e = item.Get()) {
        // The model is only put back to its resting state and hidden, so that it can be copied
        // again, while copies are destroyed. Its tweens are killed first, as they would overwrite
        // the reset.
        if (e == evoModel.Get()) {
            Tweens::Kill(&e->gameObject());
            e->gameObject().transform().SetLocalPosition({0, 0, 0});
            e->gameObject().transform().SetLocalScale({1, 1, 1});
            e->gameObject().SetActive(false);
        } else {
            Destroy(&e->gameObject());
        }
    }
    PlayEvoSound(AudioConfig::EnergyCharge);
    // Lowered after UpdateEvoCounter, so the wait that hides the counter ends only once the last
    // item has been counted.
    if (UI_EvoTopFeedback* f = fb.Get()) f->AnimatedEvos = std::max(0, f->AnimatedEvos - 1);
}

}  // namespace qm
