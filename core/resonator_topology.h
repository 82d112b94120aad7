#pragma once
// How the resonator is wired, written once for every arithmetic that
// evaluates it: the Enter run's single-precision reactances, the double
// precision reactances of the tuning curve's slope, and the lossy tank's
// complex impedances with their exact derivative. The wiring lives here;
// an arithmetic (the policy K) says what a branch, a series and a parallel
// connection and the line are in its numbers, and where a value is stored.
//
// A policy K provides, for its own frequency:
//   k.branch(Branch, C, L)  the impedance (or reactance) of a C/L pair, C in
//                           pF, L in nH;
//   k.series(a, b)          two impedances in series;
//   k.parallel(a, b)        two impedances in parallel;
//   k.line(Zt)              the line of Zo, sLambda wavelengths long at fo,
//                           seen at its input when closed by Zt;
//   k.store(x)              the value as the calculation keeps it (the Enter
//                           run rounds it to a single there).
// The record p is the ResonatorParams as stored, or any record with the
// same part names (C1 ... Ls) in another number type, such as the design
// search's, whose varied values lie between singles.

#include "core/resonator_params.h"

namespace tunex {

// The series C/L branches of the resonator: branch 1, 2, 3, the s branch,
// the varactor branch (Cv with Lv) and branch t, which closes the line.
enum class Branch { One, Two, Three, S, V, T };

inline constexpr int kBranchCount = 6;

template <typename K>
concept ResonatorArithmetic = requires(K& k, float value) {
  k.store(
      k.parallel(k.branch(Branch::One, value, value),
                 k.series(k.branch(Branch::Two, value, value), k.branch(Branch::S, value, value))));
  k.line(k.branch(Branch::T, value, value));
};

// The capacitive side seen from the resonator node: branch 1 from the node
// to ground, in parallel with branch 3 leading to the inner node, where
// branch 2 and the varactor branch in series with the s branch meet ground:
// Zp = Z1 || (Z3 + Z2 || (Zv + Zs)). The branches are evaluated in the order
// 1, 2, 3, s, v; the network behind branch 1 (Za) and Zp are stored values.
template <ResonatorArithmetic K, typename Record = ResonatorParams>
auto capacitiveSide(K& k, const Record& p, auto Cv) {
  const auto Z1 = k.branch(Branch::One, p.C1, p.L1);
  const auto Z2 = k.branch(Branch::Two, p.C2, p.L2);
  const auto Z3 = k.branch(Branch::Three, p.C3, p.L3);
  const auto Zs = k.branch(Branch::S, p.Cs, p.Ls);
  const auto Zv = k.branch(Branch::V, Cv, p.Lv);
  const auto Za = k.store(k.series(k.parallel(Z2, k.series(Zv, Zs)), Z3));
  return k.store(k.parallel(Z1, Za));
}

// The inductive side seen from the resonator node: the line closed by
// branch t.
template <ResonatorArithmetic K, typename Record = ResonatorParams>
auto inductiveSide(K& k, const Record& p) {
  return k.line(k.branch(Branch::T, p.Ct, p.Lt));
}

// The loop round the two sides, which are in series from the node through
// ground and back: it vanishes (its reactance, for a lossy tank) at the
// resonance.
template <ResonatorArithmetic K>
auto loopImpedance(K& k, const auto& Zin, const auto& Zp) {
  return k.series(Zin, Zp);
}

// The two sides in parallel: the impedance between the resonator node and
// ground, which the active device sees.
template <ResonatorArithmetic K>
auto nodeImpedance(K& k, const auto& Zin, const auto& Zp) {
  return k.parallel(Zin, Zp);
}

// The same wiring in node form, for a netlist: the resonator node split into
// the capacitive side's end and the line's input (joined, they are the node),
// the inner node where branches 3, 2 and the varactor branch meet, the
// varactor branch's far end where the s branch starts, the line's end and
// ground. Between Capacitive and Ground the branches are Zp above, at
// LineInput the line closed by branch t is Zin.
enum class Node { Capacitive, Inner, VaractorEnd, LineInput, LineEnd, Ground };

inline constexpr int kNodeCount = 6;

// A netlist W takes each branch from one node to another (a series C/L
// branch: its inductor's side first) and the line from its input to its end,
// both over ground.
template <typename W>
concept ResonatorNetlist = requires(W& w) {
  w.branch(Branch::One, Node::Capacitive, Node::Ground);
  w.line(Node::LineInput, Node::LineEnd);
};

// The branches in the order of capacitiveSide's formula read from the node
// (1, 3, 2, v, s), then the line and the branch t that closes it.
template <ResonatorNetlist W>
void wireNodes(W& w) {
  w.branch(Branch::One, Node::Capacitive, Node::Ground);
  w.branch(Branch::Three, Node::Capacitive, Node::Inner);
  w.branch(Branch::Two, Node::Inner, Node::Ground);
  w.branch(Branch::V, Node::Inner, Node::VaractorEnd);
  w.branch(Branch::S, Node::VaractorEnd, Node::Ground);
  w.line(Node::LineInput, Node::LineEnd);
  w.branch(Branch::T, Node::LineEnd, Node::Ground);
}

}  // namespace tunex
