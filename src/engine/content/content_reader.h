#pragma once

#include "engine/core/component.h"
#include "engine/core/value_type.h"

namespace engine {

/// Reads fields that may name assets, templates and, when it has an owner, other objects.
class ContentReader : public Reader {
 public:
  /// Paths start at `owner`.
  explicit ContentReader(Object* owner = nullptr) : owner_(owner) {}

  Entity* Resolve(const std::type_info& type, const Data& data) override;
  std::shared_ptr<Asset> ReadAsset(const std::type_info& type, const Data& data) override;

 protected:
  Object* owner_;

 private:
  /// Where a path that begins with "/" starts.
  virtual Object& RootFor(const Data& path) const;
  Object& FindObject(std::string_view path, const Data& where) const;
};

/// One step of a path. "Cone[2]" is the second child of that name; a bare name has the ordinal 0.
struct PathStep {
  explicit PathStep(std::string_view text);

  std::string_view name;
  int ordinal = 0;
};

}  // namespace engine
