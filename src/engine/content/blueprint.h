#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_index.h"
#include "engine/core/class_info.h"
#include "engine/core/component.h"

namespace engine {

/// An object as the content describes it, with templates, overrides, parameters and repeats worked out.
struct Blueprint {
  struct Part {
    const ClassInfo* type;
    Data fields;
  };

  std::string name;
  std::string tag;
  Vec3 at{0};
  Quat turn = kNoRotation;
  Vec3 scale{1};
  int layer = 0;
  bool active = true;
  std::shared_ptr<const Data> origin;
  std::vector<const ContentFile*> rootOf;  ///< the files whose top object this is
  std::vector<Part> components;
  std::vector<Blueprint> children;
};

Blueprint Expand(const ContentFile& file);
Blueprint Expand(const Data& description);

/// Builds the tree outside the scene. `built` is set as soon as the root exists, so that templates can refer
/// to each other. A mistake throws DataError and leaves nothing behind.
Object& Construct(const Blueprint& blueprint, Ref<Object>* built = nullptr);

}  // namespace engine
