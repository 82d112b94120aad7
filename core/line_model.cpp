#include "core/line_model.h"

#include "core/microstrip_hj_synthesis.h"
#include "core/microstrip_line.h"
#include "core/microstrip_synthesis.h"

namespace tunex {

namespace {

LineAt classicAt(const MicrostripLine& line, double fMHz) {
  LineAt at;
  at.fMHz = fMHz;
  at.Zo = line.Zo;
  at.eeff = line.effectivePermittivity;
  at.valid = lineRatioValid(line.used.w, line.used.h);
  return at;
}

class ClassicModel final : public MicrostripModel {
 public:
  LineModel kind() const override { return LineModel::Classic; }
  bool hasLosses() const override { return false; }

  LineAt analyse(const HjLine& line, double fMHz) const override {
    return classicAt(analyzeMicrostrip({line.Er, line.h, line.t, line.w}), fMHz);
  }

  LineWidth synthesise(const HjLine& line, double fMHz, double targetZo) const override {
    const WidthSynthesis s = synthesizeWidth(line.Er, line.h, line.t, static_cast<float>(targetZo));
    LineWidth out;
    out.reached = s.outcome != WidthOutcome::OutOfReach;
    out.found = s.outcome == WidthOutcome::Found;
    if (!out.reached) return out;
    out.w = s.w;
    out.decimals = s.decimals;
    out.line = classicAt(s.line, fMHz);
    return out;
  }
};

class BuiltLineModel final : public MicrostripModel {
 public:
  LineModel kind() const override { return LineModel::HammerstadJensen; }
  bool hasLosses() const override { return true; }

  LineAt analyse(const HjLine& line, double fMHz) const override {
    return lineAt(evaluateHjLine(line, fMHz));
  }

  LineWidth synthesise(const HjLine& line, double fMHz, double targetZo) const override {
    const HjWidthSynthesis s = synthesizeHjWidth(line, fMHz, targetZo);
    LineWidth out;
    out.reached = s.outcome != HjWidthOutcome::OutOfReach;
    out.found = s.outcome == HjWidthOutcome::Found;
    if (!out.reached) return out;
    out.w = s.w;
    out.decimals = s.decimals;
    out.line = lineAt(s.point);
    return out;
  }
};

const ClassicModel kClassic;
const BuiltLineModel kBuiltLine;

}  // namespace

std::vector<LineAt> MicrostripModel::overFrequency(const HjLine& line,
                                                   std::span<const float> fMHz) const {
  std::vector<LineAt> points;
  points.reserve(fMHz.size());
  for (const float f : fMHz) points.push_back(analyse(line, f));
  return points;
}

const MicrostripModel& microstripModel(LineModel model) {
  if (model == LineModel::Classic) return kClassic;
  return kBuiltLine;
}

LineAt lineAt(const HjLinePoint& p) {
  return {p.fMHz, p.Zo, p.eeff, p.alphaC, p.alphaD, p.valid()};
}

}  // namespace tunex
