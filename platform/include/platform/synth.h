// The game's music is a score, not a recording: a small text file of instruments and notes that
// this synthesiser turns into mono 16-bit samples when the sounds are loaded. The file is a few
// kilobytes where a minute of encoded audio would be a few hundred, and the same text gives the
// same samples on the desktop and in the page (only +, -, *, / and our own sine and exponential
// are used, never the C library's, whose last bits differ between platforms).
//
// The format, one statement a line; a word that begins with '#' begins a comment to the line's end:
//
//   tempo 76                  beats per minute
//   length 76                 the loop's length in beats; notes running past it carry on at
//                             the start, so the last sample leads into the first
//   once                      a sound played once, not a loop: what runs past the end is cut
//                             (its last 40 ms fade out) and nothing carries on at the start
//   volume 0.45               the gain from the voices' sum to the samples: a sum of 1 is full
//                             scale (beyond it, samples are held at full scale)
//   reverb 0.3 0.8            wet share and room size (0 .. 0.95)
//   voice NAME KIND key=value ...
//                             an instrument; KIND is "fm" (a sine modulated by a sine: bells,
//                             keys, plucks, flutes), "saw" (two detuned saws through a low-pass:
//                             pads and strings) or "noise" (filtered noise: brushes, shakers)
//   NAME BEAT: TOKEN ...      notes for a voice from a beat on, one after the other; a token is
//                             a note (C4, F#3, Bb5), a chord (C4+E4+G4) or a rest (r), with an
//                             optional ":BEATS" length (else the previous token's; 1 at first)
//                             and an optional "/LEVEL" (0 .. 1, else 1)
//
// Voice keys (all optional): gain, attack, decay, sustain, release (seconds, sustain a level),
// hold (share of a note's length held before its release), ratio and index (the modulator's
// frequency ratio and depth), bright (seconds for the depth to fall to a third), vibrato
// (Hz), wobble (its depth, a share of the pitch), detune (a share of the pitch), cutoff (Hz,
// the saw's and the noise's low-pass), breath (noise mixed into an fm voice), octave (added to
// every note).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Voice {
  enum Kind { Fm, Saw, Noise } kind = Fm;
  std::string name;
  double gain = 0.3, attack = 0.01, decay = 0.5, sustain = 0.0, release = 0.3, hold = 0.9;
  double ratio = 1.0, index = 0.0, bright = 0.5;
  double vibrato = 0.0, wobble = 0.0, detune = 0.0, cutoff = 3000.0, breath = 0.0;
  int octave = 0;
};

struct Note {
  int voice = 0;       // index into Score::voices
  double beat = 0;     // start
  double beats = 1;    // length
  double hz = 440;
  double level = 1;
};

struct Score {
  int rate = 22050;
  double tempo = 80, lengthBeats = 0, volume = 0.5, reverbMix = 0.0, reverbSize = 0.7;
  bool once = false;
  std::vector<Voice> voices;
  std::vector<Note> notes;

  double secondsPerBeat() const { return 60.0 / tempo; }
  size_t lengthSamples() const;
};

// Reads a score. False, with "line N: what is wrong" in `error` (no line when it is the score
// as a whole), for anything it cannot read or that makes no music (an unknown word, a note
// outside the loop, no length, no notes at all).
bool parseScore(const std::string& text, Score& score, std::string& error);
// Reads a score file: false, with what is wrong in `error`, when the file cannot be read or
// parseScore refuses it.
bool readScore(const std::string& path, Score& score, std::string& error);

// Renders the score's loop into `pcm` (lengthSamples() samples at score.rate).
void renderScore(const Score& score, std::vector<int16_t>& pcm);

// The same rendering in slices, for a loader that must not hold its thread for long: each
// step does about `work` samples' worth of synthesis (a note is not cut in two) and says
// whether the loop is finished. However the work is sliced, the samples are the same.
class ScoreRender {
 public:
  explicit ScoreRender(Score score);
  ~ScoreRender();
  bool step(size_t work);
  bool done() const { return stage_ == Done; }
  int rate() const { return sc_.rate; }
  std::vector<int16_t> take();  // the samples, once done

 private:
  struct Room;
  enum Stage { Notes, Reverb, Fade, Done } stage_ = Notes;
  Score sc_;
  std::vector<int16_t> pcm_;  // the notes are summed here, in 16 bits: no second copy
  std::unique_ptr<Room> room_;
  size_t next_ = 0;
};

// The two together, for a sound loader: the reason in `error` when the text is not a score.
bool renderScoreText(const std::string& text, std::vector<int16_t>& pcm, int& rate, std::string& error);

// Our own sine of 2*pi*turns and e^x, accurate to about 1e-12, made of + - * / only.
double sinTurns(double turns);
double expOf(double x);

}  // namespace platform
