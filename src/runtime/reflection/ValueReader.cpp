/*
 * Sets typed values from JSON nodes. `Read` picks a case by shape, handles simple values itself,
 * recurses through lists, maps and optionals, and leaves the remaining shapes to the virtual
 * operations. A failure starts as a plain `Error`; each `ReadAt` it passes on the way out adds its
 * key or index through `RethrowAt`, so it ends up carrying the whole path.
 */
#include "runtime/reflection/ValueReader.h"

#include <cmath>
#include <cstring>

#include "runtime/core/Overloaded.h"

namespace Runtime {
namespace {

std::int64_t ReadEnumName(const std::string& name, const Shapes::Enum& shape) {
  const auto value = ParseEnum(shape.members, name);
  // The limits keep a parsed number from being cut off when it is stored in the underlying type.
  if (value && *value >= shape.number.min && *value <= shape.number.max) return *value;
  std::string names;
  for (const EnumMember& member : shape.members) {
    names.append(names.empty() ? "" : ", ").append(member.name);
  }
  throw Error("'{}' is not one of {}", name, names);
}

}  // namespace

// Must run inside a catch handler, since it rethrows the current exception to learn its type.
// Other exceptions pass through unchanged. A failure at "speed" in element 2 of "waves" grows from
// "speed" to "[2].speed" to "waves[2].speed"; no dot is put before a bracket.
void RethrowAt(std::string_view key) {
  try {
    throw;
  } catch (PlacedError& error) {
    const bool needsDot = !key.empty() && !error.place.empty() && !error.place.starts_with('[');
    error.place = fmt::format("{}{}{}", key, needsDot ? "." : "", error.place);
    // Rethrows the same object, so the place edited through the reference is kept.
    throw;
  } catch (const Error& error) {
    throw PlacedError{error.what(), std::string(key)};
  }
}

void RethrowAt(std::size_t index) { RethrowAt(fmt::format("[{}]", index)); }

void Expect(bool holds, std::string_view what, const JsonNode& node) {
  if (!holds) throw Error("expected {}, found {}", what, node.type_name());
}

const JsonNode::object_t& AsObject(const JsonNode& node) {
  Expect(node.is_object(), "an object", node);
  return node.get_ref<const JsonNode::object_t&>();
}

const JsonNode::array_t& AsList(const JsonNode& node) {
  Expect(node.is_array(), "a list", node);
  return node.get_ref<const JsonNode::array_t&>();
}

const std::string& AsText(const JsonNode& node) {
  Expect(node.is_string(), "a text", node);
  return node.get_ref<const std::string&>();
}

void ValueReader::Read(const JsonNode& node, const ValueType& type, void* value) {
  using Detail::ValueAt;
  std::visit(Overloaded{
                 [&](Shapes::Plain<bool>) {
                   Expect(node.is_boolean(), "true or false", node);
                   ValueAt<bool>(value) = node.get<bool>();
                 },
                 [&](Shapes::Plain<float>) { ValueAt<float>(value) = ReadFloat(node); },
                 [&](Shapes::Plain<std::string>) { ValueAt<std::string>(value) = AsText(node); },
                 [&](Shapes::Plain<LayerMask>) { ValueAt<LayerMask>(value) = ReadLayerMask(node); },
                 [&](const Shapes::Integer& shape) { shape.set(value, ReadInteger(node, shape)); },
                 [&](const Shapes::Enum& shape) {
                   // A number only has to fit the underlying type; it need not equal a listed
                   // member.
                   shape.number.set(value, node.is_string() ? ReadEnumName(AsText(node), shape)
                                                            : ReadInteger(node, shape.number));
                 },
                 [&](const Shapes::Floats& shape) {
                   // Works on a copy of the current floats, so parts that `ReadFloats` leaves
                   // alone keep their values and a throw leaves the target untouched. Four is the
                   // largest count a shape has.
                   float parts[4];
                   std::memcpy(parts, value, shape.parts.size() * sizeof(float));
                   ReadFloats(node, shape, parts);
                   std::memcpy(value, parts, shape.parts.size() * sizeof(float));
                 },
                 [&](const Shapes::List& shape) { ReadList(node, shape, value); },
                 [&](const Shapes::Map& shape) { ReadMap(node, shape, value); },
                 [&](const Shapes::Optional& shape) {
                   // Null empties the holder. Otherwise an inner value that already exists is read
                   // into, not replaced.
                   node.is_null() ? shape.reset(value)
                                  : Read(node, *shape.inner, shape.require(value));
                 },
                 [&](const Shapes::Reactive& shape) { ReadReactive(node, shape, value); },
                 [&](const Shapes::Record& shape) { ReadRecord(node, shape.type(), value); },
                 [&](const Shapes::Reference& shape) { ReadReference(node, shape, value); },
             },
             type.shape);
}

// JSON numbers cannot express infinities or NaN, so these three texts stand for them; any other
// text is an error.
float ValueReader::ReadFloat(const JsonNode& node) {
  if (node.is_number()) return node.get<float>();
  if (node == "Infinity") return INFINITY;
  if (node == "-Infinity") return -INFINITY;
  Expect(node == "NaN", "a number", node);
  return NAN;
}

std::int64_t ValueReader::ReadInteger(const JsonNode& node, const Shapes::Integer& shape) {
  Expect(node.is_number(), "a whole number", node);
  // Unsigned nodes are compared as unsigned, because a value above the signed 64-bit maximum would
  // turn negative if read as signed. For limits 0 to 255, 256 fails the first test and -1 the
  // second; 1.5 is no integer node and fails too.
  const bool fits = node.is_number_unsigned()
                        ? node.get<std::uint64_t>() <= static_cast<std::uint64_t>(shape.max)
                        : node.is_number_integer() && node.get<std::int64_t>() >= shape.min;
  if (!fits) throw Error("expected a whole number from {} to {}", shape.min, shape.max);
  return node.get<std::int64_t>();
}

void ValueReader::ReadList(const JsonNode& node, const Shapes::List& shape, void* value) {
  const JsonNode::array_t& items = AsList(node);
  // Cleared only after the node has proved to be a list, so a node of the wrong kind leaves the
  // old elements in place. An element that fails later leaves those before it in the list.
  shape.clear(value);
  for (std::size_t i = 0; i < items.size(); ++i) {
    ReadAt(i, [&] {
      shape.append(value, [&](void* element) { Read(items[i], *shape.element, element); });
    });
  }
}

void ValueReader::ReadMap(const JsonNode& node, const Shapes::Map& shape, void* value) {
  const JsonNode::object_t& entries = AsObject(node);
  shape.clear(value);
  // JSON object keys are always texts, so for integer keys the text "12" is parsed into the number
  // 12, which `ReadInteger` accepts. A key that does not parse as a number stays a text and fails
  // there with the usual message. Enumeration keys stay texts and are read by name.
  const bool hasNumberKeys = std::holds_alternative<Shapes::Integer>(shape.key->shape);
  for (const auto& [name, child] : entries) {
    const ParsedJson number = hasNumberKeys ? ParseJson(name, JsonDialect::Standard) : ParsedJson();
    const JsonNode keyNode =
        !number.error && number.root.is_number() ? number.root : JsonNode(name);
    ReadAt(name, [&] {
      shape.insert(
          value, [&](void* key) { Read(keyNode, *shape.key, key); },
          [&](void* element) { Read(child, *shape.element, element); });
    });
  }
}

}  // namespace Runtime
