// Synthesising the sound effects.
#include "sounds.h"

#include <cmath>

#include "core/resources/resources.h"

// Computes the sound effects sample by sample. SynthesiseSound picks a recipe by entry; a recipe
// first reserves its length with Silence, then tones and filtered noise are added on top of one
// another, and Finish scales the sum to 16-bit samples. The length has to be set first, because
// AddVoice and AddNoise drop what falls beyond the end of the buffer. As layers are summed, their
// order does not matter.
static const double TwoPi = 6.283185307179586;

// Initialised by position, so the field order matters. A level counts just against the other
// layers of the same sound, as Finish scales the peak afterwards. startFreq, length and decay are
// divisors and must not be zero.
struct Voice {
  double startFreq, endFreq;  // Hz, glided exponentially
  double start, length;       // seconds
  double attack, decay;       // seconds; decay is the e-folding time
  double level;
  double harmonic2, harmonic3;  // overtone levels
};

static std::vector<double> Silence(double seconds) { return std::vector<double>((size_t)(seconds * SoundRate), 0.0); }

static void AddVoice(std::vector<double>& out, const Voice& v) {
  double phase = 0;
  int first = (int)(v.start * SoundRate), count = (int)(v.length * SoundRate);
  for (int i = 0; i < count && first + i < (int)out.size(); i++) {
    double t = i / (double)SoundRate, u = t / v.length;
    // Equal ratios in equal times: halfway from 260 to 620 Hz the pitch is about 401 Hz, not 440.
    double freq = v.startFreq * std::pow(v.endFreq / v.startFreq, u);
    // The phase is summed up step by step, since a gliding frequency multiplied by time would give
    // the wrong pitch.
    phase += TwoPi * freq / SoundRate;
    double env = (t < v.attack ? t / v.attack : 1.0) * std::exp(-t / v.decay);
    double fade = u > 0.9 ? (1 - u) / 0.1 : 1.0;  // no click at the end
    double s = std::sin(phase) + v.harmonic2 * std::sin(2 * phase) + v.harmonic3 * std::sin(3 * phase);
    out[first + i] += v.level * env * fade * s;
  }
}

// Noise through a one-pole low-pass whose cut-off glides; a whoosh.
static void AddNoise(std::vector<double>& out, double start, double length, double fromCut,
                     double toCut, double level, unsigned seed) {
  double state = 0;
  int first = (int)(start * SoundRate), count = (int)(length * SoundRate);
  for (int i = 0; i < count && first + i < (int)out.size(); i++) {
    seed = seed * 1664525u + 1013904223u;
    // 16 bits of the generator mapped to -1 up to just below 1.
    double white = ((seed >> 8) & 0xffff) / 32768.0 - 1.0;
    double u = i / (double)count;
    double cut = fromCut + (toCut - fromCut) * u;
    // Filter weight between 0 and 1: a higher cut-off lets the state follow the noise faster.
    double a = 1 - std::exp(-TwoPi * cut / SoundRate);
    state += a * (white - state);
    // Half a sine, so the noise swells from zero and fades without a click.
    double env = std::sin(3.14159265 * u);
    out[first + i] += level * env * state;
  }
}

static std::vector<short> Finish(const std::vector<double>& in) {
  // Not zero, so a silent buffer does not divide by zero below.
  double peak = 1e-9;
  for (double v : in) peak = std::fabs(v) > peak ? std::fabs(v) : peak;
  double gain = 0.8 * 32767 / peak;  // loud, well clear of clipping
  std::vector<short> out;
  for (double v : in) out.push_back((short)std::lround(v * gain));
  return out;
}

static std::vector<double> Chime(const double* notes, int count, double step, double ring) {
  // Room for the last note to ring out: five notes at 0.11 s with 0.5 s of ring make 0.94 s.
  std::vector<double> s = Silence(step * (count - 1) + ring);
  for (int i = 0; i < count; i++)
    AddVoice(s, Voice{notes[i], notes[i], step * i, ring, 0.004, ring / 3, 0.7, 0.25, 0.1});
  return s;
}

std::vector<short> SynthesiseSound(int entry) {
  std::vector<double> s;
  switch (entry) {
    case SndSizeDown:
      s = Silence(0.2);
      AddVoice(s, Voice{620, 260, 0, 0.2, 0.005, 0.12, 1, 0.3, 0});
      break;
    case SndColourDown: {
      const double notes[2] = {1318.5, 1046.5};
      s = Chime(notes, 2, 0.08, 0.22);
      break;
    }
    case SndMenuChoice:
      s = Silence(0.07);
      AddVoice(s, Voice{1400, 900, 0, 0.07, 0.001, 0.018, 1, 0.2, 0.1});
      AddNoise(s, 0, 0.02, 6000, 2000, 0.6, 7);
      break;
    case SndCoverClose:
      s = Silence(0.32);
      AddNoise(s, 0, 0.32, 3500, 500, 1, 11);
      break;
    case SndCoverOpen:
      s = Silence(0.32);
      AddNoise(s, 0, 0.32, 500, 3500, 1, 13);
      break;
    case SndFailure:
      s = Silence(1.0);
      for (int i = 0; i < 3; i++) {
        // Each note is 0.89 of the one before: 392, then about 349 and 310 Hz. The last starts at
        // 0.56 s, lasts 0.44 s to the end and sinks to 80 %.
        double f = 392.0 * std::pow(0.89, i);
        AddVoice(s, Voice{f, f * (i == 2 ? 0.8 : 0.97), 0.28 * i, i == 2 ? 0.44 : 0.28, 0.01, 0.25, 1, 0.45, 0.2});
      }
      break;
    case SndExitReached: {
      const double notes[5] = {523.3, 659.3, 784.0, 1046.5, 1318.5};
      s = Chime(notes, 5, 0.11, 0.5);
      break;
    }
    case SndToken:
      s = Silence(0.3);
      AddVoice(s, Voice{1760, 1760, 0, 0.3, 0.002, 0.09, 0.8, 0.1, 0});
      AddVoice(s, Voice{2637, 2637, 0.05, 0.25, 0.002, 0.07, 0.6, 0.1, 0});
      break;
    case SndBounce:
      s = Silence(0.18);
      AddVoice(s, Voice{180, 330, 0, 0.18, 0.002, 0.06, 1, 0.5, 0.2});
      break;
    case SndPartAction:
      s = Silence(0.16);
      AddVoice(s, Voice{700, 1100, 0, 0.16, 0.003, 0.05, 0.7, 0.4, 0.3});
      AddNoise(s, 0, 0.05, 5000, 1500, 0.8, 17);
      break;
    case SndCurve:
      s = Silence(0.08);
      AddNoise(s, 0, 0.08, 1200, 4000, 1, 19);
      AddVoice(s, Voice{900, 1200, 0, 0.08, 0.002, 0.03, 0.3, 0, 0});
      break;
    case SndHighlight:
      s = Silence(0.06);
      AddVoice(s, Voice{880, 990, 0, 0.06, 0.002, 0.025, 1, 0.15, 0});
      break;
    case SndColourUp: {
      const double notes[2] = {1046.5, 1318.5};
      s = Chime(notes, 2, 0.08, 0.22);
      break;
    }
    case SndSizeUp:
      s = Silence(0.2);
      // The glide of SndSizeDown run backwards.
      AddVoice(s, Voice{260, 620, 0, 0.2, 0.005, 0.12, 1, 0.3, 0});
      break;
    case SndTeleport:
      s = Silence(0.32);
      for (int i = 0; i < 3; i++)
        AddVoice(s, Voice{400.0 + 300 * i, 2400.0 + 500 * i, 0, 0.32, 0.01, 0.14, 0.5, 0.2, 0});
      break;
    default:  // the unused entry: a tiny soft tick
      s = Silence(0.01);
      AddVoice(s, Voice{1000, 1000, 0, 0.01, 0.001, 0.004, 0.2, 0, 0});
      break;
  }
  return Finish(s);
}
