#pragma once

// Private to the content folder.

#include <span>

#include "runtime/reflection/ValueReader.h"

namespace Runtime {

class ResourceLibrary;
class SceneObject;

/// Where the references of one piece of content are looked up.
struct ReferenceScope {
  ResourceLibrary* library = nullptr;
  /// The object whose component is being read; none in an asset.
  SceneObject* self = nullptr;
  /// The scene's root objects, or the template's one.
  std::span<SceneObject* const> roots;
  bool isTemplate = false;
};

/// The strict reader, for hand-written files: whatever it does not know is an error.
class ContentReader final : public ValueReader {
 public:
  explicit ContentReader(ReferenceScope scope = {}) : _scope(scope) {}

  template <class T>
  T ReadAs(const JsonNode& node) {
    T value{};
    Read(node, ValueTypeOf<T>(), &value);
    return value;
  }

  void ReadRecord(const JsonNode& node, const TypeInfo& type, void* object) override;
  /// As `ReadRecord` without the type's checks, and passing over the keys in `reserved`.
  void ReadFields(const JsonNode& node, const TypeInfo& type, void* object,
                  std::initializer_list<std::string_view> reserved = {});
  static void RunChecks(const TypeInfo& type, const void* object);
  static int ReadLayer(const JsonNode& node);

 private:
  void ReadReactive(const JsonNode& node, const Shapes::Reactive& shape, void* value) override;
  void ReadReference(const JsonNode& node, const Shapes::Reference& shape, void* value) override;
  void ReadFloats(const JsonNode& node, const Shapes::Floats& shape, float* parts) override;
  LayerMask ReadLayerMask(const JsonNode& node) override;

  Ref<Object> Resolve(std::string_view reference, const TypeInfo& wanted) const;
  SceneObject& FindObject(std::string_view path) const;

  ReferenceScope _scope;
};

/// `object` if it is a `wanted`; for a scene object, else its first component that is.
Ref<Object> Narrow(const Ref<Object>& object, const TypeInfo& wanted);

}  // namespace Runtime
