"""A tolerance run and a design study on a Dask cluster, with tunex.

Run it from the source tree on this machine, against the module of a build:

    PYTHONPATH=build/test/python /usr/bin/python3 docs/dask_tolerance.py

It starts a LocalCluster of worker processes, splits one tolerance run into
shares that the workers compute, merges them and compares the merge with the
same run on one machine; then it maps tunex.tolerance over variants of the
record. docs/dask-tolerance.md explains each step and how the same code runs
on a cluster of machines.
"""

import tunex


def shares_of(samples, count):
    """(first_sample, samples) of count shares of a run, as even as may be."""
    step, rest = divmod(samples, count)
    shares, first = [], 0
    for i in range(count):
        n = step + (1 if i < rest else 0)
        if n:
            shares.append((first, n))
        first += n
    return shares


def worker_threads(client):
    """The threads each task may use: the fewest any worker has, so that a
    task never runs more threads than its worker was given."""
    return min(client.nthreads().values())


def shares_on_cluster(client, record, samples, count, **options):
    """The `count` shares of one tolerance run of `samples` samples, each
    computed on a worker: exactly the samples that tunex.tolerance(record,
    samples=samples, **options) draws on one machine."""
    threads = worker_threads(client)
    # The lambda travels to the workers by value; tunex is imported there.
    futures = client.map(
        lambda share: tunex.tolerance(record, first_sample=share[0], samples=share[1],
                                      threads=threads, **options),
        shares_of(samples, count))
    return client.gather(futures)


def tolerance_on_cluster(client, record, samples, count, **options):
    """The run of shares_on_cluster merged: the one-machine run's counts,
    extremes and yield, its percentiles read from the shares' bins."""
    return tunex.merge_tolerance(shares_on_cluster(client, record, samples, count, **options))


def design_study(client, records, **options):
    """tunex.tolerance of each record, one task per record on the workers."""
    futures = client.map(tunex.tolerance, records, threads=worker_threads(client), **options)
    return client.gather(futures)


def main():
    from dask.distributed import Client, LocalCluster

    record = tunex.example("2m-band")
    options = {"tol": {"C": 5, "L": 3, "Cv": 8}, "require": (141, 149), "seed": 1}
    with LocalCluster(n_workers=2, threads_per_worker=2, processes=True) as cluster, \
            Client(cluster) as client:
        merged = tolerance_on_cluster(client, record, 200_000, 8, **options)
        alone = tunex.tolerance(record, samples=200_000, **options)
        y, a = merged["yield"], alone["yield"]
        print(f"yield {100 * y['value']:.3f} % ({y['covered']} of {merged['samples']}), "
              f"one machine {100 * a['value']:.3f} % ({a['covered']})")
        for quantity, s in merged["stats"].items():
            print(f"{quantity:>10}: p50 {s['p50']:.6f} (one machine "
                  f"{alone['stats'][quantity]['p50']:.6f}, bins of "
                  f"{s['percentile_resolution']:.3g})")

        values = (31, 32, 33, 34, 35)
        variants = [record.replace(C1=c1) for c1 in values]
        for c1, result in zip(values, design_study(client, variants, samples=20_000, **options)):
            print(f"C1 = {c1} pF: yield {100 * result['yield']['value']:.2f} %")


if __name__ == "__main__":
    main()
