/*
 * Fills the mixer's function pointers by name while the object is constructed.
 */
#include "platform/device/MixerLibrary.h"

#ifdef QM_HAVE_SDL_MIXER

namespace qm {

MixerLibrary::MixerLibrary(const std::string& soname) : LibraryFunctions(soname) {
    // Failure names the first function missing, if any.
    library_.Find(openAudio, "Mix_OpenAudio");
    // Each name must be that of the function whose type the member has, or calls would use the
    // wrong signature.
    library_.Find(allocateChannels, "Mix_AllocateChannels");
    library_.Find(loadWav, "Mix_LoadWAV");
    library_.Find(playChannel, "Mix_PlayChannel");
    library_.Find(volume, "Mix_Volume");
    library_.Find(haltChannel, "Mix_HaltChannel");
    library_.Find(freeChunk, "Mix_FreeChunk");
    library_.Find(closeAudio, "Mix_CloseAudio");
}

}  // namespace qm

#endif  // QM_HAVE_SDL_MIXER
