#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AudioSource;
class GroundStrip;
class WheelCollider;
struct AudioClip;

/// Lays a dark track behind each tyre of its object's body that is near the end of its grip, and squeals.
class SkidMarks : public Component {
 public:
  float width = 0.32f;
  float fromStrain = 0.6f;  // the share of a tyre's grip at which it begins to mark
  std::shared_ptr<AudioClip> clip;
  float volume = 0.35f;

 private:
  /// The mark that one tyre is drawing.
  struct Track {
    Ref<WheelCollider> wheel;
    int last = -1;  // its newest point in the strip
    Vec3 lastPoint{0};
  };

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  /// Returns how hard the tyre skids, from 0 to 1.
  float Extend(Track& track);

  std::vector<Track> tracks_;
  Ref<GroundStrip> strip_;
  Ref<AudioSource> squeal_;
};

}  // namespace engine
