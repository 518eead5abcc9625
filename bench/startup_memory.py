#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of the real program in a private Xvfb display.

    startup_memory.py PATH/TO/trassola [--runs N] [--refreshes N] [--warm-up N]
                      [--bare PATH/TO/bare_window] [--startup-only]

Start-up: wall time from spawning the process to its exit right after the first painted
frame (TRASSOLA_EXIT_AFTER_FIRST_FRAME), so it includes loading, the window, the first
refresh and a short tear-down; and its CPU time (user + system, of the process alone)
against the floor's: a bare window of the same size linked to the same Qt libraries
(bench/bare_window, found beside the program's build unless --bare names it), which ends
after its first frame in the same way. The two are started in turn, N times each.
Memory: peak and current resident set of a normal run after start-up, after 1,100 real
mouse clicks on one crossing (each click is a toggle and one full refresh; the clicks fill
the undo history, which keeps 1,000 steps) and after N more.
"""

import argparse
import os
import statistics
import subprocess
import time


def read_status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                fields[key] = int(value.split()[0])  # kB
    return fields


def start_xvfb():
    read_fd, write_fd = os.pipe()
    # -noreset: the server stays as it is when its last client leaves, so a program that
    # connects just then does not meet a server in the middle of a reset.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = ":" + pipe.readline().strip()
    return xvfb, display


def start_once(program, env):
    """Runs program to its exit; returns its wall time and its CPU time (user + system)
    in ms."""
    begin = time.monotonic()
    child = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    # wait4 blocks until the exit (no polling) and gives the child's own resource usage.
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.monotonic() - begin) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)  # reaped here, not by Popen
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, program)
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def describe(values):
    return (f"median {statistics.median(values):.1f} min {min(values):.1f} "
            f"max {max(values):.1f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--refreshes", type=int, default=10000)
    parser.add_argument("--warm-up", type=int, default=1100)
    parser.add_argument("--bare")
    parser.add_argument("--startup-only", action="store_true",
                        help="measure the start-up only, not the memory")
    args = parser.parse_args()
    bare = args.bare or os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(
        args.program))), "bench", "bare_window")

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    try:
        first_frame = dict(env, TRASSOLA_EXIT_AFTER_FIRST_FRAME="1")
        programs = [args.program] + ([bare] if os.path.exists(bare) else [])
        # One unmeasured run of each warms the page cache.
        for program in programs:
            subprocess.run([program], env=first_frame, check=True, stderr=subprocess.DEVNULL,
                           timeout=60)
        wall = {program: [] for program in programs}
        cpu = {program: [] for program in programs}
        for _ in range(args.runs):
            for program in programs:
                w, c = start_once(program, first_frame)
                wall[program].append(w)
                cpu[program].append(c)
        print(f"startup_ms {describe(wall[args.program])} runs {args.runs}")
        print(f"startup_cpu_ms {describe(cpu[args.program])}")
        if bare in cpu:
            print(f"bare_window_cpu_ms {describe(cpu[bare])}")
            ratio = statistics.median(cpu[args.program]) / statistics.median(cpu[bare])
            print(f"startup_cpu_ratio {ratio:.2f}")
        if args.startup_only:
            return

        app = subprocess.Popen([args.program], env=env, stderr=subprocess.DEVNULL)
        xdo = dict(env)
        window = ""
        for _ in range(300):
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Trassola$"],
                                    env=xdo, capture_output=True, text=True).stdout.split()
            if window:
                break
            time.sleep(0.05)
        time.sleep(1.0)
        after_start = read_status(app.pid)
        geometry = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window[0]], env=xdo,
            capture_output=True, text=True, check=True).stdout.split())
        x = int(geometry["X"]) + 184 + 300
        y = int(geometry["Y"]) + 300

        def clicks(count):
            # An even count leaves the crossing as it was; every click is one refresh.
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat",
                            str(count), "--delay", "1", "1"], env=xdo, check=True)
            time.sleep(1.5)
            return read_status(app.pid)

        # Every click is an undo step, and the history keeps the latest thousand: the
        # warm-up fills it, so that the growth after it shows leaks alone.
        warm = clicks(args.warm_up)
        after_refreshes = clicks(args.refreshes)
        app.terminate()
        app.wait(timeout=10)
        print(f"rss_kb_after_startup {after_start['VmRSS']} peak {after_start['VmHWM']}")
        print(f"rss_kb_after_{args.warm_up}_refreshes {warm['VmRSS']} peak {warm['VmHWM']}")
        print(f"rss_kb_after_{args.refreshes}_more_refreshes {after_refreshes['VmRSS']} "
              f"peak {after_refreshes['VmHWM']}")
        print(f"rss_growth_kb_over_{args.refreshes}_refreshes "
              f"{after_refreshes['VmRSS'] - warm['VmRSS']}")
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    main()
