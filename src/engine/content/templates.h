#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/data.h"

// Object templates by content path, such as "Level/Level7". A missing or faulty one throws DataError.
namespace engine {

bool HasTemplate(std::string_view path);
/// The template as a tree outside the scene, to read or to copy. It is kept for the run.
Ref<Object> LoadTemplate(std::string_view path);
/// A new instance of the template.
Ref<Object> Spawn(std::string_view path, const Placement& placement = {});
/// A new object from a description in the content's format.
Ref<Object> Build(const Data& description, const Placement& placement = {});

}  // namespace engine
