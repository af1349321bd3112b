/*
 * Looks the sound manager up on each call and keeps no state, so a sound requested without one is
 * dropped, not queued.
 */
#include "battle/effects/BattleSound.h"

#include "shell/audio/SoundManager.h"

namespace qm {

void BattleSound::Play(const char* clip, bool low) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip, low);
}

void BattleSound::PlayPitched(const char* clip, float pitch, bool match, float volume) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlayPitchedSfx(clip, pitch, match, volume);
}

}  // namespace qm
