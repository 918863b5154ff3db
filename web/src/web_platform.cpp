#include "web_platform.h"

#include "platform/read_file.h"
#include "platform/sound_file.h"
#include "platform/synth.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// ---------------------------------------------------------------- JavaScript helpers
EM_JS(void, js_log, (int isError, const char* msg), {
  (isError ? console.error : console.log)('[escape] ' + UTF8ToString(msg));
});

EM_JS(void, js_audio_init, (), {
  if (Module.escapeAudio) return;
  var A = Module.escapeAudio = {ctx: null, buffers: {}, sources: {}, next: 1};
  try {
    var C = window.AudioContext || window.webkitAudioContext;
    if (C) A.ctx = new C();
  } catch (e) {
    console.warn('[escape] no WebAudio: ' + e);
  }
  // Plays a decoded buffer as channel `id`, `repeat` times (a loop for good from a million on).
  A.start = function(n, startMs, repeat, id) {
    var b = A.buffers[n];
    var s = A.ctx.createBufferSource();
    s.buffer = b;
    s.connect(A.ctx.destination);
    var off = Math.max(0, startMs / 1000) % b.duration;
    if (repeat > 1) {
      s.loop = true;
      if (repeat < 1000000) s.start(0, off, b.duration * repeat - off);
      else s.start(0, off);
    } else {
      s.start(0, off);
    }
    A.sources[id] = s;
    s.onended = function() { delete A.sources[id]; };
    return id;
  };
  // Browsers let audio start only from a user gesture: resume on the first touch or click.
  var resume = function() {
    if (A.ctx && A.ctx.state !== 'running') A.ctx.resume();
  };
  ['touchstart', 'touchend', 'pointerdown', 'mousedown', 'keydown'].forEach(function(t) {
    window.addEventListener(t, resume, {capture: true, passive: true});
  });
});

// slice makes a copy of exactly len bytes. That matters twice: decodeAudioData detaches the buffer
// it is given, which must not be the WebAssembly heap, and the caller frees its data as soon as
// this returns.
EM_JS(void, js_audio_load, (const char* name, const unsigned char* data, int len), {
  var A = Module.escapeAudio;
  if (!A || !A.ctx) return;
  var n = UTF8ToString(name);
  var bytes = HEAPU8.slice(data, data + len);
  A.ctx.decodeAudioData(bytes.buffer, function(b) { A.buffers[n] = b; },
                        function(e) { console.warn('[escape] sound ' + n + ' could not be decoded'); });
});


// A sound given as 16-bit samples (the music, rendered here): ready at once, and a loop that
// was asked for while it rendered starts now.
EM_JS(void, js_audio_load_pcm, (const char* name, const short* data, int len, int rate), {
  var A = Module.escapeAudio;
  if (!A || !A.ctx || len <= 0) return;
  var n = UTF8ToString(name);
  var b = A.ctx.createBuffer(1, len, rate);
  var ch = b.getChannelData(0), from = data >> 1;
  for (var i = 0; i < len; i++) ch[i] = HEAP16[from + i] / 32768;
  A.buffers[n] = b;
  var p = A.waiting && A.waiting[n];
  if (p) {
    delete A.waiting[n];
    A.start(n, p.startMs, p.repeat, p.id);
  }
});

EM_JS(int, js_audio_play, (const char* name, double startMs, int repeat, int waits), {
  var A = Module.escapeAudio;
  if (!A || !A.ctx) return 0;
  var n = UTF8ToString(name);
  var b = A.buffers[n];
  if (!b) {
    if (!waits || repeat <= 1) return 0;
    // The music still rendering: it starts when it is ready, unless all sound stops first.
    A.waiting = A.waiting || {};
    var w = A.next++;
    A.waiting[n] = {startMs: startMs, repeat: repeat, id: w};
    return w;
  }
  // Before the first gesture an effect would only sound late, out of place.
  if (A.ctx.state !== 'running' && repeat <= 1) return 0;
  return A.start(n, startMs, repeat, A.next++);
});

EM_JS(void, js_audio_stop_all, (), {
  var A = Module.escapeAudio;
  if (!A) return;
  for (var id in A.sources) {
    try { A.sources[id].stop(); } catch (e) {}
  }
  A.sources = {};
  A.waiting = {};
});

// Returns a malloc'd copy of the value (the caller frees it), 0 when there is none; sets *failed
// (and returns the reason) when localStorage cannot be read.
EM_JS(char*, js_storage_get, (const char* key, int* failed), {
  var out = function(s) {
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  HEAP32[failed >> 2] = 0;
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    // A NUL would end the C string early and could leave a shorter text that reads as a save:
    // it comes through as a control character, which no JSON holds, so the value is seen as
    // damaged (and kept aside whole by js_storage_keep_aside).
    return v === null ? 0 : out(v.split('\u0000').join('\u0001'));
  } catch (e) {
    HEAP32[failed >> 2] = 1;
    return out(String(e && e.name ? e.name + ': ' + e.message : e));
  }
});

// 0 on success, else a malloc'd reason.
EM_JS(char*, js_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    var s = String(e && e.name ? e.name + ': ' + e.message : e);
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  }
});

EM_JS(int, js_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Keeps the value under `key` aside under "<key>.bad-<ms since 1970>[-n]", whole (it never
// passes through a C string, so a NUL in it does not cut it), then removes it from `key`. A
// value already kept under such a key is not copied again, and at most `most` copies are kept
// (the oldest go first). Returns a malloc'd "+<aside key>" for a new copy, "=<aside key>" for
// one kept before, "-" when there is nothing under the key, "!<reason>" when it failed.
EM_JS(char*, js_storage_keep_aside, (const char* key, int most), {
  var out = function(s) {
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  try {
    var ls = window.localStorage;
    var k = UTF8ToString(key);
    var v = ls.getItem(k);
    if (v === null) return out('-');
    var prefix = k + '.bad-';
    var kept = [];
    for (var i = 0; i < ls.length; ++i) {
      var name = ls.key(i);
      if (name !== null && name.indexOf(prefix) === 0) kept.push(name);
    }
    var stamp = function(name) {
      var parts = name.substring(prefix.length).split('-');
      return [Number(parts[0]) || 0, Number(parts[1] || 1) || 1];
    };
    kept.sort(function(a, b) {
      var x = stamp(a), y = stamp(b);
      return x[0] - y[0] || x[1] - y[1];
    });
    for (var j = 0; j < kept.length; ++j) {
      if (ls.getItem(kept[j]) === v) {
        ls.removeItem(k);
        return out('=' + kept[j]);
      }
    }
    while (kept.length >= most && kept.length > 0) ls.removeItem(kept.shift());
    var base = prefix + Date.now();
    var aside = base;
    for (var n = 2; ls.getItem(aside) !== null; ++n) aside = base + '-' + n;
    ls.setItem(aside, v);
    if (ls.getItem(aside) !== v) return out('!the copy under ' + aside + ' did not come out whole');
    ls.removeItem(k);
    return out('+' + aside);
  } catch (e) {
    return out('!' + String(e && e.name ? e.name + ': ' + e.message : e));
  }
});

// Only an explicit false counts as offline; a browser without the property is taken as online.
EM_JS(int, js_online, (), { return navigator.onLine === false ? 0 : 1; });

EM_JS(int, js_open, (const char* url), {
  try {
    // With noopener, window.open returns null even when it succeeds, so the result cannot be
    // tested; 0 means only that the call threw.
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  } catch (e) {
    return 0;
  }
});

// The screen wake lock is dropped by the browser whenever the page is hidden; the page glue
// calls this again on becoming visible.
EM_JS(void, js_wake_lock, (int on), {
  var W = Module.escapeWake = Module.escapeWake || {want: false, lock: null};
  W.want = !!on;
  if (!on) {
    if (W.lock) W.lock.release();
    W.lock = null;
    return;
  }
  if (!navigator.wakeLock || document.visibilityState !== 'visible' || W.lock) return;
  navigator.wakeLock.request('screen').then(function(l) {
    W.lock = l;
    l.addEventListener('release', function() { W.lock = null; });
  }, function(e) { console.warn('[escape] wake lock refused: ' + e.message); });
});

// Takes ownership of a string allocated in JavaScript, copies it and frees it. Null gives an empty
// string, which the callers of js_storage_set read as success.
std::string takeString(char* p) {
  if (!p) return {};
  std::string s(p);
  std::free(p);
  return s;
}

}  // namespace

namespace web {

void ConsoleLog::info(const std::string& msg) { js_log(0, msg.c_str()); }
void ConsoleLog::error(const std::string& msg) { js_log(1, msg.c_str()); }

// ---------------------------------------------------------------- sound
WebAudio::WebAudio(const std::string& folder, platform::Log* log) : log_(log) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (ext != ".wav" && ext != ".ogg" && ext != ".score") continue;
    if (ext == ".score") {
      // The music: read now, rendered by the synthesiser in slices between the page's tasks
      // after the first frame (the same samples as the desktop's); even making the renderer
      // waits for them.
      platform::Score score;
      std::string why;
      if (!platform::readScore(it->path().string(), score, why)) {
        if (log) log->error("sound " + it->path().string() + " cannot be read: " + why);
        continue;
      }
      std::string name = it->path().stem().string();
      names_.insert(name);
      rendering_.push_back({name, std::move(score), nullptr});
      continue;
    }
    std::string name = it->path().stem().string();
    names_.insert(name);
    waiting_[name] = it->path().string();
  }
  if (names_.empty() && log) log->error("no sounds in " + folder);
}

// One step of the work left: the next sound file decoded, else about 100 000 samples' worth of a
// score's synthesis (about 4 ms here at -Oz, well inside a frame's budget on a phone).
bool WebAudio::loadNext() {
  if (!waiting_.empty()) {
    auto it = waiting_.begin();
    const std::string name = it->first, path = it->second;
    waiting_.erase(it);
    load(name, path);
  } else if (!rendering_.empty()) {
    Rendering& r = rendering_.front();
    if (!r.render) r.render = std::make_unique<platform::ScoreRender>(std::move(r.score));
    if (r.render->step(100000)) {
      std::vector<int16_t> pcm = r.render->take();
      js_audio_init();
      js_audio_load_pcm(r.name.c_str(), pcm.data(), int(pcm.size()), r.render->rate());
      rendering_.erase(rendering_.begin());
    }
  }
  return !waiting_.empty() || !rendering_.empty();
}

void WebAudio::load(const std::string& name, const std::string& path) {
  // The browser's audio is made with the first sound (the first one in a browser can take
  // tens of milliseconds to start).
  js_audio_init();
  std::vector<uint8_t> bytes;
  platform::readWholeFile(path, bytes);
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0 && !bytes.empty()) {
    // Decoded here rather than by the browser, which not every one can do for Ogg Vorbis.
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    if (platform::decodeVorbis(bytes, pcm, channels, rate)) bytes = platform::wavFile(pcm, channels, rate);
    else bytes.clear();
  }
  if (bytes.empty()) {
    if (log_) log_->error("sound " + path + " cannot be read");
    names_.erase(name);
    return;
  }
  js_audio_load(name.c_str(), bytes.data(), int(bytes.size()));
}

bool WebAudio::has(const std::string& name) const { return names_.count(name) != 0; }

int WebAudio::play(const std::string& name, double startMs, int repeat) {
  auto it = waiting_.find(name);
  if (it != waiting_.end()) {
    const std::string path = it->second;
    waiting_.erase(it);
    load(name, path);
  }
  if (!has(name)) return 0;
  bool waits = false;
  for (const Rendering& r : rendering_) waits = waits || r.name == name;
  if (waits) js_audio_init();
  return js_audio_play(name.c_str(), startMs, repeat, waits);
}

void WebAudio::stopAll() { js_audio_stop_all(); }

// ---------------------------------------------------------------- app
void WebApp::setKeepAwake(bool on) {
  // Remembered even if the page is hidden and no lock can be requested now; setActive requests it
  // on return.
  keepAwake_ = on;
  js_wake_lock(on ? 1 : 0);
}

void WebApp::setActive(bool on) {
  // Repeated reports are dropped, so hidden followed by pagehide emits one deactivate. The flag
  // changes before the signal, so listeners that ask active() get the new state.
  if (on == active_) return;
  active_ = on;
  if (on) {
    if (keepAwake_) js_wake_lock(1);
    activate.emit();
  } else {
    deactivate.emit();
  }
}

// ---------------------------------------------------------------- network, browser
std::optional<std::vector<platform::NetInterface>> WebNetwork::interfaces() {
  return std::vector<platform::NetInterface>{{"browser", js_online() != 0}};
}

bool WebBrowser::open(const std::string& url) {
  if (!mayOpen(url)) {
    if (log_) log_->error("not opened (not a web address): " + url);
    return false;
  }
  return js_open(url.c_str()) != 0;
}

// ---------------------------------------------------------------- localStorage
LocalStorageDevice::LocalStorageDevice(const std::string& name, platform::Log* log)
    : key_("escape." + name), log_(log) {}

// Nothing stored gives nullopt with error untouched; a failed read gives nullopt with error set.
// In the failed case p holds the reason, not a value.
std::optional<std::string> LocalStorageDevice::read(std::string& error) {
  int failed = 0;
  char* p = js_storage_get(key_.c_str(), &failed);
  if (!p) return std::nullopt;  // nothing stored under the key
  std::string v = takeString(p);
  if (failed) {
    error = "localStorage cannot be read: " + v;
    return std::nullopt;
  }
  return v;
}

// The store logs the failure, with this reason, in one line.
bool LocalStorageDevice::write(const std::string& data, std::string& error) {
  std::string why = takeString(js_storage_set(key_.c_str(), data.c_str()));
  if (why.empty()) return true;
  error = "localStorage refused to keep it under key " + key_ + ": " + why;
  return false;
}

// Removing a key that does not exist also succeeds, as removeItem ignores it.
bool LocalStorageDevice::remove(std::string& error) {
  if (js_storage_remove(key_.c_str())) return true;
  error = "localStorage refused to remove " + key_;
  return false;
}

// The store logs the unreadable copy in one line that names quarantinedAs(), or, when it could
// not be kept aside, quarantineError().
void LocalStorageDevice::quarantine(const std::string&) {
  quarantined_.clear();
  quarantineError_.clear();
  std::string r = takeString(js_storage_keep_aside(key_.c_str(), kKeptCopies));
  if (r.empty() || r == "-") return;
  if (r[0] == '+') quarantined_ = "localStorage key " + r.substr(1);
  else if (r[0] == '=') quarantined_ = "localStorage key " + r.substr(1) + " (kept there on an earlier visit)";
  else quarantineError_ = "localStorage: " + r.substr(1);
}

}  // namespace web
