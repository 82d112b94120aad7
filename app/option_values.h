#pragma once
// Reading an option's text into the member of a request it is bound to: the
// member's type says what the value is (a count, a number held as a single,
// a quantity held in double, a range, a list), and the row's kind which
// bounds it has. Numbers are read as a value prompt reads them. Each reader
// throws UsageError with one line naming the option and the text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/option_table.h"

namespace tunex {

void readInto(bool& member, const OptionRow& row, const std::string& text);
void readInto(std::string& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<std::string>& member, const OptionRow& row, const std::string& text);
void readInto(int& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<int>& member, const OptionRow& row, const std::string& text);
void readInto(std::int64_t& member, const OptionRow& row, const std::string& text);
void readInto(std::uint64_t& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<float>& member, const OptionRow& row, const std::string& text);
void readInto(double& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<double>& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<std::pair<float, float>>& member, const OptionRow& row,
              const std::string& text);
void readInto(std::optional<std::pair<double, double>>& member, const OptionRow& row,
              const std::string& text);
void readInto(std::optional<std::array<float, 3>>& member, const OptionRow& row,
              const std::string& text);
void readInto(std::optional<BandRequirement>& member, const OptionRow& row,
              const std::string& text);
void readInto(std::vector<ParamSetting>& member, const OptionRow& row, const std::string& text);
void readInto(std::vector<std::string>& member, const OptionRow& row, const std::string& text);
void readInto(std::vector<ToleranceEntry>& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<LeesonInputs>& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<DeviceNoise>& member, const OptionRow& row, const std::string& text);
void readInto(LineLossRequest& member, const OptionRow& row, const std::string& text);
void readInto(std::optional<TemperatureCoefficients>& member, const OptionRow& row,
              const std::string& text);

// NAME=PPM[,NAME=PPM...] with the names C, L, Cv and Er, each at most once
// and within +-kMaxTcPpm; the ones not named are 0.
TemperatureCoefficients readTemperatureCoefficients(const OptionRow& row, const std::string& text);

// A Choice's text is one of the names its row lists; throws UsageError.
void checkChoice(const OptionRow& row, const std::string& text);

// The text of a key file; throws UsageError when it cannot be read.
std::string keyFileText(const std::string& file);

}  // namespace tunex
