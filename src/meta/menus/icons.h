#pragma once

#include "engine/content/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

// The pictures of vehicles, wheels and maps that the game data names.
namespace meta {

inline constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

/// Null when there is none of that name.
inline std::shared_ptr<engine::Sprite> IconNamed(const std::string& name) {
  return engine::TryLoad<engine::Sprite>("Icon/" + name);
}

/// At the icon's own size.
inline void ShowIcon(engine::Image& image, const std::string& name) {
  image.sprite = IconNamed(name);
  image.SetNativeSize();
}

}  // namespace meta
