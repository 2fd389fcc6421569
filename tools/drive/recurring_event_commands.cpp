#include "drive/driver.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"

namespace Pellmar::Drive {
namespace {

/// The kind's controller; before the game has set its events up there is none, and asking for one would make a
/// second that the events manager then cannot add.
template <class Controller>
Controller& Kind() {
  const Ref<Controller> controller = Scenes::Find<Controller>(Search::All);
  if (!controller) throw std::runtime_error("the events are not set up yet");
  return *controller;
}

/// `seasonal ID N` banks N objects, with the event's multiplier, as won levels would.
void AddSeasonalObjects(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  const std::string id = arguments.Word();
  Kind<RecurringEvents::SeasonalEventsController>().AddCollectedObjects(id, arguments.Integer());
}

/// `lamps ID N` banks N lamps of a garage sale.
void AddLamps(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  const std::string id = arguments.Word();
  Kind<RecurringEvents::GarageSale::GarageSaleController>().AddCollectedObjects(id, arguments.Integer());
}

const Command Commands[] = {{"seasonal", &AddSeasonalObjects}, {"lamps", &AddLamps}};

}  // namespace
}  // namespace Pellmar::Drive
