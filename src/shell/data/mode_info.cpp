/*
 * Keeps the free mode's flags and the car's last position and angles in the preferences, and works
 * out from the level stars whether the mode is open. The component has no fields of its own, so
 * its answers come from the saved values at the time of the call.
 */
#include "shell/data/mode_info.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "shell/data/progress.h"
#include "shell/util/singletons.h"

namespace shell {

COMPONENT(ModeInfo, engine::Component, METHODS(GameStartSet));

namespace {

using engine::Prefs;
using VectorKeys = std::array<const char*, 3>;

// ItemKeys goes up to level40, so the count stops one short of it. Move this when levels are
// added.
constexpr int kLastCountedLevel = 39;
// The spelling is part of the saved key: with another one, existing installations would have their
// flags cleared again.
constexpr const char* kFirstRunDone = "FristTime_Set";
constexpr VectorKeys kCarPosition = {"carPosition_X", "carPosition_Y", "carPosition_Z"};
constexpr VectorKeys kCarAngle = {"carAngle_X", "carAngle_Y", "carAngle_Z"};

void StoreVector(const VectorKeys& keys, engine::Vec3 value) {
  Prefs().SetFloat(keys[0], value.x);
  Prefs().SetFloat(keys[1], value.y);
  Prefs().SetFloat(keys[2], value.z);
}

engine::Vec3 StoredVector(const VectorKeys& keys) {
  return {Prefs().GetFloat(keys[0]), Prefs().GetFloat(keys[1]), Prefs().GetFloat(keys[2])};
}

}  // namespace

engine::Ref<ModeInfo> ModeInfo::GetSington() { return NamedSingleton<ModeInfo>("ModeInfoSington"); }

float ModeInfo::CurrentOilInputValue() { return engine::Input().virtualAxes.Value("Vertical"); }

void ModeInfo::GameStartSet() {
  if (Prefs().GetInt(kFirstRunDone) != 0) return;
  for (const char* flag : {IsFreeMode, FreeModeIsUnLock, HaveEnteredFreeMode}) Prefs().SetFlag(flag, false);
  // Written last, so that a run cut off before this point clears the flags again next time.
  Prefs().SetFlag(kFirstRunDone, true);
}

bool ModeInfo::IsInFreeMode() const { return Prefs().GetFlag(IsFreeMode); }

int ModeInfo::NowStarNumber() const {
  int stars = 0;
  for (int number = 1; number <= kLastCountedLevel; ++number) {
    // Each call builds a new record that includes the saved stars. A number without a record adds
    // nothing.
    if (const auto level = Main::Sington()->GetNowLevelData(number)) stars += level->nowStars;
  }
  return stars;
}

bool ModeInfo::UnlockFreeMode() {
  const int needed = Player()->unlockStarsNumber;
  // Without the first test, a threshold of 0 would open the mode at once, since 0 stars >= 0.
  if (needed > 0 && NowStarNumber() >= needed) Prefs().SetFlag(FreeModeIsUnLock, true);
  return Prefs().GetFlag(FreeModeIsUnLock);
}

void ModeInfo::StoreCarPosition(engine::Vec3 position, engine::Vec3 angles) {
  StoreVector(kCarPosition, position);
  StoreVector(kCarAngle, angles);
}

engine::Vec3 ModeInfo::oldCarPosition() const { return StoredVector(kCarPosition); }
engine::Vec3 ModeInfo::oldCarAngle() const { return StoredVector(kCarAngle); }

}  // namespace shell
