#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

// The first instance of a manager becomes `instance` and is kept across scene loads; a later copy
// destroys its whole object at once, so it never starts or updates. True for the kept one.
template <class T>
bool KeepFirstInstance(T* self, Handle<T>& instance) {
  if (T* kept = instance.get(); kept && kept != self) {
    Object::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  Object::DontDestroyOnLoad(self->gameObject());
  return true;
}
