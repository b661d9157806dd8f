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

/// The object that a path's first name stands for: the nearest of that name, looking outward from `from`.
Object* FindNearest(Object& from, std::string_view name);

}  // namespace engine
