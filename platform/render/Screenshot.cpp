#include "platform/render/Screenshot.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/UIRuntime.h"

namespace qm {

bool Screenshot::Save(const std::string& path) {
    RenderList list;
    UIRuntime::BuildRenderList(list);
    HeadlessRenderer canvas(list.width, list.height);
    if (!canvas.Ok()) return false;
    canvas.Draw(list);
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    bool ok = canvas.SavePng(path);
    if (ok) Log::Info("SCREENSHOT WRITTEN: " + path);
    return ok;
}

}  // namespace qm
