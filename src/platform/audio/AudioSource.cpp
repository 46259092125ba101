/*
 * Passes a source's requests on to the back end that is current at that moment. The two play calls
 * first need a clip and an enabled source; Stop and isPlaying ask for neither.
 */
#include "audio/AudioSource.h"

#include "audio/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on " + gameObject().name + ": " + what + " refused, the source is disabled");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (clip && CanPlay("Play")) AudioBackend::Current().Play(*this, clip);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (oneShot && CanPlay("PlayOneShot")) AudioBackend::Current().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() { AudioBackend::Current().Stop(*this); }

bool AudioSource::isPlaying() const { return AudioBackend::Current().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Asking first keeps a source that is already silent from sending a needless Stop request.
void AudioSource::OnDisable() {
  if (isPlaying()) Stop();
}

}  // namespace engine
