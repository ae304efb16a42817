/*
 * Turns level calls into progression events: a level number becomes a name, the name overload
 * picks the status, and `NewProgressionEvent`, still abstract here, does the recording.
 */
#include "services/analytics/KovAnalytics.h"

namespace Kovenza::Engine::Analytics {
namespace {

std::string LevelName(int levelIndex) {
  // `levelPrefix` is a string_view, so it is copied into a string before the number is joined on:
  // 7 gives "Level-7".
  return std::string(KovAnalyticsComponent::levelPrefix) + std::to_string(levelIndex);
}

}  // namespace

using Model::KovAnalyticsProgressionStatus;

void KovAnalyticsComponent::Describe(Runtime::TypeBuilder<KovAnalyticsComponent>& type) {
  type.Base<KovSingletonComponent>().Field("UserId", &KovAnalyticsComponent::_userId);
}

void KovAnalyticsComponent::Initialize(const std::string& userId) {
  // The id is stored first, so that code run by the parameterless `Initialize` can already read
  // it.
  if (!userId.empty()) SetUserId(userId);
  Initialize();
}

void KovAnalyticsComponent::LevelFail(int levelIndex) { LevelFail(LevelName(levelIndex)); }
void KovAnalyticsComponent::LevelSuccess(int levelIndex) { LevelSuccess(LevelName(levelIndex)); }
void KovAnalyticsComponent::LevelStart(int levelIndex) { LevelStart(LevelName(levelIndex)); }

void KovAnalyticsComponent::LevelFail(const std::string& progression) {
  NewProgressionEvent(KovAnalyticsProgressionStatus::Fail, progression);
}

void KovAnalyticsComponent::LevelSuccess(const std::string& progression) {
  NewProgressionEvent(KovAnalyticsProgressionStatus::Success, progression);
}

void KovAnalyticsComponent::LevelStart(const std::string& progression) {
  NewProgressionEvent(KovAnalyticsProgressionStatus::Start, progression);
}

}  // namespace Kovenza::Engine::Analytics
