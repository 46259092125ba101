/*
 * Keeps one unowned pointer to the back end in use, with a headless one to fall back on.
 */
#include "audio/AudioBackend.h"

#include "audio/HeadlessAudio.h"

namespace engine {
namespace {

AudioBackend* g_current = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() {
  static HeadlessAudio builtIn;
  return g_current ? *g_current : builtIn;
}

void AudioBackend::SetCurrent(AudioBackend* backend) { g_current = backend; }

}  // namespace engine
