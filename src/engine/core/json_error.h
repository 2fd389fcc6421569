#pragma once

#include "engine/core/data.h"

namespace Pellmar::Engine {

/// What `Data::ParseJson` throws: where the text stopped making sense.
class JsonError : public DataError {
 public:
  JsonError(const std::string& message, std::string path, int line, int position)
      : DataError(message), Path(std::move(path)), Line(line), Position(position) {}

  /// The keys that lead to the place, joined by dots.
  std::string Path;
  /// Both count from 1, and are 0 when the reader does not know them.
  int Line;
  int Position;
};

}  // namespace Pellmar::Engine
