#!/usr/bin/python3
"""The Python module's calls against starting a process, from one interpreter.

Usage: PYTHONPATH=build/test/python bench/measure_python.py [ROUNDS]

Times a thousand tunex.report(rec) and a thousand tunex.tank(rec, ql=80,
rs=0.6) on the 2 m band example beside 100 and 150 runs of bench/hello.c (a
C program that prints one line) started by subprocess, each the best of
ROUNDS (default 5) rounds of timeit, and prints each figure with its ratio.
"""

import os
import subprocess
import sys
import tempfile
import timeit

import tunex

HERE = os.path.dirname(os.path.abspath(__file__))


def best(statement, number, rounds):
    return min(timeit.repeat(statement, number=number, repeat=rounds))


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    rec = tunex.example("2m-band")
    with tempfile.TemporaryDirectory() as work:
        hello = os.path.join(work, "hello")
        subprocess.run(["gcc", "-O2", "-o", hello, os.path.join(HERE, "hello.c")], check=True)

        def start():
            subprocess.run([hello], stdout=subprocess.DEVNULL, check=True)

        report = best(lambda: tunex.report(rec), 1000, rounds)
        tank = best(lambda: tunex.tank(rec, ql=80, rs=0.6), 1000, rounds)
        hello100 = best(start, 100, rounds)
        hello150 = best(start, 150, rounds)
    print(f"1000 tunex.report(rec): {report * 1e3:.1f} ms; "
          f"100 runs of hello: {hello100 * 1e3:.1f} ms ({report / hello100:.2f} of them)")
    print(f"1000 tunex.tank(rec, ql=80, rs=0.6): {tank * 1e3:.1f} ms; "
          f"150 runs of hello: {hello150 * 1e3:.1f} ms ({tank / hello150:.2f} of them)")


if __name__ == "__main__":
    main()
