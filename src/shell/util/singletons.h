#pragma once

#include <string>

#include "engine/content/templates.h"

// The ways in which a component class has one instance. Each keeps it in `engine::Remembered<T>()`.
namespace shell {

/// The instance, or else the first active one in the scene; empty when there is none.
template <class T>
engine::Ref<T> FindSingleton() {
  engine::Ref<T>& instance = engine::Remembered<T>();
  if (!instance) instance = engine::FindByType<T>();
  return instance;
}

/// For OnCreated: makes `self` the instance. If there is another already, it destroys its own object
/// and answers false.
template <class T>
bool ClaimSingleton(T* self) {
  engine::Ref<T>& instance = engine::Remembered<T>();
  if (!instance) instance = self;
  if (instance.Pointer() == self) return true;
  self->object->Destroy();
  return false;
}

/// ClaimSingleton for an instance that outlives scene changes.
template <class T>
bool ClaimPersistentSingleton(T* self) {
  if (!ClaimSingleton(self)) return false;
  self->object->KeepAcrossScenes();
  return true;
}

/// The instance, made when needed on a bare object of that name that outlives scene changes.
template <class T>
engine::Ref<T> NamedSingleton(const std::string& name) {
  engine::Ref<T>& instance = engine::Remembered<T>();
  if (instance) return instance;
  // It is remembered before its hooks run, so that they may ask for it.
  const engine::Ref<engine::Object> holder = engine::NewObject(name);
  holder->KeepAcrossScenes();
  holder->SetActive(false);
  instance = holder->Add<T>();
  holder->SetActive(true);
  return instance;
}

/// The instance, or one found in the scene, or one made from the template of that name (a bare object
/// without such a template) that outlives scene changes. It is made once in a run at most, so that a
/// late call while the game quits gets none.
template <class T>
engine::Ref<T> TemplateSingleton(const std::string& name) {
  struct Attempt {
    bool made = false;
  };
  if (FindSingleton<T>() || std::exchange(engine::RunState<Attempt>().made, true))
    return engine::Remembered<T>();
  if (!engine::HasTemplate(name)) return NamedSingleton<T>(name);

  const engine::Ref<engine::Object> holder = engine::Spawn(name);
  holder->KeepAcrossScenes();
  return engine::Remembered<T>() = holder->GetInChildren<T>(engine::Search::All);
}

/// The base of a component `T` of which a scene holds one. Register `T` with engine::Component as its base.
template <class T>
class wSingleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() { return FindSingleton<T>(); }

 protected:
  void OnCreated() override { ClaimSingleton(static_cast<T*>(this)); }
};

}  // namespace shell
