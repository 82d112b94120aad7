#pragma once
// The example resonators that come with the program: working circuits to
// start from, each with its name, a one-line description, the board and
// parts it stands for and its data file. Built from data/examples (the
// index and one NAME.dat for each entry) when the program is built, so a
// binary needs no files to have them; the package installs the same files.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

// A frequency band in MHz, lower edge first.
struct FrequencyBand {
  float low = 0;
  float high = 0;
};

struct ExampleResonator {
  std::string_view name;              // short, lower case: a command argument and a file name
  std::string_view description;       // one line
  std::string_view parts;             // the board and the parts the values stand for
  std::optional<FrequencyBand> band;  // the band the tank is meant to tune over
  // The varactor's tuning voltages (V) at which Cv1, Cv2 and Cv3 are taken.
  std::optional<std::array<float, 3>> tuningVolts;
  // The built-in varactor table (core/varactor_tables.h) whose curve gives
  // Cv1, Cv2 and Cv3 at tuningVolts; none for a varactor of typed values.
  std::optional<std::string_view> varactor;
  ResonatorParams params;
  std::string_view dataFile;  // the bytes of its data file, CR LF included
};

// In the order of the index; the first is the calculation's own example.
std::span<const ExampleResonator> exampleResonators();

// The example of that name (exact case), or null.
const ExampleResonator* findExampleResonator(std::string_view name);

}  // namespace tunex
