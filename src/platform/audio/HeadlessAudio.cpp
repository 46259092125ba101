/*
 * Stands in for a sound device with a list of start times and a bounded log of requests. No timer
 * ends a sound: whether it still sounds is worked out from the clock and its source when asked,
 * and finished entries leave the list at the next play request.
 */
#include "audio/HeadlessAudio.h"

#include <algorithm>

#include "audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void HeadlessAudio::Play(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  ForgetFinished();
  std::erase_if(sounding_, [&](const Sounding& s) { return s.source == &source && !s.oneShot; });
  // Recorded before the push below, which moves the clip pointer away while its name is still
  // needed.
  Record(AudioEventKind::Play, source, clip.get(), 1);
  sounding_.push_back({Ref<AudioSource>(&source), std::move(clip), false, Time::unscaledTime()});
}

void HeadlessAudio::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  ForgetFinished();
  Record(AudioEventKind::OneShot, source, clip.get(), volumeScale);
  sounding_.push_back({Ref<AudioSource>(&source), std::move(clip), true, Time::unscaledTime()});
}

void HeadlessAudio::Stop(AudioSource& source) {
  std::erase_if(sounding_, [&](const Sounding& s) { return s.source == &source; });
  Record(AudioEventKind::Stop, source, nullptr, 1);
}

bool HeadlessAudio::IsPlaying(const AudioSource& source) const {
  return std::any_of(sounding_.begin(), sounding_.end(),
                     [&](const Sounding& s) { return s.source == &source && StillSounding(s); });
}

size_t HeadlessAudio::Count(AudioEventKind kind, std::string_view clip) const {
  return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

bool HeadlessAudio::StillSounding(const Sounding& s) const {
  const AudioSource* source = s.source.Get();
  if (!source) return false;
  // Loop is read now, not at the start: clearing it 5 seconds into a 2-second clip ends the sound
  // at once.
  if (!s.oneShot && source->loop) return true;
  return Time::unscaledTime() < s.startedAt + s.clip->duration;
}

void HeadlessAudio::Record(AudioEventKind kind, AudioSource& source, const AudioClip* clip, float volumeScale) {
  // A one-shot at scale 0.4 from a source at volume 0.5 is logged as 0.2, and never as looping.
  events_.push_back({kind, Ref<AudioSource>(&source), source.gameObject().name, clip ? clip->name : std::string(),
                     kind == AudioEventKind::Play && source.loop, source.volume * volumeScale, source.mute,
                     Time::unscaledTime()});
  if (events_.size() > kKeptEvents) events_.pop_front();
}

void HeadlessAudio::ForgetFinished() {
  std::erase_if(sounding_, [&](const Sounding& s) { return !StillSounding(s); });
}

}  // namespace engine
