// The tool that draws templates and contact sheets to pictures, run as its users run it.
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Runs the built program once for each row and checks its exit code, what it said and the size of
// the picture it drew.
TEST(ViewTool, DrawsATemplateOrASheetAndRefusesABrokenTemplate) {
  const TemporaryFolder folder;
  // The misspelt field is on the second line, which is the line the message has to name.
  folder.Write("Tests/Broken.yaml", "size: [600, 400]\n/Count: {Text: {Valeu: 0}}\n");
  const struct {
    std::vector<std::string> Arguments;
    int ExitCode;
    std::string Said;
    std::pair<int, int> Size;
  } cases[] = {
      {{"Samples/KitSheet", "kit.png", "--assets", FixturePath("assets")}, 0, "kit.png: ", {540, 960}},
      {{"--models", "Models/Tom", "tom.png", "--size", "600x800"}, 0, "tom.png: ", {600, 800}},
      {{"--sprites", "Kit/Icons", "icons.png"}, 0, "icons.png: ", {1200, 1600}},
      {{"Tests/Broken", "broken.png", "--assets", folder.Path()},
       1,
       "Tests/Broken.yaml:2: Text has no field \"Valeu\"",
       {0, 0}},
  };
  for (const auto& [arguments, exit_code, said, size] : cases) {
    std::vector<std::string> command{ProgramPath("pellmar-view")};
    for (const std::string& argument : arguments) {
      // Picture names are moved into the temporary folder; every other argument is passed on as it
      // stands.
      command.push_back(argument.ends_with(".png") ? folder.Path() + '/' + argument : argument);
    }
    Process view(command, {}, true);
    std::vector<std::string> lines;
    while (const auto line = view.ReadLine()) lines.push_back(*line);
    // The output has been read to its end by now, so the program is not kept waiting to write
    // while its exit is awaited.
    EXPECT_EQ(view.Wait(), exit_code) << arguments.front();
    EXPECT_THAT(lines, Contains(HasSubstr(said))) << arguments.front();
    // The picture follows the first argument, or the second when the row starts with an option:
    // index 1 for Samples/KitSheet and 2 for --models. The refused template has no picture to
    // measure.
    const std::string picture = folder.Read(arguments.at(arguments.front().starts_with("--") ? 2 : 1));
    if (exit_code == 0) EXPECT_EQ(PictureSize(picture), size) << arguments.front();
  }
}

}  // namespace
}  // namespace Pellmar::Testing
