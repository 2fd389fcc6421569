// Runs a fuzz target over files and folders of inputs, once each, for a build without libFuzzer.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_support.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::directory_iterator(argv[i])) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  // A directory is listed in no particular order; sorting makes every replay of the same inputs
  // run alike.
  std::sort(inputs.begin(), inputs.end());
  // Running nothing counts as a failure, so a wrong or empty corpus folder cannot pass for a good
  // run.
  if (inputs.empty()) {
    std::cerr << "No inputs given\n";
    return 1;
  }
  for (const fs::path& input : inputs) {
    std::ifstream stream(input, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    // std::endl flushes, so the name of the input is already printed if the target aborts on it.
    std::cout << "Running " << input.filename().string() << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  std::cout << "Ran " << inputs.size() << " inputs\n";
  return 0;
}
