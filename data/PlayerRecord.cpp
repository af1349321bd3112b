#include "data/PlayerRecord.h"

namespace qm {

namespace {

// Constant-initialised, so a record installed while the program starts is never overwritten.
constinit PlayerRecord* g_installed = nullptr;

}  // namespace

PlayerRecord& PlayerRecord::Get() {
    static PlayerRecord neutral;
    return g_installed ? *g_installed : neutral;
}

void PlayerRecord::Install(PlayerRecord* record) { g_installed = record; }

}  // namespace qm
