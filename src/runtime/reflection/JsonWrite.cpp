/*
 * Walks a value by the shape of its type and appends JSON to a single string. Write picks the form
 * and calls itself for whatever the value contains. Open, BeginItem, EndKey and Close produce the
 * punctuation from a shared depth and an emptiness flag, so every item of a container has to start
 * with BeginItem. A writer serves for one text, which TakeText moves out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/core/Overloaded.h"
#include "runtime/reflection/Json.h"
#include "runtime/reflection/JsonNode.h"

namespace Runtime {
namespace {

/// Writes text straight from the values: saves are frequent and grids are large.
class DataWriter {
 public:
  DataWriter(const JsonContract& contract, JsonLayout layout)
      : _contract(contract), _layout(layout) {}

  std::string TakeText() { return std::move(_text); }

  void Write(const ValueType& type, const void* value) {
    using Detail::ValueAt;
    std::visit(Overloaded{
                   [&](Shapes::Plain<bool>) { _text += ValueAt<bool>(value) ? "true" : "false"; },
                   [&](Shapes::Plain<float>) { WriteFloat(ValueAt<float>(value)); },
                   [&](Shapes::Plain<std::string>) { WriteString(ValueAt<std::string>(value)); },
                   [&](Shapes::Plain<LayerMask>) {
                     // Written as signed, which is how the reader takes it: a mask with all 32
                     // bits set becomes -1.
                     _text +=
                         std::to_string(static_cast<std::int32_t>(ValueAt<LayerMask>(value).bits));
                   },
                   [&](const Shapes::Integer& shape) { _text += std::to_string(shape.get(value)); },
                   [&](const Shapes::Enum& shape) {
                     // A value without a name comes back from FormatEnum as digits and is
                     // therefore written as a quoted number.
                     WriteString(FormatEnum(shape.members, shape.number.get(value)));
                   },
                   [&](const Shapes::Floats& shape) { WriteFloats(shape, value); },
                   [&](const Shapes::List& shape) { WriteList(shape, value); },
                   [&](const Shapes::Map& shape) { WriteMap(shape, value); },
                   [&](const Shapes::Optional& shape) {
                     const void* inner = shape.get(value);
                     inner ? Write(*shape.inner, inner) : WriteNull();
                   },
                   [&](const Shapes::Reactive& shape) { WriteReactive(shape, value); },
                   [&](const Shapes::Record& shape) { WriteRecord(shape.type(), value); },
                   [&](const Shapes::Reference& shape) {
                     const Object* target = shape.get(value);
                     if (!target || !_contract.Embeds(shape.target())) return WriteNull();
                     // Uses the target's own class, not the one the reference was declared with,
                     // so members of a derived class are included.
                     WriteRecord(target->GetTypeInfo(), target->GetTypeInfo().Cast(*target));
                   },
               },
               type.shape);
  }

  void WriteRecord(const TypeInfo& type, const void* object) {
    Open('{');
    for (const JsonProperty& property : _contract.GetProperties(type)) {
      if (!property.isWritten) continue;
      WriteKey(property.key);
      property.member->Read(object,
                            [&](const void* value) { Write(*property.member->type, value); });
    }
    Close('}');
  }

 private:
  void WriteNull() { _text += "null"; }

  void WriteFloat(float value) {
    // JSON has no number for these, so they become strings.
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
    // Keeps the searches below within this number. In 1e-05 the 'e' is at start + 1, where ".0"
    // goes in; for 2 there is none, and the minimum turns npos into the end of the text.
    const std::size_t start = _text.size();
    fmt::format_to(std::back_inserter(_text), "{}", value);
    // Written with at least one decimal place, also before an exponent: 2.0, 1.0e-05.
    const std::size_t exponent = std::min(_text.find('e', start), _text.size());
    if (_text.find('.', start) == std::string::npos) _text.insert(exponent, ".0");
  }

  void WriteString(std::string_view value) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied directly.
    // Anything else goes through the library, which replaces invalid UTF-8 instead of throwing.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
      _text.append("\"").append(value).append("\"");
    } else {
      _text += JsonNode(value).dump(-1, ' ', false, JsonNode::error_handler_t::replace);
    }
  }

  void WriteFloats(const Shapes::Floats& shape, const void* value) {
    float parts[4];
    // Relies on the value starting with its parts as consecutive floats, four at most.
    std::memcpy(parts, value, shape.parts.size() * sizeof(float));
    Open('{');
    for (std::size_t i = 0; i < shape.parts.size(); ++i) {
      WriteKey(shape.parts[i]);
      WriteFloat(parts[i]);
    }
    Close('}');
  }

  void WriteList(const Shapes::List& shape, const void* value) {
    Open('[');
    shape.forEach(value, [&](const void* element) {
      BeginItem();
      Write(*shape.element, element);
    });
    Close(']');
  }

  void WriteMap(const Shapes::Map& shape, const void* value) {
    const bool hasNumberKeys = std::holds_alternative<Shapes::Integer>(shape.key->shape);
    // JSON keys must be strings. Integer keys get their quotes here, 7 becoming "7", while strings
    // and enumerations already bring their own.
    const std::string_view quote = hasNumberKeys ? "\"" : "";
    Open('{');
    shape.forEach(value, [&](const void* key, const void* element) {
      BeginItem();
      _text += quote;
      Write(*shape.key, key);
      _text += quote;
      EndKey();
      Write(*shape.element, element);
    });
    Close('}');
  }

  void WriteReactive(const Shapes::Reactive& shape, const void* value) {
    Open('{');
    WriteKey("Value");
    Write(*shape.inner, shape.get(value));
    WriteKey("HasValue");
    _text += "true";
    Close('}');
  }

  void WriteKey(std::string_view key) {
    BeginItem();
    WriteString(key);
    EndKey();
  }

  void EndKey() { _text += _layout == JsonLayout::Indented ? ": " : ":"; }

  void Open(char bracket) {
    // Allows 64 open containers and throws at the 65th, the same limit as in the parser. This also
    // ends a value that contains itself before the stack runs out.
    if (++_depth > MaxJsonDepth) throw JsonError("The value is nested too deeply or holds itself");
    _text += bracket;
    _isContainerEmpty = true;
  }

  void BeginItem() {
    // The first item finds the flag set, clears it and gets no comma; later ones find it cleared.
    if (!std::exchange(_isContainerEmpty, false)) _text += ',';
    BreakLine();
  }

  void Close(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line that opened the container.
    --_depth;
    // Clearing the flag matters for the parent, which now holds at least this container. In [[],1]
    // the inner list closes empty, and 1 still gets its comma.
    if (!std::exchange(_isContainerEmpty, false)) BreakLine();
    _text += bracket;
  }

  void BreakLine() {
    if (_layout == JsonLayout::Indented) _text.append("\n").append(2 * _depth, ' ');
  }

  const JsonContract& _contract;
  JsonLayout _layout;
  std::string _text;
  std::size_t _depth = 0;
  bool _isContainerEmpty = false;
};

}  // namespace

std::vector<JsonProperty> JsonContract::GetProperties(const TypeInfo& type) const {
  std::vector<JsonProperty> properties;
  // Bases have the greater depth, so counting down puts them first: depths 0, 0, 1 give the third
  // member, then the first two. The start value relies on the last member being the deepest.
  for (int depth = type.members.empty() ? 0 : type.members.back().depth; depth >= 0; --depth) {
    for (const Member& member : type.members) {
      if (member.depth == depth && member.IsEditable())
        properties.push_back({member.name, &member});
    }
  }
  return properties;
}

std::string Json::WriteValue(const ValueType& type, const void* value, const JsonContract& contract,
                             JsonLayout layout) {
  DataWriter writer(contract, layout);
  writer.Write(type, value);
  return writer.TakeText();
}

std::string Json::WriteRecord(const TypeInfo& type, const void* object,
                              const JsonContract& contract, JsonLayout layout) {
  DataWriter writer(contract, layout);
  writer.WriteRecord(type, object);
  return writer.TakeText();
}

}  // namespace Runtime
