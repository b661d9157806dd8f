#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/value_type.h"

namespace engine {

/// The part of an Event that does not depend on its value's type.
class EventBase {
 public:
  EventBase() = default;
  /// Copies take the content's bindings and leave the listeners that code added.
  EventBase(const EventBase& other) : bindings_(other.bindings_) {}
  EventBase& operator=(const EventBase& other);

  /// Removes what `owner` added with Listen.
  void Forget(const Entity* owner);
  void ForgetAll() { listeners_.clear(); }
  bool IsEmpty() const { return bindings_.empty() && listeners_.empty(); }

  void Read(const Data& data, Reader& reader, const std::type_info& valueType);
  Data Write(Writer& writer) const;
  void VisitHandles(const HandleVisitor& visit);

 protected:
  void AddListener(const Component* owner, std::function<void(const void*)> action);
  void RaiseWith(Argument value) const;

 private:
  /// A call that the content wired. A component as its target narrows the call to that component.
  struct Binding {
    Handle target;
    std::string method;
    const ValueType* constantType = nullptr;
    std::shared_ptr<void> constant;
  };
  struct Listener {
    Ref<Component> owner;
    std::function<void(const void*)> action;
  };

  static Binding ReadBinding(const Data& data, Reader& reader, const std::type_info& valueType);
  static void Deliver(const Binding& binding, Argument value);

  std::vector<Binding> bindings_;
  std::vector<Listener> listeners_;
};

/// A field that the content wires to methods and that code can listen to. Bindings run first.
template <class Value = void>
class Event : public EventBase {
 public:
  /// The listener ends with its owner.
  void Listen(const Component* owner, std::function<void(const Value&)> action) {
    AddListener(owner, [action = std::move(action)](const void* value) {
      action(*static_cast<const Value*>(value));
    });
  }
  void Raise(const Value& value) const { RaiseWith({typeid(Value), &value}); }
};

template <>
class Event<void> : public EventBase {
 public:
  void Listen(const Component* owner, std::function<void()> action) {
    AddListener(owner, [action = std::move(action)](const void*) { action(); });
  }
  void Raise() const { RaiseWith({}); }
};

template <class Value>
struct Codec<Event<Value>> {
  static void Read(EventBase& event, const Data& data, Reader& reader) {
    event.Read(data, reader, typeid(Value));
  }
  static Data Write(const EventBase& event, Writer& writer) { return event.Write(writer); }
  static void Visit(EventBase& event, const HandleVisitor& visit) { event.VisitHandles(visit); }
};

}  // namespace engine
