#pragma once

#include "hypercasual/KhcService.h"
#include "hypercasual/records/KhcRecords.h"

namespace Kovenza::HyperCasual::Engine {

class IKhcLevelInfoService : public virtual IKhcService {
 public:
  /// Empty until the service is constructed.
  virtual std::optional<KhcLevelInfoEntity>& GetLevelInfo() = 0;
  /// Without a record it leaves the stored one alone.
  virtual void Save() = 0;
};

class IKhcUserInfoService : public virtual IKhcService {
 public:
  virtual const std::string& GetDefaultUserName() const = 0;
  /// Empty until the service is constructed.
  virtual std::optional<KhcUserInfoEntity>& GetUserInfo() = 0;
  /// Without a record it leaves the stored one alone.
  virtual void Save() = 0;
};

class IKhcAutoSaveService : public virtual IKhcService {};

/// Holds the level progress. The level load service constructs it.
class KhcLevelInfoService : public KhcService<IKhcLevelInfoService, KhcLevelInfoService> {
 public:
  /// Reads the record, or stores a new one when there is none.
  void Construct(const KovDependencies& deps) override;

  std::optional<KhcLevelInfoEntity>& GetLevelInfo() override { return _levelInfo; }
  void Save() override;

 private:
  std::optional<KhcLevelInfoEntity> _levelInfo;
};

/// Holds the user record. It constructs itself when it starts.
class KhcUserInfoService : public KhcService<IKhcUserInfoService, KhcUserInfoService> {
 public:
  /// Reads the record, or stores one with the default name when there is none.
  void Construct(const KovDependencies& deps) override;

  const std::string& GetDefaultUserName() const override { return _defaultUserName; }
  virtual void SetDefaultUserName(std::string name) { _defaultUserName = std::move(name); }

  std::optional<KhcUserInfoEntity>& GetUserInfo() override { return _userInfo; }
  void Save() override;

 protected:
  void OnStart() override { Construct({}); }

 private:
  std::string _defaultUserName = "You";
  std::optional<KhcUserInfoEntity> _userInfo;
};

/// Saves both records when the application quits.
class KhcAutoSaveService : public KhcService<IKhcAutoSaveService, KhcAutoSaveService> {
 public:
  /// Takes the level info service, then the user info service.
  void Construct(const KovDependencies& deps) override;

 protected:
  void OnStart() override;
  void OnQuit() override;

 private:
  Runtime::Ref<IKhcLevelInfoService> _levelInfoService;
  Runtime::Ref<IKhcUserInfoService> _userInfoService;
};

}  // namespace Kovenza::HyperCasual::Engine
