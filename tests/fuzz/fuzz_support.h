#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core.h"

/// What every fuzz target shares. A target defines `LLVMFuzzerTestOneInput`, which libFuzzer calls with its inputs,
/// or, in a build without libFuzzer, replay.cpp with the files of its seed corpus.
namespace Pellmar::Fuzz {

using namespace Engine;

/// A quiet engine with the game's assets, a data folder of its own and a fixed clock; the first call sets it up.
void Prepare();
/// Puts an asset in a folder over the game's; `file` has its extension. Whatever was loaded is forgotten.
void WriteAsset(const std::string& file, const std::string& contents);
/// Destroys whatever the input created, as the end of a run does.
void Finish();
/// Stops the run as a finding, with `what` on standard error, when `holds` is false.
void Require(bool holds, std::string_view what);

inline std::string Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Pellmar::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
