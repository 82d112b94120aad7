"""The Dask example (docs/dask_tolerance.py) on a LocalCluster of two worker
processes: the tolerance run split over them merges, in two orders, into the
one-machine run, and the design study's results are the ones computed here.
Skipped where python3-dask and python3-distributed are missing."""

import importlib.util
import pathlib
import warnings

import pytest

import tunex
from test_tolerance_shares import assert_is_the_run

# Debian's tornado warns of its own event loop as a cluster starts.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")

distributed = pytest.importorskip("dask.distributed",
                                  reason="python3-dask and python3-distributed are missing")

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "dask_tolerance.py"
OPTIONS = {"tol": {"C": 5, "L": 3, "Cv": 8}, "require": (141, 149), "seed": 5}


def the_example():
    found = importlib.util.spec_from_file_location("dask_tolerance", EXAMPLE)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, processes=True, threads_per_worker=1,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as c:
        yield c


def test_a_run_split_over_the_workers_is_the_one_machine_run(client):
    example = the_example()
    rec = tunex.example("2m-band")
    assert example.worker_threads(client) == 1
    shares = example.shares_on_cluster(client, rec, 9000, 5, **OPTIONS)
    assert [s["partial"]["first_sample"] for s in shares] == [0, 1800, 3600, 5400, 7200]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tunex.TunexWarning)
        alone = tunex.tolerance(rec, samples=9000, **OPTIONS)
    assert_is_the_run(tunex.merge_tolerance(shares), alone)
    assert_is_the_run(tunex.merge_tolerance(shares[::-1]), alone)
    assert_is_the_run(example.tolerance_on_cluster(client, rec, 9000, 3, **OPTIONS), alone)


def test_a_design_study_maps_the_run_over_variants(client):
    example = the_example()
    variants = [tunex.example("2m-band").replace(C1=c1) for c1 in (31, 33, 35)]
    results = example.design_study(client, variants, samples=2000, **OPTIONS)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", tunex.TunexWarning)
        assert results == [tunex.tolerance(v, samples=2000, **OPTIONS) for v in variants]
