/*
 * Turns a problem record from the model into one line of text that names the option behind the
 * input. problemText chooses a wording function by the input, and most of those then choose the
 * sentence by the rule that was broken; inputs without a case of their own go on to lossText.
 * Oscillator and temperature problems have record types and functions of their own. What a
 * record's value, low, high, second, other and name mean depends on the input and rule, so a
 * sentence may read only the fields that its own case fills.
 */
#include "app/problem_text.h"

#include <algorithm>

#include "core/decimal_text.h"
#include "core/quoted_text.h"
#include "core/varactor_table.h"

namespace tunex {

namespace {

// printf's "%g", as a percentage has always been shown.
constexpr int kPercentDigits = 6;

std::string option(const InputProblem& p) { return std::string(optionOf(p.input)); }

// "C1 C2 C3": the names an input takes, and where some of them are groups,
// "C1 ... Cv3, or the groups C L Cv".
std::string namesText(const InputProblem& p) {
  // Relies on p.allowed listing the parameters first and the groups after them, since the words
  // "or the groups" are put in once, at the first group. Allowed names C1, Cv3, C and L with the
  // groups C and L give "C1 Cv3, or the groups C L".
  std::string names;
  bool groupsBegun = false;
  for (const std::string_view n : p.allowed) {
    const bool group = std::find(p.groups.begin(), p.groups.end(), n) != p.groups.end();
    if (group && !groupsBegun) {
      names += ", or the groups";
      groupsBegun = true;
    }
    // Also supplies the space after "groups", because names is no longer empty at that point.
    if (!names.empty()) names += ' ';
    names += n;
  }
  return names;
}

// The cast drops what lies beyond single precision, so a computed 14.200000000000001 gives the
// same text as 14.2.
std::string mhz(double f) { return shortestText(static_cast<float>(f)) + " MHz"; }

std::string bandText(const InputProblem& p) {
  switch (p.rule) {
    case InputRule::NotPositive: return "--band needs F1:F3, two frequencies above 0 MHz";
    case InputRule::VariedCount: return "--band needs two values to vary, --vary A,B";
    case InputRule::AgainstVaractor: {
      // Here low and high are F1 and F3 in the order given, not sorted, and value and second are
      // Cv1 and Cv3. With --band 10:7, Cv1 = 30 and Cv3 = 5, the line says that fres1 was asked
      // for above fres3; as Cv1 is the larger, fres1 has to be the lower one, and the advice is F1
      // below F3.
      const bool cv1Larger = p.value > p.second;
      return "--band " + shortestText(static_cast<float>(p.low)) + ":" +
             shortestText(static_cast<float>(p.high)) +
             " asks for fres1 (at Cv1 = " + shortestText(static_cast<float>(p.value)) + " pF) " +
             (p.low > p.high ? "above" : "below") +
             " fres3 (at Cv3 = " + shortestText(static_cast<float>(p.second)) +
             " pF), but the larger Cv gives the lower frequency: give F1:F3 with " +
             (cv1Larger ? "F1 below F3" : "F1 above F3") + " for this varactor";
    }
    default: break;
  }
  // Serves the rules without a sentence of their own, so it gives just the two frequencies and no
  // reason.
  return "--band: " + mhz(p.low) + " to " + mhz(p.high) + " cannot be designed";
}

std::string centerText(const InputProblem& p) {
  // The other rules all get the sentence about the frequency, so a new rule for --center needs its
  // own test before it.
  if (p.rule == InputRule::VariedCount) return "--center needs one value to vary, --vary A";
  return "--center needs a frequency above 0 MHz";
}

std::string varyText(const InputProblem& p) {
  const std::string head = "--vary: ", n = p.name;
  switch (p.rule) {
    // This text matched no parameter, so it can be anything the user typed and goes through
    // quotedText. The other cases print the name bare.
    case InputRule::UnknownName:
      return head + "no parameter is named " + quotedText(n) + " (" + namesText(p) +
             " can be varied)";
    case InputRule::NotAllowed: return head + n + " cannot be varied (" + namesText(p) + " can)";
    case InputRule::NamedTwice: return head + n + " is named twice";
    case InputRule::ZeroStart:
      return head + n +
             " is 0, which gives the search no scale; start it from a value with --set " + n +
             "=VALUE";
    case InputRule::NotPositiveStart:
      return head + n + " is " + shortestText(static_cast<float>(p.value)) +
             "; the search starts from a positive value, so give one with --set " + n + "=VALUE";
    // Both rules share one sentence and differ only in what fails to move. The 10 % and the 1e-6
    // are written out here and not taken from p, so they have to be changed together with the test
    // that raises these rules.
    case InputRule::MovesNoEdge:
    case InputRule::MovesNoCentre:
      return head + n + " cannot set the band: a change of 10 % moves " +
             (p.rule == InputRule::MovesNoEdge ? "fres1 or fres3" : "the centre") +
             " by less than 1e-6";
    case InputRule::ElectricalLine:
      return head + n +
             " is the board's, but the record's Zo and sLambda are not what the microstrip panel "
             "computes from its board: the line is described by Zo and sLambda, so vary those";
    // p.other holds the second name of the pair, here and under SameProportion; the other rules
    // for --vary leave it unread.
    case InputRule::OneLineQuantity:
      return head + n + " and " + p.other +
             " are one quantity of the line (the board's and its electrical value); vary one of "
             "them";
    case InputRule::SameProportion:
      return head + n + " and " + p.other +
             " change fres1 and fres3 in the same proportion, so no pair of their values sets "
             "both; vary one of them with another value";
    default: break;
  }
  return head + n + " cannot be varied";
}

std::string tolText(const InputProblem& p) {
  const std::string head = "--tol: ", n = p.name;
  switch (p.rule) {
    // No entry was given, so there is no name to put after the usual head.
    case InputRule::Missing: return "--tol needs at least one NAME=PCT";
    // Under this rule p.name holds the text that could not be split, not a parameter's name, hence
    // the quoting.
    case InputRule::Malformed: return "--tol needs NAME=PCT[,NAME=PCT...], not " + quotedText(n);
    case InputRule::NotAllowed:
      return head + n + " has no tolerance here (" + namesText(p) + " have)";
    case InputRule::UnknownName:
      return head + "no parameter or group is named " + quotedText(n) + " (" + namesText(p) + ")";
    // The lower bound is excluded and the upper one included, which is why the sentence says "more
    // than" for p.low and "at most" for p.high.
    case InputRule::OutOfRange:
      return head + n + "=" + significantText(p.value, kPercentDigits) +
             ": a tolerance is more than " + significantText(p.low, kPercentDigits) +
             " and at most " + significantText(p.high, kPercentDigits) + " %";
    // p.other is filled when a group brought the name in. For the name C1 and the group C the line
    // ends "C1 is named twice (the group C names it)"; when it is empty the bracket is left out.
    case InputRule::NamedTwice:
      return head + n + " is named twice" +
             (p.other.empty() ? std::string() : " (the group " + p.other + " names it)");
    case InputRule::ElectricalLine:
      return head + n +
             " is the board's, but the record's Zo and sLambda are not what the microstrip panel "
             "computes from its board: the line is described by Zo and sLambda, so give those";
    case InputRule::OneLineQuantity:
      return head + n + " and " + p.other +
             " both spread the line (its board and its electrical values); give one of them";
    default: break;
  }
  return head + n + " cannot be toleranced";
}

// The losses and Leeson's inputs, in the words the command line uses for
// the values it reads.
std::string lossText(const InputProblem& p) {
  // QL, QC and Rs have an option each, so its name says which value is wrong. Lc and Ld share
  // --line-loss, so their sentences also name the part of the loss.
  const std::string head = "option " + option(p) + " ";
  const std::string value = shortestText(p.value);
  const std::string lineLoss = head + "needs LC_DB[,LD_DB] in dB, each 0 or more, or microstrip: ";
  switch (p.input) {
    case RequestInput::QL:
    case RequestInput::QC: return head + "needs a positive number, not " + value;
    case RequestInput::Rs: return head + "needs a number of 0 or more, not " + value;
    case RequestInput::Lc: return lineLoss + "the line's conductor loss is " + value + " dB";
    case RequestInput::Ld: return lineLoss + "the line's dielectric loss is " + value + " dB";
    default: break;
  }
  // The Leeson inputs all come from --leeson, so each sentence says which of them is meant and
  // what it needs, without showing the value.
  const std::string leeson = "option " + option(p) + ": ";
  switch (p.input) {
    case RequestInput::LeesonNF:
      return leeson + "the noise figure must be a number of 0 dB or more";
    case RequestInput::LeesonPower:
      return leeson + "the signal power must be a finite number of dBm";
    case RequestInput::LeesonCorner:
      return leeson + "the flicker corner must be a number of 0 Hz or more";
    case RequestInput::LeesonRatio:
      return leeson + "the loaded Q ratio must be a number above 0 and at most 1";
    default: break;
  }
  // Meant for RequestInput::Leeson, the estimate as a whole, where no single input can be named.
  return leeson + "the estimate is no finite number";
}

}  // namespace

// Several inputs can share an option, so the option cannot be turned back into an input. The views
// are of string literals and stay valid for the whole run.
std::string_view optionOf(RequestInput input) {
  switch (input) {
    case RequestInput::Band: return "--band";
    case RequestInput::Center: return "--center";
    case RequestInput::Vary: return "--vary";
    case RequestInput::Tol: return "--tol";
    case RequestInput::Samples: return "--samples";
    case RequestInput::FirstSample: return "--first-sample";
    case RequestInput::Threads: return "--threads";
    case RequestInput::Require: return "--require";
    case RequestInput::LineLoss:
    case RequestInput::Lc:
    case RequestInput::Ld: return "--line-loss";
    case RequestInput::QL: return "--ql";
    case RequestInput::QC: return "--qc";
    case RequestInput::Rs: return "--rs";
    case RequestInput::LeesonNF:
    case RequestInput::LeesonPower:
    case RequestInput::LeesonCorner:
    case RequestInput::LeesonRatio:
    case RequestInput::Leeson: return "--leeson";
  }
  return "";
}

std::string problemText(const InputProblem& p) {
  switch (p.input) {
    case RequestInput::Band: return bandText(p);
    case RequestInput::Center: return centerText(p);
    case RequestInput::Vary: return varyText(p);
    case RequestInput::Tol: return tolText(p);
    case RequestInput::Samples:
      return "--samples needs a whole number from " + shortestText(p.low) + " to " +
             shortestText(p.high, Notation::Fixed);
    // Below 2^53 = 9007199254740992 a double holds every whole number exactly, so bound and value
    // can be shown to the last digit in fixed notation. By the text's own rule, 1000 samples leave
    // 9007199254739992 as the highest first sample.
    case RequestInput::FirstSample:
      return "--first-sample needs a whole number from 0 to " +
             shortestText(p.high, Notation::Fixed) + " (2^53 less the samples), not " +
             shortestText(p.value, Notation::Fixed);
    case RequestInput::Threads:
      return "--threads needs a whole number of at least " + shortestText(p.low);
    case RequestInput::Require:
      return "--require needs FLO:FHI, two frequencies above 0 MHz with FLO below FHI";
    // p.value is the line's length l, not a loss.
    case RequestInput::LineLoss:
      return "--line-loss microstrip takes the losses of the record's microstrip line over its "
             "length l, which is " +
             shortestText(static_cast<float>(p.value)) +
             " mm: give l (--set l=...) or the losses in dB";
    // The losses and Leeson's inputs. A new RequestInput without a case above would also land here
    // and come out as the sentence about the estimate, so give it one.
    default: return lossText(p);
  }
}

std::string oscillatorProblemText(const OscillatorProblem& p) {
  struct Words {
    std::string_view option, what;
  };
  // Option and words are chosen together, since one option can give two inputs: --colpitts gives
  // CA and CB, --noise the noise figure and the flicker corner.
  const auto words = [&]() -> Words {
    switch (p.input) {
      case OscillatorInput::CA: return {"--colpitts", "CA"};
      case OscillatorInput::CB: return {"--colpitts", "CB"};
      case OscillatorInput::IE: return {"--bias", "the emitter current"};
      case OscillatorInput::Beta: return {"--beta", "the current gain"};
      case OscillatorInput::Cc: return {"--coupling", "the coupling capacitance"};
      case OscillatorInput::Temperature: return {"--temp", "the temperature"};
      case OscillatorInput::NoiseFigure: return {"--noise", "the noise figure"};
      case OscillatorInput::FlickerCorner: return {"--noise", "the flicker corner"};
    }
    return {};
  }();
  const std::string head = std::string(words.option) + ": " + std::string(words.what) + " needs ";
  // Only this rule has no upper bound to show; the others are worded as a range from p.low to
  // p.high. A noise figure of -1 under Negative gives "--noise: the noise figure needs a number of
  // 0 or more, not -1".
  if (p.rule == OscillatorRule::Negative)
    return head + "a number of 0 or more, not " + shortestText(p.value);
  return head + shortestText(p.low) + " to " + shortestText(p.high) + ", not " +
         shortestText(p.value);
}

std::string temperatureProblemText(const TemperatureProblem& p) {
  // What other stands for changes with the rule: TMAX for a range, a temperature for a factor, the
  // number of the tuning voltage for the varactor's table.
  const std::string value = shortestText(p.value), other = shortestText(p.other);
  // The coefficient as it was given: on the command line, or in the table.
  const auto given = [&]() -> std::string {
    switch (p.input) {
      case TemperatureInput::TcC: return "--tc C=" + value;
      case TemperatureInput::TcL: return "--tc L=" + value;
      case TemperatureInput::TcCv: return "--tc Cv=" + value;
      case TemperatureInput::TcEr: return "--tc Er=" + value;
      case TemperatureInput::TableTc: return "the varactor's tc_ppm_per_C " + value;
      // Inputs that are not coefficients have no option to show here, so only the number is given.
      default: return shortestText(p.value);
    }
  };
  switch (p.rule) {
    case TemperatureRule::TcOutOfRange:
      return given() + ": a temperature coefficient is from -" + shortestText(kMaxTcPpm) + " to " +
             shortestText(kMaxTcPpm) + " ppm/degC";
    case TemperatureRule::OutsideTemperatures:
      return "--range: " + value + " degC is outside the temperatures a run takes, " +
             shortestText(kLowestTemperature) + " to " + shortestText(kHighestTemperature) +
             " degC";
    case TemperatureRule::RangeNotIncreasing:
      return "--range needs TMIN below TMAX, not " + value + ":" + other;
    // The factor is worked out again with temperatureFactor from the coefficient and the
    // temperature, so the line shows how far at or below 0 the part would go.
    case TemperatureRule::FactorNotPositive:
      return given() + " takes its parts to " + shortestText(temperatureFactor(p.value, p.other)) +
             " times their value at " + other + " degC; a part's value must stay above 0";
    case TemperatureRule::ErWithoutBoard:
      return given() +
             ": the record's Zo and sLambda are not what the microstrip panel computes from its "
             "board, so the line is described by Zo and sLambda and has no Er to move; leave Er "
             "out";
    // With other = 2 and value = 31 this reads "--tuning: V2 = 31 V is outside the varactor's
    // table".
    case TemperatureRule::VoltageOutsideTable:
      return "--tuning: V" + other + " = " + value + " V is outside the varactor's table";
    // Word for word the sentence problemText has for RequestInput::Require; change the two
    // together.
    case TemperatureRule::ChannelNotIncreasing:
      return "--require needs FLO:FHI, two frequencies above 0 MHz with FLO below FHI";
  }
  return "the temperatures cannot be computed";
}

}  // namespace tunex
