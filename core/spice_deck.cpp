#include "core/spice_deck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_text.h"
#include "core/oscillator_constants.h"
#include "core/resonator_topology.h"
#include "core/tank_constants.h"
#include "core/tank_text.h"
#include "core/varactor_expression.h"

namespace tunex {

namespace {

// The netlist's units against the record's: H for nH, F for pF, as powers
// of ten by which the record's text moves its point.
constexpr int kHenryPerNanohenry = -9;
constexpr int kFaradPerPicofarad = -12;
constexpr double kFaradsInAPicofarad = 1e-12;
constexpr double kHzPerMHz = tank::kHzPerMHz;

// A value of the record, a single held in a double by the tank's parts.
float single(double recordValue) { return static_cast<float>(recordValue); }

// The line's delay TD = sLambda / fo of the record as typed.
double lineDelay(const TankElements& e) {
  return shortestDouble(single(e.sLambda)) / (shortestDouble(single(e.fo)) * kHzPerMHz);
}

// Parameters on one continuation line of the subcircuit's and its
// instances' lines.
constexpr std::size_t kParamsPerLine = 4;

const std::string kGround = "0";
const std::string kCap = "CAP", kLine = "LINE", kLineEnd = "E";

// The topology's nodes as the netlist names them (by Node), and as its
// comments speak of them.
const std::array<std::string, kNodeCount> kNodeNames = {kCap, "N", "S", kLine, kLineEnd, kGround};
const std::array<const char*, kNodeCount> kSpokenNodes = {
    "CAP", "N", "S", "LINE", "the line's end", "ground"};

std::string spoken(Node n) { return kSpokenNodes[static_cast<std::size_t>(n)]; }

// A series branch's elements' suffix and its comment's name, by Branch.
struct BranchName {
  const char* id;
  const char* what;
};
constexpr std::array<BranchName, kBranchCount> kBranchNames = {{
    {"1", "branch 1"},
    {"2", "branch 2"},
    {"3", "branch 3"},
    {"S", "the s branch"},
    {"V", "the varactor branch"},
    {"T", "branch t"},
}};

// The subcircuit's elements, and which nodes each joins for the operating
// point: resistors, inductors, lines and sources conduct there; capacitors
// and the reverse-biased junction do not.
class Netlist {
 public:
  void comment(const std::string& text) { lines_.push_back("* " + text); }
  void line(const std::string& text) { lines_.push_back(text); }
  // An element that holds its nodes apart at DC.
  void open(const std::string& text, const std::string& a, const std::string& b) {
    line(text);
    node(a), node(b);
  }
  // An element that joins its nodes at DC.
  void conducting(const std::string& text, const std::string& a, const std::string& b) {
    open(text, a, b);
    group_[find(a)] = find(b);
  }

  // The nodes that nothing joins at DC to ground or to a terminal (whose DC
  // path the circuit round the subcircuit gives), in the order first named.
  std::vector<std::string> floating() {
    std::set<std::string> anchored = {find(kGround), find(kCap), find(kLine)};
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string& n : order_) {
      const std::string root = find(n);
      if (anchored.contains(root) || seen.contains(root)) continue;
      seen.insert(root);
      out.push_back(n);
    }
    return out;
  }

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void node(const std::string& n) {
    if (group_.emplace(n, n).second) order_.push_back(n);
  }
  std::string find(const std::string& n) {
    node(n);
    std::string root = n;
    while (group_[root] != root) root = group_[root];
    group_[n] = root;
    return root;
  }

  std::vector<std::string> lines_;
  std::map<std::string, std::string> group_;
  std::vector<std::string> order_;
};

// A resistance of the subcircuit as a parameter: its value at each point's
// f0.
struct Parameter {
  std::string name;
  std::vector<double> values;
};

// An element's line: its words, one blank between them.
std::string words(std::initializer_list<std::string_view> items) {
  std::string line;
  for (const std::string_view item : items) {
    if (!line.empty()) line += ' ';
    line += item;
  }
  return line;
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "name=value" items, a few a line, on continuation lines.
void appendParameters(std::vector<std::string>& lines, std::string first,
                      const std::vector<std::pair<std::string, double>>& items) {
  std::string line = std::move(first);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && i % kParamsPerLine == 0) {
      lines.push_back(line);
      line = "+";
    }
    line += " " + items[i].first + "=" + shortestText(items[i].second);
  }
  lines.push_back(line);
}

class DeckWriter {
 public:
  explicit DeckWriter(const SpiceResult& r)
      : r_(r),
        parametric_(r.junction.has_value() || r.curve != nullptr),
        defaultPoint_(r.points.size() == 3 ? 1 : 0) {}

  std::string write() {
    writeHeader();
    writeTank();
    if (r_.oscillator)
      writeOscillatorBench(*r_.oscillator);
    else
      writeBench();
    std::string text;
    for (const std::vector<std::string>* part :
         std::initializer_list<const std::vector<std::string>*>{&head_, &subckt_, &net_.lines(),
                                                                &bench_})
      for (const std::string& l : *part) text += l + '\n';
    return text;
  }

 private:
  const SpicePoint& first() const { return r_.points.front(); }

  template <class F>
  std::vector<double> each(F at) const {
    std::vector<double> values;
    for (const SpicePoint& pt : r_.points) values.push_back(at(pt));
    return values;
  }

  // A resistance's value in an element: the number, or with bias points
  // its parameter (named once, with the value at each point).
  std::string valueOf(const std::string& param, const std::vector<double>& values) {
    if (!parametric_) return shortestText(values.front());
    bool named = false;
    for (const Parameter& p : params_) named = named || p.name == param;
    if (!named) params_.push_back({param, values});
    return "{" + param + "}";
  }

  // A resistor from a to b; none for a loss that is absent (0 at every
  // point).
  void resistor(const std::string& element, const std::vector<double>& values, const std::string& a,
                const std::string& b) {
    net_.conducting(words({element, a, b, valueOf(lowered(element), values)}), a, b);
  }

  // The resistances and the inductor of a series branch from `from`, each
  // to a node of its own; returns the node after them, where its capacitor
  // starts.
  std::string seriesParts(const std::string& id, Branch b, const std::string& from) {
    const int i = static_cast<int>(b);
    const BranchParts& part = first().elements.branches[i];
    std::string node = from;
    int inner = 0;
    auto advance = [&] {
      std::string before = node;
      node = "n" + id + "_" + std::to_string(++inner);
      return before;
    };
    if (part.RC > 0) {
      const std::string a = advance();
      resistor((b == Branch::V ? "RS" : "RC") + id,
               each([i](const SpicePoint& pt) { return pt.elements.branches[i].RC; }), a, node);
    }
    if (part.RL > 0) {
      const std::string a = advance();
      resistor("RL" + id, each([i](const SpicePoint& pt) { return pt.elements.branches[i].RL; }), a,
               node);
    }
    if (part.L != 0) {
      const std::string a = advance();
      net_.conducting(
          words({"L" + id, a, node, scaledShortestText(single(part.L), kHenryPerNanohenry)}), a,
          node);
    }
    return node;
  }

  // A capacitor of the record (or the open branch's) in farads.
  std::string capacitance(Branch b) const {
    return scaledShortestText(single(first().elements.branches[static_cast<int>(b)].C),
                              kFaradPerPicofarad);
  }

 public:
  // The topology's netlist (resonator_topology.h): a series branch from
  // one node to another, the varactor's with its bias, and the line.
  void branch(Branch b, Node from, Node to) {
    if (b == Branch::V) return writeVaractor(name(from), name(to));
    const BranchName& n = kBranchNames[static_cast<std::size_t>(b)];
    net_.comment(std::string(n.what) + ": " + spoken(from) + " to " + spoken(to));
    const std::string node = seriesParts(n.id, b, name(from));
    net_.open(words({"C" + std::string(n.id), node, name(to), capacitance(b)}), node, name(to));
  }
  void line(Node input, Node end) {
    nodes_[static_cast<std::size_t>(end)] = writeLine(name(input));
  }

 private:
  const std::string& name(Node n) const { return nodes_[static_cast<std::size_t>(n)]; }

  void writeHeader() {
    head_.emplace_back("TUNEX tank: the resonator with its losses, for ngspice");
    for (const std::string& l : circuitLines(r_.params)) head_.emplace_back("* " + l);
    head_.emplace_back("* losses: " + lossesText(r_.losses, r_.lineFromMicrostrip, r_.RsOfSetting));
    for (const SpicePoint& pt : r_.points) {
      std::string line =
          "* " + pt.name + ": fres " + shortestText(static_cast<float>(*pt.tank.fresMHz)) +
          " MHz without losses, f0 " + shortestText(*pt.tank.f0MHz) + " MHz with them";
      if (pt.tank.qu) line += ", Qu " + shortestText(*pt.tank.qu);
      head_.push_back(line);
    }
    for (const char* l : {
             "* The resistors hold the constant-Q losses at f0 of their setting: wL/QL of an",
             "* inductor, 1/(wC QC) of a capacitor, the line's conductor loss growing with "
             "sqrt(f/fo)",
             "* and its dielectric loss with f/fo. Away from f0 they stay as they are, which moves",
             "* Qu by about 0.6/Qu^2 (relative) from the tank's.",
             "*",
             "* CAP is the end of the capacitive side and LINE the line's input; both sides "
             "return",
             "* to ground 0, and joining CAP and LINE forms the resonator node. N is where "
             "branches",
             "* 3, 2 and the varactor's meet, S the varactor's other end, E the line's end.",
         })
      head_.emplace_back(l);
    if (r_.curve)
      writeCurveComment();
    else if (r_.junction)
      writeJunctionComment();
    head_.emplace_back("");
  }

  void writeCurveComment() {
    const VaractorCurve& c = *r_.curve;
    if (r_.tableDiode) return writeTableDiodeComment(c, *r_.tableDiode);
    head_.emplace_back("* The varactor: the capacitance of its table's curve (" +
                       std::to_string(c.table().points.size()) + " points, " +
                       shortestText(c.lowestVolts()) + " to " + shortestText(c.highestVolts()) +
                       " V) at its own");
    head_.emplace_back(
        "* voltage, the monotone cubic in ln C of each interval, its end values beyond;");
    head_.emplace_back("* reverse-biased from the parameter VTUNE through chokes of " +
                       shortestText(spice::kChokeHenry) + " H, which move f0 by less than 1e-6.");
    if (r_.behavioural) head_.emplace_back("* It is not ngspice's diode: " + *r_.behavioural + ".");
  }

  // The fit, not the curve: f0 here moves from tunex tank's by up to about
  // half the fit's error, as f goes with C^-1/2 at most.
  void writeTableDiodeComment(const VaractorCurve& c, const FittedJunction& fit) {
    const JunctionModel& m = fit.junction;
    const auto figure = [](double x) { return significantText(x, kMessageDigits); };
    head_.emplace_back("* The varactor: the junction fitted to its table (" +
                       std::to_string(c.table().points.size()) + " points, " +
                       shortestText(c.lowestVolts()) + " to " + shortestText(c.highestVolts()) +
                       " V) as ngspice's");
    head_.emplace_back("* diode, CJO " + figure(m.cj0) + " pF, VJ " + figure(m.vj) + " V, M " +
                       figure(m.m) + ", and the case's CP " + figure(fit.cp) + " pF beside");
    head_.emplace_back("* it, within " + figure(fit.worstError * 100) +
                       " % of the table at every point: f0 here may differ from tunex");
    head_.emplace_back(
        "* tank's by half that. It is reverse-biased from the parameter VTUNE "
        "through chokes");
    head_.emplace_back("* of " + shortestText(spice::kChokeHenry) +
                       " H, which move f0 by less than 1e-6.");
  }

  void writeJunctionComment() {
    const JunctionModel& m = *r_.junction;
    head_.emplace_back(
        "* The varactor: the junction C(V) = CJO/(1+V/VJ)^M through Cv1, Cv2, Cv3 at their");
    head_.emplace_back("* tuning voltages, CJO " + shortestText(m.cj0) + " pF, VJ " +
                       shortestText(m.vj) + " V, M " + shortestText(m.m) + ", reverse-biased");
    head_.emplace_back("* from the parameter VTUNE through chokes of " +
                       shortestText(spice::kChokeHenry) + " H, which move f0 by less than 1e-6.");
    if (r_.behavioural) {
      head_.emplace_back(
          "* ngspice's diode cannot take this junction as fitted: " + *r_.behavioural + ";");
      head_.emplace_back("* the varactor is a behavioural capacitance of the same C(V) instead.");
    }
  }

  // Returns the node where the line from `input` ends: the input itself
  // for no line.
  std::string writeLine(const std::string& input) {
    const TankElements& e = first().elements;
    const double delay = lineDelay(e), Zo = shortestDouble(single(e.Zo));
    const double Ltotal = Zo * delay, Ctotal = delay / Zo;
    const std::string zo = shortestText(single(e.Zo)), sLambda = shortestText(single(e.sLambda));
    switch (r_.line) {
      case SpiceLine::None: return input;
      case SpiceLine::Lossless:
        net_.comment("the line: Zo " + zo + " ohm, sLambda " + sLambda + " at fo, lossless");
        net_.conducting("T1 LINE 0 E 0 Z0=" + zo + " TD=" + shortestText(delay), kLine, kLineEnd);
        return kLineEnd;
      case SpiceLine::Ltra:
        net_.comment("the line: Zo " + zo + " ohm, sLambda " + sLambda +
                     " at fo, with its series loss R' at f0");
        net_.conducting("O1 LINE 0 E 0 TLINE", kLine, kLineEnd);
        net_.line(".model TLINE LTRA R=" +
                  valueOf("rline", each([](const SpicePoint& pt) { return pt.elements.Rl; })) +
                  " L=" + shortestText(Ltotal) + " G=0 C=" + shortestText(Ctotal) + " LEN=1");
        return kLineEnd;
      case SpiceLine::SeriesResistance:
        net_.comment("the line: no electrical length; its conductor loss R' at f0 in series");
        resistor("RLINE", each([](const SpicePoint& pt) { return pt.elements.Rl; }), kLine,
                 kLineEnd);
        return kLineEnd;
      case SpiceLine::Ladder: return writeLadder(Ltotal, Ctotal, zo, sLambda);
    }
    return kLineEnd;
  }

  // Symmetric sections: half the series R' and L', the shunt G' and C',
  // half the series R' and L'; the halves of neighbouring sections are one.
  // A line of no length without R' has no series part: its shunts are all
  // at LINE, where it also ends. Returns the node where it ends.
  std::string writeLadder(double Ltotal, double Ctotal, const std::string& zo,
                          const std::string& sLambda) {
    const int n = r_.ladderSections;
    double f0 = 0, qu = 0;
    for (const SpicePoint& pt : r_.points)
      f0 = std::max(f0, pt.ladder.f0), qu = std::max(qu, pt.ladder.qu);
    net_.comment("the line: Zo " + zo + " ohm, sLambda " + sLambda +
                 " at fo, with its losses R' and G' at f0, as a ladder of " + std::to_string(n) +
                 " symmetric RLGC sections;");
    net_.comment("at f0 the ladder moves f0 by " + significantText(f0, kMessageDigits) +
                 " and Qu by " + significantText(qu, kMessageDigits) +
                 " (relative) from the line's exact equations");
    const std::vector<double> half =
        each([n](const SpicePoint& pt) { return pt.elements.Rl / (2 * n); });
    const std::vector<double> full = each([n](const SpicePoint& pt) { return pt.elements.Rl / n; });
    const std::vector<double> shunt =
        each([n](const SpicePoint& pt) { return n / pt.elements.Gl; });
    const bool seriesLoss = first().elements.Rl > 0;
    const bool seriesPart = seriesLoss || Ltotal > 0;
    auto series = [&](int k, const std::string& a, const std::string& b) {
      if (!seriesPart) return a;
      const bool end = k == 0 || k == n;
      const double L = Ltotal / (end ? 2 * n : n);
      std::string node = a;
      if (seriesLoss) {
        const std::string to = L > 0 ? "w" + std::to_string(k) + "r" : b;
        net_.conducting(words({"RW" + std::to_string(k), node, to,
                               valueOf(end ? "rwhalf" : "rw", end ? half : full)}),
                        node, to);
        node = to;
      }
      if (L > 0)
        net_.conducting(words({"LW" + std::to_string(k), node, b, shortestText(L)}), node, b);
      return b;
    };
    std::string node = kLine;
    for (int k = 1; k <= n; ++k) {
      const std::string w = series(k - 1, node, "w" + std::to_string(k));
      net_.conducting(words({"RG" + std::to_string(k), w, kGround, valueOf("rg", shunt)}), w,
                      kGround);
      if (Ctotal > 0)
        net_.open(words({"CG" + std::to_string(k), w, kGround, shortestText(Ctotal / n)}), w,
                  kGround);
      node = w;
    }
    return series(n, node, kLineEnd);
  }

  // The varactor branch from `from` to `to`: with bias points the junction,
  // reverse-biased from the parameter VTUNE at its `from` side.
  void writeVaractor(const std::string& from, const std::string& to) {
    net_.comment("the varactor branch: " + from + " to " + to);
    const std::string cathode = seriesParts("V", Branch::V, from);
    if (r_.tableDiode) {
      net_.open("DV " + to + " " + cathode + " VARACTOR", to, cathode);
      net_.line(varactorModelLine(r_.tableDiode->junction));
      if (r_.tableDiode->cp > 0)
        net_.open("CVP " + cathode + " " + to + " " + shortestText(r_.tableDiode->cp) + "p",
                  cathode, to);
      writeBias(cathode, to);
      return;
    }
    if (r_.curve) {
      net_.open("CV " + cathode + " " + to + " C='" +
                    capacitanceExpression(*r_.curve, "v(" + cathode + "," + to + ")") + "'",
                cathode, to);
      writeBias(cathode, to);
      return;
    }
    if (!r_.junction) {
      net_.open("CV " + cathode + " " + to + " " + capacitance(Branch::V), cathode, to);
      return;
    }
    const JunctionModel& m = *r_.junction;
    if (r_.behavioural) {
      net_.open("CV " + cathode + " " + to + " C='" + shortestText(m.cj0 * kFaradsInAPicofarad) +
                    " / (1 + v(" + cathode + "," + to + ") / " + shortestText(m.vj) + ")^" +
                    shortestText(m.m) + "'",
                cathode, to);
    } else {
      net_.open("DV " + to + " " + cathode + " VARACTOR", to, cathode);
      net_.line(varactorModelLine(m));
    }
    writeBias(cathode, to);
  }

  void writeBias(const std::string& cathode, const std::string& to) {
    net_.comment(
        "its bias: VTUNE through a choke to its N side, a choke from its S side to ground");
    const std::string choke = shortestText(spice::kChokeHenry);
    net_.conducting("LB1 " + cathode + " VB " + choke, cathode, "VB");
    net_.conducting("VB VB 0 DC {vtune}", "VB", kGround);
    net_.conducting("LB2 " + to + " 0 " + choke, to, kGround);
  }

  void writeTank() {
    wireNodes(*this);
    const std::vector<std::string> floating = net_.floating();
    if (!floating.empty() && r_.oscillator)
      net_.comment("DC paths for the operating point, of " + shortestText(spice::kOscillatorDcOhm) +
                   " ohm, for nodes that only capacitors hold");
    else if (!floating.empty())
      net_.comment("DC paths for the operating point, of " + shortestText(spice::kDcPathOhm) +
                   " ohm and " + shortestText(spice::kChokeHenry) +
                   " H, for nodes that only capacitors hold");
    int k = 0;
    for (const std::string& n : floating) {
      if (r_.oscillator) {
        net_.line(words(
            {"RDC" + std::to_string(++k), n, kGround, shortestText(spice::kOscillatorDcOhm)}));
        continue;
      }
      const std::string dc = "dc" + std::to_string(++k);
      net_.line(words({"RDC" + std::to_string(k), n, dc, shortestText(spice::kDcPathOhm)}));
      net_.line(words({"LDC" + std::to_string(k), dc, kGround, shortestText(spice::kChokeHenry)}));
    }
    net_.line(".ends TUNEX_TANK");
    net_.line("");

    if (!parametric_) {
      subckt_.emplace_back(".subckt TUNEX_TANK CAP LINE");
      return;
    }
    std::vector<std::pair<std::string, double>> defaults = {
        {"vtune", *r_.points[defaultPoint_].volts}};
    for (const Parameter& p : params_) defaults.emplace_back(p.name, p.values[defaultPoint_]);
    appendParameters(subckt_, ".subckt TUNEX_TANK CAP LINE params:", defaults);
  }

  void writeBench() {
    const std::string choke = shortestText(spice::kChokeHenry);
    bench_.emplace_back(
        "* The test bench: each tank's loop round its two sides through a 1 V source,");
    bench_.emplace_back(
        "* Z = -1/i(VLOOP); f0 where Im Z rises through zero, by linear interpolation,");
    bench_.emplace_back("* and Qu = f0 (dIm Z/df) / (2 Re Z) there.");
    for (std::size_t i = 0; i < r_.points.size(); ++i) {
      const std::string k = std::to_string(i + 1);
      const std::string cap = "CAP" + k, line = "LINE" + k, dc = "DCLOOP" + k;
      const std::string instance = words({"XTANK" + k, cap, line, "TUNEX_TANK"});
      if (parametric_) {
        std::vector<std::pair<std::string, double>> values = {{"vtune", *r_.points[i].volts}};
        for (const Parameter& p : params_) values.emplace_back(p.name, p.values[i]);
        appendParameters(bench_, instance, values);
      } else {
        bench_.push_back(instance);
      }
      bench_.push_back(words({"VLOOP" + k, cap, line, "DC 0 AC 1"}));
      bench_.push_back(words({"RDCLOOP" + k, cap, dc, shortestText(spice::kDcPathOhm)}));
      bench_.push_back(words({"LDCLOOP" + k, dc, kGround, choke}));
    }
    bench_.emplace_back(".control");
    bench_.emplace_back("set numdgt=15");
    for (std::size_t i = 0; i < r_.points.size(); ++i) writeMeasurement(i);
    bench_.emplace_back("quit");
    bench_.emplace_back(".endc");
    bench_.emplace_back(".end");
  }

  // The oscillator on the tank: CAP and LINE joined at N, the device
  // (TUNEX_COLPITTS) there, the run long enough to settle, and the
  // fundamental of v(N) over whole periods of the last fifth.
  void writeOscillatorBench(const OscillatorBench& b) {
    const DeviceRequest& d = b.device;
    const OscillatorSetting& s = b.setting;
    const double fHz = *s.foscMHz * tank::kHzPerMHz, period = 1 / fHz;
    std::string expected = "* tunex oscillator gives fosc " + shortestText(*s.foscMHz) + " MHz";
    if (s.margin) expected += ", margin " + shortestText(*s.margin);
    if (s.steady && s.steady->fssMHz)
      expected += ", fss " + shortestText(*s.steady->fssMHz) + " MHz, |VN| " +
                  shortestText(s.steady->vnode) + " V (the steady state's estimate)";
    for (const std::string& l : {
             std::string("* The oscillator's bench: the tank's parts at fosc, the Colpitts "
                         "transistor's base at N"),
             std::string("* (CAP and LINE joined), CA from base to emitter, CB from emitter to "
                         "ground, the"),
             std::string("* collector on a supply and the emitter fed by a current source. "
                         "The transistor is"),
             std::string("* the hybrid-pi model alone: a bipolar model with its junctions and "
                         "nothing else."),
             std::string("* The run lasts " + shortestText(spice::kBenchCycles) +
                         " periods, twice as many while the amplitude at N of its fourth and "
                         "fifth"),
             std::string("* fifths differ by " + shortestText(spice::kSettledChange * 100) +
                         " % or more, up to " + shortestText(spice::kMostBenchCycles) +
                         " periods."),
             expected,
         })
      bench_.push_back(l);
    bench_.emplace_back(".temp " + shortestText(d.tempC));
    bench_.emplace_back(".options reltol=1e-5");
    writeDevice(d);
    bench_.emplace_back("XTANK N N TUNEX_TANK");
    bench_.emplace_back("XDEVICE N TUNEX_COLPITTS");
    if (d.Cc) bench_.emplace_back("RDCN N 0 " + shortestText(spice::kOscillatorDcOhm));
    const double width = spice::kKickWidth * period, edge = width / 10;
    bench_.emplace_back("* the start-up kick: a pulse of " + shortestText(b.kickCoulomb) +
                        " C into N");
    bench_.emplace_back("IK 0 N PULSE(0 " + shortestText(b.kickCoulomb / width) + " 0 " +
                        shortestText(edge) + " " + shortestText(edge) + " " + shortestText(width) +
                        " 1)");
    writeTransient(period, b.kickVolt);
  }

  // The device seen from N as a subcircuit of its own, so that an analysis
  // of its port alone drives these very lines.
  void writeDevice(const DeviceRequest& d) {
    const double baseAmpere = d.IE * oscillator::kAmperePerMilliampere / (d.beta + 1);
    bench_.emplace_back(".subckt TUNEX_COLPITTS N");
    std::string base = "N";
    if (d.Cc) {
      base = "B";
      bench_.emplace_back("CC N B " + shortestText(*d.Cc) + "p");
    }
    bench_.emplace_back(
        "* the base's DC through a large resistor, from a source that makes up "
        "for its drop");
    bench_.emplace_back("RB " + base + " BIAS " + shortestText(spice::kBaseBiasOhm));
    bench_.emplace_back("VB BIAS 0 DC " + shortestText(baseAmpere * spice::kBaseBiasOhm));
    bench_.emplace_back("CA " + base + " E " + shortestText(d.CA) + "p");
    bench_.emplace_back("CB E 0 " + shortestText(d.CB) + "p");
    bench_.emplace_back("IEE E 0 DC " + shortestText(d.IE * oscillator::kAmperePerMilliampere));
    bench_.emplace_back("VCC C 0 DC " + shortestText(spice::kSupplyVolt));
    bench_.emplace_back("Q1 C " + base + " E QCOLPITTS");
    bench_.emplace_back(".model QCOLPITTS NPN(IS=" + shortestText(spice::kSaturationAmpere) +
                        " BF=" + shortestText(d.beta) + ")");
    bench_.emplace_back(".ends TUNEX_COLPITTS");
  }

  // The fundamental of v(N) over whole periods of [lo, hi] (seconds, as
  // expressions of the control block) from the run's own time points: the
  // rising crossings of the mean (a parasitic mode in the gigahertz during
  // start-up would spoil a plain count), the frequency f<name> from the
  // first and the last of them and the amplitude a<name> from the Fourier
  // integrals between them, by the trapezoidal rule.
  void writeFundamental(const std::string& lo, const std::string& hi, const std::string& name) {
    for (const std::string& l : {
             "let lo = " + lo,
             "let hi = " + hi,
             std::string("let t = time"),
             std::string("let vt = v(n)"),
             std::string("let k1 = floor(mean(t lt lo) * length(t) + 0.5)"),
             std::string("let k2 = floor(mean(t le hi) * length(t) + 0.5) - 1"),
             std::string("let t = t[k1,k2]"),
             std::string("let vt = vt[k1,k2]"),
             std::string("let m = length(t)"),
             std::string("let ta = t[0,m-2]"),
             std::string("let tb = t[1,m-1]"),
             std::string("let dt = tb - ta"),
             std::string("let s = vt - mean((vt[0,m-2] + vt[1,m-1]) / 2 * dt) * (m - 1) / "
                         "(tb[m-2] - ta[0])"),
             std::string("let a = s[0,m-2]"),
             std::string("let b = s[1,m-1]"),
             std::string("let up = (a lt 0) * (b ge 0)"),
             std::string("let tc = ta + (-a / (b - a + (up eq 0))) * dt"),
             std::string("let rises = floor(mean(up) * length(up) + 0.5)"),
             std::string("let last = vecmax(up * tc)"),
             std::string("let first = vecmin(up * tc + (1 - up) * 2 * tb[m-2])"),
             "let f" + name + " = (rises - 1) / (last - first)",
             "let w = 2 * pi * f" + name,
             std::string("let tm = (ta + tb) / 2"),
             std::string("let inside = (tm ge first) * (tm le last)"),
             std::string("let c = mean(inside * (a + b) / 2 * cos(w * (tm - first)) * dt) * (m - "
                         "1)"),
             std::string("let q = mean(inside * (a + b) / 2 * sin(w * (tm - first)) * dt) * (m - "
                         "1)"),
             "let a" + name + " = 2 * sqrt(c^2 + q^2) / (last - first)",
         })
      bench_.push_back(l);
  }

  // The run: kBenchCycles periods first; while the amplitude at N over its
  // fourth fifth and over its fifth differ by kSettledChange or more, on to
  // twice as many, resumed where it stopped, up to kMostBenchCycles, unless
  // the kick has died away (kDiedAwayFraction of it is left, or too little
  // for two rising crossings). The points are kept from the fourth fifth of
  // the first length on.
  void writeTransient(double period, double kickVolt) {
    using namespace spice;
    const double step = period / kStepsPerCycle, most = kMostBenchCycles * period;
    const double kept = (1 - 2 * kMeasuredFraction) * kBenchCycles * period;
    bench_.emplace_back(".tran " + shortestText(step) + " " + shortestText(most) + " " +
                        shortestText(kept) + " " + shortestText(step));
    const std::string fourth = shortestText(1 - 2 * kMeasuredFraction),
                      fifth = shortestText(1 - kMeasuredFraction);
    for (const std::string& l : {
             std::string(".control"),
             std::string("set numdgt=12"),
             "let period = " + shortestText(period),
             "let cycles = " + shortestText(kBenchCycles),
             std::string("let stopat = cycles * period"),
             std::string("save v(n)"),
             std::string("stop when time > $&stopat"),
             std::string("run"),
             std::string("let settled = 0"),
             std::string("while settled = 0"),
         })
      bench_.push_back(l);
    writeFundamental(fourth + " * cycles * period", fifth + " * cycles * period", "4");
    writeFundamental(fifth + " * cycles * period", "cycles * period", "5");
    for (const std::string& l : {
             "if abs(a5 - a4) lt " + shortestText(kSettledChange) + " * a5",
             std::string("let settled = 1"),
             std::string("else"),
             std::string("if rises lt 3"),
             std::string("let settled = 1"),
             std::string("echo \"the kick died away: the oscillator does not start\""),
             std::string("else"),
             "if a5 lt " + shortestText(kDiedAwayFraction * kickVolt),
             std::string("let settled = 1"),
             std::string("echo \"the kick died away: the oscillator does not start\""),
             std::string("else"),
             "if cycles ge " + shortestText(kMostBenchCycles),
             std::string("let settled = 1"),
             "echo \"the amplitude at N still moves by more than " +
                 shortestText(kSettledChange * 100) + " % after " + shortestText(kMostBenchCycles) +
                 " periods\"",
             std::string("else"),
             std::string("let cycles = 2 * cycles"),
             std::string("let stopat = cycles * period"),
             std::string("delete all"),
             std::string("stop when time > $&stopat"),
             std::string("resume"),
             std::string("end"),
             std::string("end"),
             std::string("end"),
             std::string("end"),
             std::string("end"),
             std::string("let f_MHz = f5 / 1e6"),
             std::string("let vn_V = a5"),
             std::string("echo \"the run: $&cycles periods\""),
             std::string(
                 "echo \"the fundamental at N over whole periods of the run's last fifth:\""),
             std::string("print f_MHz vn_V"),
             std::string("quit"),
             std::string(".endc"),
             std::string(".end"),
         })
      bench_.push_back(l);
  }

  void writeMeasurement(std::size_t i) {
    const SpicePoint& pt = r_.points[i];
    const double f0 = *pt.tank.f0MHz * tank::kHzPerMHz;
    std::string heading =
        pt.name + ", where tunex tank gives f0 " + shortestText(*pt.tank.f0MHz) + " MHz";
    if (pt.tank.qu) heading += ", Qu " + shortestText(*pt.tank.qu);
    bench_.emplace_back("echo \"" + heading + ":\"");
    bench_.emplace_back("ac lin " + std::to_string(spice::kBenchPoints) + " " +
                        shortestText(f0 * (1 - spice::kBenchHalfWidth)) + " " +
                        shortestText(f0 * (1 + spice::kBenchHalfWidth)));
    bench_.emplace_back("let z = -1/i(vloop" + std::to_string(i + 1) + ")");
    for (const char* l : {
             "let x = imag(z)",
             "let r = real(z)",
             "let f = real(frequency)",
             "let k = 0",
             "let last = length(x) - 1",
             "while k lt last",
             "  if x[k] lt 0 and x[k+1] ge 0",
             "    break",
             "  end",
             "  let k = k + 1",
             "end",
             "if k lt last",
             "  let t = -x[k] / (x[k+1] - x[k])",
             "  let f0_MHz = (f[k] + t * (f[k+1] - f[k])) / 1e6",
         })
      bench_.emplace_back(l);
    if (pt.tank.qu) {
      bench_.emplace_back("  let r0 = r[k] + t * (r[k+1] - r[k])");
      bench_.emplace_back("  let dxdf = (x[k+1] - x[k]) / (f[k+1] - f[k])");
      bench_.emplace_back("  let qu = f0_MHz * 1e6 * dxdf / (2 * r0)");
      bench_.emplace_back("  print f0_MHz qu");
    } else {
      bench_.emplace_back("  print f0_MHz");
    }
    bench_.emplace_back("else");
    bench_.emplace_back("  echo \"no rising zero of Im Z in the window\"");
    bench_.emplace_back("end");
  }

  const SpiceResult& r_;
  // The netlist's name of each node; the line's end is named when the line
  // is written.
  std::array<std::string, kNodeCount> nodes_ = kNodeNames;
  const bool parametric_;
  const std::size_t defaultPoint_;
  std::vector<std::string> head_, subckt_, bench_;
  Netlist net_;
  std::vector<Parameter> params_;
};

}  // namespace

std::string varactorModelLine(const JunctionModel& m) {
  return ".model VARACTOR D(CJO=" + shortestText(m.cj0) + "p VJ=" + shortestText(m.vj) +
         " M=" + shortestText(m.m) + " FC=" + shortestText(spice::kDepletionFactor) + ")";
}

std::string spiceDeck(const SpiceResult& result) { return DeckWriter(result).write(); }

}  // namespace tunex
