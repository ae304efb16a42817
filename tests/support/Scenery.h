#pragma once

#include "runtime/physics/Collider.h"
#include "runtime/scene/SceneObject.h"

namespace Testing {

/// A `T` on a new object at `position`.
template <class T>
Runtime::Ref<T> Place(Runtime::Vec3 position, std::string name = "Object") {
  const auto object = Runtime::SceneObject::Create(std::move(name));
  object->GetTransform().SetPosition(position);
  return object->AddComponent<T>();
}

inline Runtime::Ref<Runtime::BoxCollider> PlaceBox(Runtime::Vec3 center, Runtime::Vec3 size,
                                                   std::string name = "Box") {
  const auto box = Place<Runtime::BoxCollider>(center, std::move(name));
  box->SetSize(size);
  return box;
}

/// A square of this width with its top at height 0.
inline Runtime::Ref<Runtime::BoxCollider> PlaceFloor(float width) {
  const auto floor = PlaceBox({}, {width, 1, width}, "Floor");
  floor->SetCenter({0, -0.5f, 0});
  return floor;
}

}  // namespace Testing
