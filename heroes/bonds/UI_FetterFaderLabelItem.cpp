/*
 * Draws one level of a bond as a text line with a lock, an activate button or a check, and runs
 * the activation. Build makes an inactive template; the detail popup clones it, writes the row,
 * bond id and level index into the copy, and Start calls Setup to draw it. Setup asks
 * Quillmoor_FetterDB for the state each time, so ActivedClick saves first, redraws next and raises
 * the bond event last.
 */
#include "heroes/bonds/UI_FetterFaderLabelItem.h"

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

// Turns RRGGBB hex digits into an opaque colour, each byte divided by 255: "E0E0E0" gives 224 /
// 255, about 0.88, per channel. std::stoul throws when the text has no leading hex number.
Color Hex(const char* hex) {
    const unsigned v = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>(v & 0xFF) / 255.0f, 1};
}

// Tints only the first label of a list, so the second info label, the shadow, keeps the ink colour
// Build gave it.
void Colour(const std::vector<Handle<Label>>& labels, Color c) {
    if (!labels.empty() && labels[0]) labels[0]->SetColor(c);
}

void Text(const std::vector<Handle<Label>>& labels, std::size_t i, const std::string& text) {
    if (i < labels.size() && labels[i]) labels[i]->SetText(text);
}

}  // namespace

UI_FetterFaderLabelItem* UI_FetterFaderLabelItem::Build(GameObject& parent, int depth) {
    GameObject* root = GameObject::Create("LabelItem", &parent).Get();
    root->AddComponent<Widget>()->SetDimensions(560, 56);
    auto* line = root->AddComponent<UI_FetterFaderLabelItem>();
    Label* lv = PopupLayout::AddLabel(*root, "Level", "", 22, {-130, 13, 0}, 300, depth + 2, Hex(_idleLvColor));
    lv->SetAlignment(Label::Alignment::Left);
    line->_lvLabels.push_back(lv->GetHandle<Label>());
    // Entry 0 is the text and entry 1 its shadow, an order Setup relies on. The shadow sits at
    // (-89, -15) against (-90, -14), one depth lower.
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(*root, i ? "InfoShadow" : "Info", "", 18, {-90.0f + i, -14.0f - i, 0}, 380,
                                         depth + 2 - i, i ? HeroArt::kInk : Color::White());
        l->SetAlignment(Label::Alignment::Left);
        l->SetOverflow(Label::Overflow::ShrinkContent);
        l->SetMaxLineCount(1);
        l->SetDimensions(380, 26);
        line->_infoLabels.push_back(l->GetHandle<Label>());
    }
    // The button, the lock and the check share one position, because Setup shows only the one that
    // matches the state.
    line->_unFinish = PopupLayout::AddButton(*root, "ActiveButton", LanguageManager::Get("fetter_activate"), {205, 0, 0}, 140,
                                             52, "green", depth + 3)
                          ->GetHandle();
    Sprite* lock = PopupLayout::AddSpriteChild(*root, "Lock", "icon_lock", {205, 0, 0}, 30, 34, depth + 3, Color::White());
    lock->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*lock);
    line->_lock = lock->GetHandle<Sprite>();
    Sprite* done = PopupLayout::AddSpriteChild(*root, "Actived", "checkmark", {205, 0, 0}, 36, 36, depth + 3, Color::White());
    done->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*done);
    line->_unLock = done->GetHandle<Sprite>();
    root->SetActive(false);
    return line;
}

std::string UI_FetterFaderLabelItem::LevelText(const Quillmoor_FetterData& row) {
    std::string text = LanguageManager::Get("fetterLvLabel");
    const std::string value = std::to_string(row.level);
    // The search resumes after the inserted digits: with level 20, "Lv {0}" becomes "Lv 20" and
    // the next search starts at its end. A text without {0} comes back unchanged.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

std::string UI_FetterFaderLabelItem::BonusText(const Quillmoor_FetterData& row) {
    const std::string percent = row.additionType != 0 ? "%" : "";
    std::string out;
    for (auto [key, amount] : {std::pair{"heroes_attack", row.attack}, std::pair{"heroes_health", row.hp},
                               std::pair{"heroes_recovery", row.recovery}}) {
        // Amounts of 0 are left out, and a comma is added only when something already stands
        // before it: attack 15, hp 0 and recovery 5 with additionType 1 give two parts, +15% and
        // +5%, with one comma. A row of zeros gives an empty text.
        if (amount == 0) continue;
        if (!out.empty()) out += ",";
        out += LanguageManager::Get(key) + "+" + std::to_string(amount) + percent;
    }
    return out;
}

void UI_FetterFaderLabelItem::Init(const Quillmoor_FetterData& row, int fetterIndex, int itemIndex) {
    _fetterItemData = row;
    _fetterIndex = fetterIndex;
    _itemIndex = itemIndex;
}

void UI_FetterFaderLabelItem::Start() { Setup(); }

void UI_FetterFaderLabelItem::Setup() {
    const int state = Quillmoor_FetterDB::GetInstance().GetStateOnItem(_fetterIndex, _itemIndex);
    Text(_lvLabels, 0, LevelText(_fetterItemData));
    const std::string I = LanguageManager::Get("fetterInfoLabel");
    const std::string B = BonusText(_fetterItemData);
    if (Sprite* s = _lock.Get()) s->gameObject().SetActive(state == Quillmoor_FetterDB::Locked);
    if (Sprite* s = _unLock.Get()) s->gameObject().SetActive(state == Quillmoor_FetterDB::Activated);
    if (GameObject* b = _unFinish.Get()) b->SetActive(state == Quillmoor_FetterDB::CanActivate);
    Text(_infoLabels, 0, I + B);
    Text(_infoLabels, 1, I + B);
    switch (state) {
        case Quillmoor_FetterDB::Activated:
            Colour(_lvLabels, Hex(_idleLvColor));
            Colour(_infoLabels, Color::White());
            // Only the front label gets the colour codes; the shadow keeps the plain text set
            // above, so it stays in one colour.
            Text(_infoLabels, 0, std::string("[") + _idleMiddleColor + "]" + I + "[" + _activeMiddleColor + "]" + B);
            break;
        case Quillmoor_FetterDB::CanActivate:
            Colour(_lvLabels, Hex(_idleLvColor));
            Colour(_infoLabels, Hex(_idleMiddleColor));
            // The callback holds a handle instead of this, so a press arriving after the line is
            // gone finds nothing and does no work.
            PopupHelper::RegisterButton(_unFinish.Get(), [self = GetHandle<UI_FetterFaderLabelItem>()] {
                if (auto* line = self.Get()) line->ActivedClick();
            }, true);
            break;
        default:
            Colour(_lvLabels, Hex(_unActiveMiddleColor));
            Colour(_infoLabels, Hex(_unActiveMiddleColor));
            break;
    }
}

void UI_FetterFaderLabelItem::ActivedClick() {
    // A press that lands after the level was taken (or lost its condition) does nothing.
    Quillmoor_FetterDB& db = Quillmoor_FetterDB::GetInstance();
    if (db.GetStateOnItem(_fetterIndex, _itemIndex) != Quillmoor_FetterDB::CanActivate) return;
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::HeroLevelButton);
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForFetterActived(
        _fetterIndex, _fetterItemData.level, UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true));
    // Saving the level recomputes every hero's stats with the new bonus.
    db.SetFetterData(_fetterIndex, _itemIndex);
    // The state is read again here, which swaps the button for the check. The event follows
    // because its listeners look up the saved bond state and the new power.
    Setup();
    if (Events* hub = Events::Instance().Get()) hub->UI_UPDATE_ISFETTERUP(_fetterIndex);
}

// A clone starts with the template's handles. Each is mapped to its counterpart in the copy;
// otherwise Setup on a clone would write to the template's labels and icons.
void UI_FetterFaderLabelItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    for (auto& l : _lvLabels) map.RemapInPlace(l);
    for (auto& l : _infoLabels) map.RemapInPlace(l);
    map.RemapInPlace(_unFinish);
    map.RemapInPlace(_lock);
    map.RemapInPlace(_unLock);
}

}  // namespace qm
