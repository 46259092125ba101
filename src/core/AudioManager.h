#pragma once
// The scene's one sound object: maps effect and music kinds to clips, plays
// effects on its own source or on a character's, plays music on a caller's
// source, and applies the game state's two switches (effects and music).
#include <map>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/AudioTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  static AudioManager* instance;

  std::map<SE_Type, Clip> SE_Dic;
  std::map<BGM_Type, Clip> BGM_Dic;
  std::vector<engine::Ref<engine::AudioSource>> soundSourceList;
  std::vector<engine::Ref<engine::AudioSource>> voiceSourceList;
  Clip Click_SE, Shot_SE, loadBullet_SE, walk_SE, addMoney_SE, scratchCard_SE, fail_SE, success_SE, clickCard_SE;
  Clip mainMenu_BGM, Game_Bgm;
  engine::AudioSource* thisSource = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlaySoundByType(SE_Type type, bool isLoop);
  void PlaySoundByType(SE_Type type, engine::AudioSource& playSource, bool isLoop);
  void PlaySoundByClip(const Clip& clip, bool isLoop);
  void PlaySoundByClip(const Clip& clip, engine::AudioSource& playSource, bool isLoop);
  void StopSound(engine::AudioSource& playSource);
  void ButtonClickSoundInvoke() { PlaySoundByType(SE_Type::点击音效, false); }

  void PlayVoiceByType(BGM_Type type, engine::AudioSource& playSource, bool isLoop);
  void PlayVoiceByClip(const Clip& clip, engine::AudioSource& playSource, bool isLoop);
  void StopVoice(engine::AudioSource& playSource);

  void CheckSoundSwtich();
  void CheckVoiceSwtich();
  void AllVoiceSourceSwtich(bool on);
  void CheckMissingVoiceSource();

 private:
  void LoadClips();
  static bool EffectsOn();
  static bool MusicOn();
};

// The click every button makes before it acts; silent when there is no audio manager.
void PlayClickSound();
