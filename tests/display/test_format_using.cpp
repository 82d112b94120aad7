#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/failure.h"
#include "display/format_using.h"

namespace tunex {
namespace {

struct TemplateCase {
  std::string tmpl;
  std::vector<float> values;
  std::string expected;
};

// The screen's and the report's number templates, with the values that show
// each rule: rounding half away from zero on the digits of the single, the
// "0" before the point, the "%" forms and the text around the fields.
const TemplateCase kTemplateCases[] = {
    {"####.#", {0}, "   0.0"},
    {"####.#", {0.25f}, "   0.3"},
    {"####.#", {0.04f}, "   0.0"},
    {"####.#", {-0.04f}, "  -0.0"},
    {"####.#", {2.5f}, "   2.5"},
    {"####.#", {99.95f}, "  99.9"},
    {"####.#", {9999.9f}, "9999.9"},
    {"####.#", {9999.96f}, "%10000.0"},
    {"####.#", {-1000}, "%-1000.0"},
    {"####.#", {123456789.0f}, "% 123.5E+06"},
    {"####.#", {-123456789.0f}, "%-123.5E+06"},
    {"######.# ohm", {100}, "   100.0 ohm"},
    {"###.#### ", {0.25f}, "  0.2500 "},
    {"###.#### ", {1000}, "%1000.0000 "},
    {"#####.## MHz", {144}, "  144.00 MHz"},
    {"#######.#", {-12.34f}, "    -12.3"},
    {"######.##", {433.92f}, "   433.92"},
    {"Center:######.## MHz", {433.921f}, "Center:   433.92 MHz"},
    {"Total: ######.## MHz ###.# %", {12.5f, 2.88f}, "Total:     12.50 MHz   2.9 %"},
    {"w  :###.## mm", {0.125f}, "w  :  0.13 mm"},
    {"  #####.# pf   #####.# pf   #####.# ohm  #####.## MHz",
     {10, 12.3f, -45.6f, 433.92f},
     "     10.0 pf      12.3 pf     -45.6 ohm    433.92 MHz"},
    {"         Center frequency:                           #####.## MHz ###.# %",
     {433.92f},
     "         Center frequency:                             433.92 MHz "},
};

TEST(FormatUsing, FillsTheProgramsTemplates) {
  for (const auto& c : kTemplateCases) {
    EXPECT_EQ(formatUsing(c.tmpl, c.values), c.expected) << c.tmpl << " with " << c.values[0];
  }
}

// Rules at the edges of a field that the table above does not reach.
const TemplateCase kEdgeCases[] = {
    // A single 0.15 lies just above 0.15, so it rounds up.
    {"#.#", {0.15f}, "0.2"},
    // A field exactly full of a negative fraction has no room for the "0".
    {"#.#", {0.5f}, "0.5"},
    {"#.#", {-0.5f}, "-.5"},
    {"##.#", {-0.5f}, "-0.5"},
    // A field that starts with the point has no place for a "0" at all.
    {".##", {0.5f}, ".50"},
    {".##", {-0.5f}, "%-.50"},
    // A field without a point rounds to a whole number and writes no point.
    {"###", {2.5f}, "  3"},
    {"###", {-2.5f}, " -3"},
    {"###", {0.4f}, "  0"},
    // A "." that no "#" follows is text, also right after a field.
    {"##. mm", {7}, " 7. mm"},
    {"a.b #", {3}, "a.b 3"},
    // Negative numbers that round away to 0 keep their sign; -0 does not.
    {"##.##", {-0.001f}, "-0.00"},
    {"##.##", {-0.0f}, " 0.00"},
    // Too wide by four characters: still written in full.
    {"#.#", {-9999}, "%-9999.0"},
    // Too wide by five: exponent form, also when rounding carries a digit.
    {"##.#", {99999}, "%99999.0"},
    {"###.#", {12345678}, "% 12.3E+06"},
    {"##.#", {9999999}, "% 1.0E+07"},
    {"###.#", {99996000}, "% 10.0E+07"},
    {"###.#", {-99996000}, "%-10.0E+07"},
    {"###", {1e9f}, "% 10E+08"},
    // A mantissa keeps one digit before the point even in a narrow field.
    {"#.#", {123456}, "% 1.2E+05"},
    {".#", {123456}, "% 1.2E+05"},
    {"####.##", {3.4028235e38f}, "% 340.28E+36"},
    // Fewer values than fields: the output stops before the next field.
    {"a # b # c", {1}, "a 1 b "},
    {"a # b # c", {}, "a "},
    // More values than fields: the template starts again.
    {"<##>", {1, 2}, "< 1>< 2>"},
    {"x=## ", {1, 2}, "x= 1 x= 2 "},
};

TEST(FormatUsing, HandlesTheEdgesOfAField) {
  for (const auto& c : kEdgeCases) {
    EXPECT_EQ(formatUsing(c.tmpl, c.values), c.expected)
        << c.tmpl << " with " << (c.values.empty() ? 0.0f : c.values[0]);
  }
}

TEST(FormatUsing, RoundsTheWrittenDigitsOfTheSingleHalfAwayFromZero) {
  // A single 99.95 is 99.94999694..., a single 0.125 is exact.
  EXPECT_EQ(formatUsing("##.#", {99.95f}), "99.9");
  EXPECT_EQ(formatUsing("###.#", {99.95f}), " 99.9");
  EXPECT_EQ(formatUsing("#.##", {0.125f}), "0.13");
  EXPECT_EQ(formatUsing("#.##", {-0.125f}), "-.13");
  EXPECT_EQ(formatUsing("##.##", {-0.125f}), "-0.13");
  // Far after the point the digits are those of the single, not of the
  // decimal that was typed: a single 0.1 is 0.100000001490116...
  EXPECT_EQ(formatUsing("#.##########", {0.1f}), "0.1000000015");
  EXPECT_EQ(formatUsing("#.#########", {1.0f / 3}), "0.333333343");
}

TEST(FormatUsing, NonFiniteValuesAreMarkedTooWide) {
  EXPECT_EQ(formatUsing("###.#", {INFINITY}), "%INF");
  EXPECT_EQ(formatUsing("###.#", {-INFINITY}), "%-INF");
  EXPECT_EQ(formatUsing("###.#", {NAN}), "%NAN");
}

TEST(FormatUsing, ATemplateWithoutAFieldIsAnIllegalFunctionCall) {
  for (const char* tmpl : {"", "no field", "ohm.", "1.5 %"}) {
    try {
      formatUsing(tmpl, {1});
      ADD_FAILURE() << "no failure for \"" << tmpl << "\"";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), FailureCode::IllegalFunctionCall);
    }
  }
}

}  // namespace
}  // namespace tunex
