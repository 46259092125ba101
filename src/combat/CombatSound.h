#pragma once
// Fighters' sounds go through the audio manager, which applies the effects
// switch; without one (tests, tools) they are silent.
#include "audio/AudioSource.h"
#include "core/AudioManager.h"

namespace CombatSound {

inline void Play(SE_Type type, engine::AudioSource* source, bool isLoop) {
  if (AudioManager::instance && source) AudioManager::instance->PlaySoundByType(type, *source, isLoop);
}

}  // namespace CombatSound
