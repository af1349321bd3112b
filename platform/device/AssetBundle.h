#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "platform/device/AudioClip.h"

namespace qm {

class AssetBundle;

// A bundle load in progress; co_await Wait::For(request) in a timed sequence. Once done,
// either bundle is set or error says why (missing file, refused path, time-out).
struct AssetBundleRequest : AsyncOperation {
    std::string path;
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
    bool timedOut = false;
    double timeoutSeconds = 0;
    double startedAt = 0;  // real time
    int framesLeft = 1;
};
using AssetBundleRequestPtr = std::shared_ptr<AssetBundleRequest>;

// Per-sound bundles under the streaming assets: the bundle of a clip path is the file
// "AssetBundle/Android/" + the lower-cased clip path, holding that one sound. A load
// completes over frames (the per-frame poll); a missing bundle is an error result.
class AssetBundle {
public:
    static AssetBundleRequestPtr LoadAsync(std::string_view relativePath, double timeoutSeconds = 10.0);
    static std::string SoundBundlePath(std::string_view clipPath);
    static AssetBundleRequestPtr LoadSoundAsync(std::string_view clipPath, double timeoutSeconds = 10.0);

    static void Poll();
    static int PendingRequests();
    // Frames a load takes on this machine (default 1); tests of slow storage raise it.
    static void SetLoadFrames(int frames);
    static void Reset();

    AssetBundle(std::string name, std::string filePath);
    const std::string& Name() const { return name_; }
    // The bundle's first (only) sound; nullptr once unloaded.
    std::shared_ptr<AudioClip> LoadFirstAudioClip();
    // Releases the bundle; with unloadAllLoadedObjects its clips go silent too.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    std::string name_;
    std::string filePath_;
    std::shared_ptr<AudioClip> clip_;
    bool unloaded_ = false;
};

}  // namespace qm
