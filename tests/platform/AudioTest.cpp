// Audio sources against the recording headless back end.
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioBackend.h"
#include "audio/AudioSource.h"
#include "audio/HeadlessAudio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Drives real AudioSource components in a test world and checks what they ask of the back end,
// which here is a recorder instead of a sound device. SetUp builds the world and then installs the
// recorder, MakeSource adds sources, and the tests compare the recorded events with what isPlaying
// reports as frames pass. TearDown runs the other way round, because sources that stop while the
// world is taken down still need the recorder in place.
class AudioTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    AudioBackend::SetCurrent(&audio);
  }
  void TearDown() override {
    WorldTest::TearDown();  // sources stop as the world goes
    AudioBackend::SetCurrent(nullptr);
  }
  // Outside a build the component is enabled inside AddComponent, before the clip is set, so
  // playOnAwake finds nothing to play. Between BeginBuild and EndBuild enabling waits, and the
  // clip is there in time.
  AudioSource& MakeSource(const char* name, std::shared_ptr<const AudioClip> clip = nullptr) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return *s;
  }
  HeadlessAudio audio;
  // The lengths matter to the tests: 0.25 s ends within a few frames, while 30 s outlasts every
  // short run.
  std::shared_ptr<const AudioClip> click = std::make_shared<AudioClip>(AudioClip{"点击音效", "Audio/click", 0.25f});
  std::shared_ptr<const AudioClip> music = std::make_shared<AudioClip>(AudioClip{"主界面背景音", "Audio/menu", 30});
};

TEST_F(AudioTest, ClipPlaysForItsDurationOnRealTime) {
  AudioSource& s = MakeSource("player", click);
  Time::SetTimeScale(0);  // sound does not pause with the game
  s.Play();
  ASSERT_EQ(audio.events().size(), 1u);
  const AudioEvent& e = audio.events()[0];
  EXPECT_EQ(e.kind, AudioEventKind::Play);
  EXPECT_EQ(e.clip, "点击音效");
  EXPECT_EQ(e.sourceName, "player");
  EXPECT_TRUE(e.source == &s);
  EXPECT_FALSE(e.loop);
  // Still sounding after 12 frames and over after 18, so a 0.25 s clip fits only if a frame lasts
  // between about 0.014 and 0.021 s of real time.
  Frames(12);
  EXPECT_TRUE(s.isPlaying());
  Frames(6);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilStopped) {
  AudioSource& s = MakeSource("bgm", music);
  s.loop = true;
  s.Play();
  EXPECT_TRUE(audio.events().back().loop);
  // One second more than the 30 s clip, so a source that did not loop would have ended.
  world().RunSeconds(31);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio.events().back().kind, AudioEventKind::Stop);
}

TEST_F(AudioTest, OneShotsOverlapAndStopSilencesThemToo) {
  AudioSource& s = MakeSource("manager");
  s.PlayOneShot(click);
  Frames(5);
  s.PlayOneShot(click, 0.5f);
  EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "点击音效"), 2u);
  EXPECT_FLOAT_EQ(audio.events().back().volume, 0.5f);
  EXPECT_EQ(s.clip, nullptr);  // a one-shot is not the source's clip
  EXPECT_TRUE(s.isPlaying());
  // The first one-shot is now 17 frames old and past its 0.25 s, the second only 12 frames old.
  Frames(12);  // the first has ended, the second has not
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipButLeavesOneShotsSounding) {
  AudioSource& s = MakeSource("player", click);
  s.PlayOneShot(music);
  s.Play();
  Frames(20);  // the clip's 0.25 s are over, the long one-shot goes on
  // Only the one-shot can still be sounding here, which shows that Play did not cut it off.
  EXPECT_TRUE(s.isPlaying());
  s.Play();
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 2u);
}

TEST_F(AudioTest, DisabledSourceRefusesToPlay) {
  AudioSource& s = MakeSource("off", click);
  s.SetEnabled(false);
  s.Play();
  s.PlayOneShot(click);
  AudioSource& hidden = MakeSource("hidden", click);
  // An inactive object turns its source off just as SetEnabled(false) does, so this Play makes the
  // third refusal in the log.
  hidden.gameObject().SetActive(false);
  hidden.Play();
  EXPECT_TRUE(audio.events().empty());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(Log::Count("refused, the source is disabled"), 3u);
}

TEST_F(AudioTest, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
  AudioSource& s = MakeSource("bgm", music);
  s.loop = true;
  s.Play();
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Disabling sends a real Stop to the back end instead of merely clearing a flag.
  EXPECT_EQ(audio.Count(AudioEventKind::Stop), 1u);
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 2u);

  // With the flag off, the same disable and enable leaves the source silent and the Play count
  // stays at 2.
  s.playOnAwake = false;
  s.SetEnabled(false);
  s.SetEnabled(true);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 2u);
}

TEST_F(AudioTest, SourceBuiltWithAClipPlaysOnAwakeUnlessTold) {
  world().BeginBuild();
  AudioSource& on = MakeSource("on", music);
  AudioSource& off = MakeSource("off", music);
  // Set before EndBuild, because that is when the waiting sources are enabled and read the flag.
  off.playOnAwake = false;
  world().EndBuild();
  EXPECT_TRUE(on.isPlaying());
  EXPECT_FALSE(off.isPlaying());
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 1u);
  // Made in code, the clip comes after OnEnable: nothing plays by itself.
  MakeSource("later", music);
  EXPECT_EQ(audio.Count(AudioEventKind::Play), 1u);
}

TEST_F(AudioTest, DestroyedSourceStopsAndReadsAsMissing) {
  AudioSource& s = MakeSource("enemy", music);
  s.loop = true;
  s.Play();
  DestroyImmediate(&s.gameObject());
  ASSERT_EQ(audio.events().back().kind, AudioEventKind::Stop);
  // The event refers to its source by a reference that notices destruction, so old records can be
  // read after the object has gone.
  EXPECT_TRUE(audio.events().front().source.IsMissing());
}

TEST_F(AudioTest, MuteAndVolumeAreRecordedAndAMissingClipPlaysNothing) {
  AudioSource& s = MakeSource("quiet", click);
  s.mute = true;
  s.volume = 0.4f;
  s.Play();
  // Mute does not hold the request back: it is recorded as a Play that carries the flag.
  EXPECT_TRUE(audio.events().back().mute);
  EXPECT_FLOAT_EQ(audio.events().back().volume, 0.4f);
  AudioSource& empty = MakeSource("empty");
  empty.Play();
  empty.PlayOneShot(nullptr);
  // The one event is the muted Play; neither call on the source without a clip added another.
  EXPECT_EQ(audio.events().size(), 1u);
  EXPECT_FALSE(empty.isPlaying());
}

}  // namespace

namespace {

// A long headless run plays sounds without end: the record keeps the latest ones only.
TEST_F(AudioTest, TheRecordKeepsTheLatestRequestsOnly) {
  AudioSource& s = MakeSource("gun", click);
  const size_t played = HeadlessAudio::kKeptEvents + 10;
  // The last request alone uses the other clip, which marks the newest end of the record.
  for (size_t i = 0; i < played; ++i) s.PlayOneShot(i + 1 == played ? music : click, 1);
  EXPECT_EQ(audio.events().size(), HeadlessAudio::kKeptEvents);
  EXPECT_EQ(audio.events().back().clip, "主界面背景音");
  // The ten oldest clicks were dropped, and the newest place belongs to the music, hence one less
  // than the limit.
  EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "点击音效"), HeadlessAudio::kKeptEvents - 1);
}

}  // namespace
