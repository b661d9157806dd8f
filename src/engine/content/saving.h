#pragma once

#include "engine/core/class_info.h"
#include "engine/core/object.h"

namespace engine {

/// The description that builds this tree again; `ToYaml` makes it a file. It holds only what differs from
/// the defaults, and an object that came from a template stays a `use` with its overrides. Repeats and
/// parameters are written out. Throws DataError for what the format cannot say.
Data Describe(const Object& root);

/// A field's value as the content would write it on `owner`.
Data DescribeField(const Object& owner, const BoundField& field);

}  // namespace engine
