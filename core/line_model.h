#pragma once
// The two models of the microstrip line behind one interface: the classic
// line equations of the panel (core/microstrip_line.h: single precision, the
// same line at every frequency, no losses) and the line as it is built
// (core/microstrip_hj.h: double precision, with its dispersion and its
// conductor and dielectric losses). A caller that takes a MicrostripModel -
// the line over frequency, its chart - takes either; each model's numbers
// are its own, the classic ones bit for bit the panel's. The lossy tank's
// line loss is the built line's alone, the classic line having none.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/line_run.h"
#include "core/microstrip_hj.h"

namespace tunex {

// The line at one frequency, in the model's numbers (a classic single is
// held exactly in its double).
struct LineAt {
  double fMHz = 0;
  double Zo = 0;  // ohm
  double eeff = 0;
  // The conductor's and the dielectric's attenuation in Np/m, where the
  // model has losses.
  std::optional<double> alphaC, alphaD;
  // Within the ranges where the model's equations are stated to hold.
  bool valid = false;

  std::optional<double> alpha() const {
    if (!alphaC || !alphaD) return std::nullopt;
    return *alphaC + *alphaD;
  }
};

// The width for a target impedance, as it is printed.
struct LineWidth {
  bool reached = false;  // a width in the search range reaches the target
  bool found = false;    // the printed width gives it within 0.01 ohm
  float w = 0;           // mm, as printed with `decimals` and read back; 0 out of reach
  int decimals = 0;
  LineAt line;  // of width w, when reached
};

class MicrostripModel {
 public:
  virtual ~MicrostripModel() = default;

  virtual LineModel kind() const = 0;
  virtual bool hasLosses() const = 0;

  // The line of Er, h, t, w (and the built line's options) at fMHz. Throws
  // Failure where the model's calculation fails.
  virtual LineAt analyse(const HjLine& line, double fMHz) const = 0;

  // The width for targetZo (ohm) at fMHz on the substrate of `line`, whose
  // w is not used.
  virtual LineWidth synthesise(const HjLine& line, double fMHz, double targetZo) const = 0;

  // analyse at each frequency, in order.
  std::vector<LineAt> overFrequency(const HjLine& line, std::span<const float> fMHz) const;
};

const MicrostripModel& microstripModel(LineModel model);

// A point of the built line as the interface gives it.
LineAt lineAt(const HjLinePoint& point);

}  // namespace tunex
