#include "save/save_service.h"

#include "engine/store/store.h"

namespace CorvaneGames::Save {

std::string PrefsSaveService::GetSave() const {
  return Store::GetString(key_);
}

void PrefsSaveService::SetSave(const std::string& data) {
  Store::SetString(key_, data);
  Store::Save();
}

void PrefsSaveService::SetAside(const std::string& data) {
  Store::SetString(key_ + ".Unreadable", data);
  Store::Save();
}

}  // namespace CorvaneGames::Save
