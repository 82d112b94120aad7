// Any record as 22 raw singles, with any losses, Leeson's inputs and export
// choices as raw doubles and bytes: the tank, its netlist's data and its
// Touchstone points are computed without throwing, a refusal comes alone,
// and what is there holds together: every setting reported complete has its
// f0, a Qu is never a NaN, the netlist's parts are those at each point's f0
// and its ladder has a count of sections within the bounds, the Touchstone
// file has an S11 for every frequency.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/param_fields.h"
#include "core/spice_run.h"
#include "core/tank_run.h"
#include "core/touchstone_run.h"

namespace {

using namespace tunex;

constexpr std::size_t kRecordBytes = kParamFields.size() * sizeof(float);
constexpr std::size_t kLossValues = 9;  // QL QC Rs Lc Ld, then NF P fc ratio
constexpr std::size_t kInputBytes = kRecordBytes + 2 + kLossValues * sizeof(double);

template <class T>
T valueAt(const std::uint8_t* data, std::size_t offset) {
  T v{};
  std::memcpy(&v, data + offset, sizeof v);
  return v;
}

void check(bool holds) {
  if (!holds) std::abort();
}

void checkTank(const TankRunResult& r) {
  if (r.notes.refused()) return;
  for (const TankSetting& s : r.settings) {
    // An estimate is a finite number or none.
    if (s.phaseNoise)
      for (const double dBc : *s.phaseNoise) check(std::isfinite(dBc));
    if (r.notes.status() == ExitStatus::Done) check(s.f0MHz.has_value());
    if (s.qu) check(!std::isnan(*s.qu));
    if (s.qu) check(s.f0MHz && s.R && *s.R > 0);
  }
}

void checkSpice(const SpiceResult& r) {
  if (r.notes.refused()) return check(r.points.empty());
  for (const SpicePoint& pt : r.points) {
    check(pt.tank.f0MHz && pt.elements.fMHz == *pt.tank.f0MHz);
    check(pt.tank.fresMHz.has_value());
  }
  if (r.line == SpiceLine::Ladder && !r.points.empty())
    check(r.ladderSections >= spice::kFewestSections && r.ladderSections <= spice::kMostSections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The record, a byte saying which losses are given, a byte for the
  // exports' choices, then the values.
  if (size < kInputBytes) return 0;
  ResonatorParams p;
  for (std::size_t i = 0; i < kParamFields.size(); ++i)
    p.*kParamFields[i].field = valueAt<float>(data, i * sizeof(float));
  const std::uint8_t given = data[kRecordBytes], choice = data[kRecordBytes + 1];
  std::array<double, kLossValues> v{};
  for (std::size_t i = 0; i < kLossValues; ++i)
    v[i] = valueAt<double>(data, kRecordBytes + 2 + i * sizeof(double));

  LossRequest losses;
  if (given & 1) losses.QL = v[0];
  if (given & 2) losses.QC = v[1];
  if (given & 4) losses.Rs = v[2];
  if (given & 8) losses.line.Lc = v[3];
  if (given & 16) losses.line.Ld = v[4];
  if (given & 32) losses.line.microstrip = true;
  if (given & 64) losses.leeson = LeesonInputs{v[5], v[6], v[7], v[8]};
  checkTank(computeTank(p, losses));

  losses.leeson.reset();
  SpiceRequest spice;
  if (choice & 1)
    spice.varactor.cv = static_cast<float>(v[0]);
  else
    spice.varactor.setting = 1 + (choice >> 1) % 3;
  if (choice & 8)
    spice.volts = std::array<float, 3>{static_cast<float>(v[5]), static_cast<float>(v[6]),
                                       static_cast<float>(v[7])};
  checkSpice(computeSpice(p, spice, losses));

  TouchstoneRequest touchstone;
  touchstone.varactor = spice.varactor;
  touchstone.points = 2 + choice % 16;
  if (choice & 16) touchstone.freqs = std::pair{std::fabs(v[5]), std::fabs(v[5]) * 1.5 + 1};
  if (choice & 32) touchstone.ref = std::fabs(v[8]) + 1;
  const TouchstoneResult t = computeTouchstone(p, touchstone, losses);
  check(t.s11.size() == t.fMHz.size() || t.notes.failure);
  return 0;
}
