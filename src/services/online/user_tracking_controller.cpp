/*
 * Finds the player's clusters and passes them to analytics. Initialize() asks for the app instance
 * id, GetUserClusters() posts it to the cloud function, and OnReply() parses the answer and raises
 * an event that leads back to UserTrackingController. OnEnable() has to subscribe before the reply
 * arrives, or the clusters go nowhere. A failure at any step is logged and ends the chain without
 * a retry.
 */
#include "services/online/user_tracking_controller.h"

#include "core/extensions/debug_extensions.h"
#include "platform/analytics/analytics_services.h"
#include "platform/service_settings.h"
#include "services/analytics/tallyo.h"

namespace Pellmar {
namespace {

template <class T>
std::optional<T> TryParse(const std::string& json) {
  // Turns a reply of the wrong shape into an empty optional, so that OnReply() can try one type
  // after another. Exceptions other than DataError pass through.
  try {
    T value;
    OverwriteFromJson(json, value);
    return value;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace

PELLMAR_REGISTER(CloudFunctionRequest)
PELLMAR_REGISTER(UserTrackingController)

Routine CloudFunctionRequest::GetUserClusters(std::string pseudo_user_id, std::string uri) {
  const std::string body = Data::Map({{"pseudo_user_id", pseudo_user_id}}).ToJson();
  const HttpResponse reply = co_await Http::Post(uri, body, "application/json", Limits);
  // With any other status the event is not raised, so the user properties stay as they were.
  if (reply.Ok()) co_return OnReply(reply.Body);
  DebugExtensions::Log(this, fmt::format("Error {0}: {1}", reply.Status, reply.Error));
}

void CloudFunctionRequest::OnReply(const std::string& text) const {
  DebugExtensions::Log(this, "Response: " + text);
  // The list is tried first and the error object second. An empty list still parses, so it raises
  // the event too; text that fits neither leaves just the response line in the log.
  if (const std::optional<Clusters> clusters = TryParse<Clusters>(text)) {
    for (const CloudFunctionResponse& entry : *clusters) {
      DebugExtensions::Log(this, fmt::format("User ID: {}, Engagement Cluster: {}, Monetization Cluster: {}",
                                             entry.UserPseudoId, entry.EngagementCluster, entry.MonetizationCluster));
    }
    OnUserClustersReceived(*clusters);
  } else if (const std::optional<ErrorResponse> error = TryParse<ErrorResponse>(text)) {
    DebugExtensions::Log(this, "Error: " + error->Error);
  }
}

std::string UserTrackingController::CLOUD_FUNCTION_URL() {
  const std::string host = ServiceSettings::Get("cloud_function_host");
  // The parts are joined as they are, so a host that ends in a slash would give two.
  return host.empty() ? "" : host + "/handle_request";
}

void UserTrackingController::OnEnable() {
  Listen(CloudFunctionRequest::Instance()->OnUserClustersReceived, &Self::OnUserClustersReceived);
}

void UserTrackingController::Initialize() {
  using Answer = AppAnalyticsService::InstanceIdAnswer;
  AppAnalyticsService::Get().RequestAppInstanceId(this, [this](const Answer& answer) {
    if (answer.Result == Answer::Outcome::Canceled)
      return DebugExtensions::Log(this, "App instance ID fetch was canceled.");
    if (answer.Result == Answer::Outcome::Failed)
      return DebugExtensions::Log(this, fmt::format("Encounted an error fetching app instance ID {0}", answer.Error));
    DebugExtensions::Log(this, fmt::format("App instance ID: {0}", answer.Id));
    GetUserClusters(answer.Id);
  });
}

void UserTrackingController::GetUserClusters(const std::string& pseudo_user_id) {
  const std::string url = CLOUD_FUNCTION_URL();
  // The url is a local that is gone once this method returns; the routine keeps its own copies
  // because it takes both strings by value.
  if (!url.empty()) StartRoutine(CloudFunctionRequest::Instance()->GetUserClusters(pseudo_user_id, url));
}

void UserTrackingController::OnUserClustersReceived(const CloudFunctionRequest::Clusters& clusters) const {
  if (clusters.empty()) return DebugExtensions::Log(this, "No clusters received");
  // One player is asked about, so the first entry is the one that counts. Further entries appear
  // in the log but set no property.
  const CloudFunctionRequest::CloudFunctionResponse& first = clusters.front();
  Tallyo::SendUserProperty(ENGAGEMENT_CLUSTER_KEY, first.EngagementCluster);
  DebugExtensions::Log(this, "Engagement cluster: " + first.EngagementCluster);
  Tallyo::SendUserProperty(MONETIZATION_CLUSTER_KEY, first.MonetizationCluster);
  DebugExtensions::Log(this, "Monetization cluster: " + first.MonetizationCluster);
}

}  // namespace Pellmar
