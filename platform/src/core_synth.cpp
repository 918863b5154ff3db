#include "platform/synth.h"

#include "platform/read_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace platform {

// ---------------------------------------------------------------- arithmetic of our own

double sinTurns(double turns) {
  // Into [-1/2, 1/2) of a turn, then into [-1/4, 1/4] by sin(pi - x) = sin(x), then a Taylor
  // series that is exact to double precision on that quarter.
  double t = turns - std::floor(turns + 0.5);
  if (t > 0.25) t = 0.5 - t;
  if (t < -0.25) t = -0.5 - t;
  const double x = t * 6.283185307179586;
  const double x2 = x * x;
  double term = x, sum = x;
  for (int k = 1; k <= 11; ++k) {
    term *= -x2 / double((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

double expOf(double x) {
  if (x < -700) return 0.0;
  if (x > 700) x = 700;
  // e^x = 2^k * e^r with |r| <= ln2 / 2; ldexp is exact everywhere.
  const double ln2 = 0.6931471805599453;
  const double k = std::floor(x / ln2 + 0.5);
  const double r = x - k * ln2;
  double term = 1.0, sum = 1.0;
  for (int i = 1; i <= 16; ++i) {
    term *= r / double(i);
    sum += term;
  }
  return std::ldexp(sum, int(k));
}

size_t Score::lengthSamples() const {
  return size_t(std::floor(lengthBeats * secondsPerBeat() * rate + 0.5));
}

// ---------------------------------------------------------------- reading a score

namespace {

// 2^(k/12), k = 0..11: the equal-tempered steps of an octave.
const double kSemitone[12] = {1.0,
                              1.0594630943592953,
                              1.122462048309373,
                              1.189207115002721,
                              1.2599210498948732,
                              1.3348398541700344,
                              1.4142135623730951,
                              1.4983070768766815,
                              1.5874010519681994,
                              1.681792830507429,
                              1.7817974362806785,
                              1.8877486253633868};

// Frequency of a note name such as "A4", "C#5" or "Bb2" (A4 = 440 Hz); false when it is none.
bool noteHz(const std::string& s, int octaveShift, double& hz) {
  static const int kLetter[7] = {0, 2, -9, -7, -5, -4, -2};  // A B C D E F G from A
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
  int semis = kLetter[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#') ++semis, ++i;
  else if (s[i] == 'b') --semis, ++i;
  if (i >= s.size()) return false;
  int octave = 0;
  bool negative = false;
  if (s[i] == '-') negative = true, ++i;
  if (i >= s.size() || s.size() - i > 1) return false;  // one digit: octaves 0 to 9 (or -1)
  if (s[i] < '0' || s[i] > '9') return false;
  octave = s[i] - '0';
  if (negative) octave = -octave;
  semis += 12 * (octave + octaveShift - 4);
  int steps = ((semis % 12) + 12) % 12;
  int octaves = (semis - steps) / 12;
  hz = std::ldexp(440.0 * kSemitone[steps], octaves);
  return true;
}

bool number(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v);
}

struct Range {
  double lo, hi;
};

// The voice keys, where each is kept and the values it takes.
struct Key {
  const char* name;
  double Voice::*field;
  Range range;
};
const Key kKeys[] = {
    {"gain", &Voice::gain, {0, 4}},          {"attack", &Voice::attack, {0.001, 30}},
    {"decay", &Voice::decay, {0.001, 60}},   {"sustain", &Voice::sustain, {0, 1}},
    {"release", &Voice::release, {0.001, 30}}, {"hold", &Voice::hold, {0.01, 4}},
    {"ratio", &Voice::ratio, {0.01, 16}},    {"index", &Voice::index, {0, 20}},
    {"bright", &Voice::bright, {0.001, 60}}, {"vibrato", &Voice::vibrato, {0, 20}},
    {"wobble", &Voice::wobble, {0, 0.1}},    {"detune", &Voice::detune, {0, 0.1}},
    {"cutoff", &Voice::cutoff, {20, 11000}}, {"breath", &Voice::breath, {0, 2}},
};

// A number as the error messages show it ("0.001", "30").
std::string shown(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
std::string between(const Range& r) { return "from " + shown(r.lo) + " to " + shown(r.hi); }

// The pieces of `text` between separators (runs of them count as one; none are empty).
std::vector<std::string> split(const std::string& text, const char* separators) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t from = text.find_first_not_of(separators, i);
    if (from == std::string::npos) break;
    size_t to = text.find_first_of(separators, from);
    if (to == std::string::npos) to = text.size();
    out.push_back(text.substr(from, to - from));
    i = to;
  }
  return out;
}

// Sets `error` to "line N: "SUBJECT"WHAT" (no subject when it is empty, no line for the score
// as a whole) and returns false.
bool failed(std::string& error, int line, const std::string& subject, const char* what) {
  error.clear();
  if (line > 0) error = "line " + std::to_string(line) + ": ";
  if (!subject.empty()) error += "\"" + subject + "\"";
  error += what;
  return false;
}

}  // namespace

bool readScore(const std::string& path, Score& score, std::string& error) {
  std::string text;
  if (!readWholeFile(path, text)) {
    error = "the file cannot be read";
    return false;
  }
  return parseScore(text, score, error);
}

bool parseScore(const std::string& text, Score& score, std::string& error) {
  score = Score();
  bool haveLength = false;
  struct NoteLine {
    int line;
    std::vector<std::string> words;
  };
  std::vector<NoteLine> noteLines;
  int lineNo = 0;
  auto fail = [&](int line, const std::string& subject, const char* what) {  // line 0: the whole
    score = Score();
    return failed(error, line, subject, what);
  };
  const std::string none;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    // A comment begins with a '#' that begins a word ("C#4" is a note).
    for (size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
        raw.erase(i);
        break;
      }
    const std::vector<std::string> w = split(raw, " \t\r");
    if (w.empty()) continue;
    const std::string& head = w[0];
    auto oneNumber = [&](double& out, Range r) {
      double v = 0;
      if (w.size() != 2 || !number(w[1], v) || v < r.lo || v > r.hi)
        return fail(lineNo, none, (head + " takes one number " + between(r)).c_str());
      out = v;
      return true;
    };
    if (head == "volume") {
      if (!oneNumber(score.volume, {0.001, 4})) return false;
    } else if (head == "once") {
      if (w.size() != 1) return fail(lineNo, none, "once takes nothing");
      score.once = true;
    } else if (head == "tempo") {
      if (!oneNumber(score.tempo, {20, 400})) return false;
    } else if (head == "length") {
      if (!oneNumber(score.lengthBeats, {1, 2000})) return false;
      haveLength = true;
    } else if (head == "reverb") {
      double mix = 0, size = 0;
      if (w.size() != 3 || !number(w[1], mix) || !number(w[2], size) || mix < 0 || mix > 1 || size < 0 ||
          size > 0.95)
        return fail(lineNo, none, "reverb takes a wet share from 0 to 1 and a room size from 0 to 0.95");
      score.reverbMix = mix;
      score.reverbSize = size;
    } else if (head == "voice") {
      if (w.size() < 3) return fail(lineNo, none, "voice takes a name and a kind (fm, saw or noise)");
      Voice v;
      v.name = w[1];
      for (const Voice& other : score.voices)
        if (other.name == v.name) return fail(lineNo, v.name, " is already the name of a voice");
      if (v.name == "tempo" || v.name == "length" || v.name == "volume" || v.name == "reverb" || v.name == "voice" ||
          v.name == "once")
        return fail(lineNo, v.name, " is a statement, not a name for a voice");
      if (w[2] == "fm") v.kind = Voice::Fm;
      else if (w[2] == "saw") v.kind = Voice::Saw;
      else if (w[2] == "noise") v.kind = Voice::Noise;
      else return fail(lineNo, w[2], " is not a kind of voice (fm, saw or noise)");
      for (size_t i = 3; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        std::string key = w[i].substr(0, eq);
        double val = 0;
        if (eq == std::string::npos || !number(w[i].substr(eq + 1), val))
          return fail(lineNo, w[i], " is not key=number");
        if (key == "octave") {
          if (val < -4 || val > 4 || val != std::floor(val)) return fail(lineNo, none, "octave is a whole number from -4 to 4");
          v.octave = int(val);
          continue;
        }
        const Key* k = nullptr;
        for (const Key& c : kKeys)
          if (key == c.name) k = &c;
        if (!k) return fail(lineNo, key, " is not a voice key");
        if (val < k->range.lo || val > k->range.hi) return fail(lineNo, none, (key + " is " + between(k->range)).c_str());
        v.*(k->field) = val;
      }
      score.voices.push_back(v);
    } else {
      noteLines.push_back({lineNo, w});
    }
  }
  if (!haveLength) return fail(0, none, "the score has no length");

  // Notes are read last, so that the tempo and length lines may come anywhere.
  const double lengthBeats = score.lengthBeats;
  for (const NoteLine& nl : noteLines) {
    const std::vector<std::string>& w = nl.words;
    int voice = -1;
    for (size_t i = 0; i < score.voices.size(); ++i)
      if (score.voices[i].name == w[0]) voice = int(i);
    if (voice < 0) return fail(nl.line, w[0], " is neither a statement nor a voice defined above");
    double beat = 0;
    if (w.size() < 2 || w[1].size() < 2 || w[1].back() != ':' || !number(w[1].substr(0, w[1].size() - 1), beat))
      return fail(nl.line, none, "a voice's notes begin with the beat they start at, such as \"8:\"");
    double len = 1;
    for (size_t i = 2; i < w.size(); ++i) {
      std::string tok = w[i];
      double level = 1;
      if (size_t slash = tok.find('/'); slash != std::string::npos) {
        if (!number(tok.substr(slash + 1), level) || level < 0 || level > 1)
          return fail(nl.line, w[i], ": a level is from 0 to 1");
        tok.erase(slash);
      }
      if (size_t colon = tok.find(':'); colon != std::string::npos) {
        if (!number(tok.substr(colon + 1), len) || len <= 0 || len > lengthBeats)
          return fail(nl.line, w[i], ": a length is more than 0 beats and at most the loop's");
        tok.erase(colon);
      }
      if (beat >= lengthBeats)
        return fail(nl.line, w[i], " starts past the loop's end");
      if (tok != "r") {
        std::vector<double> chord;
        if (tok.empty() || tok.front() == '+' || tok.back() == '+' || tok.find("++") != std::string::npos)
          return fail(nl.line, w[i], " is not a note");
        for (const std::string& p : split(tok, "+")) {
          double hz = 0;
          if (!noteHz(p, score.voices[size_t(voice)].octave, hz) || hz < 20 || hz > score.rate / 2.0)
            return fail(nl.line, p, " is not a note");
          chord.push_back(hz);
        }
        if (chord.empty()) return fail(nl.line, w[i], " is not a note");
        for (double hz : chord) score.notes.push_back({voice, beat, len, hz, level});
      }
      beat += len;
    }
  }
  if (score.notes.empty()) return fail(0, none, "the score has no notes");
  if (score.lengthBeats * score.secondsPerBeat() > 600) return fail(0, none, "the loop is longer than ten minutes");
  error.clear();
  return true;
}

// ---------------------------------------------------------------- rendering

namespace {

constexpr int kTable = 4096;

struct SineTable {
  float v[kTable + 1];
  SineTable() {
    for (int i = 0; i <= kTable; ++i) v[i] = float(sinTurns(double(i) / kTable));
  }
  // The sine of a phase in turns, [0, 1).
  float at(double phase) const {
    double p = phase * kTable;
    int i = int(p);
    float f = float(p - i);
    return v[i] + f * (v[i + 1] - v[i]);
  }
};
const SineTable& sine() {
  static const SineTable t;
  return t;
}

// The fraction of a phase in turns, [0, 1) (a cast, cheaper than floor on every target).
double wrap(double phase) {
  double f = phase - double(int64_t(phase));
  return f < 0 ? f + 1.0 : f;
}

// A small fixed random number generator, so that noise is the same on every run.
struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1u) {}
  float next() {
    s = s * 1664525u + 1013904223u;
    return float(int32_t(s >> 8) - (1 << 23)) / float(1 << 23);
  }
};

// A sample rounded to the nearest whole step (halves away from zero) and kept in 16 bits.
int16_t toSample(float v) {
  const float r = v + (v >= 0 ? 0.5f : -0.5f);
  if (r >= 32767.0f) return 32767;
  if (r <= -32768.0f) return -32768;
  return int16_t(int(r));
}

// One-pole low-pass coefficient for a cutoff.
float lowpass(double hz, int rate) { return float(1.0 - expOf(-6.283185307179586 * hz / rate)); }

// The correction that takes the step out of a naive saw (polyBLEP), t the phase, dt its step.
float blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return float(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return float(t * t + t + t + 1.0);
  }
  return 0.0f;
}

// Adds one note into the loop buffer, wrapping at its end; returns the samples it took.
size_t renderNote(const Score& sc, const Note& n, size_t seed, std::vector<int16_t>& out) {
  const Voice& v = sc.voices[size_t(n.voice)];
  const int rate = sc.rate;
  const size_t len = out.size();
  const size_t first = size_t(std::floor(n.beat * sc.secondsPerBeat() * rate + 0.5)) % len;
  const double heldSec = n.beats * sc.secondsPerBeat() * v.hold;
  const size_t held = std::max<size_t>(1, size_t(heldSec * rate));
  // Until the release has fallen 50 dB (e^-5.8), and never more than the whole loop.
  const size_t total = std::min(len, held + size_t(5.8 * v.release * rate));
  const size_t attack = std::max<size_t>(1, size_t(v.attack * rate));
  const float decayStep = float(expOf(-1.0 / (v.decay * rate)));
  const float releaseStep = float(expOf(-1.0 / (v.release * rate)));
  const float brightStep = float(expOf(-1.0986122886681098 / (v.bright * rate)));
  const float amp = float(v.gain * n.level * sc.volume * 32767.0);
  const SineTable& tab = sine();
  Noise noise{uint32_t(seed)};
  const float lp = lowpass(v.cutoff, rate);
  const float lpLow = lowpass(v.cutoff * 0.25, rate);

  double ph = 0, mph = 0, ph2 = 0.37, vph = 0;
  float fall = 1.0f;     // the decay's share above the sustain
  float level = 0.0f;    // the envelope
  float release = 1.0f;  // the release's fall, from the note's end
  float depth = float(v.index / 6.283185307179586);  // modulation depth in turns
  float f1 = 0, f2 = 0, g1 = 0;
  const double step = n.hz / rate;
  const double vibStep = v.vibrato / rate;
  for (size_t k = 0; k < total; ++k) {
    if (k < attack) {
      level = float(k + 1) / float(attack);
    } else {
      fall *= decayStep;
      level = float(v.sustain) + float(1.0 - v.sustain) * fall;
    }
    if (k >= held) release *= releaseStep;
    const float env = level * release;
    if (k >= attack && env < 3e-3f) return k;  // 50 dB down: the note has died away
    // Vibrato comes in over the first 0.4 s of a note.
    double pitch = 1.0;
    if (v.wobble > 0) {
      double in = std::min(1.0, double(k) / (0.4 * rate));
      pitch += v.wobble * in * tab.at(vph);
      vph = wrap(vph + vibStep);
    }
    float s = 0;
    switch (v.kind) {
      case Voice::Fm: {
        float mod = depth * tab.at(mph);
        s = tab.at(wrap(ph + mod));
        if (v.breath > 0) {
          f1 += lp * (noise.next() - f1);
          s += float(v.breath) * f1;
        }
        depth *= brightStep;
        mph = wrap(mph + step * v.ratio * pitch);
        ph = wrap(ph + step * pitch);
        break;
      }
      case Voice::Saw: {
        double d1 = step * (1.0 + v.detune) * pitch, d2 = step * (1.0 - v.detune) * pitch;
        float raw = float(2.0 * ph - 1.0) - blep(ph, d1) + float(2.0 * ph2 - 1.0) - blep(ph2, d2);
        f1 += lp * (0.5f * raw - f1);
        f2 += lp * (f1 - f2);
        s = f2;
        ph = wrap(ph + d1);
        ph2 = wrap(ph2 + d2);
        break;
      }
      case Voice::Noise: {
        float w = noise.next();
        f1 += lp * (w - f1);
        g1 += lpLow * (w - g1);
        s = 2.0f * (f1 - g1);
        break;
      }
    }
    size_t at = first + k;
    if (at >= len) {
      if (sc.once) return k;  // a sound played once ends at its end
      at -= len;
    }
    out[at] = toSample(float(out[at]) + amp * env * s);
  }
  return total;
}

}  // namespace

// A small room (four damped combs into two all-passes) run round the loop twice, keeping the
// second time, so that the tail of the loop's end rings on into its start. The second time
// writes each sample in place once it has been read for the last time.
struct ScoreRender::Room {
  std::vector<float> comb[4], pass[2];
  size_t ci[4] = {0, 0, 0, 0}, pi[2] = {0, 0};
  float damp[4] = {0, 0, 0, 0};

  explicit Room(const Score& sc) {
    const double scale = sc.rate / 44100.0;
    const int combLen[4] = {1116, 1188, 1277, 1356}, passLen[2] = {556, 441};
    for (int c = 0; c < 4; ++c) comb[c].assign(size_t(std::max(1, int(combLen[c] * scale))), 0.0f);
    for (int p = 0; p < 2; ++p) pass[p].assign(size_t(std::max(1, int(passLen[p] * scale))), 0.0f);
  }

  // Steps k = from .. to - 1 of the 2n.
  void run(const Score& sc, std::vector<int16_t>& buf, size_t from, size_t to) {
    const float feedback = float(sc.reverbSize), d = 0.3f;
    const float wet = float(sc.reverbMix), dry = float(1.0 - sc.reverbMix);
    const size_t n = buf.size();
    for (size_t k = from; k < to; ++k) {
      const float in = float(buf[k < n ? k : k - n]), x = in * 0.25f;
      float acc = 0;
      for (int c = 0; c < 4; ++c) {
        float& cell = comb[c][ci[c]];
        float y = cell;
        damp[c] = y * (1 - d) + damp[c] * d;
        cell = x + damp[c] * feedback;
        acc += y;
        if (++ci[c] == comb[c].size()) ci[c] = 0;
      }
      for (int p = 0; p < 2; ++p) {
        float& cell = pass[p][pi[p]];
        float y = cell - acc;
        cell = acc + cell * 0.5f;
        acc = y;
        if (++pi[p] == pass[p].size()) pi[p] = 0;
      }
      if (k >= n) buf[k - n] = toSample(dry * in + wet * acc);
    }
  }
};

ScoreRender::ScoreRender(Score score) : sc_(std::move(score)), pcm_(sc_.lengthSamples(), 0) {}
ScoreRender::~ScoreRender() = default;

bool ScoreRender::step(size_t work) {
  const size_t n = pcm_.size();
  size_t spent = 0;
  while (stage_ != Done && spent < work) {
    switch (stage_) {
      case Notes:
        if (next_ < sc_.notes.size()) {
          spent += renderNote(sc_, sc_.notes[next_], next_ + 1, pcm_) + 1;
          ++next_;
        } else {
          next_ = sc_.once ? n : 0;  // a loop goes round twice, a sound played once starts quiet
          stage_ = sc_.reverbMix > 0 ? Reverb : Fade;
          if (stage_ == Reverb) room_ = std::make_unique<Room>(sc_);
        }
        break;
      case Reverb: {
        size_t to = std::min(2 * n, next_ + std::max<size_t>(1, (work - spent) / 4));
        room_->run(sc_, pcm_, next_, to);
        spent += 4 * (to - next_);
        next_ = to;
        if (next_ == 2 * n) {
          room_.reset();
          stage_ = Fade;
        }
        break;
      }
      case Fade:
        // A sound played once fades over its last 40 ms, so that it ends without a tick.
        if (sc_.once) {
          const size_t fade = std::min(n, size_t(sc_.rate / 25));
          for (size_t i = n - fade; i < n; ++i) pcm_[i] = toSample(float(pcm_[i]) * float(n - i - 1) / float(fade));
          spent += fade;
        }
        stage_ = Done;
        break;
      case Done:
        break;
    }
  }
  return stage_ == Done;
}

std::vector<int16_t> ScoreRender::take() { return std::move(pcm_); }

void renderScore(const Score& sc, std::vector<int16_t>& pcm) {
  ScoreRender r(sc);
  while (!r.step(size_t(-1) / 8)) {
  }
  pcm = r.take();
}

bool renderScoreText(const std::string& text, std::vector<int16_t>& pcm, int& rate, std::string& error) {
  Score sc;
  pcm.clear();
  rate = 0;
  if (!parseScore(text, sc, error)) return false;
  renderScore(sc, pcm);
  rate = sc.rate;
  return true;
}

}  // namespace platform
