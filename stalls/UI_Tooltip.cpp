/*
 * Fills the labels and the bubble icon of the stall popup's info face from one stall's data. The
 * widgets are created by the popup's template, and InitToolTip can run again for another stall
 * because it sets both the normal and the six-star state.
 */
#include "stalls/UI_Tooltip.h"

#include "data/EnemyDB.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/StoreData.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/util/Core.h"

namespace qm {

namespace {
void ShowFirst(const std::vector<Handle<Label>>& set, bool on) {
    if (!set.empty())
        if (Label* l = set[0].Get()) l->gameObject().SetActive(on);
}
}  // namespace

void UI_Tooltip::InitToolTip(const StoreData& data) {
    Core::RenameLabelArray(CoinLabels, UI_HUD_widget::FormatValue(data.GetPayout(0)));
    // Integer division drops the rest, so a duration of 150 reads "2 Min".
    Core::RenameLabelArray(TimerLabels, std::to_string(data.GetDuration(0) / 60) + " Min");
    Core::RenameLabelArray(IngredientLabels, std::to_string(data.EnemyBubbles()) + "/" + std::to_string(data.GetEnemyBubbleReq(0)));
    if (Sprite* icon = IngredientIcon.Get()) {
        const auto enemy = EnemyDB::GetEnemyData(data.Type);
        // Without enemy data the name becomes just "_bubble"; the icon is resized only when its
        // atlas knows the sprite.
        icon->SetSpriteName((enemy ? enemy->Prefix : std::string()) + "_bubble");
        if (const SpriteAtlas* a = SpriteAtlas::Get(icon->AtlasName()))
            if (const SpriteData* d = a->GetSprite(icon->SpriteName())) icon->SetDimensions(d->width, d->height);
    }
    const bool six = data.Stars() >= 6;
    ShowFirst(GoldRewardTinyLabels, six);
    ShowFirst(DarkGoldRewardTinyLabels, six);
    ShowFirst(CoinLabels, !six);
    if (six) {
        Core::RenameLabelArray(GoldRewardTinyLabels, UI_HUD_widget::FormatValue(data.GetPayout(0)));
        Core::RenameLabelArray(DarkGoldRewardTinyLabels, UI_HUD_widget::FormatValue(data.GetDarkPayout(6)));
    }
}

}  // namespace qm
