#include "reporting/datasdk/PembraMain.h"

#include <utility>

#include "reporting/datasdk/PembraData.h"
#include "reporting/datasdk/PembradataConfig.h"

namespace qm {
namespace {

PembraMain::Consent& Installed() {
    static PembraMain::Consent consent;
    return consent;
}

}  // namespace

void PembraMain::SetConsent(Consent consent) { Installed() = std::move(consent); }

bool PembraMain::HasConsent() {
    auto consent = Installed();
    return consent && consent();
}

void PembraMain::TryStart() {
    if (!HasConsent() || !PembradataConfig::Instance().Usable()) return;
    started_ = true;
    PembraData::Instance()->Init();
}

}  // namespace qm
