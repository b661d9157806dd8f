#pragma once

#include <string>

#include "engine/ui/text.h"

namespace shell {

/// The game's own dialog: a tip with OK, or a question whose answers are calls by name on an object.
class InfoWindowsCtrl : public engine::Component {
 public:
  static constexpr const char* notAdCheckinternet = "Please check your internet connection";
  static constexpr const char* notEnoughMoney = "Not enough cash!\nDo you want to buy some?";

  engine::Ref<engine::Text> info;
  engine::Ref<engine::Object> body;
  engine::Ref<engine::Object> messTarget;
  std::string messFunction;  ///< sent on yes and OK
  std::string noFunction;
  engine::Ref<engine::Object> ok, yes, no;

  /// Opens the dialog, in place of one that is open.
  static void AddInfo(const engine::Ref<engine::Object>& target, const std::string& text,
                      const std::string& yesMethod, bool isTip, const std::string& noMethod = "");
  void OnYes() { Answer(messFunction); }
  void OnNo() { Answer(noFunction); }

 private:
  void Answer(const std::string& method);
};

/// Marks a named place on the screen, while it is enabled.
class FinalPosition : public engine::Component {
 public:
  // clang-format off
  enum class PositionType {
    Money, Gold, Hp, LevelTime, ChallengeTime, Score, Bullet, Gun, None, Oil, FWindow, CheckPoints, TokenKeys,
    Color1, Color2, Color3, Color4, Color5, ColorTime1, ColorTime2, ColorTime3, ColorTime4, ColorTime5,
  };
  // clang-format on

  PositionType positionType = PositionType::Money;

  static void AddToList(const engine::Ref<FinalPosition>& anchor);
  static void RemoveFromList(const engine::Ref<FinalPosition>& anchor);
  /// The latest of that type, or empty.
  static engine::Ref<FinalPosition> GetFinalPosition(PositionType type);
  /// Where info dialogs hang: the FWindow anchor, or else the object named "FWindow".
  static engine::Ref<engine::Object> GetFWindow();

 private:
  void OnEnabled() override { AddToList(this); }
  void OnDisabled() override { RemoveFromList(this); }
};

}  // namespace shell
