#pragma once
// Sound through SDL_mixer. Each sound plays on a mixer channel of its own that
// remembers its source, so a source's clip, its overlapping one-shots and its
// loop can be stopped together. When no audio device can be opened the game
// goes on in silence: sources still report playing for as long as their clips
// last, exactly as they do headless.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/HeadlessAudio.h"
#include "engine/Object.h"

struct Mix_Chunk;

namespace engine::desktop {

class MixerAudio : public AudioBackend {
 public:
  static constexpr int kFirstChannels = 32;
  static constexpr int kMostChannels = 256;

  // Opens the default audio device (SDL's audio subsystem included).
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }

  void Play(AudioSource& source, std::shared_ptr<const AudioClip> clip) override;
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) override;
  void Stop(AudioSource& source) override;
  bool IsPlaying(const AudioSource& source) const override;
  // How many sounds of the source play at once (its clip and its one-shots).
  size_t SoundCount(const AudioSource& source) const;

  // Applies the sources' volume and mute as they are now and silences sounds
  // whose source is gone; once a frame.
  void Update();
  // While held, sounds are only noted (and count as playing); nothing of SDL's
  // is touched, so the game may be built on another thread meanwhile (the
  // desktop app's start-up). Release starts them in order. Hold before anything plays.
  void Hold() { holding_ = true; }
  void Release();
  bool holding() const { return holding_; }
  size_t loadedClips() const { return chunks_.size(); }

 private:
  struct Channel {
    Ref<AudioSource> source;
    bool oneShot = false;
    float volumeScale = 1;
  };
  bool Start(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale);
  int FreeChannel();
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  static int VolumeOf(const AudioSource& source, float volumeScale);

  struct Held {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    bool oneShot = false;
    float volumeScale = 1;
  };
  size_t HeldCount(const AudioSource& source) const;

  bool open_ = false;
  bool ownsAudioSubsystem_ = false;
  bool holding_ = false;
  std::vector<Held> held_;
  std::vector<Channel> channels_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // by file; null for one that cannot be loaded
  HeadlessAudio silent_;
};

}  // namespace engine::desktop
