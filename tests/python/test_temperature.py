"""The band over temperature against the circuit written out here in double
precision and solved by SciPy's brentq: every part scaled by 1 + tc (T - 25),
the line's Zo and sLambda by the ratio of the panel's values at the moved Er,
and the lossless resonance the root of Xin + Xp where it rises."""

import math

import numpy as np
import pytest

import tunex

optimize = pytest.importorskip("scipy.optimize")

CAPACITORS = ("C1", "C2", "C3", "Cs", "Ct")
INDUCTORS = ("L1", "L2", "L3", "Ls", "Lt", "Lv")
# A capacitor of 0 pF is the open branch the calculation takes it as.
OPEN_PF = 1e-4


def factor(tc, temp):
    return 1 + tc * 1e-6 * (temp - 25)


def scaled(record, tc, temp):
    """The record's parts in double at temp, and its varactor settings."""
    p = dict(record.items())
    parts = {n: p[n] * factor(tc.get("C", 0), temp) for n in CAPACITORS}
    parts.update({n: p[n] * factor(tc.get("L", 0), temp) for n in INDUCTORS})
    parts["Zo"], parts["sLambda"], parts["fo"] = p["Zo"], p["sLambda"], p["fo"]
    if tc.get("Er", 0):
        at25 = tunex.microstrip(record)
        moved = tunex.microstrip(record.replace(Er=p["Er"] * factor(tc["Er"], temp)))
        parts["Zo"] *= moved["Zo"] / at25["Zo"]
        parts["sLambda"] *= moved["sLambda"] / at25["sLambda"]
    cv = [p[n] * factor(tc.get("Cv", 0), temp) for n in ("Cv1", "Cv2", "Cv3")]
    return parts, cv


def reactance(parts, cv, f_mhz):
    """Xin of the line closed by Lt, Ct plus Xp of the capacitive side."""
    w = 2 * math.pi * f_mhz * 1e6

    def series(c_pf, l_nh):
        return w * l_nh * 1e-9 - 1 / (w * (c_pf or OPEN_PF) * 1e-12)

    def parallel(a, b):
        return a * b / (a + b)

    varactor = series(cv, parts["Lv"]) + series(parts["Cs"], parts["Ls"])
    xp = parallel(series(parts["C1"], parts["L1"]),
                  series(parts["C3"], parts["L3"]) + parallel(series(parts["C2"], parts["L2"]),
                                                              varactor))
    zo, load = parts["Zo"], series(parts["Ct"], parts["Lt"])
    t = math.tan(2 * math.pi * parts["sLambda"] * f_mhz / parts["fo"])
    xin = zo * (load + zo * t) / (zo - load * t)
    return xin + xp


def root_near(parts, cv, f_mhz):
    lo, hi = f_mhz * (1 - 1e-3), f_mhz * (1 + 1e-3)
    assert reactance(parts, cv, lo) < 0 < reactance(parts, cv, hi)
    return optimize.brentq(lambda f: reactance(parts, cv, f), lo, hi, xtol=1e-12, rtol=1e-15)


@pytest.mark.parametrize("name,tc,temps", [
    ("2m-band", {"C": 30, "L": 50, "Cv": 400}, (-40, 85)),
    ("2m-band", {"C": -120, "L": 80, "Cv": 900, "Er": 150}, (-55, 125)),
    ("line-76", {"C": 60, "Cv": -250, "Er": -80}, (-20, 70)),
    ("vhf-lumped", {"L": 120, "Cv": 600}, (-40, 85)),
])
def test_each_frequency_is_the_root_of_the_scaled_circuit(name, tc, temps):
    record = tunex.example(name)
    doc = tunex.temperature(record, tc=tc, range=temps)
    assert [t["temp_C"] for t in doc["temperatures"]] == [temps[0], 25, temps[1]]
    exact = {}
    for entry in doc["temperatures"]:
        parts, cv = scaled(record, tc, entry["temp_C"])
        roots = [root_near(parts, c, f) for c, f in zip(cv, entry["fres_MHz"])]
        exact[entry["temp_C"]] = roots
        # The scaled parts are kept as singles: within 2e-7 of the double circuit.
        assert entry["fres_MHz"] == pytest.approx(roots, rel=2e-7)
        assert entry["center_MHz"] == pytest.approx((roots[0] + roots[2]) / 2, rel=2e-7)
        assert entry["total_MHz"] == pytest.approx(roots[2] - roots[0], rel=2e-7, abs=1e-6)
    span = temps[1] - temps[0]
    for i in range(3):
        per_degree = (exact[temps[1]][i] - exact[temps[0]][i]) / span
        assert doc["drift_kHz_per_C"][i] == pytest.approx(per_degree * 1e3, abs=2e-3)
        assert doc["drift_ppm_per_C"][i] == pytest.approx(per_degree / exact[25][i] * 1e6,
                                                          abs=2e-3)


def test_the_channel_margins_follow_the_frequencies():
    doc = tunex.temperature(tunex.example("2m-band"), tc={"C": 30, "L": 50, "Cv": 400},
                            require=(144, 148))
    covered = []
    for entry, margin in zip(doc["temperatures"], doc["require"]["margin_MHz"]):
        f1, _, f3 = entry["fres_MHz"]
        assert margin == [144 - min(f1, f3), max(f1, f3) - 148]
        if min(margin) >= 0:
            covered.append(entry["temp_C"])
    assert doc["require"]["covered_at"] == covered
    assert doc["tuning_V"] is None
    assert np.isfinite(doc["drift_ppm_per_C"]).all()
