// Sound through SDL_mixer on the dummy audio driver: a source's own clip,
// overlapping one-shots, loops, stopping, disabled sources, more sounds than
// the first channels, a clip that cannot load; and silence, with the same
// answers as headless, when no audio device opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioSource.h"
#include "desktop/MixerAudio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/WorldTest.h"

using namespace engine;
using engine::desktop::MixerAudio;

namespace {

// A mono 16-bit tone of the given length.
void WriteWav(const std::filesystem::path& file, float seconds) {
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
}

class MixerAudioTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that always opens, also when run by hand
    dir = std::filesystem::temp_directory_path() /
          ("mixer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    WriteWav(dir / "tone.wav", 0.5f);
    tone = std::make_shared<AudioClip>(AudioClip{"tone", (dir / "tone.wav").string(), 0.5f});
  }
  void TearDown() override {
    WorldTest::TearDown();  // sources stop while the back end still exists
    AudioBackend::SetCurrent(nullptr);
    audio.reset();
    std::filesystem::remove_all(dir);
  }
  void Use(std::unique_ptr<MixerAudio> backend) {
    audio = std::move(backend);
    AudioBackend::SetCurrent(audio.get());
  }
  AudioSource& Source(const char* name, bool loop = false) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    s->clip = tone;
    return *s;
  }

  std::filesystem::path dir;
  std::shared_ptr<const AudioClip> tone;
  std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, WithoutAnAudioDeviceTheGameGoesOnInSilence) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  Use(std::make_unique<MixerAudio>());
  if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_FALSE(audio->open());
  EXPECT_TRUE(Log::Contains("the game goes on silent"));

  // Sources still play for as long as their clips last, as headless.
  AudioSource& effect = Source("effect");
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
  Frames(33);  // 0.55 s
  audio->Update();
  EXPECT_FALSE(effect.isPlaying());
  AudioSource& music = Source("music", true);
  music.Play();
  Frames(120);
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(MixerAudioTest, ASourcePlaysItsLoopAndOneShotsAndStopsThemTogether) {
  Use(std::make_unique<MixerAudio>());
  ASSERT_TRUE(audio->open());
  AudioSource& player = Source("player", true);
  AudioSource& other = Source("other", true);
  player.Play();
  player.PlayOneShot(tone);
  player.PlayOneShot(tone);  // overlapping the first
  other.Play();
  EXPECT_EQ(audio->SoundCount(player), 3u);
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(other.isPlaying());  // another source's sound goes on
  other.SetEnabled(false);         // a disabled source falls silent
  EXPECT_FALSE(other.isPlaying());
}

TEST_F(MixerAudioTest, PlayingAgainRestartsTheSourcesOwnClipButKeepsItsOneShots) {
  Use(std::make_unique<MixerAudio>());
  ASSERT_TRUE(audio->open());
  AudioSource& s = Source("s", true);
  s.PlayOneShot(tone);
  s.Play();
  EXPECT_EQ(audio->SoundCount(s), 2u);
  s.Play();
  EXPECT_EQ(audio->SoundCount(s), 2u);  // the clip started over; the one-shot still sounds
  s.PlayOneShot(tone);
  EXPECT_EQ(audio->SoundCount(s), 3u);
  s.Stop();
  EXPECT_EQ(audio->SoundCount(s), 0u);
}

TEST_F(MixerAudioTest, MoreSoundsThanTheFirstChannelsAllPlay) {
  Use(std::make_unique<MixerAudio>());
  ASSERT_TRUE(audio->open());
  std::vector<AudioSource*> sources;
  for (int i = 0; i < MixerAudio::kFirstChannels + 8; ++i) {
    sources.push_back(&Source("crowd", true));
    sources.back()->Play();
  }
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
}

TEST_F(MixerAudioTest, AClipThatCannotLoadIsReportedOnceAndPlaysNothing) {
  Use(std::make_unique<MixerAudio>());
  ASSERT_TRUE(audio->open());
  AudioSource& s = Source("s");
  s.clip = std::make_shared<AudioClip>(AudioClip{"gone", (dir / "gone.wav").string(), 1});
  s.Play();
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(Log::Count("gone.wav"), 1u);
}

TEST_F(MixerAudioTest, HeldSoundsCountAsPlayingAndStartOnRelease) {
  Use(std::make_unique<MixerAudio>());
  ASSERT_TRUE(audio->open());
  audio->Hold();
  AudioSource& music = Source("music", true);
  AudioSource& effect = Source("effect");
  AudioSource& stopped = Source("stopped");
  music.Play();
  music.Play();  // replaces the first
  effect.PlayOneShot(tone);
  stopped.Play();
  stopped.Stop();
  EXPECT_EQ(audio->SoundCount(music), 1u);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FALSE(stopped.isPlaying());
  audio->Update();  // nothing starts while held
  EXPECT_TRUE(audio->holding());
  audio->Release();
  EXPECT_FALSE(audio->holding());
  EXPECT_EQ(audio->SoundCount(music), 1u);
  EXPECT_EQ(audio->SoundCount(effect), 1u);
  EXPECT_EQ(audio->SoundCount(stopped), 0u);
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

}  // namespace
