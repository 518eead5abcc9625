#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The refresh at 25 × 25 against its floor, several rounds of bench_refresh.

    refresh_ratio.py PATH/TO/bench_refresh [--rounds N] [--repetitions N]

Each round runs the floor (fill the drawing area's surface white and show it) and the
refresh with no block and with every crossing blocked in one process, so that every ratio
compares figures taken side by side. Prints the medians over all rounds of the real and
the CPU time of each and the ratios of the medians to the floor's; on a shared machine
the CPU time is the steadier of the two.
"""

import argparse
import json
import os
import statistics
import subprocess

FLOOR = "floor_fill_and_copy"
REFRESHES = ("refresh_with_blocks/size:25/blocks:0", "refresh_with_blocks/size:25/blocks:1")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()

    times = {}  # name -> {"real": [...], "cpu": [...]} in µs
    for _ in range(args.rounds):
        out = subprocess.run(
            [args.program, "--benchmark_filter=floor|refresh_with_blocks",
             f"--benchmark_repetitions={args.repetitions}", "--benchmark_min_time=0.2",
             "--benchmark_format=json"],
            check=True, capture_output=True, text=True,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
        for entry in json.loads(out)["benchmarks"]:
            if entry.get("run_type") == "iteration":
                unit = {"ns": 1e-3, "us": 1, "ms": 1e3}[entry["time_unit"]]
                run = times.setdefault(entry["run_name"], {"real": [], "cpu": []})
                run["real"].append(entry["real_time"] * unit)
                run["cpu"].append(entry["cpu_time"] * unit)

    medians = {name: {kind: statistics.median(values) for kind, values in run.items()}
               for name, run in times.items()}
    floor = medians[FLOOR]
    print(f"{'':40} {'real µs':>9} {'ratio':>6} {'cpu µs':>9} {'ratio':>6}")
    for name in (FLOOR,) + REFRESHES:
        m = medians[name]
        print(f"{name:40} {m['real']:9.1f} {m['real'] / floor['real']:6.2f} "
              f"{m['cpu']:9.1f} {m['cpu'] / floor['cpu']:6.2f}")
    print(f"({args.rounds} rounds of {args.repetitions} repetitions)")


if __name__ == "__main__":
    main()
