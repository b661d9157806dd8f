#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {
class Image;
}

namespace shell {

/// Fades to black and back, whatever the time scale, and does something while nothing can be seen.
/// One runs at a time: a request meanwhile is dropped.
class FadeEffect : public engine::Component {
 public:
  engine::Ref<engine::Image> fader;

  /// At full black, sends `method` to `target` if that still exists. Times are seconds. Taps and keys go
  /// through it; a change of scene's fade takes them.
  static void DoFade(float fadeTime, engine::Ref<engine::Object> target, std::string method, float holdTime);
  static void DoChangeScene(std::string scene, float fadeTime, float holdTime);
  static void BackLastScene(float fadeTime, float holdTime) {
    DoChangeScene(LastSceneName(), fadeTime, holdTime);
  }
  /// The scene that the last scene-changing fade left.
  static const std::string& LastSceneName();

 private:
  /// Empty while another fade runs.
  static engine::Ref<FadeEffect> Start(float fadeTime, float holdTime, std::function<void()> atBlack);
  engine::Routine Fade(float fadeTime, float holdTime, std::function<void()> atBlack);
  engine::Routine Blend(engine::Color from, engine::Color to, float seconds);
};

/// A panel that fades to black and back, with events for the content to wire.
class BlackCanvas : public engine::Component {
 public:
  engine::Event<> action;        ///< as it starts to darken
  engine::Event<> startaction1;  ///< as it starts to clear
  engine::Event<> endaction;     ///< once it is clear
  float blackTime = 1, whiteTime = 0.5f, duringTime = 0.5f;

  /// The first panel of the scene.
  static engine::Ref<BlackCanvas> single() { return engine::Remembered<BlackCanvas>(); }

  void startBlack();
  void endBlack();
  void endAction() { endaction.Raise(); }
  void clearActions();
  void setSortOrderHigh() { SetSortOrder(2); }
  void setSortOrderBottom() { SetSortOrder(-2); }

 private:
  void OnFirstFrame() override;
  void SetSortOrder(int order);
};

}  // namespace shell
