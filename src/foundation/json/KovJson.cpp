/*
 * Keeps one default contract in application-wide shared storage and makes it on first demand,
 * whichever of the two functions is called first.
 */
#include "foundation/json/KovJson.h"

#include <memory>

#include "foundation/json/KovEngineTypeContractResolver.h"
#include "runtime/core/Context.h"

namespace Kovenza::Json {
namespace {

struct DefaultSettings {
  std::unique_ptr<const Runtime::JsonContract> contract;
};

}  // namespace

const Runtime::JsonContract& KovJson::GetDefaultContract() {
  Engine::Converter::KovEngineConverterInitializer::Init();
  return *Runtime::Shared<DefaultSettings>().contract;
}

void Engine::Converter::KovEngineConverterInitializer::Init() {
  auto& contract = Runtime::Shared<DefaultSettings>().contract;
  // Later calls keep the existing contract, so references already handed out stay valid.
  if (!contract) contract = std::make_unique<Serialization::KovEngineTypeContractResolver>();
}

}  // namespace Kovenza::Json
