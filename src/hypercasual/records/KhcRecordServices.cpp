/*
 * Keeps the level and user records in memory and writes them back to the preferences. Constructing
 * either service reads its record or creates and stores a new one, so afterwards the record is
 * present. Callers change it in place through the getters, and nothing is stored until a `Save`,
 * at the latest that of the auto-save service on quitting.
 */
#include "hypercasual/records/KhcRecordServices.h"

#include "config/prefs/KovEnumExt.h"

namespace Kovenza::HyperCasual::Engine {

using Kovenza::Engine::Data::Extensions::KovEnumExt::SetObject;

void KhcLevelInfoService::Construct(const KovDependencies& /*deps*/) {
  _levelInfo = KhcLevelInfoEntity::ReadStored();
  if (_levelInfo) return;
  _levelInfo.emplace();
  Save();
}

void KhcLevelInfoService::Save() {
  if (_levelInfo) SetObject(KhcEnginePrefKeys::LevelInfo, *_levelInfo);
}

void KhcUserInfoService::Construct(const KovDependencies& /*deps*/) {
  _userInfo = KhcUserInfoEntity::ReadStored();
  if (_userInfo) return;
  // The default name matters only here, so setting it later leaves an existing record unchanged.
  _userInfo = KhcUserInfoEntity{GetDefaultUserName()};
  Save();
}

void KhcUserInfoService::Save() {
  if (_userInfo) SetObject(KhcEnginePrefKeys::UserInfo, *_userInfo);
}

void KhcAutoSaveService::Construct(const KovDependencies& deps) {
  // The positions must match the order in which `OnStart` lists the services.
  _levelInfoService = deps.Get<IKhcLevelInfoService>(0);
  _userInfoService = deps.Get<IKhcUserInfoService>(1);
}

void KhcAutoSaveService::OnStart() {
  Construct({KhcLevelInfoService::GetInstance(), KhcUserInfoService::GetInstance()});
}

void KhcAutoSaveService::OnQuit() {
  // The application may quit before this service has started.
  if (_levelInfoService) _levelInfoService->Save();
  if (_userInfoService) _userInfoService->Save();
  KhcService::OnQuit();
}

}  // namespace Kovenza::HyperCasual::Engine
