/*
 * Simulates asynchronous bundle loading over plain files: LoadAsync only queues a request, and
 * Poll, which has to be called repeatedly, counts it down and completes it with a bundle or an
 * error. The file is looked up at completion, not when the load is asked for. The audio clip is
 * made later still, on the first LoadFirstAudioClip.
 */
#include "platform/device/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/StreamingAssets.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
struct BundleState {
    std::vector<AssetBundleRequestPtr> pending;
    int loadFrames = 1;
};
BundleState& S() {
    static BundleState s;
    return s;
}

std::string BaseName(const std::string& path) {
    // Only the last extension goes: "a/hit.v2.bundle" gives "hit.v2". A name whose only dot comes
    // first, like ".bundle", is kept whole.
    std::string name = std::filesystem::path(path).filename().string();
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

void Finish(AssetBundleRequest& r) {
    // Checked first, so a request past its time fails even when its file is there. Failed requests
    // reach Complete too, with error set.
    if (r.timedOut) {
        r.error = "time-out";
    } else if (auto file = StreamingAssets::PathOf(r.path); !file) {
        r.error = "path refused";
    } else if (std::error_code ec; !std::filesystem::is_regular_file(*file, ec)) {
        r.error = "missing";
    } else {
        r.bundle = std::make_shared<AssetBundle>(BaseName(*file), *file);
    }
    if (!r.error.empty()) Log::Warning("ASSET BUNDLE NOT LOADED (" + r.error + "): " + r.path);
    r.Complete();
}
}  // namespace

AssetBundle::AssetBundle(std::string name, std::string filePath) : name_(std::move(name)), filePath_(std::move(filePath)) {}

std::shared_ptr<AudioClip> AssetBundle::LoadFirstAudioClip() {
    if (unloaded_) return nullptr;
    if (!clip_) clip_ = AudioClip::FromFile(name_, filePath_);
    return clip_;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Final for this bundle: LoadFirstAudioClip returns null from here on. Without
    // unloadAllLoadedObjects only the bundle's own hold on the clip is dropped, and other holders
    // keep it usable.
    unloaded_ = true;
    if (unloadAllLoadedObjects && clip_) clip_->Unload();
    clip_.reset();
}

AssetBundleRequestPtr AssetBundle::LoadAsync(std::string_view relativePath, double timeoutSeconds) {
    auto r = std::make_shared<AssetBundleRequest>();
    r->path = std::string(relativePath);
    r->timeoutSeconds = timeoutSeconds;
    r->startedAt = Time::RealtimePrecise();
    // Copied per request, so a later SetLoadFrames leaves waiting requests as they are.
    r->framesLeft = S().loadFrames;
    S().pending.push_back(r);
    return r;
}

std::string AssetBundle::SoundBundlePath(std::string_view clipPath) {
    std::string lower(clipPath);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Music/Theme" becomes "AssetBundle/Android/music/theme"; only the clip's part is lowercased.
    return "AssetBundle/Android/" + lower;
}

AssetBundleRequestPtr AssetBundle::LoadSoundAsync(std::string_view clipPath, double timeoutSeconds) {
    return LoadAsync(SoundBundlePath(clipPath), timeoutSeconds);
}

void AssetBundle::Poll() {
    auto& s = S();
    std::vector<AssetBundleRequestPtr> due;
    const double now = Time::RealtimePrecise();
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        AssetBundleRequest& r = **it;
        --r.framesLeft;
        // A timeout of 0 or less means no time limit.
        if (r.timeoutSeconds > 0 && now - r.startedAt >= r.timeoutSeconds) r.timedOut = true;
        if (r.timedOut || r.framesLeft <= 0) {
            due.push_back(*it);
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Run after the walk, because a new load appends to pending and could invalidate the iterator.
    for (auto& r : due) Finish(*r);  // completion callbacks may start new loads
}

int AssetBundle::PendingRequests() { return static_cast<int>(S().pending.size()); }
// At least 1, the count with which a request is completed by the next Poll.
void AssetBundle::SetLoadFrames(int frames) { S().loadFrames = std::max(1, frames); }
void AssetBundle::Reset() { S() = BundleState{}; }

}  // namespace qm
