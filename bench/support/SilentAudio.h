#pragma once
// Stands in for the desktop mixer in the benchmarks: takes every request,
// keeps no record.
#include <memory>

#include "audio/AudioBackend.h"

namespace bench {

class SilentAudio : public engine::AudioBackend {
 public:
  void Play(engine::AudioSource&, std::shared_ptr<const engine::AudioClip>) override {}
  void PlayOneShot(engine::AudioSource&, std::shared_ptr<const engine::AudioClip>, float) override {}
  void Stop(engine::AudioSource&) override {}
  bool IsPlaying(const engine::AudioSource&) const override { return false; }
};

}  // namespace bench
