/*
 * Ties one looping sound source to the pointer on a card's cover. Pressing sets mouseDown and
 * starts the loop, leaving stops it but keeps mouseDown, and coming back in restarts it. Update
 * watches the pressing pointer and ends the state once it is up, wherever that happens. AddSource
 * must run first, or nothing sounds.
 */
#include "scratch/CardOverImage.h"

#include "audio/AudioSource.h"
#include "core/AudioManager.h"
#include "engine/GameObject.h"
#include "ui/UiSystem.h"

void CardOverImage::AddSource() {
  if (thisSource) return;
  thisSource = gameObject().AddComponent<engine::AudioSource>();
  thisSource->playOnAwake = false;
}

void CardOverImage::StopSound() {
  // The audio manager stops the source when there is one; otherwise the source is stopped
  // directly.
  if (thisSource && AudioManager::instance) AudioManager::instance->StopSound(*thisSource);
  else if (thisSource) thisSource->Stop();
}

// The finger may lift anywhere, off the cover too.
void CardOverImage::Update() {
  if (mouseDown && !engine::ui::UiSystem::Get().events().IsPointerDown(pointer_)) {
    mouseDown = false;
    StopSound();
  }
}

// Without this, a cover enabled again could start the sound on entry from an old press.
void CardOverImage::OnDisable() { mouseDown = false; }

void CardOverImage::StartSound() {
  // A loop already running is left alone, so pressing or entering again does not restart it from
  // the beginning.
  if (!thisSource || thisSource->isPlaying() || !AudioManager::instance) return;
  AudioManager::instance->PlaySoundByType(SE_Type::刮卡音效, *thisSource, true);
}

void CardOverImage::OnPointerDown(const engine::ui::PointerEventData& e) {
  if (!enabled()) return;
  mouseDown = true;
  pointer_ = e.pointerId;
  StartSound();
}

void CardOverImage::OnPointerEnter(const engine::ui::PointerEventData&) {
  if (enabled() && mouseDown) StartSound();
}

void CardOverImage::OnPointerUp(const engine::ui::PointerEventData&) {
  if (enabled() && thisSource && thisSource->isPlaying()) thisSource->Stop();
}

void CardOverImage::OnPointerExit(const engine::ui::PointerEventData&) {
  if (enabled() && thisSource && thisSource->isPlaying()) thisSource->Stop();
}
