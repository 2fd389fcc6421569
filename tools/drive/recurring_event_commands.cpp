#include "drive/driver.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"

namespace Pellmar::Drive {
namespace {

/// `seasonal ID N` banks N objects, with the event's multiplier, as won levels would.
void AddSeasonalObjects(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  const std::string id = arguments.Word();
  RecurringEvents::SeasonalEventsController::Instance()->AddCollectedObjects(id, arguments.Integer());
}

/// `lamps ID N` banks N lamps of a garage sale.
void AddLamps(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  const std::string id = arguments.Word();
  RecurringEvents::GarageSale::GarageSaleController::Instance()->AddCollectedObjects(id, arguments.Integer());
}

const Command Commands[] = {{"seasonal", &AddSeasonalObjects}, {"lamps", &AddLamps}};

}  // namespace
}  // namespace Pellmar::Drive
