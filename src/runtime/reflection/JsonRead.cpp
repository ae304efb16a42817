/*
 * Parses the text into a tree, then walks the tree beside the type descriptions and sets values in
 * place. ReadAt wraps each step down, so that a PlacedError can name its place; ReadText turns
 * that into a JsonError. Nothing is rolled back when a read fails.
 */
#include <strings.h>

#include <algorithm>
#include <unordered_map>

#include "runtime/reflection/Json.h"
#include "runtime/reflection/ValueReader.h"

namespace Runtime {
namespace {

/// The lenient reader, for data that an older or newer version, or a server, has written.
class DataReader final : public ValueReader {
 public:
  explicit DataReader(const JsonContract& contract) : _contract(contract) {}

  void ReadRecord(const JsonNode& node, const TypeInfo& type, void* object) override {
    // Goes by the keys in the text, so a key that comes twice is read twice and a later number
    // replaces the earlier one.
    for (const auto& [key, child] : AsObject(node)) {
      const JsonProperty* property = FindProperty(type, key);
      if (!property || !property->isRead) continue;
      const Member& member = *property->member;
      if (child.is_null() && !std::holds_alternative<Shapes::Optional>(member.type->shape))
        continue;
      ReadAt(key,
             [&] { member.Edit(object, [&](void* value) { Read(child, *member.type, value); }); });
    }
  }

 private:
  void ReadReactive(const JsonNode& node, const Shapes::Reactive& shape, void* value) override {
    Expect(node.is_object(), "an object with a \"Value\"", node);
    const auto stored = node.find("Value");
    // Without a usable "Value" the reactive value is left alone; "HasValue" is not consulted.
    if (stored == node.end() || stored->is_null()) return;
    ReadAt("Value",
           [&] { shape.edit(value, [&](void* inner) { Read(*stored, *shape.inner, inner); }); });
  }

  void ReadReference(const JsonNode& node, const Shapes::Reference& shape, void* value) override {
    if (node.is_null() || !_contract.Embeds(shape.target())) return;
    // Reads into a new object and sets the reference last, so a fault inside leaves the old target
    // in place. A contract that embeds a type must also create an object for it, as the target is
    // used at once.
    const Ref<Object> target = _contract.CreateObject(shape.target());
    ReadRecord(node, target->GetTypeInfo(), target->GetTypeInfo().Cast(*target));
    shape.set(value, target.Get());
  }

  void ReadFloats(const JsonNode& node, const Shapes::Floats& shape, float* parts) override {
    Expect(node.is_object(), "an object", node);
    for (const std::string_view name : shape.parts) {
      if (const auto part = node.find(name); part != node.end()) *parts = ReadFloat(*part);
      // Moves on even when a part is missing, so each name keeps its own slot and absent parts
      // keep their values.
      ++parts;
    }
  }

  LayerMask ReadLayerMask(const JsonNode& node) override {
    // Masks are stored as signed numbers: -1 stands for all 32 bits.
    return {static_cast<std::uint32_t>(ReadInteger(node, Detail::IntegerShape<std::int32_t>()))};
  }

  const JsonProperty* FindProperty(const TypeInfo& type, const std::string& key) {
    // The contract is asked once per type for each reader. Later insertions do not move the stored
    // lists, so returned pointers stay valid during nested reads.
    const auto [entry, isNew] = _properties.try_emplace(&type);
    if (isNew) entry->second = _contract.GetProperties(type);
    const std::vector<JsonProperty>& properties = entry->second;

    // The exact match comes first, so keys that differ only in case each find their own member.
    auto found = std::ranges::find(properties, key, &JsonProperty::key);
    if (found == properties.end()) {
      found = std::ranges::find_if(properties, [&](const JsonProperty& property) {
        return strcasecmp(property.key.c_str(), key.c_str()) == 0;
      });
    }
    return found == properties.end() ? nullptr : &*found;
  }

  const JsonContract& _contract;
  std::unordered_map<const TypeInfo*, std::vector<JsonProperty>> _properties;
};

void ReadText(std::string_view text, FunctionRef<void(const JsonNode&)> read) {
  const ParsedJson parsed = ParseJson(text, JsonDialect::Standard);
  try {
    // After a syntax error only an object is read, for its complete members; a broken array sets
    // nothing. A misfit found in those members is thrown in place of the syntax error.
    if (!parsed.error || parsed.root.is_object()) ReadAt("", [&] { read(parsed.root); });
  } catch (const PlacedError& error) {
    throw JsonError("{}", error.ToText());
  }
  if (parsed.error) throw JsonError("{}", *parsed.error);
}

}  // namespace

void Json::ReadValue(std::string_view text, const ValueType& type, void* value,
                     const JsonContract& contract) {
  ReadText(text, [&](const JsonNode& root) { DataReader(contract).Read(root, type, value); });
}

void Json::ReadRecord(std::string_view text, const TypeInfo& type, void* object,
                      const JsonContract& contract) {
  ReadText(text,
           [&](const JsonNode& root) { DataReader(contract).ReadRecord(root, type, object); });
}

}  // namespace Runtime
