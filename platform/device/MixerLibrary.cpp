#include "platform/device/MixerLibrary.h"

#include <thread>

#ifdef QM_HAVE_SDL_MIXER

namespace qm {

const MixerLibrary& MixerLibrary::Get() {
    // Never destroyed, as a linked library is not: the sound output may be closed at exit.
    static const MixerLibrary* const library = new MixerLibrary(kSoname);
    return *library;
}

void MixerLibrary::OpenInBackground() {
    std::thread([] { Get(); }).detach();
}

MixerLibrary::MixerLibrary(const std::string& soname) : library_(soname) {
    // Failure names the first function missing, if any.
    library_.Find(openAudio, "Mix_OpenAudio");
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
