"""The Python module against the command itself: the same request gives the
same JSON, a single being the single the command's short digits stand for."""

import ast
import inspect
import json
import math
import os
import pickle
import re
import signal
import subprocess
import sys
import time
import warnings

import numpy as np
import pytest

import tunex

TUNEX = os.environ.get("TUNEX_BINARY", "tunex")


def command(*words):
    done = subprocess.run([TUNEX, *words], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def command_json(*words):
    status, out, err = command(*words, "--json")
    assert status in (0, 1), err
    return json.loads(out)


def same_number(mine, theirs):
    """A double is the command's exactly; a single is the one whose shortest
    digits the command wrote."""
    if mine == theirs:
        return True
    single = np.float32(mine)
    return float(single) == mine and float(repr(single)) == theirs


def assert_same(mine, theirs, where="result"):
    if isinstance(theirs, dict):
        assert isinstance(mine, dict), where
        assert list(mine) == list(theirs), where
        for key in theirs:
            assert_same(mine[key], theirs[key], f"{where}.{key}")
    elif isinstance(mine, np.ndarray):
        assert len(mine) == len(theirs), where
        for i, (m, t) in enumerate(zip(mine.tolist(), theirs)):
            if t is None:
                assert m is None or math.isnan(m), f"{where}[{i}]"
            else:
                assert_same(m, t, f"{where}[{i}]")
    elif isinstance(theirs, list):
        assert len(mine) == len(theirs), where
        for i, (m, t) in enumerate(zip(mine, theirs)):
            assert_same(m, t, f"{where}[{i}]")
    elif isinstance(theirs, float) and not isinstance(mine, bool):
        assert same_number(mine, theirs), f"{where}: {mine!r} against {theirs!r}"
    else:
        assert mine == theirs, where


def rows_as_columns(rows):
    return {key: [r[key] for r in rows] for key in (rows[0] if rows else {})}


# Each function with its keywords, and the same run as the command's words.
PARITY = [
    ("report", "2m-band", {}, []),
    ("report", "line-76", {}, []),
    ("tank", "2m-band", {"ql": 80, "rs": 0.6}, ["--ql", "80", "--rs", "0.6"]),
    ("tank", "ism-433", {"ql": 60, "qc": 300, "leeson": (6, 3, 10000)},
     ["--ql", "60", "--qc", "300", "--leeson", "6,3,10000"]),
    ("sweep", "2m-band", {"points": 7}, ["--points", "7"]),
    ("sweep", "ism-915", {"points": 5, "volts": (0.5, 2, 4.5), "ql": 90},
     ["--points", "5", "--volts", "0.5,2,4.5", "--ql", "90"]),
    ("sweep", "vhf-lumped", {"points": 4, "cv": (1.5, 9)}, ["--points", "4", "--cv", "1.5:9"]),
    ("microstrip", "wlan-2g4", {}, []),
    ("microstrip", "wlan-2g4", {"model": "hj", "freqs": (100, 10000), "points": 4},
     ["--model", "hj", "--freqs", "100:10000", "--points", "4"]),
    ("design", "2m-band", {"band": (144, 148), "vary": ("C1", "Cs")},
     ["--band", "144:148", "--vary", "C1,Cs"]),
    ("design", "ism-433", {"center": 434, "vary": "C1", "snap": "E12"},
     ["--center", "434", "--vary", "C1", "--snap", "E12"]),
    ("tolerance", "2m-band", {"tol": {"C1": 5, "Lv": 2}, "samples": 40, "seed": 7},
     ["--tol", "C1=5,Lv=2", "--samples", "40", "--seed", "7"]),
    # The yield over temperature: the range as a pair, the coefficients as
    # {name: ppm}, like --tol.
    ("tolerance", "2m-band",
     {"tol": {"C": 2, "Cv": 3}, "samples": 60, "require": (141, 149.8), "range": (-40, 85),
      "tc": {"C": 30, "Cv": 400}},
     ["--tol", "C=2,Cv=3", "--samples", "60", "--require", "141:149.8", "--range", "-40:85",
      "--tc", "C=30,Cv=400"]),
    ("temperature", "2m-band", {"tc": {"C": 30, "L": 50, "Cv": 400}, "range": (-20, 70),
                                "require": (144, 148)},
     ["--tc", "C=30,L=50,Cv=400", "--range", "-20:70", "--require", "144:148"]),
    ("oscillator", "2m-band", {"ql": 80, "rs": 0.6, "colpitts": (10, 22), "bias": 2},
     ["--ql", "80", "--rs", "0.6", "--colpitts", "10,22", "--bias", "2"]),
    # The example's record with its table named, against --example, which implies the table.
    ("oscillator", "70cm-band",
     {"ql": 80, "colpitts": (2.2, 4.7), "bias": 3, "varactor": "example:abrupt-junction",
      "tuning": (1, 4, 15)},
     ["--ql", "80", "--colpitts", "2.2,4.7", "--bias", "3"]),
]


@pytest.mark.parametrize("function,name,keywords,words", PARITY)
def test_the_numbers_are_the_commands(function, name, keywords, words):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tunex.TunexWarning)
        mine = getattr(tunex, function)(tunex.example(name), **keywords)
    theirs = command_json(function, "--example", name, *words)
    if isinstance(theirs.get("points"), list):
        theirs["points"] = rows_as_columns(theirs["points"])
        assert all(isinstance(v, np.ndarray) for v in mine["points"].values())
    if function == "design":
        assert mine.pop("record") == tunex.Record(
            [mine["params"][n] for n in tunex.PARAM_NAMES])
    assert_same(mine, theirs)


def test_a_single_is_the_single_itself():
    # The command writes 140.32405 for the 2 m band's lowest setting.
    fres = tunex.examples()[2]["fres_MHz"][0]
    assert fres == float(np.float32(140.32405)) and fres != 140.32405


def test_examples_are_the_commands_list():
    assert_same(tunex.examples(), command_json("examples")["examples"])


@pytest.mark.parametrize("function,keywords,words", [
    ("spice", {"setting": 2, "ql": 80}, ["--setting", "2", "--ql", "80"]),
    ("touchstone", {"points": 5, "ql": 80}, ["--points", "5", "--ql", "80"]),
])
def test_the_exports_are_the_commands_text(function, keywords, words):
    mine = getattr(tunex, function)(tunex.example("2m-band"), **keywords)
    status, out, _ = command(function, "--example", "2m-band", *words)
    assert status == 0
    if function == "touchstone":
        lines = [l.split() for l in out.splitlines() if l and l[0] not in "!#"]
        assert mine["text"] == out
        assert mine["freq_MHz"].dtype == np.float64 and mine["s11"].dtype == np.complex128
        assert mine["freq_MHz"].tolist() == [float(l[0]) for l in lines]
        assert mine["s11"].tolist() == [complex(float(l[1]), float(l[2])) for l in lines]
    else:
        assert mine == out


def test_the_files_asked_for_are_the_commands(tmp_path):
    rec = tunex.example("2m-band")
    mine, theirs = tmp_path / "mine", tmp_path / "theirs"
    mine.mkdir()
    theirs.mkdir()
    tunex.tolerance(rec, tol={"C": 5}, samples=20, samples_csv=str(mine / "rows.csv"))
    tunex.design(rec, center=146, vary="C1", write=str(mine / "found.dat"))
    for words in (["tolerance", "--tol", "C=5", "--samples", "20", "--samples-csv",
                   str(theirs / "rows.csv")],
                  ["design", "--center", "146", "--vary", "C1", "--write",
                   str(theirs / "found.dat")]):
        status, _, err = command(*words[:1], "--example", "2m-band", *words[1:])
        assert status == 0, err
    for name in ("rows.csv", "found.dat"):
        assert (mine / name).read_bytes() == (theirs / name).read_bytes()
    assert tunex.read(mine / "found.dat") == tunex.design(rec, center=146, vary="C1")["record"]


def test_the_record_round_trips_through_the_data_file(tmp_path):
    for e in tunex.examples():
        rec = tunex.example(e["name"])
        path = tmp_path / (e["name"] + ".dat")
        status, _, err = command("examples", e["name"], "-o", str(path))
        assert status == 0, err
        first = path.read_bytes()
        assert tunex.read(path) == rec
        rec.write(path)
        assert path.read_bytes() == first == rec.line()
    assert pickle.loads(pickle.dumps(rec)) == rec


def test_replace_sets_what_set_sets(tmp_path):
    rec = tunex.example("2m-band").replace(C1=47, Lv=0.1)
    assert (rec.C1, rec.Lv) == (47.0, float(np.float32(0.1)))
    path = tmp_path / "set.dat"
    rec.write(path)
    assert_same(tunex.report(tunex.read(path)),
                command_json("report", "--example", "2m-band", "--set", "C1=47", "--set", "Lv=0.1"))
    with pytest.raises(ValueError):
        rec.replace(C9=1)
    with pytest.raises(AttributeError):
        rec.C1 = 3


@pytest.mark.parametrize("function,keywords,named", [
    ("sweep", {"points": 1}, "points"),
    ("sweep", {"cv": (1, 2), "volts": (1, 2)}, "volts"),
    ("tank", {"line_loss": (-1,)}, "line_loss"),
    ("microstrip", {"model": "nope"}, "model"),
    ("tolerance", {"tol": {"C1": 80}}, "tol"),
])
def test_a_refused_request_names_the_keyword(function, keywords, named):
    with pytest.raises(ValueError) as refused:
        getattr(tunex, function)(tunex.example("2m-band"), **keywords)
    assert named in str(refused.value) and "--" not in str(refused.value)


def test_an_unknown_keyword_or_no_record_is_a_type_error():
    with pytest.raises(TypeError):
        tunex.report(tunex.example("2m-band"), points=3)
    with pytest.raises(TypeError):
        tunex.sweep(tunex.example("2m-band"), json=True)
    with pytest.raises(TypeError):
        tunex.report([0.0] * 22)


ZEROS = tunex.Record()  # the load defaults: every setting divides by zero


def test_a_failure_with_results_returns_them_with_a_warning(tmp_path):
    path = tmp_path / "zeros.dat"
    ZEROS.write(path)
    status, out, _ = command("report", str(path), "--json")
    assert status == 1
    with pytest.warns(tunex.TunexWarning, match="division by zero"):
        mine = tunex.report(ZEROS)
    assert_same(mine, json.loads(out))
    assert mine["failure"]["context"].startswith("setting 1")


def test_a_failure_without_results_raises_with_its_context(tmp_path):
    path = tmp_path / "zeros.dat"
    ZEROS.write(path)
    status, out, err = command("spice", str(path), "--ql", "80")
    assert status == 1 and not out
    with pytest.raises(tunex.CalculationError) as failed:
        tunex.spice(ZEROS, ql=80)
    assert str(failed.value) == err.strip().removeprefix("tunex: ")


# The options that have no keyword: the module returns what --json and -o
# would write, takes the record for --example and --set, and never
# replaces a file unasked.
NO_KEYWORD = {"--json", "--output", "--example", "--set", "--force", "--help"}


def circuit_commands():
    """The subcommands that compute on a data file, as `tunex --help` lists them."""
    _, out, _ = command("--help")
    listed = out[out.index("Subcommands"):]
    return [m.group(1) for m in re.finditer(r"^  ([a-z]+) \[DATAFILE\]", listed, re.M)]


def help_options(function):
    """A subcommand's options as its --help lists them: (name, value, help)."""
    status, out, _ = command(function, "--help")
    assert status == 0
    found = []
    for m in re.finditer(r"^  (?:-\w, )?(--[a-z-]+)(?: (\S+))?  +(.*)$", out, re.M):
        if m.group(1) not in NO_KEYWORD:
            found.append((m.group(1), m.group(2) or "", m.group(3)))
    return found


def keyword(option):
    return option[2:].replace("-", "_")


# The keywords a function has beyond its command's options, after them.
MODULE_ONLY = {"tolerance": ["first_sample"]}


def test_every_circuit_command_is_a_function():
    commands = circuit_commands()
    assert {"report", "sweep", "tank", "tolerance", "oscillator"} <= set(commands)
    for function in commands:
        assert function in tunex.__all__ and callable(getattr(tunex, function)), function


@pytest.mark.parametrize("function", circuit_commands())
def test_the_docstring_lists_the_options_in_python_form(function):
    doc = getattr(tunex, function).__doc__.splitlines()
    shown = [(i, m) for i, line in enumerate(doc) if (m := re.match(r"^    (\w+)=(.*)$", line))]
    options = help_options(function)
    assert [m.group(1) for _, m in shown] == \
        [keyword(name) for name, _, _ in options] + MODULE_ONLY.get(function, [])
    for (i, m), (name, value, help_line) in zip(shown, options):
        form = m.group(2)
        # The help's own words, an option it names as its keyword.
        assert doc[i + 1].strip().startswith(re.sub(r"--([a-z-]+)", lambda o: keyword(o.group(0)),
                                                    help_line.strip())), name
        if not value:
            assert form == "True", name
        elif "=" in value:
            assert form.startswith("{") and form.endswith("}"), name
        elif ":" in value or "," in value:
            assert form.startswith("(") and ":" not in form and ", " in form, name
        if "|" in value and value.split("|")[-1].islower():
            assert form.endswith('"' + value.split("|")[-1] + '"'), name
    assert list(inspect.signature(getattr(tunex, function)).parameters) == \
        ["record"] + [m.group(1) for _, m in shown]


def stub():
    folder = os.path.dirname(tunex.__file__)
    assert os.path.isfile(os.path.join(folder, "py.typed"))
    with open(os.path.join(folder, "__init__.pyi")) as f:
        return ast.parse(f.read())


# The type a keyword takes in the stub, by the kind of the option's value.
KIND_TYPES = {
    "Flag": "bool", "Count": "int", "Seed": "int", "Positive": "_Number", "Amount": "_Number",
    "PositiveAmount": "_Number", "Range": "_Pair", "CvRange": "_Pair", "FrequencyRange": "_Pair",
    "Triple": "_Triple", "LineLoss": "_LineLoss", "NameList": "_Names",
    "ToleranceList": "_Tolerances", "FigureFile": "_Path", "TemperatureRange": "_Pair",
    "TemperatureCoefficients": "_Coefficients",
}


def stub_type(value, kind):
    if kind in KIND_TYPES:
        return KIND_TYPES[kind]
    if kind == "Text":
        return "_Path" if value == "FILE" else "str"
    if kind == "Choice":
        return "Literal[%s]" % ", ".join(f"'{c}'" for c in value.split("|")) if "|" in value \
            else "str"
    if kind == "Inputs":
        return "Sequence[_Number]" if "," in value else "_Number"
    raise AssertionError(f"no stub type for a {kind} value")


@pytest.mark.parametrize("function", circuit_commands())
def test_the_stub_types_every_keyword(function):
    defs = {d.name: d for d in stub().body if isinstance(d, ast.FunctionDef)}
    assert function in defs, f"python/tunex/__init__.pyi has no {function}()"
    args = defs[function].args
    assert [a.arg for a in args.posonlyargs] == ["record"]
    kinds = {v: k for k, v in tunex._native.KINDS.items()}
    table = {keyword(name): (value, kinds.get(kind, str(kind)))
             for name, value, _, kind, _ in tunex._native.options(function)
             if name not in NO_KEYWORD}
    extra = MODULE_ONLY.get(function, [])
    assert [a.arg for a in args.kwonlyargs] == \
        [keyword(n) for n, _, _ in help_options(function)] + extra
    table.update({k: ("K", "Count") for k in extra})  # a whole number
    for a in args.kwonlyargs:
        assert ast.unparse(a.annotation) == stub_type(*table[a.arg]) + " | None", \
            f"{function}({a.arg}=...) in the stub"


def test_the_stub_has_every_parameter_and_function():
    body = stub().body
    record = next(d for d in body if isinstance(d, ast.ClassDef) and d.name == "Record")
    fields = [d.target.id for d in record.body if isinstance(d, ast.AnnAssign)]
    assert fields == list(tunex.PARAM_NAMES)
    defined = {d.name for d in body if isinstance(d, (ast.FunctionDef, ast.ClassDef))}
    assert set(tunex.__all__) <= defined


def test_a_long_run_lets_other_threads_go_on():
    import threading
    import time
    done = []
    worker = threading.Thread(target=lambda: done.append(tunex.tolerance(
        tunex.example("2m-band"), tol={"C": 5}, samples=20000, threads=1)))
    worker.start()
    woke = 0
    while worker.is_alive():
        time.sleep(0.001)  # each wake needs the interpreter's lock back
        woke += 1
    worker.join()
    assert done and done[0]["samples"] == 20000
    assert woke >= 20


# A child interpreter that starts a long run and says when it has; Ctrl+C
# must end the run with KeyboardInterrupt, leaving no file behind.
LONG_RUN = """
import sys, tunex
rec = tunex.example("2m-band")
print("started", flush=True)
try:
    if sys.argv[1] == "tolerance":
        tunex.tolerance(rec, tol={"C": 5}, samples=10_000_000, threads=2,
                        samples_csv=sys.argv[2] + "/rows.csv", plot=sys.argv[2] + "/spread.png")
    else:
        tunex.sweep(rec, points=100000, ql=80, rs=0.6)
except KeyboardInterrupt:
    print("interrupted", flush=True)
    sys.exit(3)
print("finished", flush=True)
"""


# The sweep's points take about a third of a second before its JSON is
# written: Ctrl+C comes while they are computed.
@pytest.mark.parametrize("function,after", [("tolerance", 0.5), ("sweep", 0.15)])
def test_ctrl_c_stops_a_long_run(function, after, tmp_path):
    child = subprocess.Popen([sys.executable, "-c", LONG_RUN, function, str(tmp_path)],
                             stdout=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "started\n"
        time.sleep(after)
        child.send_signal(signal.SIGINT)
        sent = time.monotonic()
        said = child.stdout.read()
        child.wait(timeout=10)
        took = time.monotonic() - sent
    finally:
        child.kill()
    assert (child.returncode, said) == (3, "interrupted\n")
    assert took < 3, f"{took:.2f} s from Ctrl+C to the end"
    assert list(tmp_path.iterdir()) == []
