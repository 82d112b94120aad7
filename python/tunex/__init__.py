"""The resonator's calculations of tunex as Python functions.

Each function runs one of the command's subcommands on a Record, with the
command's options as keyword arguments (their long names, ``_`` for ``-``),
and returns what ``--json`` writes as Python objects: the same keys, the
same numbers (a single-precision value as the single itself).
"""

import inspect
import math
import os
import re
import warnings as _warnings

import numpy as _np

from . import _native

__all__ = ["Record", "read", "examples", "example", "report", "sweep", "microstrip",
           "tank", "design", "tolerance", "spice", "touchstone", "temperature",
           "oscillator", "CalculationError", "TunexWarning", "merge_tolerance"]

PARAM_NAMES = tuple(_native.PARAM_NAMES)


class CalculationError(RuntimeError):
    """A calculation that failed: the command's message, with its context."""


class TunexWarning(UserWarning):
    """A warning the command writes as it runs."""


def _single(x):
    return float(_np.float32(x))


class Record:
    """The 22 parameters of a data file, by their names, each a single."""

    __slots__ = ("_values",)

    def __init__(self, values=None, **named):
        if values is None:
            values = [0.0] * len(PARAM_NAMES)
        values = [_single(v) for v in values]
        if len(values) != len(PARAM_NAMES):
            raise ValueError(f"a record holds {len(PARAM_NAMES)} values, not {len(values)}")
        object.__setattr__(self, "_values", tuple(values))
        if named:
            object.__setattr__(self, "_values", self.replace(**named)._values)

    def __getattr__(self, name):
        try:
            return self._values[PARAM_NAMES.index(name)]
        except ValueError:
            raise AttributeError(f"a record has no parameter {name!r}") from None

    def __setattr__(self, name, value):
        raise AttributeError("a record does not change: use rec.replace(%s=...)" % name)

    def __eq__(self, other):
        return isinstance(other, Record) and self._values == other._values

    def __hash__(self):
        return hash(self._values)

    def __reduce__(self):
        return (Record, (list(self._values),))

    def __repr__(self):
        return "Record(" + ", ".join(f"{n}={v!r}" for n, v in self.items()) + ")"

    def items(self):
        return zip(PARAM_NAMES, self._values)

    def values(self):
        return list(self._values)

    def replace(self, **named):
        """A new record with the values given set as ``--set NAME=VALUE`` sets them."""
        values = list(self._values)
        for name, value in named.items():
            if name not in PARAM_NAMES:
                raise ValueError(f"a record has no parameter {name!r} "
                                 f"(it holds {', '.join(PARAM_NAMES)})")
            values[PARAM_NAMES.index(name)] = _native.setting_value(name, _number_text(value))
        return Record(values)

    def line(self):
        """The bytes of the data file for this record."""
        return _native.format_line(list(self._values))

    def write(self, path):
        """Writes the data file as F7 saves it, replacing it only when complete."""
        _native.write_record(list(self._values), str(path))


def read(path):
    """The record of a data file, read as the program reads it at start-up."""
    values, problem = _native.read_record(str(path))
    if problem:
        raise ValueError(f"cannot read the data file {path}: {problem}")
    return Record(values)


def example(name):
    """The record of a built-in example (``tunex examples`` lists them)."""
    values = _native.example_values(name)
    if values is None:
        raise ValueError(f'no example is named "{name}" (tunex.examples() lists them)')
    return Record(values)


def _number_text(value):
    if isinstance(value, bool):
        raise TypeError("a number is wanted, not a bool")
    if isinstance(value, (int, _np.integer)):
        return str(int(value))
    return repr(float(value))


# Options that have no keyword: the module returns what they would write,
# the record is an argument, and a file is never replaced unasked.
_NO_KEYWORD = {"--json", "--output", "--example", "--set", "--force", "--help"}
_KINDS = _native.KINDS
_RANGES = {_KINDS["Range"], _KINDS["CvRange"], _KINDS["FrequencyRange"],
           _KINDS["TemperatureRange"]}
# Options whose value is a dict {name: number}, written NAME=VALUE,...
_NAMED_NUMBERS = {_KINDS["ToleranceList"]: "percent", _KINDS["TemperatureCoefficients"]: "ppm"}


def _keywords(command):
    table = {}
    for name, value, help_line, kind, repeatable in _native.options(command):
        if name in _NO_KEYWORD:
            continue
        table[name[2:].replace("-", "_")] = (name, value, help_line, kind, repeatable)
    return table


def _value_text(keyword, value, kind):
    if isinstance(value, os.PathLike):
        value = os.fspath(value)
    if kind in _NAMED_NUMBERS:
        if not isinstance(value, dict):
            raise TypeError(f"{keyword}= takes a dict {{name: {_NAMED_NUMBERS[kind]}}}")
        return ",".join(f"{n}={_number_text(p)}" for n, p in value.items())
    if isinstance(value, (tuple, list, _np.ndarray)):
        sep = ":" if kind in _RANGES else ","
        return sep.join(v if isinstance(v, str) else _number_text(v) for v in value)
    if isinstance(value, str):
        return value
    return _number_text(value)


def _words(command, keywords, options):
    words = [command]
    for keyword, value in options.items():
        if keyword not in keywords:
            raise TypeError(f"tunex.{command}() got an unexpected keyword argument '{keyword}'")
        if value is None:
            continue
        name, _, _, kind, repeatable = keywords[keyword]
        if kind == _KINDS["Flag"]:
            if value:
                words.append(name)
            continue
        given = value if repeatable and isinstance(value, list) else [value]
        for v in given:
            words += [name, _value_text(keyword, v, kind)]
    return words


def _keyword_words(text):
    """The command's message in the module's words: keywords for options."""
    text = re.sub(r"^tunex: ", "", text.strip())
    text = re.sub(r"\boption --", "keyword --", text)
    text = text.replace(" (see tunex --help)", "")
    return re.sub(r"--([a-z][a-z0-9-]*)", lambda m: m.group(1).replace("-", "_"), text)


def _messages(err):
    return [line[len("tunex: "):] if line.startswith("tunex: ") else line
            for line in err.splitlines() if line.strip()]


def _run(command, keywords, record, options, json=True):
    if command != "examples" and not isinstance(record, Record):
        raise TypeError(f"tunex.{command}() takes a tunex.Record, not {type(record).__name__}")
    # A share of a tolerance run has no option on the command line.
    first_sample = options.pop("first_sample", None) if command == "tolerance" else None
    words = _words(command, keywords, options)
    if json:
        words.append("--json")
    status, out, err = _native.run(words, None if record is None else record.values(),
                                   _whole_number("first_sample", first_sample))
    if status == 2:
        raise ValueError(_keyword_words(" ".join(_messages(err))))
    return status, out, err


def _nan_for_null(values):
    return _np.array([math.nan if v is None else v for v in values], dtype=_np.float64)


def _result(command, status, out, err):
    import json as _json
    if not out.strip():
        raise CalculationError(_keyword_words(" ".join(_messages(err))))
    doc = _json.loads(out)
    for w in doc.get("warnings", []):
        _warnings.warn(_keyword_words(w), TunexWarning, stacklevel=3)
    if "failure" in doc:
        f = doc["failure"]
        _warnings.warn(f"{f.get('context', '')}: {f.get('message', '')}", TunexWarning,
                       stacklevel=3)
    return doc


def _columns(rows):
    """A list of row objects as a dict of numpy arrays, one per column."""
    columns = {}
    for key in (rows[0].keys() if rows else []):
        values = [r.get(key) for r in rows]
        if all(v is None or isinstance(v, (int, float)) and not isinstance(v, bool)
               for v in values):
            columns[key] = _nan_for_null(values)
        else:
            columns[key] = _np.array(values, dtype=object)
    return columns


def _command(command, convert=None, json=True):
    keywords = _keywords(command)

    def call(record, /, **options):
        status, out, err = _run(command, keywords, record, options, json)
        if not json:
            if status != 0 and not out:
                raise CalculationError(_keyword_words(" ".join(_messages(err))))
            for line in _messages(err):
                _warnings.warn(_keyword_words(line), TunexWarning, stacklevel=2)
            return convert(out) if convert else out
        doc = _result(command, status, out, err)
        return convert(doc) if convert else doc

    call.__name__ = command
    call.__qualname__ = command
    # help() and inspect show the keywords in the signature too.
    call.__signature__ = inspect.Signature(
        [inspect.Parameter("record", inspect.Parameter.POSITIONAL_ONLY)] +
        [inspect.Parameter(k, inspect.Parameter.KEYWORD_ONLY, default=None) for k in keywords])
    lines = [_native.summary(command), "", "Keyword arguments:"]
    for keyword, (name, value, help_line, kind, _) in keywords.items():
        lines.append(f"    {keyword}={_python_form(value, kind)}")
        lines.append(f"        {_option_words(help_line)}")
    call.__doc__ = "\n".join(lines)
    return call


def _python_form(value, kind):
    """An option's value as a keyword takes it: ``FROM:TO`` as ``(FROM, TO)``,
    ``A,B[,C]`` as ``(A, B[, C])``, ``--tol``'s and ``--tc``'s lists as a dict,
    a flag as ``True``, a choice's words as strings."""
    if kind == _KINDS["Flag"]:
        return "True"
    if kind in _NAMED_NUMBERS:
        # NAME=PCT[,...] as {NAME: PCT, ...}
        name, _, number = value.split("[")[0].partition("=")
        return f"{{{name}: {number}, ...}}"
    choices = kind == _KINDS["Choice"] and "|" in value
    forms = []
    for alternative in value.split("|"):
        if choices or alternative.islower():
            forms.append(f'"{alternative}"')
        elif ":" in alternative or "," in alternative:
            forms.append("(" + re.sub(r"[:,]", ", ", alternative) + ")")
        else:
            forms.append(alternative)
    return "|".join(forms)


def _option_words(text):
    """A help line in the module's words: keywords for the options it names."""
    return re.sub(r"--([a-z][a-z0-9-]*)", lambda m: m.group(1).replace("-", "_"), text)


def _points(doc):
    """A sweep's rows, or a line's over frequency, as columns."""
    if isinstance(doc.get("points"), list):
        doc["points"] = _columns(doc["points"])
    return doc


def _design_record(doc):
    found = doc.get("record") or doc.get("params")
    if isinstance(found, dict) and all(n in found for n in PARAM_NAMES):
        doc["record"] = Record([math.nan if found[n] is None else found[n] for n in PARAM_NAMES])
    return doc


def _touchstone(text):
    freq, s11 = [], []
    for line in text.splitlines():
        line = line.strip()
        if not line or line[0] in "!#":
            continue
        f, re_, im = (float(x) for x in line.split()[:3])
        freq.append(f)
        s11.append(complex(re_, im))
    return {"text": text, "freq_MHz": _np.array(freq, dtype=_np.float64),
            "s11": _np.array(s11, dtype=_np.complex128)}


report = _command("report")
sweep = _command("sweep", _points)
microstrip = _command("microstrip", _points)
tank = _command("tank")
design = _command("design", _design_record)
tolerance = _command("tolerance", lambda doc: _share_counts(doc))
spice = _command("spice", json=False)
touchstone = _command("touchstone", _touchstone, json=False)
temperature = _command("temperature")
oscillator = _command("oscillator")


def examples():
    """The built-in examples, as ``tunex examples --json`` lists them."""
    status, out, err = _run("examples", {}, None, {})
    return _result("examples", status, out, err)["examples"]


# --- A tolerance run in shares, merged ----------------------------------------

tolerance.__doc__ += """
    first_sample=K
        a share of a longer run: exactly its samples K .. K+samples-1
        (counting from 0; sample K is the samples-CSV row K+1) of the run
        the same seed draws on one machine, with a "partial" entry that
        tunex.merge_tolerance joins with the other shares'"""
tolerance.__signature__ = inspect.signature(tolerance).replace(parameters=[
    *inspect.signature(tolerance).parameters.values(),
    inspect.Parameter("first_sample", inspect.Parameter.KEYWORD_ONLY, default=None)])


def _whole_number(keyword, value):
    if value is None:
        return None
    if isinstance(value, bool) or not isinstance(value, (int, _np.integer)):
        raise TypeError(f"{keyword}= takes a whole number, not {type(value).__name__}")
    return int(value)


def _share_counts(doc):
    """A share's bin counts as numpy arrays, compact to pickle: a share
    counts at most 10,000,000 samples, within 32 bits."""
    stats = (doc.get("partial") or {}).get("stats") or {}
    for part in stats.values():
        part["counts"] = _np.asarray(part["counts"], dtype=_np.int32)
    return doc


# What every share of one run holds alike: its record, its tolerances and
# its requirement; the rest adds up.
_SAME_IN_EVERY_SHARE = ("params", "line", "tc", "tolerances", "dist", "seed", "require")


def _over_range(doc):
    """The range a share's yield was judged over, or None at 25 degC."""
    return (doc.get("yield") or {}).get("over_range_C")


def merge_tolerance(parts, partial=False):
    """The tolerance run that shares of it make together.

    parts are results of tunex.tolerance(..., first_sample=K, samples=N)
    with one record, tolerances, seed and requirement, in any order; they
    must hold samples 0 .. N-1 each once. The result has the keys of the
    run on one machine: the counts, the extremes, the yield and its
    interval exactly as it has them, the mean and the deviation to
    rounding, and p1, p50 and p99 read from the shares' bins, within each
    quantity's percentile_resolution (at most (max - min) / 8192) of the
    run's. partial=True gives a share again, of the samples the parts hold
    (from any first sample), to merge further.
    """
    parts = list(parts)
    if not parts:
        raise ValueError("merge_tolerance needs at least one share")
    for part in parts:
        if not isinstance(part, dict) or "partial" not in part:
            raise ValueError("merge_tolerance joins shares of a run: results of "
                             "tunex.tolerance(..., first_sample=K)")
    first = parts[0]
    for part in parts[1:]:
        for key in _SAME_IN_EVERY_SHARE:
            if part.get(key) != first.get(key):
                raise ValueError(f"the shares are of different runs: their {key} differ")
        if _over_range(part) != _over_range(first):
            raise ValueError("the shares are of different runs: their temperature ranges differ")
    parts.sort(key=lambda p: p["partial"]["first_sample"])
    start = parts[0]["partial"]["first_sample"]
    if start != 0 and not partial:
        raise ValueError(f"samples 0 to {start - 1} are in no share")
    end = start
    for part in parts:
        k, n = part["partial"]["first_sample"], part["partial"]["samples"]
        if k > end:
            raise ValueError(f"samples {end} to {k - 1} are in no share")
        if k < end:
            raise ValueError(f"samples {k} to {min(end, k + n) - 1} are in two shares")
        end = k + n

    samples = end - start
    merged_stats, merged_parts = None, None
    shared = [p["partial"]["stats"] for p in parts if p["partial"]["stats"]]
    if shared:
        merged_stats, merged_parts = {}, {}
        for key in shared[0]:
            part, stats, width = _native.merge_spreads([s[key] for s in shared])
            merged_parts[key] = part
            merged_stats[key] = dict(stats, percentile_resolution=width)
    doc = {}
    for key, value in first.items():
        if key == "partial":
            continue
        if key == "samples":
            value = samples
        elif key == "failed":
            value = sum(p["failed"] for p in parts)
        elif key == "stats":
            value = merged_stats
        elif key == "yield":
            covered = sum(p["yield"]["covered"] for p in parts)
            value = dict(zip(("covered", "value", "lo95", "hi95"),
                             _native.wilson_yield(covered, samples)))
            if _over_range(first) is not None:
                value["over_range_C"] = _over_range(first)
        doc[key] = value
    if partial:
        doc["partial"] = {"first_sample": start, "samples": samples, "stats": merged_parts}
    return doc
