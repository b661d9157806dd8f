#pragma once

namespace engine {

/// A component whose work of every frame is also wanted in edit mode, where no play hook runs.
class EditStepListener {
 public:
  virtual void OnEditStep() = 0;

 protected:
  ~EditStepListener() = default;
};

}  // namespace engine
