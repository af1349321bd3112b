#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"

#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {
struct GridState {
    Handle<Quillmoor_LeftStoreGridWidget> instance;
    bool hasDarkObj = false;
};
GridState& S() {
    static GridState s;
    return s;
}
}  // namespace

Handle<Quillmoor_LeftStoreGridWidget> Quillmoor_LeftStoreGridWidget::Instance() { return S().instance; }
bool Quillmoor_LeftStoreGridWidget::GetIsHasDarkObj() { return S().hasDarkObj; }
void Quillmoor_LeftStoreGridWidget::SetIsHasDarkObj(bool value) { S().hasDarkObj = value; }
void Quillmoor_LeftStoreGridWidget::Reset() { S() = GridState{}; }

void Quillmoor_LeftStoreGridWidget::Awake() { S().instance = GetHandle<Quillmoor_LeftStoreGridWidget>(); }

void Quillmoor_LeftStoreGridWidget::OnDestroy() {
    if (S().instance.Get() == this) S().instance.Reset();
}

namespace {
using G = Enums::MatchDBGiftType;

// The purchase side's product list of a bundle type; null for a type without one.
const Purchaser::List* ListOf(int type) {
    switch (type) {
        case 4: return &Purchaser::kProductIDNewUserGiftStandard();
        case 5: return &Purchaser::kProductIDPassPayGiftStandard();
        case 6: return &Purchaser::kProductIDDailyTimePayGiftStandard();
        case 9: return &Purchaser::kProductIDKeyStorePayGiftStandard();
        case 10: return &Purchaser::kProductIDStagePayGiftStandard();
        case 11: return &Purchaser::kProductIDGiftTimePayGiftStandard();
        case 12: return &Purchaser::kProductIDSecPassPayGiftStandard();
        case 13: return &Purchaser::kProductIDShootUp();
        case 14: return &Purchaser::kProductIDGoldGrade();
        case 15: return &Purchaser::kProductIDEvoGrade();
        case 16: return &Purchaser::kProductIDSpriterRain();
        case 18: return &Purchaser::kDarkProductIDKeyStorePayGiftStandard();
        default: return nullptr;
    }
}

// The price list names a product without the store's prefix.
std::string GameName(const std::string& product) {
    const std::string& prefix = Purchaser::ProductIdPrefix();
    return product.rfind(prefix, 0) == 0 ? product.substr(prefix.size()) : product;
}

// The name whose price the order adds to the total paid: the list's product at the pack's
// position, the single card product, or the order's own product.
std::string PricedName(int type, int id, const std::string& name) {
    if (type == 7) return GameName(Purchaser::kProductIDMonthCadSale());
    if (type == 8) return GameName(Purchaser::kProductIDWeekCadSale());
    const Purchaser::List* list = ListOf(type);
    if (!list || list->empty()) return name;
    return GameName((*list)[static_cast<std::size_t>(id - 1)]);
}

G GiftOf(int type) {
    switch (type) {
        case 4: return G::NewUser;
        case 6: return G::DailyTimePay;
        case 7: return G::MonthCardPay;
        case 8: return G::WeekCardPay;
        case 9: return G::KeyStorePay;
        case 10: return G::StagePay;
        case 11: return G::GiftTimePay;
        case 13: return G::ShootUp;
        case 14: return G::GoldGradePay;
        case 15: return G::EvoGradePay;
        case 16: return G::SpriterRainPay;
        default: return G::DarkKeyStorePay;
    }
}
}  // namespace

int Quillmoor_LeftStoreGridWidget::PackIdOf(int type, const std::string& name) {
    if (type == 7 || type == 8) return 1;
    const Purchaser::List* list = ListOf(type);
    if (!list) return 0;
    const std::string game = GameName(name);
    for (std::size_t i = 0; i < list->size(); ++i)
        if (GameName((*list)[i]) == game) return static_cast<int>(i) + 1;
    Log::Warning("Quillmoor_LeftStoreGridWidget: product " + Log::Printable(name) + " is not in the list of bundle type " +
                 std::to_string(type) + "; it is delivered as pack 1");
    return 1;
}

void Quillmoor_LeftStoreGridWidget::WriteOfferState(int type, int id, const std::string& name) {
    switch (type) {
        case 4:
            Quillmoor_NewUserRewardDB::SetNewUserReWard(id, 2);
            Quillmoor_NewUserRewardDB::SetNewUserRewardCDData(0);
            Quillmoor_NewUserRewardDB::SetNewUserRewardCDTimeData();
            break;
        case 5:
            Quillmoor_PassPayDB::SetSimpleStatePassPayStage(id, 1);
            Quillmoor_PassPayDB::CheckStageData(id);
            break;
        case 6:
            Quillmoor_DailyTimePayDB::SetDailTimePayLocal(2);
            Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDData(0);
            Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDTimeData();
            break;
        case 7: Quillmoor_MonthCardPayDB::BuyMonthCard(); break;
        case 8: Quillmoor_WeekCardPayDB::BuyWeekCard(); break;
        case 9: Quillmoor_KeyStorePayDB::SetSimpleStateKeyStore(id, 1, false); break;
        case 10: Quillmoor_StagePayDB::SetSimpleStateStagePay(id, 1); break;
        case 11:
            Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(id, 1);
            Quillmoor_GiftTimePayDB::SetSimpleStayStateGiftTimePay(id, 1);
            break;
        case 12:
            Quillmoor_PassPayDB::SetSimpleStateSecPassPayStage(id, 1);
            Quillmoor_PassPayDB::CheckStageData(id);
            break;
        case 13:
            Quillmoor_FirstPayDB::setFirstPayLocal(id);
            Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData" + std::to_string(id), 1);
            break;
        // The timed gifts' countdown objects are not part of the lobby yet: their stored
        // state is closed directly.
        case 14:
            Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(id, 1);
            Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0);
            Quillmoor_GoldGradePayDB::DealNewPop();
            break;
        case 15:
            Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
            Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
            Quillmoor_EvoGradePayDB::DealNewPop();
            break;
        case 16:
            Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
            Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
            Quillmoor_SpriterRainPayDB::DealNewPop();
            break;
        case 17: {
            const int actionId = Quillmoor_PayConfig::GetPayIDByPayName(GameName(name));
            GrowthFundDB::SetBuyGrowthFundStateByActionId(actionId, 1);
            GrowthFundDB::SetGrowthFundIndexStateByActionId(actionId, 1);
            break;
        }
        case 18: Quillmoor_KeyStorePayDB::SetSimpleStateKeyStore(id, 1, true); break;
        default: break;
    }
}

void Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(int type, const std::string& name) {
    if (type < 4 || type > 18) {
        Log::Error("Quillmoor_LeftStoreGridWidget: bundle type " + std::to_string(type) + " of " + Log::Printable(name) +
                   " is no offer; nothing is delivered");
        return;
    }
    const int id = PackIdOf(type, name);
    const std::string priced = PricedName(type, id, name);
    // The state and the price go with the grant: a kill before its commit loses both, and a
    // replay of an order granted before writes neither again.
    std::function<void()> state = [type, id, name, priced] {
        if (type == 13) {
            WriteOfferState(type, id, name);
            UserProfile::SetTotalPay(UserProfile::TotalPay() + Quillmoor_PayConfig::GetPriceByPayName(priced));
            UserProfile::SetisGetFirstPay(true);
            return;
        }
        UserProfile::SetTotalPay(UserProfile::TotalPay() + Quillmoor_PayConfig::GetPriceByPayName(priced));
        WriteOfferState(type, id, name);
    };
    if (type == 5 || type == 12 || type == 17) {
        const bool granted = GeneralManager::CompletePayOut([&state] {
            state();
            return true;
        });
        if (granted) OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
        return;
    }
    if (auto hud = UI_HUD::Instance()) {
        hud->SwitchRightAnchor(false);
        hud->TurnOff();
    }
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = GiftOf(type);
    GeneralManager::NowStoreGiftIndex = {id};
    GeneralManager::PayOutStep = std::move(state);
    if (!GeneralManager::CreatPopObject(Enums::Popups::RewardPopup)) {
        // Without the reward popup nothing grants the order: it is left unconfirmed for the
        // payer to send again, and its step cannot ride along with the next order's grant.
        Log::Error("Quillmoor_LeftStoreGridWidget: no reward popup for " + Log::Printable(name) +
                   "; the order is not delivered now and not confirmed");
        GeneralManager::PayOutStep = nullptr;
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        return;
    }
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

}  // namespace qm
