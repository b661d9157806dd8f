#pragma once

#include "engine/core/component.h"

namespace shell {

/// The saved state of the free-drive mode.
class ModeInfo : public engine::Component {
 public:
  // Preference keys.
  static constexpr const char* IsFreeMode = "IsFreeMode";
  static constexpr const char* FreeModeIsUnLock = "FreeModeIsUnLock";
  static constexpr const char* HaveEnteredFreeMode = "HaveEnteredFreeMode";

  static engine::Ref<ModeInfo> GetSington();
  static float CurrentOilInputValue();

  /// Clears the three flags, once for each installation.
  void GameStartSet();
  bool IsInFreeMode() const;
  /// The stars that count towards free drive: those of the last level do not.
  int NowStarNumber() const;
  /// Whether free drive is open. Enough stars open it for good.
  bool UnlockFreeMode();

  void StoreCarPosition(engine::Vec3 position, engine::Vec3 angles);
  engine::Vec3 oldCarPosition() const;
  engine::Vec3 oldCarAngle() const;

 private:
  void OnFirstFrame() override { GameStartSet(); }
};

}  // namespace shell
