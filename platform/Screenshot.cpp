/*
 * Builds the current UI's render list, draws it on an offscreen canvas of the list's own size and
 * saves that as a PNG.
 */
#include "platform/Screenshot.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/RenderBackend.h"
#include "platform/RenderList.h"
#include "platform/UIRuntime.h"

namespace qm {

bool Screenshot::Save(const std::string& path) {
    RenderList list;
    UIRuntime::BuildRenderList(list);
    HeadlessRenderer canvas(list.width, list.height);
    if (!canvas.Ok()) return false;
    canvas.Draw(list);
    std::error_code ec;
    std::filesystem::path p(path);
    // An error here is not reported by itself; the result of SavePng decides what the caller gets.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    bool ok = canvas.SavePng(path);
    if (ok) Log::Info("SCREENSHOT WRITTEN: " + path);
    return ok;
}

}  // namespace qm
