/*
 * Loads the clips once in Awake, then plays them by kind or by clip, asking the game manager's two
 * switches at the time of each request. Effects go through PlaySoundByType and PlaySoundByClip and
 * are dropped while effects are off. Music goes through PlayVoiceByClip, which records the
 * caller's source in voiceSourceList even while music is off, so that CheckVoiceSwtich can start
 * it later. Both source lists hold Refs, because a source may be destroyed before this manager.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/Resources.h"

using engine::AudioSource;

AudioManager* AudioManager::instance = nullptr;

namespace {
// The enum value is the index into the name table, so the table must keep the enum's order; the
// name is also the resource name.
AudioManager::Clip LoadSe(SE_Type t) {
  return engine::Resources::LoadClip("Audio/SE/" + std::string(kSETypeNames[static_cast<size_t>(t)]));
}
AudioManager::Clip LoadBgm(BGM_Type t) {
  return engine::Resources::LoadClip("Audio/BGM/" + std::string(kBGMTypeNames[static_cast<size_t>(t)]));
}
}  // namespace

void PlayClickSound() {
  if (AudioManager::instance) AudioManager::instance->ButtonClickSoundInvoke();
}

void AudioManager::Awake() {
  // A second manager removes its whole game object and returns before it loads clips or adds a
  // source; the first one stays registered.
  if (instance && instance != this) {
    engine::Log::Error("重复管理器");
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  LoadClips();
  thisSource = gameObject().AddComponent<AudioSource>();
  thisSource->playOnAwake = false;
  thisSource->loop = false;
  // Listed like any other effect source, so CheckSoundSwtich in Start enables or disables it with
  // the effects switch.
  soundSourceList.emplace_back(thisSource);
}

void AudioManager::Start() { CheckSoundSwtich(); }

void AudioManager::OnDestroy() {
  // A duplicate being destroyed must not unregister the manager that is in use.
  if (instance == this) instance = nullptr;
}

void AudioManager::LoadClips() {
  Click_SE = LoadSe(SE_Type::点击音效);
  Shot_SE = LoadSe(SE_Type::射击音效);
  loadBullet_SE = LoadSe(SE_Type::换弹音效);
  walk_SE = LoadSe(SE_Type::脚步音效);
  addMoney_SE = LoadSe(SE_Type::加钱音效);
  scratchCard_SE = LoadSe(SE_Type::刮卡音效);
  fail_SE = LoadSe(SE_Type::失败音效);
  success_SE = LoadSe(SE_Type::胜利音效);
  clickCard_SE = LoadSe(SE_Type::点击卡片音效);
  mainMenu_BGM = LoadBgm(BGM_Type::主界面背景音);
  Game_Bgm = LoadBgm(BGM_Type::全局背景音);
  // The flying-sword sound has no clip: asking for it plays nothing and the attack goes on.
  SE_Dic = {{SE_Type::点击音效, Click_SE},     {SE_Type::射击音效, Shot_SE},        {SE_Type::换弹音效, loadBullet_SE},
            {SE_Type::脚步音效, walk_SE},      {SE_Type::加钱音效, addMoney_SE},   {SE_Type::刮卡音效, scratchCard_SE},
            {SE_Type::失败音效, fail_SE},      {SE_Type::胜利音效, success_SE},    {SE_Type::点击卡片音效, clickCard_SE}};
  // The fight's feedback clips are played by kind only.
  for (SE_Type t : {SE_Type::命中音效, SE_Type::受伤音效, SE_Type::死亡音效}) SE_Dic[t] = LoadSe(t);
  BGM_Dic = {{BGM_Type::主界面背景音, mainMenu_BGM}, {BGM_Type::全局背景音, Game_Bgm}};
}

// With no game manager there are no switches to ask, so both kinds of sound count as on.
bool AudioManager::EffectsOn() { return !GameManager::instance || GameManager::instance->soundSwtich(); }
bool AudioManager::MusicOn() { return !GameManager::instance || GameManager::instance->voiceSwtich(); }

void AudioManager::PlaySoundByType(SE_Type type, bool isLoop) {
  if (!EffectsOn()) return;
  thisSource->loop = isLoop;
  // find, unlike operator[], adds no empty entry for a kind without a clip; a null clip is passed
  // over as well.
  auto it = SE_Dic.find(type);
  if (it != SE_Dic.end() && it->second) thisSource->PlayOneShot(it->second);
}

void AudioManager::PlaySoundByType(SE_Type type, AudioSource& playSource, bool isLoop) {
  if (!EffectsOn()) return;
  playSource.loop = isLoop;
  auto it = SE_Dic.find(type);
  if (it == SE_Dic.end() || !it->second) return;
  // A one-shot leaves the source's own clip alone. A loop has to be the source's clip, so it
  // replaces whatever was set there.
  if (!isLoop) {
    playSource.PlayOneShot(it->second);
  } else {
    playSource.clip = it->second;
    playSource.Play();
  }
}

// Uses the manager's own source, which exists only once Awake has run.
void AudioManager::PlaySoundByClip(const Clip& clip, bool isLoop) { PlaySoundByClip(clip, *thisSource, isLoop); }

void AudioManager::PlaySoundByClip(const Clip& clip, AudioSource& playSource, bool isLoop) {
  if (!EffectsOn()) return;
  playSource.clip = clip;
  playSource.loop = isLoop;
  playSource.Play();
}

void AudioManager::StopSound(AudioSource& playSource) {
  if (EffectsOn()) playSource.Stop();
}

void AudioManager::PlayVoiceByType(BGM_Type type, AudioSource& playSource, bool isLoop) {
  // LoadClips enters both BGM_Type members, so this lookup finds an entry once Awake has run.
  PlayVoiceByClip(BGM_Dic[type], playSource, isLoop);
}

void AudioManager::PlayVoiceByClip(const Clip& clip, AudioSource& playSource, bool isLoop) {
  // Reopening the main menu must not restart its music.
  if (playSource.clip == clip && playSource.isPlaying()) return;
  // Recorded before the switch is checked, so music asked for while switched off starts when it is
  // switched on. The search keeps a source from being listed twice.
  if (std::find(voiceSourceList.begin(), voiceSourceList.end(), &playSource) == voiceSourceList.end())
    voiceSourceList.emplace_back(&playSource);
  playSource.loop = isLoop;
  playSource.clip = clip;
  if (MusicOn() && playSource.enabled()) playSource.Play();
}

void AudioManager::StopVoice(AudioSource& playSource) {
  if (!MusicOn()) return;  // the clip stays loaded, so switching music on plays it again
  playSource.Stop();
  playSource.clip = nullptr;
  // Once off the list, the source is no longer touched by changes of the music switch.
  std::erase(voiceSourceList, engine::Ref<AudioSource>(&playSource));
}

void AudioManager::CheckSoundSwtich() {
  // A source that is gone is skipped here but stays in the list; the music list is pruned instead.
  for (auto& source : soundSourceList)
    if (AudioSource* s = source.Get()) s->SetEnabled(EffectsOn());
}

void AudioManager::CheckVoiceSwtich() {
  // Must come first: the loop below uses each source without a null check.
  CheckMissingVoiceSource();
  const bool on = MusicOn();
  for (auto& source : voiceSourceList) {
    AudioSource* s = source.Get();
    s->SetEnabled(on);
    // A source whose clip was cleared has nothing to resume, so it is only enabled.
    if (on && s->clip) s->Play();
  }
}

void AudioManager::AllVoiceSourceSwtich(bool on) {
  CheckMissingVoiceSource();
  // Enables or disables the listed sources directly, without asking MusicOn or calling Play.
  for (auto& source : voiceSourceList) source->SetEnabled(on);
}

void AudioManager::CheckMissingVoiceSource() {
  std::erase_if(voiceSourceList, [](const engine::Ref<AudioSource>& r) { return !r; });
}
