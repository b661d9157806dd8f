/*
 * Turns a line of text into a curve and evaluates it. Construction parses the words, then gives
 * each key a time, then a slope, and each step relies on the one before. Sampling changes no
 * state: it shifts the progress for each bone, follows the keys and adds a sine wave.
 */
#include "engine/anim/track.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/words.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kUnplaced = -1;

}  // namespace

Track::Track(std::string_view text, bool loops) : loops_(loops) {
  Read(text);
  PlaceKeys();
  SmoothKeys();
}

void Track::Read(std::string_view text) {
  const std::vector<std::string_view> words = SplitWords(text);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Moves i on to the option's number, so the loop does not read it again as a key.
    const auto argument = [&] { return ReadNumber(++i < words.size() ? words[i] : ""); };
    if (word == "sine") {
      sine_ = argument();
    } else if (word == "times") {
      repeats_ = argument();
    } else if (word == "phase") {
      phase_ = argument();
    } else if (word == "lag") {
      lag_ = argument();
    } else if (word == "mirror") {
      mirrored_ = true;
    } else if (const size_t mark = word.find('@'); mark != word.npos) {
      keys_.push_back({ReadNumber(word.substr(mark + 1)), ReadNumber(word.substr(0, mark))});
    } else {
      keys_.push_back({kUnplaced, ReadNumber(word)});
    }
  }
}

// Keys without a time share the span between their timed neighbours; a loop closes on its first key.
void Track::PlaceKeys() {
  if (keys_.empty()) keys_.push_back({});
  if (keys_.front().at == kUnplaced) keys_.front().at = 0;
  // Sampling needs two keys, so a lone one is repeated and holds its value. Looped, "1 3" becomes
  // 1 at 0, 3 at 0.5 and 1 at 1.
  if (loops_ || keys_.size() == 1) keys_.push_back({keys_.front().at + 1, keys_.front().value});
  if (keys_.back().at == kUnplaced) keys_.back().at = 1;
  for (auto key = keys_.begin() + 1; key != keys_.end(); ++key) {
    // The last key has a time by now, so the search always finds one.
    const auto timed = std::find_if(key, keys_.end(), [](const Key& k) { return k.at != kUnplaced; });
    const float before = key[-1].at;
    // Equal times would make the slopes and the sampling divide by zero.
    if (timed->at <= before)
      throw std::invalid_argument(fmt::format("the key after {} is not later", before));
    if (timed != key) key->at = before + (timed->at - before) / static_cast<float>(timed - key + 1);
  }
}

// The harmonic mean of the neighbouring slopes never overshoots, so peaks and holds stay as written.
void Track::SmoothKeys() {
  const size_t last = keys_.size() - 1;
  const auto slopeAfter = [&](size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].at - keys_[i].at);
  };
  const auto mean = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };
  for (size_t i = 1; i < last; ++i) keys_[i].slope = mean(slopeAfter(i - 1), slopeAfter(i));
  // The first and the closing key are one point of the loop, so a shared slope avoids a kink at
  // the wrap.
  if (loops_) keys_[0].slope = keys_[last].slope = mean(slopeAfter(last - 1), slopeAfter(0));
}

float Track::Sample(float progress, int member) const {
  const float local = progress * repeats_ - phase_ - lag_ * static_cast<float>(member);
  const float value = SampleKeys(local) + sine_ * std::sin(2 * kPi * local);
  return mirrored_ && member % 2 == 1 ? -value : value;
}

float Track::SampleKeys(float progress) const {
  const float start = keys_.front().at;
  // With a loop starting at 0.2, progress 1.5 wraps to 0.5 and 0.1 to 1.1.
  const float at =
      loops_ ? progress - std::floor(progress - start) : std::clamp(progress, start, keys_.back().at);
  // The search leaves out the last key and falls back on it, so both neighbours exist even at the
  // very end.
  const auto to = std::find_if(keys_.begin() + 1, keys_.end() - 1, [&](const Key& k) { return at < k.at; });
  const Key& from = to[-1];
  const float span = to->at - from.at;
  const float t = (at - from.at) / span;
  // A cubic Hermite curve: the second term vanishes at t = 0 and t = 1, so the keys' values are
  // met exactly.
  return std::lerp(from.value, to->value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

}  // namespace engine
