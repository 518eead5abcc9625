#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark and prints one table of median, min and max.

    run_all.py BUILD_DIR [--repetitions N]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Goals of the core's hot paths as multiples of their floors: bench_count times
# "MEASURE/FAMILY/BLOCKS" beside "floor_MEASURE/FAMILY/BLOCKS".
FLOOR_GOALS = {"count": 1.3, "count_to_goal": 1.3, "bottleneck": 2.0, "unrank": 2.0,
               "streets_count": 1.3}
# The count split by a statistic against as many plain counts as it has bars:
# "distribution/FAMILY/STATISTIC" beside "count_per_bar/FAMILY/STATISTIC".
DISTRIBUTION_GOAL = 2.0


def google_benchmark(binary, repetitions):
    out = subprocess.run([binary, f"--benchmark_repetitions={repetitions}",
                          "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         check=True, capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    runs = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("run_type") == "iteration":
            unit = {"ns": 1, "us": 1e3, "ms": 1e6}[entry["time_unit"]]
            runs.setdefault(entry["run_name"], []).append(entry["real_time"] * unit)
    return runs


def show(ns):
    return f"{ns / 1000:.3f} µs" if ns < 1e6 else f"{ns / 1e6:.3f} ms"


def floor_table(medians):
    """Lines of the table of each core measure against its floor from the same run."""
    lines = ["| measure | floor | ratio | goal |", "|---|---:|---:|---:|"]
    for run, median in medians.items():
        measure = run.split("/", 1)[0]
        floor = medians.get("floor_" + run)
        if measure in FLOOR_GOALS and floor:
            ratio = median / floor
            goal = FLOOR_GOALS[measure]
            lines.append(f"| {run} ({show(median)}) | {show(floor)} | {ratio:.2f} "
                         f"| ≤ {goal}{'' if ratio <= goal else ' (missed)'} |")
    return lines


def distribution_table(medians):
    """Lines of the table of each split count against one count per bar."""
    lines = ["| distribution | one count per bar | ratio | goal |", "|---|---:|---:|---:|"]
    for run, median in medians.items():
        if run.startswith("distribution/"):
            plain = medians.get("count_per_bar/" + run.split("/", 1)[1])
            if plain:
                ratio = median / plain
                lines.append(f"| {run} ({show(median)}) | {show(plain)} | {ratio:.2f} "
                             f"| ≤ {DISTRIBUTION_GOAL}"
                             f"{'' if ratio <= DISTRIBUTION_GOAL else ' (missed)'} |")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--repetitions", type=int, default=10)
    args = parser.parse_args()

    print("| benchmark | median | min | max |")
    print("|---|---:|---:|---:|")
    medians = {}
    for name in ("bench_count", "bench_refresh"):
        for run, times in google_benchmark(os.path.join(args.build, "bench", name),
                                           args.repetitions).items():
            medians[run] = statistics.median(times)
            print(f"| {run} | {show(statistics.median(times))} | {show(min(times))} "
                  f"| {show(max(times))} |")
    print()
    print("\n".join(floor_table(medians)))
    print()
    print("\n".join(distribution_table(medians)))
    # The refresh against the floor measured in the same run (goals: 2.0 and 2.5).
    floor = medians.get("floor_fill_and_copy")
    if floor:
        print()
        print("| refresh against the floor | ratio |")
        print("|---|---:|")
        for run, median in medians.items():
            if run.startswith("refresh_with_blocks"):
                print(f"| {run} | {median / floor:.2f} |")
    sys.stdout.flush()
    # The browser edition, where it was built (see web/bench/bench.mjs).
    if os.path.exists(os.path.join(args.build, "web", "count_loop.wasm")):
        print()
        sys.stdout.flush()
        subprocess.run(["node", os.path.join(HERE, "..", "web", "bench", "bench.mjs"), args.build,
                        "--rounds", str(args.repetitions)], check=True)
        print()
        sys.stdout.flush()
    subprocess.run(["dbus-run-session", "--", "/usr/bin/python3",
                    os.path.join(HERE, "startup_memory.py"),
                    os.path.join(args.build, "app", "trassola")], check=True,
                   stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
