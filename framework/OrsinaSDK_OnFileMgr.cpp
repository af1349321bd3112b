/*
 * Keeps one process-wide string dictionary behind a lazily built manager, with the keyed calls
 * passing straight to it. Resetting swaps the manager object itself, so a reference obtained
 * earlier from Instance() dangles afterwards.
 */
#include "framework/OrsinaSDK_OnFileMgr.h"

#include <memory>

namespace qm {
namespace {
std::unique_ptr<OrsinaSDK_OnFileMgr>& Stored() {
    static std::unique_ptr<OrsinaSDK_OnFileMgr> instance = std::make_unique<OrsinaSDK_OnFileMgr>();
    return instance;
}
}  // namespace

OrsinaSDK_OnFileMgr& OrsinaSDK_OnFileMgr::Instance() { return *Stored(); }

std::optional<std::string> OrsinaSDK_OnFileMgr::GetDataByKey(std::string_view key) const {
    // Returns a copy, so the caller's text stays valid after the entry is changed or removed.
    if (const std::string* v = gameDataDic_.Find(key)) return *v;
    return std::nullopt;
}

void OrsinaSDK_OnFileMgr::ChangeGameDataDic(std::string_view key, std::string value) {
    gameDataDic_.Set(key, std::move(value));
}

void OrsinaSDK_OnFileMgr::RemoveSthKey(std::string_view key) { gameDataDic_.Remove(key); }

bool OrsinaSDK_OnFileMgr::ContainsDataKey(std::string_view key) const { return gameDataDic_.Contains(key); }

void OrsinaSDK_OnFileMgr::ResetForTests() { Stored() = std::make_unique<OrsinaSDK_OnFileMgr>(); }

}  // namespace qm
