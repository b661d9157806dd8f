/*
 * Reads an AnimationSet from its text and finds motions by name. An included set is copied in
 * first, then clips, blends, transitions and the start are read, and each can refer only to what
 * is already there. Clips hold bone numbers rather than names, so a number must keep its meaning
 * once it is given out. Readers throw std::invalid_argument for text they cannot understand, and
 * ReadAt ties it to the data at fault.
 */
#include "engine/anim/animation_set.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/words.h"
#include "engine/content/assets.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Ties the last word of a track's key to the part of the offset it drives. The axes scale the
// sampled number, so pitch, yaw and roll can share one vector.
struct Property {
  std::string_view name;
  Vec3 BoneOffset::*part;
  Vec3 axes;
};

constexpr Property kProperties[] = {
    {"pitch", &BoneOffset::angles, kRight},  {"yaw", &BoneOffset::angles, kUp},
    {"roll", &BoneOffset::angles, kForward}, {"x", &BoneOffset::shift, kRight},
    {"y", &BoneOffset::shift, kUp},          {"z", &BoneOffset::shift, kForward},
    {"grow", &BoneOffset::growth, Vec3(1)},  {"stretch", &BoneOffset::growth, kUp},
};

/// Runs `read`, and blames what it cannot understand on the line that `data` comes from.
template <class Read>
decltype(auto) ReadAt(const Data& data, Read read) {
  try {
    // The return type keeps references intact, which MotionNamed relies on to hand out the set's
    // own motion.
    return read();
  } catch (const std::invalid_argument& problem) {
    data.Fail(problem.what());
  }
}

/// Fills a set from its text.
class SetReader {
 public:
  explicit SetReader(AnimationSet& set) : set_(set) {}

  void AddClip(const std::string& name, const Data& data) {
    data.AllowOnly({"seconds", "once", "over", "tracks", "cues"});
    auto clip = std::make_shared<Clip>();
    // This replaces the whole clip, so it must come before the other keys. Those override the
    // length and looping of the base, while tracks and cues are added to the ones it brings.
    if (const Data* base = data.Find("over")) *clip = *ClipNamed(*base);
    if (const Data* once = data.Find("once")) clip->loops = !once->AsBool();
    if (const Data* seconds = data.Find("seconds")) clip->seconds = seconds->AsFloat();
    // Animated::Seconds divides by this length.
    if (clip->seconds <= 0) data.Fail("a clip must last longer than 0 seconds");
    for (const Data::Entry& track : data["tracks"].Entries()) {
      clip->channels.push_back(ReadAt(track.second, [&] { return ReadChannel(track, clip->loops); }));
    }
    for (const auto& [method, times] : data["cues"].Entries()) {
      for (const Data& at : times.Items()) clip->cues.push_back({at.AsFloat(), method});
    }
    Motion& motion = AddMotion(name);
    // A plain clip is a blend with a single stop, so players need no separate case for it.
    motion.stops.push_back({0, clip});
  }

  void AddBlend(const std::string& name, const Data& data) {
    data.AllowOnly({"by", "clips", "lean", "leanBy"});
    std::vector<Motion::Stop> stops;
    for (const auto& [clip, at] : data["clips"].Entries()) {
      // Equal values would leave MixOf a gap of zero width to find its share in.
      if (!stops.empty() && at.AsFloat() <= stops.back().at) at.Fail("a blend's values must rise");
      stops.push_back({at.AsFloat(), ClipNamed(Data(clip).PlaceAt(at))});
    }
    if (stops.empty()) data.Fail("a blend needs clips");
    const Data* lean = data.Find("lean");
    // The blend is complete before AddMotion takes the name, so its clips are still found if one
    // of them has that same name.
    const Motion blend{name, stops, data["by"].AsText(), lean ? ClipNamed(*lean) : nullptr,
                       data["leanBy"].AsText()};
    AddMotion(name) = blend;
  }

  void AddTransition(const Data& data) {
    data.AllowOnly({"from", "to", "when", "fade"});
    Transition transition;
    // These are plain pointers into the set's motions. AddMotion can replace a motion, so all
    // clips and blends must be in before the first transition is read.
    for (const Data& state : data["from"].Items()) transition.from.push_back(&MotionNamed(state));
    transition.to = &MotionNamed(data["to"]);
    if (const Data* fade = data.Find("fade")) transition.fadeSeconds = fade->AsFloat();
    ReadAt(data, [&] { ReadCondition(data["when"].AsText(), transition); });
    set_.transitions.push_back(std::move(transition));
  }

  const Motion& MotionNamed(const Data& name) const {
    return ReadAt(name, [&]() -> const Motion& { return set_.Named(name.AsText()); });
  }

 private:
  Motion& AddMotion(const std::string& name) {
    // A fresh motion takes the name instead of changing the old one, which an included set may
    // share.
    auto motion = std::make_shared<Motion>();
    motion->name = name;
    set_.motions[name] = motion;
    return *motion;
  }

  // For the name of a blend, this is the clip at its lowest value.
  std::shared_ptr<const Clip> ClipNamed(const Data& name) const { return MotionNamed(name).stops[0].clip; }

  // The key is "Bone OtherBone property".
  Clip::Channel ReadChannel(const Data::Entry& entry, bool loops) {
    const std::vector<std::string_view> words = SplitWords(entry.first);
    const auto* property = std::ranges::find(kProperties, words.empty() ? "" : words.back(), &Property::name);
    // One word alone cannot be both a bone and a property. "HandL HandR pitch" passes, with two
    // bones that share the track.
    if (words.size() < 2 || property == std::end(kProperties)) {
      throw std::invalid_argument("expected bones and one of pitch, yaw, roll, x, y, z, grow and stretch");
    }
    Clip::Channel channel{Track(entry.second.AsText(), loops), property->part, property->axes, {}};
    for (size_t i = 0; i + 1 < words.size(); ++i) channel.bones.push_back(BoneNumber(words[i]));
    return channel;
  }

  size_t BoneNumber(std::string_view name) {
    // An unknown name is found at the end, which is the very index it gets when appended: after 5
    // bones, the next is number 5.
    const size_t number = std::ranges::find(set_.bones, name) - set_.bones.begin();
    if (number == set_.bones.size()) set_.bones.emplace_back(name);
    return number;
  }

  // "ended" waits for the end of the motion, "armed" means above the default threshold of 0.5,
  // "not armed" means below it, and "pace > 2" sets the threshold to 2.
  static void ReadCondition(std::string_view text, Transition& transition) {
    using enum Transition::Test;
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.size() == 1) {
      transition.test = words[0] == "ended" ? Ended : Above;
      transition.parameter = words[0];
    } else if (words.size() == 2 && words[0] == "not") {
      transition.test = Below;
      transition.parameter = words[1];
    } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
      transition.test = words[1] == ">" ? Above : Below;
      transition.parameter = words[0];
      transition.threshold = ReadNumber(words[2]);
    } else {
      throw std::invalid_argument("`when` is `ended`, `name`, `not name`, `name > 1` or `name < 1`");
    }
  }

  AnimationSet& set_;
};

std::shared_ptr<AnimationSet> LoadAnimationSet(const AssetSource& source) {
  const Data& data = source.data;
  data.AllowOnly({"include", "clips", "blends", "transitions", "start"});
  auto set = std::make_shared<AnimationSet>();
  std::shared_ptr<const AnimationSet> included;
  source.reader.Read(included, data["include"]);
  if (included) {
    // The included clips already hold numbers into this list, so it is copied whole and new bones
    // go behind. Transitions and start are not taken over.
    set->bones = included->bones;
    set->motions = included->motions;
  }
  SetReader reader(*set);
  for (const auto& [name, clip] : data["clips"].Entries()) reader.AddClip(name, clip);
  for (const auto& [name, blend] : data["blends"].Entries()) reader.AddBlend(name, blend);
  for (const Data& transition : data["transitions"].Items()) reader.AddTransition(transition);
  // Going through MotionNamed makes an unknown start fail on loading rather than on playing.
  if (const Data* start = data.Find("start")) set->start = reader.MotionNamed(*start).name;
  return set;
}

}  // namespace

ASSET(AnimationSet, LoadAnimationSet, ".anim.yaml");

const Motion& AnimationSet::Named(std::string_view motion) const {
  if (const auto found = motions.find(motion); found != motions.end()) return *found->second;
  std::vector<std::string> names;
  // The names are gathered only on failure, for the suggestion.
  for (const auto& entry : motions) names.push_back(entry.first);
  throw std::invalid_argument("no clip or blend \"" + std::string(motion) + "\"" +
                              SuggestNearest(motion, names));
}

}  // namespace engine
