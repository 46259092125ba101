#include "MusicLoop.h"

#include <array>
#include <cmath>

#include "Filters.h"
#include "Synth.h"

namespace art {
namespace {

constexpr double kRate = MusicLoop::kSampleRate;
constexpr int kBeatsPerBar = 4;

using Triad = std::array<int, 3>;  // MIDI notes, lowest first

struct Song {
  std::string_view name;
  int bpm;
  std::vector<Triad> bars;  // one chord per bar
  std::uint32_t tuneSeed;   // picks the tune's notes; 0 for no tune
  float drums;              // drum level
};

// The ring the notes are mixed into: one loop of samples, indices wrap.
class Ring {
 public:
  Ring(std::size_t length, std::size_t beat) : samples_(length), beat_(beat) {}

  // Adds voice(t) for `seconds` from sample `start`, wrapping past the end.
  template <class Voice>
  void Add(std::size_t start, double seconds, float gain, Voice&& voice) {
    const auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count; ++i)
      samples_[(start + i) % samples_.size()] += gain * voice(static_cast<double>(i) / kRate);
  }
  std::size_t BeatStart(double beat) const { return static_cast<std::size_t>(beat * static_cast<double>(beat_)); }
  double BeatSeconds() const { return static_cast<double>(beat_) / kRate; }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  std::size_t beat_;
};

// Two slightly detuned soft saws per chord tone, swelling over the bar and
// releasing into the next one.
void Pad(Ring& ring, const Triad& chord, int bar) {
  const double length = ring.BeatSeconds() * kBeatsPerBar;
  for (int note : chord) {
    const double hz = Synth::NoteHz(note);
    for (double detune : {0.998, 1.002})
      ring.Add(ring.BeatStart(bar * kBeatsPerBar), length + 0.6, 0.05f, [=](double t) {
        return Synth::SoftSaw(hz * detune * t, 4) * Synth::Swell(t, length + 0.6, 0.35, 0.8);
      });
  }
}

void Bass(Ring& ring, const Triad& chord, int bar) {
  const double hz = Synth::NoteHz(chord[0] - 12);
  for (double beat : {0.0, 2.0, 2.5})
    ring.Add(ring.BeatStart(bar * kBeatsPerBar + beat), 0.9, 0.32f, [=](double t) {
      return (Synth::Sine(hz * t) + 0.3f * Synth::Sine(2.0 * hz * t)) * Synth::Pluck(t, 0.008, 0.25);
    });
}

void Arpeggio(Ring& ring, const Triad& chord, int bar) {
  constexpr int kPattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int step = 0; step < 8; ++step) {
    const double hz = Synth::NoteHz(chord[kPattern[step]] + 12);
    ring.Add(ring.BeatStart(bar * kBeatsPerBar + step * 0.5), 0.5, 0.09f,
             [=](double t) { return Synth::Triangle(hz * t) * Synth::Pluck(t, 0.004, 0.12); });
  }
}

// A tune of chord tones on the beats, two octaves up, with a few rests; the
// seed makes it the same every build.
void Tune(Ring& ring, const Triad& chord, int bar, Noise& pick) {
  for (int beat = 0; beat < kBeatsPerBar; ++beat) {
    const float roll = pick.Next();
    if (roll < -0.6f) continue;
    const int tone = static_cast<int>((roll + 1.0f) * 1.5f) % 3;
    const double hz = Synth::NoteHz(chord[tone] + 24);
    ring.Add(ring.BeatStart(bar * kBeatsPerBar + beat), 0.8, 0.13f, [=](double t) {
      return (Synth::Sine(hz * t) + 0.25f * Synth::Sine(3.0 * hz * t)) * Synth::Pluck(t, 0.01, 0.22);
    });
  }
}

void Drums(Ring& ring, int bar, float level, Noise& noise) {
  for (double beat : {0.0, 2.0})
    ring.Add(ring.BeatStart(bar * kBeatsPerBar + beat), 0.3, 0.5f * level, [](double t) {
      return Synth::Sine(50.0 * t + 70.0 * 0.03 * (1.0 - std::exp(-t / 0.03))) * Synth::Decay(t, 0.09);
    });
  for (int eighth = 1; eighth < 8; eighth += 2) {
    LowPass body;
    body.SetCutoff(5000.0f, static_cast<float>(kRate));
    ring.Add(ring.BeatStart(bar * kBeatsPerBar + eighth * 0.5), 0.08, 0.12f * level, [&](double t) {
      const float n = noise.Next();
      return (n - body.Next(n)) * Synth::Decay(t, 0.015);
    });
  }
}

const std::vector<Song>& Songs() {
  static const Triad C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60};
  static const std::vector<Song> songs = {
      // The main menu: calm, I V vi IV, 120 beats a minute, 16 s.
      {"menu", 120, {C, G, Am, F, C, G, F, G}, 0, 0.6f},
      // The card game: livelier, vi IV I V with a tune, 100 beats a minute, 19.2 s.
      {"game", 100, {Am, F, C, G, Am, F, C, G}, 2024, 1.0f},
  };
  return songs;
}

std::vector<float> Render(const Song& song) {
  const auto beat = static_cast<std::size_t>(std::lround(kRate * 60.0 / song.bpm));
  Ring ring(beat * kBeatsPerBar * song.bars.size(), beat);
  Noise pick(song.tuneSeed), hats(97);
  for (int bar = 0; bar < static_cast<int>(song.bars.size()); ++bar) {
    const Triad& chord = song.bars[bar];
    Pad(ring, chord, bar);
    Bass(ring, chord, bar);
    Arpeggio(ring, chord, bar);
    if (song.tuneSeed) Tune(ring, chord, bar, pick);
    Drums(ring, bar, song.drums, hats);
  }
  Synth::Normalise(ring.samples(), 0.7f);
  return std::move(ring.samples());
}

}  // namespace

bool MusicLoop::Has(std::string_view recipe) {
  for (const Song& song : Songs())
    if (song.name == recipe) return true;
  return false;
}

std::vector<std::string_view> MusicLoop::Names() {
  std::vector<std::string_view> names;
  for (const Song& song : Songs()) names.push_back(song.name);
  return names;
}

std::vector<float> MusicLoop::Make(std::string_view recipe) {
  for (const Song& song : Songs())
    if (song.name == recipe) return Render(song);
  return {};
}

}  // namespace art
