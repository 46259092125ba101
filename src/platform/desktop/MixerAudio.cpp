/*
 * Plays the game's sounds through SDL_mixer. A request goes one of three ways: to silent_ when no
 * device could be opened, into held_ while holding_ is set, or to a mixer channel through Start.
 * Release ends the holding and starts what waited. channels_ runs parallel to the mixer's
 * channels, its index being the channel number, and remembers whose sound each was last given.
 * Update has to be called regularly for volume changes to reach playing sounds.
 */
#include "desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "audio/AudioSource.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace engine::desktop {

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: the audio system cannot start (") + SDL_GetError() + "); the game goes on silent");
    return;
  }
  // Set before the device is opened, so the destructor shuts the subsystem down even when that
  // next step fails.
  ownsAudioSubsystem_ = true;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no sound: the audio device cannot be opened (") + Mix_GetError() +
                 "); the game goes on silent");
    return;
  }
  open_ = true;
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
}

MixerAudio::~MixerAudio() {
  if (open_) {
    // The order matters: playing channels read the chunks, and the chunks are freed while the
    // mixer is still open. A chunk is null where its file failed to load.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Play(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  if (!open_) return silent_.Play(source, std::move(clip));
  if (holding_) {
    // A source has one clip of its own, so a new Play replaces the one waiting; its one-shots
    // stay.
    std::erase_if(held_, [&](const Held& h) { return h.source.Get() == &source && !h.oneShot; });
    held_.push_back({Ref<AudioSource>(&source), std::move(clip), false, 1});
    return;
  }
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].source.Get() == &source && !channels_[i].oneShot) Mix_HaltChannel(static_cast<int>(i));
  Start(source, *clip, false, 1);
}

void MixerAudio::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!open_) return silent_.PlayOneShot(source, std::move(clip), volumeScale);
  if (holding_) return held_.push_back({Ref<AudioSource>(&source), std::move(clip), true, volumeScale});
  Start(source, *clip, true, volumeScale);
}

void MixerAudio::Stop(AudioSource& source) {
  if (!open_) return silent_.Stop(source);
  if (holding_) {
    std::erase_if(held_, [&](const Held& h) { return h.source.Get() == &source; });
    return;
  }
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].source.Get() == &source) Mix_HaltChannel(static_cast<int>(i));
}

bool MixerAudio::IsPlaying(const AudioSource& source) const {
  return open_ ? SoundCount(source) > 0 : silent_.IsPlaying(source);
}

size_t MixerAudio::HeldCount(const AudioSource& source) const {
  size_t n = 0;
  for (const Held& h : held_) n += h.source.Get() == &source ? 1 : 0;
  return n;
}

size_t MixerAudio::SoundCount(const AudioSource& source) const {
  if (holding_) return HeldCount(source);
  size_t n = 0;
  // A channel's entry keeps its source after the sound ends, so the mixer has to be asked as well.
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].source.Get() == &source && Mix_Playing(static_cast<int>(i))) ++n;
  return n;
}

void MixerAudio::Release() {
  if (!holding_) return;
  holding_ = false;
  std::vector<Held> held;
  held.swap(held_);
  // Sounds start in the order they were asked for; those whose source has gone meanwhile are
  // dropped.
  for (const Held& h : held)
    if (AudioSource* source = h.source.Get()) Start(*source, *h.clip, h.oneShot, h.volumeScale);
}

void MixerAudio::Update() {
  if (holding_) return;
  if (!open_) {
    silent_.ClearEvents();  // nobody reads the record here; keep it from growing
    return;
  }
  for (size_t i = 0; i < channels_.size(); ++i) {
    const int ch = static_cast<int>(i);
    if (!Mix_Playing(ch)) continue;
    // Volume and mute are read again on each call, so a change reaches a sound already playing. A
    // sound whose source is gone is halted, or a looping one would never end.
    if (const AudioSource* source = channels_[i].source.Get()) Mix_Volume(ch, VolumeOf(*source, channels_[i].volumeScale));
    else Mix_HaltChannel(ch);
  }
}

bool MixerAudio::Start(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  const int ch = FreeChannel();
  if (ch < 0) return false;
  channels_[static_cast<size_t>(ch)] = {Ref<AudioSource>(&source), oneShot, volumeScale};
  Mix_Volume(ch, VolumeOf(source, volumeScale));
  // The source's own clip loops while the source says so; one-shots never do.
  return Mix_PlayChannel(ch, chunk, !oneShot && source.loop ? -1 : 0) == ch;
}

int MixerAudio::FreeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  if (channels_.size() >= static_cast<size_t>(kMostChannels)) return -1;  // that many sounds at once: drop this one
  // With all n channels busy, asks the mixer for 2n and returns n, the first new one; if no more
  // are granted, the sound is dropped.
  const size_t first = channels_.size();
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
  return channels_.size() > first ? static_cast<int>(first) : -1;
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
  if (!chunk) Log::Error("sound " + clip.path + " (" + clip.name + ") cannot be loaded: " + Mix_GetError());
  // A failed load is stored as null too, so a missing file is tried and logged once, not at each
  // Play.
  chunks_.emplace(clip.path, chunk);
  return chunk;
}

int MixerAudio::VolumeOf(const AudioSource& source, float volumeScale) {
  if (source.mute) return 0;
  // A volume of 0.5 with a scale of 0.5 gives 0.25 * 128 = 32; a product above 1 stops at 128.
  return static_cast<int>(std::lround(Clamp01(source.volume * volumeScale) * MIX_MAX_VOLUME));
}

}  // namespace engine::desktop
