// tunex examples: the list with each example's band, writing one as the data
// file without ever replacing one that is there unless asked, and
// --example in place of a data file.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// Runs a command line in a fresh folder.
class ExamplesMode : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override { std::filesystem::current_path(before_); }
  test::TempDir dir;

 private:
  std::filesystem::path before_;
};

TEST_F(ExamplesMode, ListsEveryExampleNameFirstWithTheEnterRunsResonances) {
  const test::BatchRun list = test::runBatchArgs({"examples"});
  ASSERT_EQ(list.status, 0) << list.err;
  const test::BatchRun json = test::runBatchArgs({"examples", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["examples"].size(), exampleResonators().size());
  EXPECT_TRUE(doc["warnings"].empty());
  std::size_t line = 0;
  for (const ExampleResonator& e : exampleResonators()) {
    const std::string row = list.out.substr(line, list.out.find('\n', line) - line);
    line += row.size() + 1;
    EXPECT_TRUE(row.starts_with(std::string(e.name) + " ")) << row;
    EXPECT_NE(row.find(e.description), std::string::npos) << row;
    const nlohmann::json& item = doc["examples"][&e - exampleResonators().data()];
    EXPECT_EQ(item["name"], e.name);
    const EnterRun run = runEnter(e.params);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(item["fres_MHz"][i].get<float>(), run.settings[i].resonance.f);
    // An example on a varactor table names it as --varactor takes it, with
    // its voltages; the others list nothing more.
    if (e.varactor) {
      EXPECT_EQ(item.size(), 5U) << e.name;
      EXPECT_EQ(item["varactor"], "example:" + std::string(*e.varactor));
      EXPECT_EQ(item["tuning_V"].get<std::vector<float>>(),
                std::vector<float>(e.tuningVolts->begin(), e.tuningVolts->end()));
    } else {
      EXPECT_EQ(item.size(), 3U) << e.name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists("tunex1.dat")) << "the list writes no data file";
}

TEST_F(ExamplesMode, WritesTheDataFileOnlyWhereNoneIsUnlessForced) {
  const ExampleResonator& first = exampleResonators().front();
  const ExampleResonator& last = exampleResonators().back();
  ASSERT_EQ(test::runBatchArgs({"examples", std::string(first.name)}).status, 0);
  EXPECT_EQ(test::readFile("tunex1.dat"), first.dataFile);

  const test::BatchRun refused = test::runBatchArgs({"examples", std::string(last.name)});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(test::readFile("tunex1.dat"), first.dataFile) << "the file that was there is kept";

  ASSERT_EQ(test::runBatchArgs({"examples", std::string(last.name), "--force"}).status, 0);
  EXPECT_EQ(test::readFile("tunex1.dat"), last.dataFile);

  ASSERT_EQ(test::runBatchArgs({"examples", std::string(first.name), "-o", "board.dat"}).status, 0);
  EXPECT_EQ(test::readFile("board.dat"), first.dataFile);
  EXPECT_EQ(test::readFile("tunex1.dat"), last.dataFile);

  // With --json, what was written as one object.
  const test::BatchRun json =
      test::runBatchArgs({"examples", std::string(last.name), "-o", "json.dat", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out),
            (nlohmann::json{{"wrote", "json.dat"},
                            {"name", last.name},
                            {"description", last.description},
                            {"warnings", nlohmann::json::array()}}));
  EXPECT_EQ(test::readFile("json.dat"), last.dataFile);
}

TEST_F(ExamplesMode, AnExampleStandsInForTheDataFile) {
  const ExampleResonator& e = exampleResonators()[1];
  test::writeFile("tunex1.dat", std::string(e.dataFile));
  const test::BatchRun fromFile = test::runBatchArgs({"report", "--json"});
  const test::BatchRun fromExample =
      test::runBatchArgs({"report", "--json", "--example", std::string(e.name)});
  ASSERT_EQ(fromExample.status, 0) << fromExample.err;
  EXPECT_EQ(fromExample.out, fromFile.out);
}

TEST_F(ExamplesMode, RefusesWhatCannotBeDone) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"examples", "nope"}, "nope"},
      {{"examples", "--force"}, "NAME"},
      {{"report", "--example", "nope"}, "nope"},
      {{"report", "x.dat", "--example", "line-76"}, "not both"},
  };
  for (const auto& [args, named] : cases) {
    const test::BatchRun run = test::runBatchArgs(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists("tunex1.dat"));
  }
}

}  // namespace
}  // namespace tunex
