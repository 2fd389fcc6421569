// The log's switch, and what the notification service holds.
#include "core/namespaces.h"
#include "drive/driver.h"
#include "engine/time/wall_clock.h"
#include "platform/notifications/notification_service.h"

namespace Pellmar::Drive {
namespace {

// Only the exact word `on` switches the log on; another word, even `ON`, switches it off.
const Command LogSwitch("log", [](Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  Log::SetEnabled(arguments.Word() == "on");
});

const Command Notifications("notifications", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  // The list is filled through a reference into the answer, so the callback has to run before the
  // command ends.
  Data& list = answer.Set("pending", Data::List());
  NotificationService::Get().GetPending({}, [&list](const NotificationService::Requests& pending) {
    for (const NotificationRequest& request : pending) {
      // Counted from the clock's present: due at 10:05 when it is 10:00 gives 300, and a time
      // already past gives a negative number.
      list.Push(Data::Map({{"title", request.Content.Title},
                           {"body", request.Content.Body},
                           {"seconds", (request.Due - WallClock::UtcNow()).TotalSeconds()}}));
    }
  });
});

}  // namespace
}  // namespace Pellmar::Drive
