#pragma once
// Built where the SDL mixer's header is found (QM_HAVE_SDL_MIXER), as the sound output is.
#ifdef QM_HAVE_SDL_MIXER
#include <SDL_mixer.h>

#include <string>

#include "platform/core/LibraryFunctions.h"

namespace qm {

// The functions of the SDL mixer (SDL2_mixer), opened when the sound output is first opened
// rather than at process start: the mixer and the decoders it needs are then mapped only by a
// run that plays to the speakers (headless runs and tests record their sounds without it). It
// works with the SDL the game is linked with. The header gives the types and the functions'
// signatures only; every call goes through the pointers here. Opened and told as
// LibraryFunctions says.
class MixerLibrary : public LibraryFunctions<MixerLibrary> {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";
    // The library of `soname`, opened now (each one made opens it again).
    explicit MixerLibrary(const std::string& soname);

    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
};

}  // namespace qm

#endif  // QM_HAVE_SDL_MIXER
