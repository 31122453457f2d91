#pragma once
// The band of the music tracks. Each instrument adds one note into a mono bus at a time in
// seconds; `vel` is the loudness of the note in (0, 1].
#include "Synth.h"

namespace soundgen {

struct Note {
  double start;   // seconds
  double length;  // seconds
  double midi;
  double vel;
};

// A bell-toned electric piano (two FM pairs: the body and the tine).
void EPiano(Mono& bus, double rate, const Note& n);
// A plucked string (Karplus-Strong), bright at first and mellowing.
void Pluck(Mono& bus, double rate, const Note& n, Noise& noise);
// A round bass: sine body with a touch of filtered saw and a pluck at the front.
void Bass(Mono& bus, double rate, const Note& n);
// A soft singing lead (sine and triangle with delayed vibrato and breath).
void Lead(Mono& bus, double rate, const Note& n, Noise& noise);
// A mellow mallet for lo-fi melodies.
void Mallet(Mono& bus, double rate, const Note& n);
// A warm pad of detuned saws through a slow low-pass.
void Pad(Mono& bus, double rate, const Note& n);

// Drums; `vel` scales each hit.
void Kick(Mono& bus, double rate, double t, double vel);
void Snare(Mono& bus, double rate, double t, double vel, Noise& noise);
void Rim(Mono& bus, double rate, double t, double vel);
void HatClosed(Mono& bus, double rate, double t, double vel, Noise& noise);
void HatOpen(Mono& bus, double rate, double t, double vel, Noise& noise);
void Shaker(Mono& bus, double rate, double t, double vel, Noise& noise);

// The dust of an old record: sparse crackles and a faint hiss over the whole bus.
void VinylNoise(Mono& bus, double rate, Noise& noise, double level);

}  // namespace soundgen
