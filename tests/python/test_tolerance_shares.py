"""A tolerance run in shares: each share is the one-machine run's own samples,
and the shares merged in any order give its counts, extremes and yield
exactly, its mean and deviation to 1e-12 and its percentiles within
(max - min) / 4096."""

import csv
import pickle
import warnings

import pytest

import tunex

RUN = {"tol": {"C": 5, "L": 3, "Cv": 8}, "dist": "normal", "seed": 11, "require": (141, 149)}
SAMPLES = 6000
# Cut across the runner's blocks of 1024, one share of a single sample.
SHARES = [(0, 1500), (1500, 1), (1501, 2599), (4100, 1900)]


def one_machine(**extra):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tunex.TunexWarning)
        return tunex.tolerance(tunex.example("2m-band"), samples=SAMPLES, **RUN, **extra)


def share(first, samples, **extra):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tunex.TunexWarning)
        return tunex.tolerance(tunex.example("2m-band"), first_sample=first, samples=samples,
                               **RUN, **extra)


@pytest.fixture(scope="module")
def whole():
    return one_machine()


@pytest.fixture(scope="module")
def shares():
    return [share(k, n) for k, n in SHARES]


def assert_is_the_run(merged, run):
    """The merge against the one-machine run, as the merge promises it."""
    assert list(merged) == list(run)
    for key in ("params", "line", "tolerances", "dist", "seed", "samples", "failed",
                "require", "yield"):
        assert merged[key] == run[key], key
    assert list(merged["stats"]) == list(run["stats"])
    for quantity, exact in run["stats"].items():
        mine = merged["stats"][quantity]
        assert mine["min"] == exact["min"] and mine["max"] == exact["max"], quantity
        assert mine["mean"] == pytest.approx(exact["mean"], rel=1e-12, abs=0), quantity
        assert mine["std"] == pytest.approx(exact["std"], rel=1e-12, abs=0), quantity
        bound = (exact["max"] - exact["min"]) / 4096
        assert 0 < mine["percentile_resolution"] <= bound, quantity
        for p in ("p1", "p50", "p99"):
            assert abs(mine[p] - exact[p]) <= mine["percentile_resolution"], (quantity, p)


def test_a_share_is_the_runs_own_samples(tmp_path):
    one_machine(samples_csv=str(tmp_path / "whole.csv"))
    share(1501, 2599, samples_csv=str(tmp_path / "share.csv"))
    with open(tmp_path / "whole.csv") as f:
        whole_rows = list(csv.reader(f))
    with open(tmp_path / "share.csv") as f:
        share_rows = list(csv.reader(f))
    assert share_rows[0] == whole_rows[0]
    # Row K + 1 of the file is sample K counted from 0: the share's rows
    # are those of the run, numbered as there.
    assert share_rows[1:] == whole_rows[1502:1502 + 2599]


@pytest.mark.parametrize("order", [[0, 1, 2, 3], [3, 1, 0, 2]])
def test_shares_merged_in_any_order_are_the_one_machine_run(whole, shares, order):
    assert_is_the_run(tunex.merge_tolerance([shares[i] for i in order]), whole)


def test_merged_shares_merge_again_as_a_share(whole, shares):
    first = tunex.merge_tolerance(shares[2:], partial=True)
    assert first["partial"]["first_sample"] == 1501
    assert first["partial"]["samples"] == SAMPLES - 1501
    again = tunex.merge_tolerance([first, *shares[:2]])
    assert_is_the_run(again, whole)
    # The bins add up exactly in any grouping: the same percentiles.
    flat = tunex.merge_tolerance(shares)["stats"]
    for quantity, stats in again["stats"].items():
        for key in ("min", "p1", "p50", "p99", "max", "percentile_resolution"):
            assert stats[key] == flat[quantity][key], (quantity, key)


def test_records_and_shares_pickle(shares):
    rec = tunex.example("2m-band").replace(C1=47)
    assert pickle.loads(pickle.dumps(rec)) == rec
    moved = pickle.loads(pickle.dumps(shares))
    assert tunex.merge_tolerance(moved) == tunex.merge_tolerance(shares)


@pytest.mark.parametrize("pick,message", [
    ([0, 1, 3], "samples 1501 to 4099 are in no share"),
    ([1, 2, 3], "samples 0 to 1499 are in no share"),
    ([0, 0, 1, 2, 3], "samples 0 to 1499 are in two shares"),
])
def test_shares_that_are_not_one_run_are_refused(shares, pick, message):
    with pytest.raises(ValueError, match=message):
        tunex.merge_tolerance([shares[i] for i in pick])


def test_shares_of_different_runs_or_whole_runs_are_refused(whole, shares):
    other = tunex.tolerance(tunex.example("2m-band"), first_sample=1500, samples=1,
                            **dict(RUN, seed=12))
    with pytest.raises(ValueError, match="their seed differ"):
        tunex.merge_tolerance([shares[0], other])
    with pytest.raises(ValueError, match="first_sample"):
        tunex.merge_tolerance([whole])
    with pytest.raises(ValueError, match="at least one"):
        tunex.merge_tolerance([])


def test_a_first_sample_is_a_whole_number_from_0():
    rec = tunex.example("2m-band")
    with pytest.raises(ValueError, match=r"^first_sample needs a whole number from 0"):
        tunex.tolerance(rec, tol={"C": 5}, samples=10, first_sample=-1)
    with pytest.raises(TypeError, match="first_sample"):
        tunex.tolerance(rec, tol={"C": 5}, samples=10, first_sample=2.5)
    assert "first_sample" in tunex.tolerance.__doc__


def test_shares_over_a_temperature_range_merge_into_its_yield():
    over = {"range": (-40, 85), "tc": {"C": 30, "Cv": 400}}
    run = one_machine(**over)
    merged = tunex.merge_tolerance([share(k, n, **over) for k, n in SHARES])
    assert merged["yield"] == run["yield"] and merged["tc"] == run["tc"]
    assert merged["yield"]["over_range_C"] == [-40, 85]
    with pytest.raises(ValueError, match="temperature ranges differ"):
        tunex.merge_tolerance([share(0, 10, **over), share(10, 10, range=(-20, 70),
                                                            tc=over["tc"])])
