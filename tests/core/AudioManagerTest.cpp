// Effects and music through the audio manager and the two switches.
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/HeadlessAudio.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "support/MainSceneTest.h"

using engine::AudioEventKind;
using engine::AudioSource;

namespace {

// Plays effects and music on the booted main scene and judges the outcome by the events a headless
// backend records. The fixture adds two bare sources, one for music and one for effects, and
// empties the event log last, so a test counts what it caused itself. Tests call the AudioManager
// directly or flip the GameManager's switches, then read the log, the sources' state and the
// manager's source lists.
class AudioManagerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // Set before Boot, so that whatever the scene starts while booting already goes to this
    // backend.
    engine::AudioBackend::SetCurrent(&audio);
    Boot();
    music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    shooter = engine::GameObject::Create("Shooter")->AddComponent<AudioSource>();
    audio.ClearEvents();
  }
  void TearDown() override {
    // The scene is torn down while the backend is still current. The global pointer is reset
    // afterwards because audio is a member and dies with the fixture.
    MainSceneTest::TearDown();
    engine::AudioBackend::SetCurrent(nullptr);
  }
  AudioManager& am() { return *AudioManager::instance; }
  // How often a source is listed as a music source (the panel manager's own is listed too).
  long Listed(AudioSource* s) {
    return std::count(am().voiceSourceList.begin(), am().voiceSourceList.end(), engine::Ref<AudioSource>(s));
  }
  GameManager& gm() { return *GameManager::instance; }

  engine::HeadlessAudio audio;
  AudioSource* music = nullptr;
  AudioSource* shooter = nullptr;
};

TEST_F(AudioManagerTest, EveryKindHasItsClipButTheSwordSound) {
  for (int t = 0; t < 10; ++t) {
    const auto type = static_cast<SE_Type>(t);
    // count looks without inserting, while operator[] in the other branch would add an empty entry
    // for a missing kind, which the assertion then catches.
    if (type == SE_Type::飞剑音效) EXPECT_EQ(am().SE_Dic.count(type), 0u);
    else ASSERT_TRUE(am().SE_Dic[type]) << kSETypeNames[static_cast<size_t>(t)];
  }
  ASSERT_TRUE(am().BGM_Dic[BGM_Type::主界面背景音]);
  am().PlaySoundByType(SE_Type::飞剑音效, false);  // must neither play nor stop the caller
  EXPECT_TRUE(audio.events().empty());
}

TEST_F(AudioManagerTest, ClicksOverlapOnTheManagersOwnSource) {
  am().ButtonClickSoundInvoke();
  // The second click must not cut off the first, so both are one-shots and no Stop is recorded.
  am().ButtonClickSoundInvoke();
  EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "点击音效"), 2u);
  EXPECT_EQ(audio.Count(AudioEventKind::Stop), 0u);
}

TEST_F(AudioManagerTest, EffectsOffSilencesAndDisablesEffectSources) {
  // Listed by hand, since the switch enables and disables the sources it finds in this list.
  am().soundSourceList.emplace_back(shooter);
  gm().ChangeSoundSwtich(false);
  EXPECT_FALSE(shooter->enabled());
  // Cleared after the switch, so that the empty log below speaks for the three calls alone.
  audio.ClearEvents();
  am().PlaySoundByType(SE_Type::射击音效, *shooter, false);
  am().ButtonClickSoundInvoke();
  am().StopSound(*shooter);
  EXPECT_TRUE(audio.events().empty());
  gm().ChangeSoundSwtich(true);
  EXPECT_TRUE(shooter->enabled());
}

TEST_F(AudioManagerTest, LoopedEffectBecomesTheSourcesClip) {
  am().PlaySoundByType(SE_Type::脚步音效, *shooter, true);
  // A looped effect is loaded into the source and started with Play, unlike the click, which is a
  // one-shot.
  EXPECT_EQ(shooter->clip, am().walk_SE);
  EXPECT_TRUE(shooter->loop);
  EXPECT_EQ(audio.Count(AudioEventKind::Play, "脚步音效"), 1u);
}

TEST_F(AudioManagerTest, MenuMusicIsNotRestartedWhenAlreadyPlaying) {
  am().PlayVoiceByType(BGM_Type::主界面背景音, *music, true);
  am().PlayVoiceByType(BGM_Type::主界面背景音, *music, true);
  EXPECT_EQ(audio.Count(AudioEventKind::Play, "主界面背景音"), 1u);
  EXPECT_EQ(Listed(music), 1);
}

TEST_F(AudioManagerTest, MusicSwitchDisablesAndRestartsMusicSources) {
  am().PlayVoiceByType(BGM_Type::主界面背景音, *music, true);
  gm().ChangeVoiceSwtich(false);
  EXPECT_FALSE(music->enabled());
  // Stopping while music is off must not unload the clip, or switching music on again would have
  // nothing to restart.
  am().StopVoice(*music);
  EXPECT_EQ(music->clip, am().mainMenu_BGM) << "with music off the clip stays loaded";
  audio.ClearEvents();
  gm().ChangeVoiceSwtich(true);
  EXPECT_TRUE(music->enabled());
  // At least one and not exactly one, because the panel manager's own source is listed too and may
  // start the same clip.
  EXPECT_GE(audio.Count(AudioEventKind::Play, "主界面背景音"), 1u) << "restarted from the beginning";
  am().StopVoice(*music);
  EXPECT_EQ(music->clip, nullptr);
  EXPECT_EQ(Listed(music), 0);
}

TEST_F(AudioManagerTest, MusicLoadedWhileOffStaysSilentUntilSwitchedOn) {
  gm().ChangeVoiceSwtich(false);
  audio.ClearEvents();
  // The clip is loaded and the source listed although nothing sounds, which is how the switch
  // finds it later.
  am().PlayVoiceByType(BGM_Type::全局背景音, *music, true);
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 0u);
  gm().ChangeVoiceSwtich(true);
  EXPECT_EQ(audio.Count(AudioEventKind::Play, "全局背景音"), 1u);
}

TEST_F(AudioManagerTest, DestroyedMusicSourcesAreDropped) {
  am().PlayVoiceByType(BGM_Type::全局背景音, *music, true);
  const size_t before = am().voiceSourceList.size();
  engine::DestroyImmediate(&music->gameObject());
  // Walking the list for the switch is what drops the dead entry, so the size falls by exactly
  // one.
  am().AllVoiceSourceSwtich(false);
  EXPECT_EQ(am().voiceSourceList.size(), before - 1);
}

}  // namespace
