#pragma once

#include "core/scene_singleton.h"
#include "engine/net/http.h"

namespace Pellmar {

/// Asks the game's cloud function which groups of players this one belongs to.
class CloudFunctionRequest : public SceneSingleton<CloudFunctionRequest> {
  PELLMAR_CLASS(CloudFunctionRequest, SceneSingleton<CloudFunctionRequest>)

 public:
  struct CloudFunctionResponse {
    std::string UserPseudoId;
    std::string UserFirstTouchTimeStamp;
    std::string EngagementCluster;
    std::string MonetizationCluster;

    PELLMAR_FIELDS(UserPseudoId, UserFirstTouchTimeStamp, EngagementCluster, MonetizationCluster)
  };
  struct ErrorResponse {
    std::string Error;

    PELLMAR_FIELDS(Error)
  };
  using Clusters = std::vector<CloudFunctionResponse>;

  Event<Clusters> OnUserClustersReceived;
  HttpLimits Limits;

  Routine GetUserClusters(std::string pseudo_user_id, std::string uri);
  /// Reads the server's reply: the clusters, or else an error, which is logged.
  void OnReply(const std::string& text) const;
};

/// Once a launch, hands the player's clusters to analytics as user properties.
class UserTrackingController : public SceneSingleton<UserTrackingController> {
  PELLMAR_CLASS(UserTrackingController, SceneSingleton<UserTrackingController>)

 public:
  static constexpr const char* ENGAGEMENT_CLUSTER_KEY = "engagement_cluster";
  static constexpr const char* MONETIZATION_CLUSTER_KEY = "monetization_cluster";
  /// Empty while no host is set, and then nothing is sent.
  static std::string CLOUD_FUNCTION_URL();

  void Initialize();
  void GetUserClusters(const std::string& pseudo_user_id);

 private:
  void OnEnable() override;
  void OnUserClustersReceived(const CloudFunctionRequest::Clusters& clusters) const;
};

}  // namespace Pellmar
