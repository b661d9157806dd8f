#pragma once

#include <vector>

#include "engine/core/component.h"

namespace meta {

/// Pops two icons, one after the other.
class UnlockAnimate : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> list;
  engine::Vec3 s1{0}, s2{0};  ///< their scales at rest

  void shake();
  void Play1();
  void Play2();

 private:
  void OnFirstFrame() override;
};

}  // namespace meta
