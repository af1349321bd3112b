#include "platform/render/Screenshot.h"

#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/UIRuntime.h"

namespace qm {

bool Screenshot::Save(const std::string& path) {
    RenderList list;
    UIRuntime::BuildRenderList(list);
    // The renderer that draws the frames redraws only what differs from the last frame (the
    // same pixels as a full redraw); another would draw everything again, with caches of its
    // own.
    std::unique_ptr<HeadlessRenderer> own;
    HeadlessRenderer* canvas = HeadlessRenderer::Attached();
    if (canvas) canvas->Finish();  // its size is settled once the frames handed over are drawn
    if (!canvas || !canvas->Ok() || canvas->Width() != list.width || canvas->Height() != list.height) {
        own = std::make_unique<HeadlessRenderer>(list.width, list.height);
        canvas = own.get();
    }
    if (!canvas->Ok()) return false;
    canvas->Draw(list);
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    bool ok = canvas->SavePng(path);
    if (ok) Log::Info("SCREENSHOT WRITTEN: " + path);
    return ok;
}

}  // namespace qm
