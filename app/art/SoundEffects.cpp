#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filters.h"
#include "Synth.h"

namespace art {
namespace {

constexpr float kRate = static_cast<float>(SoundEffects::kSampleRate);

template <class Voice>
std::vector<float> Render(double seconds, Voice&& voice) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<double>(i) / kRate);
  return out;
}

// A pitch that glides exponentially from high to low: the phase is the integral of the frequency.
double GlidePhase(double t, double low, double high, double tau) {
  return low * t + (high - low) * tau * (1.0 - std::exp(-t / tau));
}

std::vector<float> Click() {
  Noise noise(11);
  return Render(0.06, [&](double t) {
    return 0.8f * Synth::Sine(1800.0 * t) * Synth::Decay(t, 0.012) + 0.3f * noise.Next() * Synth::Decay(t, 0.002);
  });
}

std::vector<float> Shot() {
  Noise noise(23);
  LowPass tone;
  return Render(0.35, [&](double t) {
    tone.SetCutoff(300.0f + 6000.0f * Synth::Decay(t, 0.04), kRate);
    const float crack = tone.Next(noise.Next()) * Synth::Decay(t, 0.07);
    const float thump = Synth::Sine(GlidePhase(t, 45.0, 110.0, 0.03)) * Synth::Decay(t, 0.09);
    return 1.4f * crack + 0.8f * thump;
  });
}

// Magazine out, slide, magazine in: three metal clicks and a scrape between.
std::vector<float> Reload() {
  Noise noise(37);
  BandPass metal;
  metal.Set(3200.0f, 0.25f, kRate);
  constexpr double kClicks[] = {0.0, 0.2, 0.34};
  return Render(0.5, [&](double t) {
    float excite = 0.0f, ring = 0.0f;
    for (double at : kClicks) {
      excite += Synth::Decay(t - at, 0.006);
      ring += Synth::Sine(1250.0 * (t - at)) * Synth::Decay(t - at, 0.02);
    }
    const float scrape = Synth::Swell(t - 0.06, 0.1, 0.02, 0.04) * 0.25f;
    return metal.Next(noise.Next() * (excite + scrape)) * 2.0f + 0.35f * ring;
  });
}

std::vector<float> Footstep() {
  Noise noise(41);
  LowPass soft;
  soft.SetCutoff(450.0f, kRate);
  return Render(0.15, [&](double t) {
    return soft.Next(noise.Next()) * Synth::Pluck(t, 0.004, 0.03) * 2.5f +
           0.5f * Synth::Sine(82.0 * t) * Synth::Decay(t, 0.035);
  });
}

// A whoosh: band-passed air rising and falling, with a faint ring of steel.
std::vector<float> Sword() {
  Noise noise(53);
  BandPass air;
  constexpr double kLength = 0.45;
  return Render(kLength, [&](double t) {
    const double x = t / kLength;
    const float bell = static_cast<float>(std::pow(std::sin(std::numbers::pi * x), 2.0));
    air.Set(static_cast<float>(500.0 + 2500.0 * std::sin(std::numbers::pi * x)), 0.35f, kRate);
    return air.Next(noise.Next()) * bell * 1.5f + 0.12f * Synth::Sine(2400.0 * t) * bell;
  });
}

// Two bright notes, the classic pick-up chime.
std::vector<float> Coin() {
  const auto bell = [](double hz, double t) {
    return Synth::Sine(hz * t) + 0.3f * Synth::Sine(3.0 * hz * t);
  };
  return Render(0.45, [&](double t) {
    if (t < 0.07) return 0.7f * bell(988.0, t) * Synth::Pluck(t, 0.003, 0.2);
    return 0.7f * bell(1319.0, t - 0.07) * Synth::Pluck(t - 0.07, 0.003, 0.12);
  });
}

// Rough strokes of a coin edge on the card's cover.
std::vector<float> Scratch() {
  Noise noise(67);
  LowPass body;
  body.SetCutoff(2000.0f, kRate);
  return Render(0.4, [&](double t) {
    const float n = noise.Next();
    const float hiss = n - body.Next(n);
    const float strokes = static_cast<float>(std::fabs(std::sin(2.0 * std::numbers::pi * (22.0 * t + 0.5 * std::sin(19.0 * t)))));
    return hiss * strokes * Synth::Swell(t, 0.4, 0.02, 0.12) * 1.6f;
  });
}

// A note of a short tune: soft saw through a gentle low-pass envelope.
float TuneNote(double hz, double t, double tau, double vibrato) {
  const double wobble = vibrato * std::sin(2.0 * std::numbers::pi * 5.5 * t) / (2.0 * std::numbers::pi * 5.5);
  return Synth::SoftSaw(hz * t + hz * wobble, 6) * Synth::Pluck(t, 0.01, tau);
}

// Falling, and the last note sags: the lost screen.
std::vector<float> Fail() {
  constexpr int kNotes[] = {67, 66, 65, 64};
  return Render(1.4, [&](double t) {
    const int index = t < 0.66 ? static_cast<int>(t / 0.22) : 3;
    const double start = index * 0.22;
    const double tau = index == 3 ? 0.45 : 0.12;
    return 0.6f * TuneNote(Synth::NoteHz(kNotes[index]), t - start, tau, index == 3 ? 0.015 : 0.0);
  });
}

// A rising major arpeggio that lands on a held chord: the won screen.
std::vector<float> Win() {
  constexpr int kNotes[] = {72, 76, 79, 84};
  return Render(1.6, [&](double t) {
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const double hz = Synth::NoteHz(kNotes[i]);
      const double at = 0.09 * i;
      sum += 0.3f * (Synth::Triangle(hz * (t - at)) + 0.4f * Synth::Sine(2.0 * hz * (t - at))) *
             Synth::Pluck(t - at, 0.005, 0.18);
      sum += 0.22f * Synth::Sine(hz * (t - 0.4)) * Synth::Pluck(t - 0.4, 0.02, 0.5);
    }
    return sum;
  });
}

// A woody tap with a flick of paper.
std::vector<float> Card() {
  Noise noise(79);
  return Render(0.12, [&](double t) {
    return 0.7f * Synth::Sine(900.0 * t) * Synth::Decay(t, 0.025) +
           0.3f * Synth::Sine(2500.0 * t) * Synth::Decay(t, 0.008) + 0.15f * noise.Next() * Synth::Decay(t, 0.004);
  });
}

// A hit on another fighter: a short dull smack, under the shot so both are heard.
std::vector<float> Hit() {
  Noise noise(83);
  LowPass body;
  body.SetCutoff(1400.0f, kRate);
  return Render(0.09, [&](double t) {
    return 0.9f * body.Next(noise.Next()) * Synth::Decay(t, 0.018) +
           0.6f * Synth::Sine(GlidePhase(t, 160.0, 320.0, 0.02)) * Synth::Decay(t, 0.03);
  });
}

// The player is hurt: a lower thud with a falling grunt-like tone, told apart from a hit dealt.
std::vector<float> Hurt() {
  Noise noise(89);
  LowPass body;
  body.SetCutoff(700.0f, kRate);
  return Render(0.25, [&](double t) {
    return 0.6f * body.Next(noise.Next()) * Synth::Decay(t, 0.04) +
           0.8f * Synth::Sine(GlidePhase(t, 110.0, 260.0, 0.08)) * Synth::Decay(t, 0.09);
  });
}

// A fighter dies: a falling tone over a long low rumble.
std::vector<float> Death() {
  Noise noise(97);
  LowPass rumble;
  rumble.SetCutoff(400.0f, kRate);
  return Render(0.6, [&](double t) {
    return 0.7f * Synth::Sine(GlidePhase(t, 70.0, 420.0, 0.2)) * Synth::Decay(t, 0.25) +
           0.8f * rumble.Next(noise.Next()) * Synth::Decay(t, 0.18);
  });
}

struct Recipe {
  std::string_view name;
  std::vector<float> (*make)();
  float peak;  // loudness relative to the others
};

constexpr Recipe kRecipes[] = {
    {"click", Click, 0.6f},       {"shot", Shot, 0.9f},    {"reload", Reload, 0.7f}, {"footstep", Footstep, 0.45f},
    {"sword", Sword, 0.7f},       {"coin", Coin, 0.7f},    {"scratch", Scratch, 0.5f}, {"fail", Fail, 0.7f},
    {"win", Win, 0.75f},          {"card", Card, 0.6f},    {"hit", Hit, 0.6f},       {"hurt", Hurt, 0.8f},
    {"death", Death, 0.75f},
};

// Ends every effect at silence, so no click follows it.
void FadeTail(std::vector<float>& samples) {
  const std::size_t fade = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(0.005 * kRate));
  for (std::size_t i = 0; i < fade; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

bool SoundEffects::Has(std::string_view recipe) {
  for (const Recipe& r : kRecipes)
    if (r.name == recipe) return true;
  return false;
}

std::vector<std::string_view> SoundEffects::Names() {
  std::vector<std::string_view> names;
  for (const Recipe& r : kRecipes) names.push_back(r.name);
  return names;
}

std::vector<float> SoundEffects::Make(std::string_view recipe) {
  for (const Recipe& r : kRecipes) {
    if (r.name != recipe) continue;
    std::vector<float> samples = r.make();
    Synth::Normalise(samples, r.peak);
    FadeTail(samples);
    return samples;
  }
  return {};
}

}  // namespace art
