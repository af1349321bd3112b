#include "reporting/AnalyticsManager.h"

#include "data/HeroDB.h"
#include "platform/device/AnalyticsEngine.h"
#include "profile/UserProfile.h"

namespace qm {

void AnalyticsManager::ReportHeroUnlock(int heroIndex) {
    auto hero = HeroDB::GetData(heroIndex);
    Json values = Json::object();
    values["hero_name"] = hero ? hero->Name : std::string();
    values["xp_level"] = UserProfile::XPLevel();
    AnalyticsEngine::CustomEvent("Hero_Unlock", values);
}

}  // namespace qm
