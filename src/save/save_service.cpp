#include "save/save_service.h"

#include "engine/store/store.h"

namespace CorvaneGames::Save {

std::string PrefsSaveService::GetSave() const {
  // A number in the place of the text is no save to take, but one to keep.
  return Store::GetText(key_);
}

void PrefsSaveService::SetSave(std::string data) {
  Store::SetString(key_, std::move(data));
  // The store's own thread commits it, in order with every other save; the game waits for it before it may end.
  Store::StartSave();
}

void PrefsSaveService::SetAside(const std::string& data) {
  Store::SetAside(key_, data);
}

}  // namespace CorvaneGames::Save
