#pragma once

#include <memory>

namespace engine {

namespace detail {
int NewRunStateSlot();
void* FindRunState(int slot);
void StoreRunState(int slot, std::shared_ptr<void> state);

template <class T>
int RunStateSlot() {
  static const int slot = NewRunStateSlot();
  return slot;
}
}  // namespace detail

/// The run's `T`, or null when nobody has asked for it yet.
template <class T>
T* FindRunState() {
  return static_cast<T*>(detail::FindRunState(detail::RunStateSlot<T>()));
}

/// Chooses the back end that `RunState<T>()` gives: `Provide<Device>(std::make_unique<FakeDevice>())`.
template <class T, class Backend>
Backend& Provide(std::unique_ptr<Backend> backend) {
  Backend& provided = *backend;
  detail::StoreRunState(detail::RunStateSlot<T>(), std::shared_ptr<T>(std::move(backend)));
  return provided;
}

/// The one `T` of this run, made on first use (by `T::CreateDefault()` when it has that) and destroyed
/// with the world, newest first. It stands in for every mutable static.
template <class T>
T& RunState() {
  if (T* state = FindRunState<T>()) return *state;
  if constexpr (requires { T::CreateDefault(); }) {
    return Provide<T>(T::CreateDefault());
  } else {
    return Provide<T>(std::make_unique<T>());
  }
}

}  // namespace engine
