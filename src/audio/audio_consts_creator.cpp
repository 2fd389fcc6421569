/*
 * Generates a header with one string constant per sound key and extends it later. Creating writes
 * an empty struct and then goes through the same appending step, which works on the file's text:
 * it finds the struct's closing brace, inserts the new lines before it and writes the whole file
 * back.
 */
#include "audio/audio_consts_creator.h"

#include <fstream>
#include <sstream>

#include "core/extensions/string_extensions.h"
#include "core/namespaces.h"

namespace CorvaneGames::Sound::AudioConstsCreator {

void CreateKeysClass(const std::filesystem::path& folder, const std::string& name_space, const std::string& class_name,
                     const std::vector<std::string>& keys) {
  // Replaces an existing file of that name. The stream is a temporary, closed at the end of this
  // statement, so the appending step below reads the complete skeleton.
  std::ofstream(folder / (class_name + ".h"))
      << fmt::format("#pragma once\n\nnamespace {} {{\nstruct {} {{\n}};\n}}\n", name_space, class_name);
  AppendKeysToClass(folder, class_name, keys);
}

void AppendKeysToClass(const std::filesystem::path& folder, const std::string& class_name,
                       const std::vector<std::string>& keys) {
  const std::filesystem::path path = folder / (class_name + ".h");
  if (!std::filesystem::exists(path))
    throw std::runtime_error(fmt::format("The file {} does not exist.", path.string()));
  std::ostringstream stream;
  stream << std::ifstream(path).rdbuf();
  std::string text = stream.str();

  // Relies on the file's last two closing braces being the namespace's and, before it, the
  // struct's; a brace in a trailing comment would mislead it. With fewer than two braces the
  // search below finds nothing and the method throws before writing.
  const size_t namespace_end = text.rfind('}');
  size_t class_end = std::string_view(text).substr(0, namespace_end).rfind('}');
  if (class_end == std::string::npos) throw std::runtime_error("The class does not have a closing brace.");
  for (const std::string& key : keys) {
    // The quotes make this a match on the whole key, so "combo" is not taken for "combo_reset".
    // Lines inserted by this loop are searched too, which catches a key listed twice.
    if (text.find('"' + key + '"') != std::string::npos) {
      Log::Error("The key {} already exists in the class.", key);
      continue;
    }
    // The key "goal_hit" becomes a constant named GOAL_HIT with the value "goal_hit".
    const std::string line =
        fmt::format("  static constexpr const char* {} = \"{}\";\n", StringExtensions::ToUpper(key), key);
    text.insert(class_end, line);
    // Moves the insertion point past the new line, which keeps the keys in the order given.
    class_end += line.size();
  }
  std::ofstream(path) << text;
}

}  // namespace CorvaneGames::Sound::AudioConstsCreator
