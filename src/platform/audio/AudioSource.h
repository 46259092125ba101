#pragma once
// A component that plays sounds from its object: one clip of its own (looped
// or not) plus any number of overlapping one-shots. A disabled source is
// silent and refuses to play; disabling it stops what it plays.
#include <memory>

#include "audio/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;  // plays clip whenever the source becomes enabled
  bool mute = false;
  float volume = 1;  // 0 ... 1

  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const char* what) const;
};

}  // namespace engine
