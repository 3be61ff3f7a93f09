// The scenario files in the source tree are the ones the build makes by
// driving the scenario builder with each order of battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kestra::test {
namespace {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BuiltInScenarioFiles, SourceTreeHoldsWhatTheBuilderMakes) {
  for (char slot : std::string("KNJBAOMR")) {
    std::string name = std::string(1, slot) + "-KESTRA.DAT";
    std::string built = readBytes(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / name);
    ASSERT_FALSE(built.empty()) << "the build made no " << name;
    EXPECT_TRUE(readBytes(std::filesystem::path(KESTRA_SOURCE_DIR) / "scenarios" / name) == built)
        << "scenarios/" << name << " is not what scenarios/oob/" << slot << ".txt builds: copy the build's scenarios/"
        << name << " over it";
  }
}

}  // namespace
}  // namespace kestra::test
