#include "shell/popups/PopupTemplates.h"

#include <functional>
#include <string>

#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "heroes/UI_AmuletPopup.h"
#include "heroes/UI_HeroesPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "offers/popups/UI_BuyMonthADPopup.h"
#include "offers/popups/UI_GrowthFundPopup.h"
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include "offers/popups/UI_KeyStorePayPopup.h"
#include "results/UI_ResultsPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/AlertOK.h"
#include "shell/debug/DebugToolTemplates.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/UI_MessagePopup.h"
#include "shell/popups/UI_PlaceholderPopup.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "shop/UI_NewStore.h"
#include "stalls/UI_StorePopup.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

struct KindEntry {
    P kind;
    S state;
    Templates::Builder build;
};

template <class T>
Templates::Builder Placeholder(P kind, S state) {
    return [kind, state](GameObject& root) {
        auto* popup = root.AddComponent<T>();
        UI_PlaceholderPopup::Build(root, *popup, Enums::ToString(kind), state);
    };
}

const std::vector<KindEntry>& Entries() {
    static const std::vector<KindEntry> entries = [] {
        std::vector<KindEntry> e = {
            // The battle opens its results itself: no screen state opens them from the menu.
            {P::ResultsPopup, S::None,
             [](GameObject& root) { UI_ResultsPopup::Build(root, *root.AddComponent<UI_ResultsPopup>()); }},
            {P::ArenaResultsPopup, S::None,
             [](GameObject& root) { UI_ArenaResultsPopup::Build(root, *root.AddComponent<UI_ArenaResultsPopup>()); }},
            {P::StallPopup, S::Stall, Placeholder<UI_StorePopup>(P::StallPopup, S::Stall)},
            {P::ItemPopup, S::ItemDetails, Placeholder<UI_ItemPopup>(P::ItemPopup, S::ItemDetails)},
            {P::ShopPopup, S::GemShop, Placeholder<UI_PlaceholderPopup>(P::ShopPopup, S::GemShop)},
            {P::ChestsPopup, S::Chests, Placeholder<UI_PlaceholderPopup>(P::ChestsPopup, S::Chests)},
            {P::HeroesPopup, S::Heroes, Placeholder<UI_HeroesPopup>(P::HeroesPopup, S::Heroes)},
            {P::GiftPopup, S::Gift, Placeholder<UI_PlaceholderPopup>(P::GiftPopup, S::Gift)},
            {P::DailyPopup, S::Daily, Placeholder<UI_PlaceholderPopup>(P::DailyPopup, S::Daily)},
            {P::SettingsPopup, S::Settings,
             [](GameObject& root) { UI_SettingsPopup::Build(root, *root.AddComponent<UI_SettingsPopup>()); }},
            {P::ArenaPopup, S::Arena, Placeholder<UI_ArenaPopup>(P::ArenaPopup, S::Arena)},
            {P::AmuletPopup, S::Amulets, Placeholder<UI_AmuletPopup>(P::AmuletPopup, S::Amulets)},
            {P::ShootUpPopUp, S::FirstPay, Placeholder<UI_PlaceholderPopup>(P::ShootUpPopUp, S::FirstPay)},
            {P::TotalPayPopup, S::TotalPay, Placeholder<UI_PlaceholderPopup>(P::TotalPayPopup, S::TotalPay)},
            {P::OnLinePopup, S::OnLine, Placeholder<UI_PlaceholderPopup>(P::OnLinePopup, S::OnLine)},
            {P::NewUserPopup, S::NewUser, Placeholder<UI_PlaceholderPopup>(P::NewUserPopup, S::NewUser)},
            {P::PassPayPopup, S::PassPay, Placeholder<UI_PlaceholderPopup>(P::PassPayPopup, S::PassPay)},
            {P::DailyTimePayPopup, S::DailyTimePay,
             Placeholder<UI_PlaceholderPopup>(P::DailyTimePayPopup, S::DailyTimePay)},
            {P::CardPayPopup, S::CardPay, Placeholder<UI_PlaceholderPopup>(P::CardPayPopup, S::CardPay)},
            {P::KeyStorePayPopup, S::KeyStorePay, Placeholder<UI_KeyStorePayPopup>(P::KeyStorePayPopup, S::KeyStorePay)},
            {P::StagePayPopup, S::StagePay, Placeholder<UI_PlaceholderPopup>(P::StagePayPopup, S::StagePay)},
            {P::GiftTimePayPopup, S::GiftTimePay, Placeholder<UI_PlaceholderPopup>(P::GiftTimePayPopup, S::GiftTimePay)},
            {P::NewStore, S::Shop, Placeholder<UI_NewStore>(P::NewStore, S::Shop)},
            {P::BuyMonthADPopup, S::None, Placeholder<UI_BuyMonthADPopup>(P::BuyMonthADPopup, S::None)},
            {P::ItemForGameInfoPopup, S::None,
             Placeholder<UI_ItemForGameInfoPopup>(P::ItemForGameInfoPopup, S::None)},
            {P::SpiritPopup, S::Spirite, Placeholder<UI_PlaceholderPopup>(P::SpiritPopup, S::Spirite)},
            {P::TimeGiftPayPopup, S::TimeGiftPay, Placeholder<UI_PlaceholderPopup>(P::TimeGiftPayPopup, S::TimeGiftPay)},
            {P::FetterPopup, S::Fetter, Placeholder<UI_PlaceholderPopup>(P::FetterPopup, S::Fetter)},
            {P::GrowthFundPopup, S::GrowthFund, Placeholder<UI_GrowthFundPopup>(P::GrowthFundPopup, S::GrowthFund)},
            {P::MessagePopup, S::None,
             [](GameObject& root) { UI_MessagePopup::Build(root, *root.AddComponent<UI_MessagePopup>()); }},
            {P::PausePopup, S::None,
             [](GameObject& root) { UI_PausePopup::Build(root, *root.AddComponent<UI_PausePopup>()); }},
            {P::RevivePopup, S::None,
             [](GameObject& root) { UI_RevivePopup::Build(root, *root.AddComponent<UI_RevivePopup>()); }},
        };
        return e;
    }();
    return entries;
}

void BuildBlackout(GameObject& root) {
    PopupLayout::AddPanel(root, 5);
    Sprite* s = PopupLayout::AddSprite(root, "Blackout_black", 2000, 3000, 0);
    s->SetAlpha(0);
    PopupLayout::HideArtName(*s);
    // While it shows, touches below it stop here.
    root.AddComponent<BoxCollider2D>()->SetFollowWidget(true);
}

void RegisterIfMissing(const std::string& path, Templates::Builder builder) {
    if (!Templates::Exists(path)) Templates::Register(path, std::move(builder));
}

}  // namespace

void PopupTemplates::EnsureRegistered() {
    PopupLayout::RegisterAtlas();
    RegisterIfMissing(PopupHelper::kBlackoutTemplate, BuildBlackout);
    RegisterIfMissing(AlertOK::kTemplatePath,
                      [](GameObject& root) { AlertOK::Build(root, *root.AddComponent<AlertOK>()); });
    for (const KindEntry& e : Entries())
        RegisterIfMissing(PopupHelper::kPopupFolder + Enums::ToString(e.kind), e.build);
#if QM_DEBUG_TOOLS
    DebugToolTemplates::EnsureRegistered();
#endif
}

const std::vector<Enums::Popups>& PopupTemplates::Kinds() {
    static const std::vector<Enums::Popups> kinds = [] {
        std::vector<Enums::Popups> k;
        for (const KindEntry& e : Entries()) k.push_back(e.kind);
        return k;
    }();
    return kinds;
}

Enums::ScreenState PopupTemplates::StateOf(Enums::Popups kind) {
    for (const KindEntry& e : Entries())
        if (e.kind == kind) return e.state;
    return S::None;
}

}  // namespace qm
