/*
 * Keeps the coin balance in memory and mirrors it to storage as text. OnInit reads the stored
 * text, or the initial value when there is none, and passes a finite number to SetCoin. AddCoin is
 * the path that also writes storage and tells listeners.
 */
#include "framework/ui/OrsinaSDK_CoinData.h"

#include <cmath>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

struct CoinState {
    float coin = 0;
    std::string initVal = "0";
};

CoinState& S() {
    static CoinState state;
    return state;
}

}  // namespace

float OrsinaSDK_CoinData::coin() { return S().coin; }

void OrsinaSDK_CoinData::SetCoin(float value) {
    if (!(value >= 0)) value = 0;  // negative values and NaN
    S().coin = value;
    // A read with a default: it fills in a missing key without replacing a stored balance, so
    // AddCoin has to write the new text itself.
    OrsinaSDK_StorageMgr::GetInstance().GetString(OrsinaSDK_GlobalValue::Key_Gold, CoinText(), false);
}

const std::string& OrsinaSDK_CoinData::CoinInitVal() { return S().initVal; }
void OrsinaSDK_CoinData::SetCoinInitVal(std::string value) { S().initVal = std::move(value); }

std::string OrsinaSDK_CoinData::CoinText() { return OrsinaSDK_StorageMgr::FormatFloat(S().coin); }

void OrsinaSDK_CoinData::OnInit() {
    OrsinaSDK_StorageMgr::SetCoinBalanceReload(&OrsinaSDK_CoinData::OnInit);
    std::string text = OrsinaSDK_StorageMgr::GetInstance().GetString(OrsinaSDK_GlobalValue::Key_Gold, S().initVal, false);
    float value = 0;
    if (OrsinaSDK_StorageMgr::ParseFloat(text, value) && std::isfinite(value)) {
        SetCoin(value);
    } else {
        Log::Warning("COIN BALANCE IS NOT A NUMBER: " + text);
    }
}

bool OrsinaSDK_CoinData::AddCoin(float addCoin, float /*delayTime*/) {
    // NaN would slip past the spend check below, as comparisons with it are false, and SetCoin
    // would then turn the balance into 0.
    if (!std::isfinite(addCoin)) return false;
    if (addCoin < 0 && S().coin < -addCoin) return false;
    // The balance is set first because CoinText formats it; the event comes last so that listeners
    // read the new amount.
    SetCoin(S().coin + addCoin);
    OrsinaSDK_StorageMgr::GetInstance().SetString(OrsinaSDK_GlobalValue::Key_Gold, CoinText(), false);
    OrsinaSDK_EventCenter::GetInstance().EventTrigger(ON_COIN_CHANGE);
    return true;
}

bool OrsinaSDK_CoinData::AddCoin(int addCoin, float delayTime) { return AddCoin(static_cast<float>(addCoin), delayTime); }

bool OrsinaSDK_CoinData::CheckCoinEnough(float need) { return need <= S().coin; }

void OrsinaSDK_CoinData::Reset() { S() = CoinState{}; }

}  // namespace qm
