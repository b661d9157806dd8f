/*
 * Entity and handles share a counted link that outlives the entity, so a handle can tell a
 * destroyed target from none.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/class_info.h"

namespace engine {

Entity::Entity() : link_(new Link{this, 1}) {}

Entity::~Entity() {
  Expire();
  Handle::Release(link_);
}

void Handle::Release(Entity::Link* link) {
  if (--link->holders == 0) delete link;
}

void Handle::ThrowEmpty(const std::type_info& type) const {
  throw std::logic_error((link_ ? "used a destroyed " : "used an empty reference to ") + TypeName(type));
}

}  // namespace engine
