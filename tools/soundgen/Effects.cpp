/*
 * Builds the interface, part-handling, coin, repair and fanfare sounds from formulas, and holds
 * the table that ties every effect name to its renderer, target level and loop flag. A recipe adds
 * layers into one mono canvas, some through shared voice helpers and some through its own sample
 * loops; where there is reverb, it runs after all the layers are in. Finish then uses the same
 * table entry to clean up the rendered buffer and set its level, so gains inside a recipe only
 * balance its layers against each other. The workshop renderers are declared outside the unnamed
 * namespace because they are defined in another source file and must link from there.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Voices.h"

namespace soundgen {

// Engine, wrench, paint and tool recipes live in EffectsWorkshop.cpp.
Mono RenderEngineStarter();
Mono RenderEngineRun();
Mono RenderCarEngine();
Mono RenderImpactWrenchHit();
Mono RenderImpactWrenchMiss();
Mono RenderPaintSpray();
Mono RenderToolApply();
Mono RenderSuspensionChange();

namespace {

const double kRate = kEffectRate;

// A soft wooden "tock" with a tiny click on top.
Mono RenderButton() {
  Canvas c(0.12, kRate, 11);
  double phase = 0;
  for (size_t i = 0; i < c.Size(); ++i) {
    double t = c.Time(i);
    // The pitch falls from 1400 Hz towards 900 Hz with a 6 ms time constant, so it is near 1084 Hz
    // after 6 ms.
    double hz = 900.0 + 500.0 * std::exp(-t / 0.006);
    // Phase is summed sample by sample because the pitch moves; computing it as kTau * hz * t
    // would let each change of hz shift the whole past phase and distort the glide.
    phase += kTau * hz / kRate;
    c.buf[i] += static_cast<float>(Perc(t, 0.001, 0.016) *
                                   (std::sin(phase) + 0.25 * std::sin(2.0 * phase + 0.4)));
  }
  NoiseBurst(c, 0.0, 3200, 1.2, 0.0025, 0.8);
  return c.buf;
}

// Two soft mallet notes (rising for show, falling for hide) over an airy swish.
Mono RenderScreenSwish(bool rising) {
  Canvas c(0.5, kRate, rising ? 21 : 22);
  double first = rising ? 76 : 83, second = rising ? 83 : 76;  // E5 and B5
  FmBell(c, 0.0, NoteHz(first), 1.0, 1.1, 0.09, 0.55);
  FmBell(c, 0.075, NoteHz(second), 1.0, 1.1, 0.12, 0.6);
  FmBell(c, 0.075, NoteHz(second + 12), 1.0, 0.4, 0.05, 0.12);
  // The filter carries state from sample to sample, so it has to live outside the loop.
  Svf filter;
  for (size_t i = 0; i < c.Index(0.32); ++i) {
    double t = c.Time(i);
    double x = t / 0.32;
    double sweep = rising ? x : 1.0 - x;
    // The band centre moves between 500 Hz and 4000 Hz (500 * 8), upwards for show and downwards
    // for hide. Raising to a power makes the glide even in octaves rather than in hertz.
    double hz = 500.0 * std::pow(8.0, sweep);
    // Half a sine over the 0.32 s is zero at both ends, and squaring it below softens the edges
    // further, so the swish starts and stops without a click.
    double env = std::sin(kPi * x);
    c.buf[i] +=
        static_cast<float>(0.35 * env * env * filter.Process(c.noise.White(), hz, 1.4, kRate).band);
  }
  AddReverb(c.buf, kRate, 0.4, 0.5, 0.35f);
  return c.buf;
}

Mono RenderScreenShow() {
  return RenderScreenSwish(true);
}
Mono RenderScreenHide() {
  return RenderScreenSwish(false);
}

// Two bright coin strikes and a little sparkle.
Mono RenderMoney() {
  Canvas c(0.85, kRate, 31);
  // One strike: four partials at non-integer multiples of hz, which sounds like metal rather than
  // a string. Higher partials are quieter and die sooner, all scaled from the one decay value, so
  // the second coin rings longer just by passing 0.3 instead of 0.12.
  auto coin = [&](double t0, double hz, double gain, double decay) {
    MetalHit(c, t0, hz,
             {{1.0, 1.0, decay},
              {2.76, 0.45, decay * 0.5},
              {5.40, 0.22, decay * 0.28},
              {8.93, 0.1, decay * 0.15}},
             gain);
    NoiseBurst(c, t0, 6000, 1.0, 0.002, 0.5 * gain);
  };
  coin(0.0, NoteHz(83), 0.6, 0.12);
  coin(0.075, NoteHz(88), 0.8, 0.3);
  // Stepping by 5 modulo 12 scatters the sparkle within one octave: notes 96, 101, 106, 99, 104.
  for (int k = 0; k < 5; ++k)
    FmBell(c, 0.12 + 0.05 * k, NoteHz(96 + (k * 5) % 12), 2.0, 0.3, 0.06, 0.08);
  AddReverb(c.buf, kRate, 0.5, 0.4, 0.3f);
  return c.buf;
}

// A solid clunk: low body, a metal ring and the latch clicking home.
Mono RenderPartAttach() {
  Canvas c(0.55, kRate, 41);
  Thump(c, 0.0, 160, 62, 0.06, 0.9);
  MetalHit(c, 0.0, 520,
           {{1.0, 1.0, 0.16}, {2.32, 0.6, 0.09}, {4.25, 0.35, 0.05}, {6.63, 0.2, 0.03}}, 0.35);
  NoiseBurst(c, 0.0, 1800, 0.8, 0.006, 0.6);
  NoiseBurst(c, 0.085, 4200, 1.5, 0.003, 0.7);
  MetalHit(c, 0.085, 1850, {{1.0, 1.0, 0.03}, {2.1, 0.5, 0.015}}, 0.3);
  AddReverb(c.buf, kRate, 0.3, 0.5, 0.18f);
  return c.buf;
}

// A lighter clink as the part comes free, with a short scrape.
Mono RenderPartDetach() {
  Canvas c(0.5, kRate, 51);
  MetalHit(c, 0.0, 700, {{1.0, 1.0, 0.12}, {2.45, 0.5, 0.07}, {4.6, 0.3, 0.04}}, 0.4);
  NoiseBurst(c, 0.0, 3500, 1.5, 0.003, 0.6);
  Thump(c, 0.02, 120, 70, 0.04, 0.45);
  Svf filter;
  // The scrape runs from 0.04 s to 0.3 s, and x maps that span to 0..1. Changing either end means
  // changing the 0.04 and 0.26 below as well.
  for (size_t i = c.Index(0.04); i < c.Index(0.3); ++i) {
    double x = (c.Time(i) - 0.04) / 0.26;
    // Glides down from 2600 Hz to 910 Hz (2600 * 0.35).
    double hz = 2600.0 * std::pow(0.35, x);
    // The 38 Hz wobble swings the level between 0.4 and 1.0 of the envelope, which gives the
    // scrape its roughness.
    double env = std::sin(kPi * x) * (0.7 + 0.3 * std::sin(kTau * 38.0 * c.Time(i)));
    c.buf[i] +=
        static_cast<float>(0.22 * env * filter.Process(c.noise.White(), hz, 2.0, kRate).band);
  }
  AddReverb(c.buf, kRate, 0.3, 0.5, 0.18f);
  return c.buf;
}

// Three hammer taps, then a bright "good as new" chime.
Mono RenderPartRepair() {
  Canvas c(1.4, kRate, 61);
  const double taps[] = {0.0, 0.16, 0.32};
  const double pitch[] = {880, 820, 940};
  for (int k = 0; k < 3; ++k) {
    Thump(c, taps[k], 190, 90, 0.035, 0.5);
    MetalHit(c, taps[k], pitch[k], {{1.0, 1.0, 0.07}, {2.63, 0.5, 0.04}, {4.9, 0.25, 0.02}}, 0.3);
    NoiseBurst(c, taps[k], 2500, 1.0, 0.003, 0.5);
  }
  const double chime[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  // The chime waits 0.2 s after the last tap at 0.32 s; its final note starts at 0.70 s and gets
  // the longer 0.35 value.
  for (int k = 0; k < 4; ++k)
    FmBell(c, 0.52 + 0.06 * k, NoteHz(chime[k]), 3.5, 1.2, k == 3 ? 0.35 : 0.22, 0.28);
  AddReverb(c.buf, kRate, 0.55, 0.45, 0.3f);
  return c.buf;
}

// A paper page turning: a rising swish and the flap of the page landing.
Mono RenderCataloguePage() {
  Canvas c(0.42, kRate, 71);
  Svf filter;
  Biquad low(Biquad::Type::LowPass, 7500, 0.7, kRate);
  for (size_t i = 0; i < c.Index(0.36); ++i) {
    double t = c.Time(i);
    // Both branches give 4800 Hz at 0.13 s, so the sweep has no jump there; it then falls to 2160
    // Hz at 0.36 s. Keep the two in step when changing either.
    double hz =
        t < 0.13 ? 1200.0 * std::pow(4.0, t / 0.13) : 4800.0 * std::pow(0.45, (t - 0.13) / 0.23);
    double swish = SmoothRise(t, 0.0, 0.12) * (1.0 - SmoothRise(t, 0.12, 0.22));
    double flap = Perc(t - 0.15, 0.004, 0.035);
    double flutter = 0.75 + 0.25 * std::sin(kTau * 31.0 * t + 2.0 * std::sin(kTau * 7.0 * t));
    double x = c.noise.White() * (0.5 * swish * flutter + 0.9 * flap);
    c.buf[i] += low.Process(static_cast<float>(filter.Process(x, hz, 0.8, kRate).band));
  }
  return c.buf;
}

// A happy rising arpeggio landing on a ringing major chord.
Mono RenderCompleteRepair() {
  Canvas c(2.1, kRate, 81);
  const double run[] = {67, 72, 76, 79};  // G4 C5 E5 G5
  for (int k = 0; k < 4; ++k) {
    FmBell(c, 0.1 * k, NoteHz(run[k]), 1.0, 1.6, 0.18, 0.3);
    FmBell(c, 0.1 * k, NoteHz(run[k] + 12), 3.0, 0.6, 0.08, 0.08);
  }
  const double chord[] = {72, 76, 79, 84};
  // Each bell note is doubled by brass an octave (12 semitones) lower.
  for (double n : chord) {
    FmBell(c, 0.42, NoteHz(n), 1.0, 1.2, 0.7, 0.2);
    Brass(c, 0.42, NoteHz(n - 12), 0.5, 0.14);
  }
  for (int k = 0; k < 6; ++k)
    FmBell(c, 0.5 + 0.07 * k, NoteHz(96 + (k * 7) % 12), 3.5, 0.8, 0.12, 0.05);
  AddReverb(c.buf, kRate, 0.7, 0.4, 0.35f);
  return c.buf;
}

// A short brass fanfare with a drum hit and a cymbal swell.
Mono RenderLevelup() {
  Canvas c(2.3, kRate, 91);
  const double pickup[] = {72, 76, 79};  // C5 E5 G5
  for (int k = 0; k < 3; ++k)
    Brass(c, 0.13 * k, NoteHz(pickup[k]), 0.1, 0.5);
  Brass(c, 0.4, NoteHz(84), 0.95, 0.55);  // C6, held
  const double chord[] = {60, 67, 72, 76};
  for (double n : chord)
    Brass(c, 0.4, NoteHz(n), 0.95, 0.2);
  Thump(c, 0.4, 110, 60, 0.2, 0.3);
  Biquad hp(Biquad::Type::HighPass, 5000, 0.7, kRate);
  // Starts with the held note and the drum at 0.4 s, so t counts from that beat.
  for (size_t i = c.Index(0.4); i < c.Size(); ++i) {
    double t = c.Time(i) - 0.4;
    c.buf[i] += static_cast<float>(0.12 * Perc(t, 0.004, 0.45)) *
                hp.Process(static_cast<float>(c.noise.White()));
  }
  for (int k = 0; k < 5; ++k)
    FmBell(c, 0.5 + 0.09 * k, NoteHz(91 + (k * 5) % 12), 3.5, 0.7, 0.15, 0.07);
  AddReverb(c.buf, kRate, 0.75, 0.4, 0.35f);
  // Comes after the reverb so that its tail is faded too, over a far longer stretch than the 0.03
  // s Finish applies.
  FadeOut(c.buf, static_cast<size_t>(0.5 * kRate));
  return c.buf;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Fields are filled by position in the order of Effect; loop may be left out and is
// then false, as in every entry but engine_run.
const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      {"button", "any button press", RenderButton, -6.0},
      {"screen_show", "a dialog or screen opens", RenderScreenShow, -6.0},
      {"screen_hide", "a dialog or screen closes", RenderScreenHide, -7.0},
      {"money", "money is earned or paid (sales, purchases, payouts, upgrades, rent)", RenderMoney,
       -4.0},
      {"part_attach", "a part is fitted to the car", RenderPartAttach, -3.0},
      {"part_detach", "a part comes off the car", RenderPartDetach, -3.5},
      {"part_repair", "a part is repaired", RenderPartRepair, -3.5},
      {"catalogue_page", "the parts catalogue opens or changes page", RenderCataloguePage, -6.0},
      {"complete_repair", "a car is fully assembled and repaired", RenderCompleteRepair, -3.0},
      {"car_engine", "the finished car starts up and revs during the celebration spin",
       RenderCarEngine, -3.0},
      {"engine_starter", "the starter motor cranks the engine (engine test)", RenderEngineStarter,
       -4.0},
      {"engine_run", "the engine runs after starting; a seamless loop, pitched by the rev curve",
       RenderEngineRun, -4.0, true},
      {"impact_wrench_hit", "a tapped bolt is driven in or out", RenderImpactWrenchHit, -3.5},
      {"impact_wrench_miss", "a tap in bolt mode hits no bolt", RenderImpactWrenchMiss, -10.0},
      {"paint_spray", "a paint job is applied in the paintshop", RenderPaintSpray, -7.0},
      {"levelup", "the level-up fanfare", RenderLevelup, -2.5},
      {"tool_apply", "a repair kit is used on the car", RenderToolApply, -4.0},
      {"suspension_change", "the suspension height is changed in tuning", RenderSuspensionChange,
       -4.0},
  };
  return effects;
}

// Takes the buffer by value and returns the finished copy. The level is set last because DC
// removal and fades can both change the peak.
Mono Finish(const Effect& effect, Mono buf) {
  if (effect.loop) {
    // Run the filter over two copies and keep the second, so its state wraps with the loop.
    Mono twice(buf);
    twice.insert(twice.end(), buf.begin(), buf.end());
    RemoveDc(twice, kRate);
    // buf still has its original length here, so the offset lands exactly on the start of the
    // second copy.
    buf.assign(twice.begin() + static_cast<std::ptrdiff_t>(buf.size()), twice.end());
  } else {
    RemoveDc(buf, kRate);
    // Fades follow DC removal, since subtracting an offset afterwards could lift the ends off zero
    // again. At 22050 Hz they are 44 and 661 samples long.
    FadeIn(buf, static_cast<size_t>(0.002 * kRate));
    FadeOut(buf, static_cast<size_t>(0.03 * kRate));
  }
  float peak = Peak(buf);
  // A silent buffer is left alone, which avoids dividing by zero. Example: peakDb -6 is a gain of
  // about 0.501, so a peak of 0.8 is scaled by about 0.626.
  if (peak > 0) Scale(buf, static_cast<float>(DbToGain(effect.peakDb) / peak));
  return buf;
}

}  // namespace soundgen
