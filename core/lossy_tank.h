#pragma once
// The tank with its losses, in double precision beside the single-precision
// Enter run, which it leaves as it is: the complex impedances of the two
// sides, of the loop round them and of the resonator node, the lossy
// resonance near each of the Enter run's frequencies with the tank's
// unloaded Q there, Leeson's phase-noise estimate from it, and the value of
// every part at a frequency for a circuit simulator.
//
// Frequencies in MHz, capacitances in pF, inductances in nH, impedances in
// ohm, as on the screen. The wiring is the Enter run's (resonator_topology.h);
// the parts are:
//   an inductor L      R + jwL with R = |wL| / QL (no inductor for L = 0);
//   a fixed capacitor  R - j/(wC) with R = 1 / (|wC| QC); C = 0 is the open
//                      branch of 1e-4 pF, lossless;
//   the varactor Cv    Rs - j/(wCv), with no QC;
//   the line           without a line loss the lossless line of Zo, its
//                      electrical length 2 pi sLambda f / fo in double with
//                      exact pi; with one the RLGC line with R'l / Zo =
//                      2 ac l sqrt(f / fo) and G'l Zo = 2 ad l (f / fo), where
//                      ac l and ad l are Lc and Ld in Np at fo.
// The t branch closes the line as it is, without the Enter run's 1e-4 ohm.

#include <array>
#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "core/dual.h"
#include "core/leeson.h"
#include "core/resonator_params.h"
#include "core/resonator_topology.h"
#include "core/tank_constants.h"
#include "core/tank_losses.h"

namespace tunex {

using Complex = std::complex<double>;

// The tank at one frequency.
struct TankImpedance {
  Complex Zin;    // the line side, at the line's input
  Complex Zp;     // the capacitive side
  Complex Z;      // the loop: Zin + Zp
  Complex dZdf;   // dZ/df of the loop, exact, ohm per MHz
  Complex Znode;  // Zin || Zp, what the active device sees at the node
};

TankImpedance tankImpedance(const ResonatorParams& p, const TankLosses& losses, double Cv,
                            double fMHz);

// Znode at each frequency of the list (MHz).
std::vector<Complex> nodeImpedances(const ResonatorParams& p, const TankLosses& losses, double Cv,
                                    std::span<const double> fMHz);

// Znode at one frequency, and with its exact derivative d Znode/df (ohm
// per MHz): what an active device at the node works into.
Complex tankNodeImpedance(const ResonatorParams& p, const TankLosses& losses, double Cv,
                          double fMHz);
Dual<Complex> tankNodeImpedanceSlope(const ResonatorParams& p, const TankLosses& losses, double Cv,
                                     double fMHz);

// The lossy resonance: the zero of Im Z with d Im Z/df > 0 nearest the
// Enter run's frequency, refined in double from it to the double root (Im Z
// changes sign across it, or Newton's steps there move it by a few units in
// its last place). Never a pole of the line or of a branch, where Im Z falls
// through zero.
struct LossyResonance {
  double f0MHz = 0;
  double R = 0;     // Re Z at f0, ohm
  double dXdf = 0;  // d Im Z/df at f0, ohm per MHz, above 0
  // Qu = f0 (d Im Z/df) / (2 Re Z), and |Znode| at f0 in ohm; absent when
  // no loss reaches the loop (Re Z is not above 0).
  std::optional<double> qu;
  std::optional<double> znode;
};

// Searches from fresMHz, the Enter run's converged frequency for Cv (pF),
// out to half of it on either side; none when no such zero lies there.
std::optional<LossyResonance> lossyResonance(const ResonatorParams& p, const TankLosses& losses,
                                             double Cv, double fresMHz);

// One varactor setting. Every optional is absent when the Enter run did not
// converge for this setting or did not reach it; f0 and what follows are
// also absent when no lossy resonance was found, Qu, |Znode| and the phase
// noise when no loss reaches the loop, the phase noise without Leeson's
// inputs.
struct TankSetting {
  double cvPF = 0;
  std::optional<double> fresMHz;  // the Enter run's, single precision
  std::optional<double> f0MHz;
  // The same root with the losses removed: the lossless resonance in
  // double, from which f0 differs by the losses' own pull.
  std::optional<double> flosslessMHz;
  std::optional<double> qu;
  std::optional<double> R;      // Re Z at f0, ohm
  std::optional<double> znode;  // |Znode| at f0, ohm
  // L(fm) in dBc/Hz at tank::kLeesonOffsetsHz.
  std::optional<std::array<double, tank::kLeesonOffsetsHz.size()>> phaseNoise;
  // Kvco = df/dV in MHz/V from the fitted varactor, when the tuning
  // voltages were given; filled in by the tank's run.
  std::optional<double> kvco;

  // f0 - flossless in kHz, where both were found.
  std::optional<double> pullKHz() const;

  friend bool operator==(const TankSetting&, const TankSetting&) = default;
};

// One setting from the Enter run's converged frequency fresMHz for Cv (pF):
// its lossy resonance, Qu, Re Z and |Znode| there, its lossless resonance,
// and with Leeson's inputs the phase noise. Each resonance is absent, with
// what follows from it, when none lies near fres.
TankSetting tankSetting(const ResonatorParams& p, const TankLosses& losses,
                        const std::optional<LeesonInputs>& leeson, float Cv, float fresMHz);

// One point of a tuning sweep: Cv (pF) and the frequency its single
// precision iteration converged at.
struct LossyPoint {
  std::optional<double> f0MHz, qu;
  std::optional<double> phaseNoise100k;  // L(100 kHz) in dBc/Hz, with Leeson's inputs

  friend bool operator==(const LossyPoint&, const LossyPoint&) = default;
};

LossyPoint lossyPoint(const ResonatorParams& p, const TankLosses& losses,
                      const std::optional<LeesonInputs>& leeson, float Cv, float f);

// One series C/L branch as a circuit simulator takes it, at one frequency.
struct BranchParts {
  double C = 0;   // pF, as calculated: a 0 pF capacitor is the open branch's 1e-4 pF
  double L = 0;   // nH
  double RC = 0;  // ohm: the capacitor's series resistance (the varactor's: Rs)
  double RL = 0;  // ohm: the inductor's series resistance
};

// Every part of the tank at one frequency: the constant-Q resistances hold
// there only.
struct TankElements {
  double fMHz = 0;
  std::array<BranchParts, kBranchCount> branches;  // indexed by Branch
  double Zo = 0, sLambda = 0, fo = 0;              // the line: ohm, wavelengths at fo, MHz
  double Rl = 0;  // ohm: the line's series resistance R' over its length
  double Gl = 0;  // S: the line's shunt conductance G' over its length
};

TankElements tankElements(const ResonatorParams& p, const TankLosses& losses, double Cv,
                          double fMHz);

}  // namespace tunex
