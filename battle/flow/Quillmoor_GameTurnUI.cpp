/*
 * Keeps the turn number and the star row of the battle's top bar in step with the count of
 * completed turns. A refresh writes the number before it judges the stars, because the star step
 * reads the _nowTurn that the label step has just stored. The star limits are copied once in Init,
 * so Init has to run after the level row is set and before the first refresh.
 */
#include "battle/flow/Quillmoor_GameTurnUI.h"

#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "data/LevelData.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

namespace {
Handle<Quillmoor_GameTurnUI>& Slot() {
    static Handle<Quillmoor_GameTurnUI> instance;
    return instance;
}
}  // namespace

Handle<Quillmoor_GameTurnUI> Quillmoor_GameTurnUI::Instance() { return Slot(); }

void Quillmoor_GameTurnUI::Awake() { Slot() = GetHandle<Quillmoor_GameTurnUI>(); }

void Quillmoor_GameTurnUI::OnDestroy() {
    // A widget that woke later has taken the slot over, so an older one being destroyed leaves it
    // alone.
    if (Slot().Get() == this || Slot().IsNull()) Slot().Reset();
}

void Quillmoor_GameTurnUI::RemapReferences(const CopyMap& map) {
    Cloneable<Quillmoor_GameTurnUI, Behaviour>::RemapReferences(map);
    for (Handle<Label>& l : TurnNums) map.RemapInPlace(l);
    for (Handle<Widget>& s : stars) map.RemapInPlace(s);
}

void Quillmoor_GameTurnUI::Init() {
    if (const LevelData* level = LevelManager::LevelNewData.get()) {
        _star2 = level->StarRequirements[0];
        _star3 = level->StarRequirements[1];
    } else {
        Log::Warning("Quillmoor_GameTurnUI: no running level; the star limits stay " + std::to_string(_star2) + ", " +
                     std::to_string(_star3));
    }
    // Only the field is reset; the labels keep their old text until the next refresh.
    _nowTurn = 1;
    for (const Handle<Widget>& h : stars)
        if (Widget* star = h.Get()) {
            // Completed before the alpha is set: a blink still running would fade the restored
            // star out again.
            Tweens::Complete(&star->gameObject());
            star->SetAlpha(1);
        }
}

void Quillmoor_GameTurnUI::ReflashUI() {
    ReflashLabel();
    ReflashUIStar();
}

void Quillmoor_GameTurnUI::ReflashLabel() {
    _nowTurn = BattleStatsProfile::Turns() + 1;
    const std::string text = std::to_string(_nowTurn);
    for (const Handle<Label>& h : TurnNums)
        if (Label* l = h.Get()) l->SetText(text);
}

void Quillmoor_GameTurnUI::ReflashUIStar() {
    auto fullyShown = [this](int i) {
        const Widget* star = stars[static_cast<size_t>(i)].Get();
        return star && star->Alpha() == 1.0f;
    };
    // With limits 10 and 7, seven completed turns make this turn 8 and the third star goes; at
    // turn 11 the second follows.
    if (_star3 < _nowTurn && _nowTurn <= _star2 && fullyShown(2)) {
        BlinkOut(2);
        return;
    }
    if (_star2 < _nowTurn && fullyShown(1)) BlinkOut(1);
}

void Quillmoor_GameTurnUI::BlinkOut(int i) {
    Widget* star = stars[static_cast<size_t>(i)].Get();
    if (!star) return;
    Tweens::Complete(&star->gameObject());
    auto blink = Tweens::NewSequence();
    for (float to : {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}) blink->Append(WidgetTweens::Alpha(*star, to, BlinkStep));
    blink->SetTarget(&star->gameObject(), TweenPart::Color);
}

}  // namespace qm
