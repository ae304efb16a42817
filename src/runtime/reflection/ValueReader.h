#pragma once

// Private to the reflection and content folders.

#include "runtime/reflection/JsonNode.h"
#include "runtime/reflection/TypeInfo.h"

namespace Runtime {

/// An error on its way out of a JSON tree, collecting the keys and indexes it passes.
struct PlacedError {
  std::string ToText() const { return place.empty() ? message : place + ": " + message; }

  std::string message;
  std::string place;
};

/// Puts a key or an index in front of the place of the `Error` or `PlacedError` being handled.
[[noreturn]] void RethrowAt(std::string_view key);
[[noreturn]] void RethrowAt(std::size_t index);

/// Runs `read`, which handles the child `step` (a key or an index) of the current node.
template <class Step, class Read>
void ReadAt(const Step& step, Read&& read) {
  try {
    std::forward<Read>(read)();
  } catch (...) {
    RethrowAt(step);
  }
}

/// Throws "expected <what>, found <the node's kind>" unless `holds`.
void Expect(bool holds, std::string_view what, const JsonNode& node);

/// These throw when the node is of another kind.
const JsonNode::object_t& AsObject(const JsonNode& node);
const JsonNode::array_t& AsList(const JsonNode& node);
const std::string& AsText(const JsonNode& node);

/// Sets values from a JSON tree. Stored data and content differ in the virtual operations.
class ValueReader {
 public:
  virtual ~ValueReader() = default;

  virtual void Read(const JsonNode& node, const ValueType& type, void* value);
  virtual void ReadRecord(const JsonNode& node, const TypeInfo& type, void* object) = 0;

 protected:
  virtual void ReadReactive(const JsonNode& node, const Shapes::Reactive& shape, void* value) = 0;
  virtual void ReadReference(const JsonNode& node, const Shapes::Reference& shape, void* value) = 0;
  virtual void ReadFloats(const JsonNode& node, const Shapes::Floats& shape, float* parts) = 0;
  virtual LayerMask ReadLayerMask(const JsonNode& node) = 0;

  static float ReadFloat(const JsonNode& node);
  static std::int64_t ReadInteger(const JsonNode& node, const Shapes::Integer& shape);

 private:
  void ReadList(const JsonNode& node, const Shapes::List& shape, void* value);
  void ReadMap(const JsonNode& node, const Shapes::Map& shape, void* value);
};

}  // namespace Runtime
