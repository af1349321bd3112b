#include "framework/storage/OrsinaSDK_ConfigData.h"

#include <optional>

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

struct ConfigDataState {
    bool isOpenOnFile = true;
    std::string companyName = "orsina";
    std::string openidUuid;
    int ageAppropriate = -1;
    bool isVertical = true;
    bool isCreatorSDKCamera = true;
    std::string logCurLvModel = "默认模式";
    bool isKovaDot = true;
    std::string kovaAppID;
    std::string kovaAppSecret;
    bool isShowHealth = true;
    bool isShowPublish = true;
    bool isUSPayPrice = false;
    bool isChineseSimplified = true;
    OrsinaSDK_ConfigData::AdUnitIds adUnitIds;
};

std::optional<ConfigDataState>& Stored() {
    static std::optional<ConfigDataState> state;
    return state;
}

ConfigDataState& S() {
    auto& state = Stored();
    if (!state) {
        state.emplace();
        state->kovaAppID = FrameworkSettings::GetString("publisher", "KovaAppID");
        state->kovaAppSecret = FrameworkSettings::GetString("publisher", "KovaAppSecret");
        state->adUnitIds.oppoId_SDK = FrameworkSettings::GetString("publisher", "oppoId_SDK");
        // The publisher's configuration chooses the default language of a new install: a
        // settings file with "IsChineseSimplified": false lets the device language decide.
        if (FrameworkSettings::Has("publisher", "IsChineseSimplified")) {
            const bool asTrue = FrameworkSettings::GetBool("publisher", "IsChineseSimplified", true);
            const bool asFalse = FrameworkSettings::GetBool("publisher", "IsChineseSimplified", false);
            if (asTrue == asFalse)
                state->isChineseSimplified = asTrue;
            else
                Log::Warning("FRAMEWORK SETTING publisher.IsChineseSimplified IS NOT true OR false; KEPT true");
        }
    }
    return *state;
}

}  // namespace

bool OrsinaSDK_ConfigData::isOpenOnFile() { return S().isOpenOnFile; }
void OrsinaSDK_ConfigData::SetIsOpenOnFile(bool value) { S().isOpenOnFile = value; }
const std::string& OrsinaSDK_ConfigData::companyName() { return S().companyName; }
void OrsinaSDK_ConfigData::SetCompanyName(std::string value) { S().companyName = std::move(value); }
const std::string& OrsinaSDK_ConfigData::openid_uuid() { return S().openidUuid; }
void OrsinaSDK_ConfigData::SetOpenid_uuid(std::string value) { S().openidUuid = std::move(value); }
int OrsinaSDK_ConfigData::orsina_AgeAppropriate() { return S().ageAppropriate; }
void OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(int value) { S().ageAppropriate = value; }
bool OrsinaSDK_ConfigData::isVertical() { return S().isVertical; }
void OrsinaSDK_ConfigData::SetIsVertical(bool value) { S().isVertical = value; }
bool OrsinaSDK_ConfigData::isCreatorSDKCamera() { return S().isCreatorSDKCamera; }
void OrsinaSDK_ConfigData::SetIsCreatorSDKCamera(bool value) { S().isCreatorSDKCamera = value; }
const std::string& OrsinaSDK_ConfigData::logCurLvModel() { return S().logCurLvModel; }
void OrsinaSDK_ConfigData::SetLogCurLvModel(std::string value) { S().logCurLvModel = std::move(value); }
bool OrsinaSDK_ConfigData::isKovaDot() { return S().isKovaDot; }
void OrsinaSDK_ConfigData::SetIsKovaDot(bool value) { S().isKovaDot = value; }
const std::string& OrsinaSDK_ConfigData::KovaAppID() { return S().kovaAppID; }
void OrsinaSDK_ConfigData::SetKovaAppID(std::string value) { S().kovaAppID = std::move(value); }
const std::string& OrsinaSDK_ConfigData::KovaAppSecret() { return S().kovaAppSecret; }
void OrsinaSDK_ConfigData::SetKovaAppSecret(std::string value) { S().kovaAppSecret = std::move(value); }
bool OrsinaSDK_ConfigData::IsShowHealth() { return S().isShowHealth; }
void OrsinaSDK_ConfigData::SetIsShowHealth(bool value) { S().isShowHealth = value; }
bool OrsinaSDK_ConfigData::IsShowPublish() { return S().isShowPublish; }
void OrsinaSDK_ConfigData::SetIsShowPublish(bool value) { S().isShowPublish = value; }
bool OrsinaSDK_ConfigData::IsUSPayPrice() { return S().isUSPayPrice; }
void OrsinaSDK_ConfigData::SetIsUSPayPrice(bool value) { S().isUSPayPrice = value; }
bool OrsinaSDK_ConfigData::IsChineseSimplified() { return S().isChineseSimplified; }
void OrsinaSDK_ConfigData::SetIsChineseSimplified(bool value) { S().isChineseSimplified = value; }

OrsinaSDK_ConfigData::AdUnitIds& OrsinaSDK_ConfigData::adUnitIds() { return S().adUnitIds; }

void OrsinaSDK_ConfigData::Reset() { Stored().reset(); }

}  // namespace qm
