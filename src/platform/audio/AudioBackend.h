#pragma once
// Where sources make their sound: SDL_mixer on the desktop, a recorder
// headless. Sources call it; it reads a source's loop, volume and mute as they
// are at each moment.
#include <memory>

#include "audio/AudioClip.h"

namespace engine {

class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts clip from its beginning as the source's own sound, replacing the one
  // it had; one-shots already sounding go on.
  virtual void Play(AudioSource& source, std::shared_ptr<const AudioClip> clip) = 0;
  // Plays clip once over whatever the source is already playing.
  virtual void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;
  // Silences everything the source plays, its one-shots included.
  virtual void Stop(AudioSource& source) = 0;
  virtual bool IsPlaying(const AudioSource& source) const = 0;

  // The back end in use; until one is set, a built-in headless one.
  static AudioBackend& Current();
  // nullptr goes back to the built-in one. The caller keeps ownership.
  static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
