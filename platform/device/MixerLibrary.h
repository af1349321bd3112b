#pragma once
// Built where the SDL mixer's header is found (QM_HAVE_SDL_MIXER), as the sound output is.
#ifdef QM_HAVE_SDL_MIXER
#include <SDL_mixer.h>

#include <string>

#include "platform/core/SharedLibrary.h"

namespace qm {

// The functions of the SDL mixer (SDL2_mixer), opened when the sound output is first opened
// rather than at process start: the mixer and the decoders it needs are then mapped only by a
// run that plays to the speakers (headless runs and tests record their sounds without it). It
// works with the SDL the game is linked with. The header gives the types and the functions'
// signatures only; every call goes through the pointers here. Get may be called from any
// thread: the library is opened once, by the first caller. When it is missing or lacks one of
// the functions, Usable is false and Failure says why in one line; none of the pointers is
// then to be called.
class MixerLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";
    // The library of kSoname, opened on the first call.
    static const MixerLibrary& Get();
    // Starts opening the library of kSoname on a thread of its own and returns at once, for a
    // run that is sure to need it soon: its start-up goes on meanwhile, and a Get called before
    // the opening is done waits for it.
    static void OpenInBackground();
    // The library of `soname`, opened now (each one made opens it again).
    explicit MixerLibrary(const std::string& soname);

    bool Usable() const { return library_.Usable(); }
    const std::string& Failure() const { return library_.Failure(); }

    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;

private:
    SharedLibrary library_;
};

}  // namespace qm

#endif  // QM_HAVE_SDL_MIXER
