// The example resonators: usable names, the built-in table equal to the
// files the package installs, and circuits that do what their descriptions
// say: every setting converges, at the frequency a double-precision root of
// the same circuit gives, and the tuning band covers the named band; an
// example on a varactor table holds that table's values.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <variant>

#include "core/band_result.h"
#include "core/example_resonators.h"
#include "core/param_file.h"
#include "core/tuning_solver.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"
#include "core/varactor_tables.h"
#include "system/data_file.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;

fs::path examplesDir() { return test::sourceDir() / "data" / "examples"; }

// The resonator written out independently of the program's formulas, in
// double precision with the exact pi: the reactance sum of the capacitive
// side and the lossless line terminated by the t branch, at f MHz.
class DoubleModel {
 public:
  explicit DoubleModel(const ResonatorParams& p) : p_(p) {}

  double reactanceSum(double f, double Cv) const {
    const Sides x = sides(f, Cv);
    return x.Xin + x.Xp;
  }
  // The sum as the iteration's stop test weighs it: (Xin + Xp) / (|Xin| + |Xp|).
  double normalisedSum(double f, double Cv) const {
    const Sides x = sides(f, Cv);
    return (x.Xin + x.Xp) / (std::abs(x.Xin) + std::abs(x.Xp));
  }

  // The zero of the sum within 0.1 % of f, where the sum changes sign.
  std::optional<double> rootNear(double f, double Cv) const {
    double low = f * (1 - 1e-3), high = f * (1 + 1e-3);
    if ((reactanceSum(low, Cv) < 0) == (reactanceSum(high, Cv) < 0)) return std::nullopt;
    for (int i = 0; i < 100; ++i) {
      const double mid = (low + high) / 2;
      ((reactanceSum(low, Cv) < 0) == (reactanceSum(mid, Cv) < 0) ? low : high) = mid;
    }
    return (low + high) / 2;
  }

 private:
  static constexpr double kPi = 3.14159265358979323846;
  struct Sides {
    double Xin, Xp;  // ohm: the line's input and the capacitive side
  };
  Sides sides(double f, double Cv) const {
    const double Xv = branch(f, Cv, p_.Lv) + branch(f, p_.Cs, p_.Ls);
    const double Xa = parallel(branch(f, p_.C2, p_.L2), Xv) + branch(f, p_.C3, p_.L3);
    const double Xp = parallel(branch(f, p_.C1, p_.L1), Xa);
    const double Zo = p_.Zo;
    const double turn = std::tan(2 * kPi * p_.sLambda * f / p_.fo);
    const std::complex<double> load(0, branch(f, p_.Ct, p_.Lt));
    const std::complex<double> line(0, Zo * turn);
    const std::complex<double> Zin =
        Zo * (load + line) / (Zo + load * std::complex<double>(0, turn));
    return {Zin.imag(), Xp};
  }
  // A series L-C branch, nH and pF at f MHz. A capacitance of 0 stands for
  // 1e-4 pF, as in the program: a practically open branch, though at 2.4 GHz
  // its -7e5 ohm still shows in the fifth figure of the sum.
  static double branch(double f, double C, double L) {
    const double w = 2 * kPi * f * 1e6;
    return w * L * 1e-9 - 1 / (w * (C == 0 ? 1e-4 : C) * 1e-12);
  }
  static double parallel(double a, double b) { return a * b / (a + b); }

  ResonatorParams p_;
};

TEST(ExampleResonators, NamesAreUniqueLowerCaseCommandArguments) {
  const std::regex usable("[a-z0-9]+(-[a-z0-9]+)*");
  std::set<std::string_view> names;
  ASSERT_FALSE(exampleResonators().empty());
  for (const ExampleResonator& example : exampleResonators()) {
    EXPECT_TRUE(std::regex_match(std::string(example.name), usable)) << example.name;
    EXPECT_TRUE(names.insert(example.name).second) << example.name << " twice";
    EXPECT_EQ(findExampleResonator(example.name), &example);
    for (std::string_view text : {example.description, example.parts}) {
      EXPECT_FALSE(text.empty()) << example.name;
      EXPECT_EQ(text.find('\n'), std::string_view::npos) << example.name;
    }
  }
  EXPECT_EQ(exampleResonators().front().name, "line-76");
  for (const char* unknown : {"", "LINE-76", "line-7", "line-76 ", "tunex1"})
    EXPECT_EQ(findExampleResonator(unknown), nullptr) << unknown;
}

// The package installs data/examples; the program writes dataFile for an
// example. Both must be what its own save code writes for the record.
TEST(ExampleResonators, BuiltInRecordsAreTheirDataFilesByteForByte) {
  test::TempDir dir;
  for (const ExampleResonator& example : exampleResonators()) {
    const std::string file = test::readFile(examplesDir() / (std::string(example.name) + ".dat"));
    EXPECT_EQ(example.dataFile, file) << example.name;
    EXPECT_EQ(ParamFile::formatLine(example.params), file) << example.name;
    ResonatorParams read;
    EXPECT_TRUE(ParamFile::parse(read, file)) << example.name;
    EXPECT_TRUE(test::sameBits(read, example.params)) << example.name;
    saveDataFile(example.params, dir / "tunex1.dat");
    EXPECT_EQ(test::readFile(dir / "tunex1.dat"), file) << example.name;
  }
}

TEST(ExampleResonators, TheIndexNamesExactlyTheDataFilesAndItsTextsAreBuiltIn) {
  const nlohmann::json index = nlohmann::json::parse(test::readFile(examplesDir() / "index.json"));
  const auto& entries = index.at("examples");
  ASSERT_EQ(entries.size(), exampleResonators().size());
  std::set<std::string> named, files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    const ExampleResonator& example = exampleResonators()[i];
    EXPECT_EQ(entry.at("name").get<std::string>(), example.name);
    EXPECT_EQ(entry.at("description").get<std::string>(), example.description);
    EXPECT_EQ(entry.at("parts").get<std::string>(), example.parts);
    ASSERT_EQ(entry.at("band_MHz").is_null(), !example.band) << example.name;
    if (example.band) {
      EXPECT_EQ(entry.at("band_MHz")[0].get<float>(), example.band->low) << example.name;
      EXPECT_EQ(entry.at("band_MHz")[1].get<float>(), example.band->high) << example.name;
    }
    ASSERT_EQ(entry.contains("varactor") && !entry.at("varactor").is_null(),
              example.varactor.has_value())
        << example.name;
    if (example.varactor) {
      EXPECT_EQ(entry.at("varactor").get<std::string>(), *example.varactor);
    }
    ASSERT_EQ(entry.at("tuning_V").is_null(), !example.tuningVolts) << example.name;
    if (example.tuningVolts) {
      const auto volts = entry.at("tuning_V").get<std::array<float, 3>>();
      EXPECT_EQ(volts, *example.tuningVolts) << example.name;
    }
    named.insert(entry.at("name").get<std::string>() + ".dat");
  }
  for (const fs::directory_entry& f : fs::directory_iterator(examplesDir()))
    if (f.path().extension() == ".dat") files.insert(f.path().filename().string());
  EXPECT_EQ(named, files);
}

TEST(ExampleResonators, EachConvergesAtAllThreeSettingsAtTheDoublePrecisionRoot) {
  for (const ExampleResonator& example : exampleResonators()) {
    BandResult band;
    EXPECT_EQ(TuningSolver::run(example.params, band).unconvergedSetting, 0) << example.name;
    const DoubleModel model(example.params);
    const float Cv[] = {example.params.Cv1, example.params.Cv2, example.params.Cv3};
    for (int i = 0; i < 3; ++i) {
      const std::optional<double> root = model.rootNear(band.fres[i], Cv[i]);
      ASSERT_TRUE(root) << example.name << " setting " << i + 1 << " at " << band.fres[i];
      // The iteration stops once the normalised sum is below 1e-5; single
      // precision adds a little. Where the sum rises slowly with f, that
      // leaves f a few 1e-5 off the root.
      EXPECT_LT(std::abs(model.normalisedSum(band.fres[i], Cv[i])), 2e-5)
          << example.name << " setting " << i + 1;
      EXPECT_NEAR(band.fres[i], *root, 5e-5 * *root) << example.name << " setting " << i + 1;
    }
  }
}

// A tuning band that a designer would take for the named band's: it rises
// from Cv1 to Cv3, as the tuning voltages do, and passes each edge of the
// band by 1 to 5 % of the band's centre, room for the parts' tolerances.
TEST(ExampleResonators, EachTuningBandCoversItsNamedBandWithMargin) {
  for (const ExampleResonator& example : exampleResonators()) {
    if (!example.band) continue;
    BandResult band;
    TuningSolver::run(example.params, band);
    EXPECT_LT(band.fres[0], band.fres[1]) << example.name;
    EXPECT_LT(band.fres[1], band.fres[2]) << example.name;
    const float centre = (example.band->low + example.band->high) / 2;
    const float below = (example.band->low - band.fres[0]) / centre;
    const float above = (band.fres[2] - example.band->high) / centre;
    EXPECT_GE(below, 0.01f) << example.name << " starts at " << band.fres[0];
    EXPECT_LE(below, 0.05f) << example.name << " starts at " << band.fres[0];
    EXPECT_GE(above, 0.01f) << example.name << " ends at " << band.fres[2];
    EXPECT_LE(above, 0.05f) << example.name << " ends at " << band.fres[2];
    ASSERT_TRUE(example.tuningVolts) << example.name;
    const std::array<float, 3>& V = *example.tuningVolts;
    EXPECT_TRUE(V[0] < V[1] && V[1] < V[2]) << example.name;
    EXPECT_TRUE(example.params.Cv1 > example.params.Cv2 && example.params.Cv2 > example.params.Cv3)
        << example.name;
  }
}

// An example on a varactor table holds the table's curve at its tuning
// voltages as its Cv1, Cv2, Cv3, as singles, so that its data file and its
// table give the same circuit. Both come with the program.
TEST(ExampleResonators, AnExampleOnAVaractorTableHoldsTheCurveAtItsVoltages) {
  std::set<std::string_view> tables;
  for (const ExampleResonator& example : exampleResonators()) {
    if (!example.varactor) continue;
    SCOPED_TRACE(example.name);
    tables.insert(*example.varactor);
    const BuiltInTable* table = findBuiltInVaractorTable(*example.varactor);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(test::readFile(examplesDir() / (std::string(*example.varactor) + ".csv")),
              table->text);
    const auto parsed = parseVaractorTable(table->text);
    ASSERT_TRUE(std::holds_alternative<VaractorTable>(parsed));
    const VaractorCurve curve(std::get<VaractorTable>(parsed));
    ASSERT_TRUE(example.tuningVolts);
    const float cv[] = {example.params.Cv1, example.params.Cv2, example.params.Cv3};
    for (int i = 0; i < 3; ++i) {
      const double volts = (*example.tuningVolts)[i];
      EXPECT_FALSE(curve.voltageProblem(volts)) << volts << " V";
      EXPECT_EQ(cv[i], static_cast<float>(curve.capacitance(volts))) << "Cv" << i + 1;
    }
  }
  // Each table that comes with the program has an example that uses it.
  EXPECT_EQ(tables.size(), builtInVaractorTables().size());
}

// The published result of the calculation's own circuit with a line of
// 0.1 wavelength: fres 74.19, 76.65, 78.64 MHz, Center 76.42, Total 4.45.
TEST(ExampleResonators, TheCalculationsOwnExampleGivesItsPublishedBand) {
  const ExampleResonator* example = findExampleResonator("line-76");
  ASSERT_NE(example, nullptr);
  ResonatorParams circuit = test::referenceCircuit();
  circuit.sLambda = 0.1f;
  ResonatorParams withoutBoard = example->params;
  withoutBoard.Er = withoutBoard.h = withoutBoard.t = withoutBoard.w = withoutBoard.l = 0;
  EXPECT_TRUE(test::sameBits(withoutBoard, circuit));
  BandResult band;
  TuningSolver::run(example->params, band);
  EXPECT_NEAR(band.fres[0], 74.19, 0.005);
  EXPECT_NEAR(band.fres[1], 76.65, 0.005);
  EXPECT_NEAR(band.fres[2], 78.64, 0.005);
  EXPECT_NEAR(band.center, 76.42, 0.005);
  EXPECT_NEAR(band.total, 4.45, 0.005);
  EXPECT_NEAR(band.upper, 1.99, 0.005);
  EXPECT_NEAR(band.lower, 2.46, 0.005);
}

}  // namespace
}  // namespace tunex
