#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Save {

/// A place where one record is kept as text.
class ISaveService {
 public:
  /// Raised by a service that receives a record from elsewhere, with its text and its source: "cloud" or "local".
  Event<std::string, std::string> OnSaveSync;
  Event<> OnSaveSyncFailed;

  virtual ~ISaveService() = default;

  /// Empty when nothing is stored.
  virtual std::string GetSave() const = 0;
  /// Takes the text over: a record's text is tens of kilobytes, and copying it is a frame's cost.
  virtual void SetSave(std::string data) = 0;
  /// Puts a text that cannot be read, or only in part, where no later `SetSave` or `SetAside` overwrites it.
  virtual void SetAside(const std::string& /*data*/) {}
};

/// One entry of the key-value store. An unreadable text is kept beside it, under a key of its own (see
/// `Store::SetAside`).
class PrefsSaveService : public ISaveService {
 public:
  explicit PrefsSaveService(std::string key) : key_(std::move(key)) {}

  std::string GetSave() const override;
  void SetSave(std::string data) override;
  void SetAside(const std::string& data) override;

 private:
  std::string key_;
};

class NullSaveService : public ISaveService {
 public:
  std::string GetSave() const override { return {}; }
  void SetSave(std::string /*data*/) override {}
};

}  // namespace CorvaneGames::Save
