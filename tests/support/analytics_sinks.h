#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace Pellmar::Testing {

/// The records that a local analytics service has written: "app", "attribution", "game" or "social".
inline std::vector<Data> AnalyticsRecords(const TemporaryFolder& data_folder, const std::string& service) {
  std::istringstream lines(data_folder.Read("analytics/" + service + ".jsonl"));
  std::vector<Data> records;
  for (std::string line; std::getline(lines, line);) {
    records.push_back(Data::ParseJson(line));
    records.back().Erase("time");
  }
  return records;
}

/// The parameters of each event of one name that the app-analytics service has received.
inline std::vector<Data> AnalyticsEvents(const TemporaryFolder& data_folder, const std::string& name) {
  std::vector<Data> events;
  for (const Data& record : AnalyticsRecords(data_folder, "app")) {
    if (record["name"].AsString() != name) continue;
    events.push_back(record.Find("params") != nullptr ? record["params"] : Data::Map());
  }
  return events;
}

}  // namespace Pellmar::Testing
