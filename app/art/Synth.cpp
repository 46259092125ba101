/*
 * Computes single waveform and envelope values from a phase or time, and finishes whole buffers.
 * The functions keep no state, so a caller multiplies wave by envelope for each sample, then may
 * level the buffer with Normalise before ToPcm rounds it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

float Synth::Sine(double phase) { return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase)); }

float Synth::Triangle(double phase) {
  // Subtracting the floor wraps negative phases too. The wave starts at its low point: 0 gives -1,
  // 0.25 gives 0, 0.5 gives 1.
  const double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Synth::SoftSaw(double phase, int harmonics) {
  // sin(kx) by the Chebyshev recurrence: two library calls however many harmonics.
  const double x = 2.0 * std::numbers::pi * (phase - std::floor(phase));
  const double twoCos = 2.0 * std::cos(x);
  double previous = 0.0, current = std::sin(x), sum = 0.0;
  for (int k = 1; k <= harmonics; ++k) {
    sum += current / k;
    // sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), seeded with sin(0) = 0.
    const double next = twoCos * current - previous;
    previous = current;
    current = next;
  }
  // The sum peaks near 1.85 with many harmonics; 0.55 brings that to about 1.
  return static_cast<float>(sum * 0.55);
}

float Synth::Decay(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

float Synth::Pluck(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  // An attack of 0 never gets here, so nothing is divided by zero and the note starts at full
  // level.
  if (t < attack) return static_cast<float>(t / attack);
  return Decay(t - attack, tau);
}

// Attack and release must fit within length together, or the level jumps where the ramps meet.
float Synth::Swell(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  if (t > length - release) return static_cast<float>((length - t) / release);
  return 1.0f;
}

// Twelve notes double the frequency: 81 gives 880 Hz.
double Synth::NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Synth::Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Leaves before dividing by zero; an empty buffer ends here as well.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

std::vector<std::int16_t> Synth::ToPcm(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  // Clamping first keeps the cast in range: 1.5 becomes 32767 and -1 becomes -32767.
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}

}  // namespace art
