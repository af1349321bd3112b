#pragma once
#include <string>

namespace qm {

// The publisher layer's switches and identifiers with their defaults. The data SDK's
// app id and app secret come from the framework settings (section "publisher"); the
// secret is handed only to the data SDK and never written to the log.
class OrsinaSDK_ConfigData {
public:
    // Cloud archive: when false, uploads and downloads are refused.
    static bool isOpenOnFile();
    static void SetIsOpenOnFile(bool value);
    // Selects the company's folder of privacy documents.
    static const std::string& companyName();
    static void SetCompanyName(std::string value);
    // The player's random identity, written by the publisher start-up.
    static const std::string& openid_uuid();
    static void SetOpenid_uuid(std::string value);
    // Age rating of the notice and icon; -1 until the publisher layer sets it.
    static int orsina_AgeAppropriate();
    static void SetOrsina_AgeAppropriate(int value);
    // Portrait layout of the framework canvas, toasts and panels.
    static bool isVertical();
    static void SetIsVertical(bool value);
    // The framework canvas creates its own camera.
    static bool isCreatorSDKCamera();
    static void SetIsCreatorSDKCamera(bool value);
    // Default of the stored level-mode text that order headers carry.
    static const std::string& logCurLvModel();
    static void SetLogCurLvModel(std::string value);
    // The publisher's data SDK is called for events.
    static bool isKovaDot();
    static void SetIsKovaDot(bool value);
    static const std::string& KovaAppID();
    static void SetKovaAppID(std::string value);
    static const std::string& KovaAppSecret();
    static void SetKovaAppSecret(std::string value);
    // Loading-screen tips.
    static bool IsShowHealth();
    static void SetIsShowHealth(bool value);
    static bool IsShowPublish();
    static void SetIsShowPublish(bool value);
    // Price list: true selects dollar prices and "$", false yuan prices and "¥".
    static bool IsUSPayPrice();
    static void SetIsUSPayPrice(bool value);
    // Start-up language: true makes Simplified Chinese the default language. The framework
    // settings' "publisher" member "IsChineseSimplified" (true or false) sets it; true when
    // absent.
    static bool IsChineseSimplified();
    static void SetIsChineseSimplified(bool value);

    // The advert unit ids of the mini-game platforms (set from the online configuration's
    // "adConfig") and the second platform's app id (framework settings "publisher"
    // "oppoId_SDK"); all empty by default.
    struct AdUnitIds {
        std::string wxVideoId, ttVideoId, oppoVideoId;
        std::string wxBannerId, ttBannerId, oppoBannerId;
        std::string wxSpotId, ttSpotId, oppoSpotADId;
        std::string oppoId_SDK;
    };
    static AdUnitIds& adUnitIds();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace qm
