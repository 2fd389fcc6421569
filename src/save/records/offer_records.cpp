/*
 * Looks up and merges the stored state of banner offers and offer chains. Look-ups add a missing
 * entry, so a merge can run over the incoming list without checking first, and entries that only
 * the live save has stay. The two PlayerSave accessors hand out these records as parts of the
 * cloud save.
 */
#include "save/records/offer_records.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

BannerOfferData& BannerOffersSaveData::GetOfferData(const std::string& id) {
  return FindOrAddEntry(BannerOffers, &BannerOfferData::OfferID, id);
}

void BannerOffersSaveData::Merge(const BannerOffersSaveData& other, bool cloud_newer) {
  for (const BannerOfferData& incoming : other.BannerOffers) {
    BannerOfferData& held = GetOfferData(incoming.OfferID);
    if (cloud_newer) held.Merge(incoming);
  }
}

void ChainOfferData::Merge(const ChainOfferData& other) {
  TakeLaterStamp(FirstCycleStart, other.FirstCycleStart);
  // An equal or unreadable incoming CycleStart ends the merge here, so the live cycle keeps its
  // progress.
  if (!IsLaterStamp(other.CycleStart, CycleStart)) return;
  // The first start is already settled and may differ from the incoming one. Copying the whole
  // record would overwrite it, so it is put back afterwards.
  const std::string first_cycle_start = FirstCycleStart;
  *this = other;
  FirstCycleStart = first_cycle_start;
}

void ChainOfferData::FixDateTimes() {
  for (std::string* stamp : {&FirstCycleStart, &CycleStart, &CycleEnd}) FixStamp(*stamp);
}

ChainOfferData& ChainOffersSave::GetChainOfferData(const std::string& name) {
  return FindOrAddEntry(ChainOfferDatas, &ChainOfferData::Name, name);
}

void ChainOffersSave::Merge(const ChainOffersSave& other) {
  for (const ChainOfferData& incoming : other.ChainOfferDatas) GetChainOfferData(incoming.Name).Merge(incoming);
  ExcludedOffers = other.ExcludedOffers;
}

void ChainOffersSave::FixDateTimes() {
  for (ChainOfferData& chain : ChainOfferDatas) chain.FixDateTimes();
}

BannerOffersSaveData& PlayerSave::BannerOffersSaveData() {
  return CloudPart<&CloudSaveData::BannerOffersSaveData>();
}

ChainOffersSave& PlayerSave::ChainOffersSave() {
  return CloudPart<&CloudSaveData::ChainOffersSave>();
}

}  // namespace Pellmar::Save
