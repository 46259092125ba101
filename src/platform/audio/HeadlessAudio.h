#pragma once
// The back end used headless: no sound, but it keeps what would be playing
// (on real time, as sound does not slow with the time scale) and records every
// request so that tests and the driver can check what played.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioBackend.h"
#include "engine/Object.h"

namespace engine {

enum class AudioEventKind { Play, OneShot, Stop };

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  Ref<AudioSource> source;
  std::string sourceName;  // the source's object
  std::string clip;        // empty for Stop
  bool loop = false;
  float volume = 1;  // the source's volume, times the one-shot's scale
  bool mute = false;
  double at = 0;  // real time
};

class HeadlessAudio : public AudioBackend {
 public:
  void Play(AudioSource& source, std::shared_ptr<const AudioClip> clip) override;
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) override;
  void Stop(AudioSource& source) override;
  bool IsPlaying(const AudioSource& source) const override;

  // The record keeps the latest kKeptEvents requests: a long headless run (a soak)
  // would otherwise grow by every sound it plays.
  static constexpr size_t kKeptEvents = 4096;
  const std::deque<AudioEvent>& events() const { return events_; }
  size_t Count(AudioEventKind kind, std::string_view clip = {}) const;
  void ClearEvents() { events_.clear(); }

 private:
  struct Sounding {
    Ref<AudioSource> source;  // a source destroyed mid-sound reads as silent
    std::shared_ptr<const AudioClip> clip;
    bool oneShot = false;
    double startedAt = 0;
  };
  bool StillSounding(const Sounding& s) const;
  void Record(AudioEventKind kind, AudioSource& source, const AudioClip* clip, float volumeScale);
  void ForgetFinished();

  std::vector<Sounding> sounding_;
  std::deque<AudioEvent> events_;
};

}  // namespace engine
