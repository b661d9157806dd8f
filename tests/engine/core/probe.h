#pragma once

#include "support/world_test.h"

namespace test {

/// Writes each of its hooks into the run's trace as "name.hook", and runs what a test has hung on it.
class Probe : public engine::Component {
 public:
  enum class Mood { Calm, Wild };
  struct Link {
    engine::Ref<engine::Object> to;
    float weight = 1;
  };

  int number = 0;
  std::string text;
  Mood mood = Mood::Calm;
  engine::Color color;
  engine::Ref<engine::Object> other;
  engine::Ref<Probe> peer;
  std::vector<Link> links;
  engine::Event<> fired;
  engine::Event<int> counted;
  std::map<std::string, std::function<void()>> on;

  virtual void Ping() { Note("ping"); }
  void Take(int value) { Note("take" + engine::ToText(value)); }
  void Point(const engine::Ref<engine::Object>& target) { other = target; }
  void Note(const std::string& hook);

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppQuit() override { Note("quit"); }
};

/// The trace since the last call, joined by spaces; without the hooks of every frame unless asked for.
std::string TakeTrace(bool withFrames = false);

}  // namespace test
