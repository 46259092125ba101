#pragma once
// Waveforms, envelopes and buffer helpers shared by the effects and the music.
// Phases are in cycles (0..1 is one period); times in seconds.
#include <cstdint>
#include <vector>

namespace art {

class Synth {
 public:
  static float Sine(double phase);
  static float Triangle(double phase);
  // A soft saw from its first harmonics, free of the aliasing of a raw ramp.
  static float SoftSaw(double phase, int harmonics);
  // exp(-t / tau), 0 before t = 0.
  static float Decay(double t, double tau);
  // Linear rise over attack, then exponential fall.
  static float Pluck(double t, double attack, double tau);
  // Rise over attack, hold, fall over release, ending at length.
  static float Swell(double t, double length, double attack, double release);
  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static double NoteHz(int midi);

  // Scales the buffer so its loudest sample reaches peak (a silent buffer stays silent).
  static void Normalise(std::vector<float>& samples, float peak);
  // 16-bit samples, clipped.
  static std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);
};

}  // namespace art
