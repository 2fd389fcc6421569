/*
 * Supplies an adapter's default route for typed records. A record becomes a table of named fields,
 * the caller's extra fields are merged over it, and the result goes to the adapter's own
 * SendDesignEvent. Impressions follow the same pattern but end in SendRevenueEvent, since they
 * carry an amount and a currency. The private helpers do the merging, so the methods for levels,
 * resources and ads only choose the fields.
 */
#include "services/analytics/tallyo_base.h"

namespace CorvaneFramework::Tallyo {
namespace {

// Used both to write the field and to hide it in the log; if the two texts differed, Describe
// would print the id.
constexpr const char* AdUnitKey = "ad_unit_name";

}  // namespace

void TallyoBase::OnCreate() {
  // The adapters are created once, in Init, so they have to outlive the scene that was loaded
  // then.
  Scenes::KeepAcrossLoads(GetNode());
}

void TallyoBase::SendProgressionEvent(const std::string& key, const ProgressionEventData& record,
                                      const EventTable& extra) {
  SendJoined(key, {{"Backpack", record.Backpack}, {"Chapter", record.Chapter}, {"Level", record.Level}}, extra);
}

void TallyoBase::SendResourceEvent(const std::string& key, const ResourcesEventData& record, const EventTable& extra) {
  // The item type is sent as "Name" and the item id as "Reason". Whether the amount was spent or
  // earned shows only in the record's type, which is not sent here.
  SendJoined(key, {{"Amount", record.Amount}, {"Name", record.ItemType}, {"Reason", record.ItemId}}, extra);
}

void TallyoBase::SendAdInterstitialStartEvent(const std::string& key, const AdEventData& record,
                                              const EventTable& extra) {
  SendAdShown(key, record, extra);
}

void TallyoBase::SendAdBannerStartEvent(const std::string& key, const AdEventData& record, const EventTable& extra) {
  SendAdShown(key, record, extra);
}

void TallyoBase::SendAdRewardedStartEvent(const std::string& key, const AdShowEventData& record,
                                          const EventTable& extra) {
  SendAdShown(key, record, extra);
}

void TallyoBase::SendAdRewardedClickedEvent(const std::string& key, const AdClickedEventData& record,
                                            const EventTable& extra) {
  SendAdShown(key, record, extra);
}

void TallyoBase::SendAdInterstitialEndEvent(const std::string& key, const AdCloseEventData& record,
                                            const EventTable& extra) {
  SendAdGone(key, record, extra);
}

void TallyoBase::SendAdInterstitialClickedEvent(const std::string& key, const AdClickedEventData& record,
                                                const EventTable& extra) {
  SendAdGone(key, record, extra);
}

void TallyoBase::SendAdRewardedEndEvent(const std::string& key, const AdCloseEventData& record,
                                        const EventTable& extra) {
  SendAdGone(key, record, extra);
}

void TallyoBase::SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& record,
                                       const EventTable& extra) {
  EventTable data = {{"ad_platform", record.ADPlatform},
                     {"ad_source", record.ADSource},
                     {AdUnitKey, record.ADUnitId},
                     {"placement", record.Placement},
                     {"ad_format", record.ADFormat}};
  AddAdditionalData(data, extra);
  // Amount and currency travel as arguments rather than table fields, so each adapter decides how
  // to report them.
  SendRevenueEvent(key, record.Amount, record.Currency, std::move(data));
}

std::string TallyoBase::Describe(const EventTable& data) {
  std::string text;
  for (const auto& [key, value] : data) {
    // Pairs follow one another with no separator: level_id 5 and then an ad unit give "( level_id
    // : 5 )( ad_unit_name : *** )".
    text += fmt::format("( {} : {} )", key, key == AdUnitKey ? "***" : ToText(value));
  }
  return text;
}

void TallyoBase::SendJoined(const std::string& key, EventTable data, const EventTable& extra) {
  // Runs after the record's fields are in place, so an extra "placement" would replace the
  // record's own.
  AddAdditionalData(data, extra);
  SendDesignEvent(key, data);
}

void TallyoBase::SendAdShown(const std::string& key, const AdEventData& record, const EventTable& extra) {
  // For the placement "menu" the event holds is_show true, placement "menu" and the "is_online"
  // that the module put into the extra table.
  SendJoined(key, {{"is_show", true}, {"placement", record.Placement}}, extra);
}

void TallyoBase::SendAdGone(const std::string& key, const AdCloseEventData& record, const EventTable& extra) {
  SendJoined(key, {{"is_show", false}, {"placement", record.Placement}, {"is_displayed", record.IsDisplayed}}, extra);
}

}  // namespace CorvaneFramework::Tallyo
