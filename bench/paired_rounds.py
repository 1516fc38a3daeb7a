# Runs programs in rounds over every case, so that the load of a shared machine falls on all
# alike, and gives the medians of each case: wall time (ms, taken around the spawn), CPU
# time (ms, user + system, its children's included) and minor page faults (the repeatable
# figure of the pages a run writes), from the run's resource use. Output is discarded.
import os
import statistics
import time


def measure(cases, runs):
    """cases: (name, folder, argv, env) each; returns {name: (wall_ms, cpu_ms, faults)}."""
    wall = {name: [] for name, *_ in cases}
    cpu = {name: [] for name, *_ in cases}
    faults = {name: [] for name, *_ in cases}
    null = os.open(os.devnull, os.O_RDWR)
    quiet = [(os.POSIX_SPAWN_DUP2, null, fd) for fd in (0, 1, 2)]
    for _ in range(runs):
        for name, folder, argv, env in cases:
            os.chdir(folder)
            t0 = time.perf_counter_ns()
            pid = os.posix_spawn(argv[0], argv, env, file_actions=quiet)
            _, _, use = os.wait4(pid, 0)
            wall[name].append(time.perf_counter_ns() - t0)
            cpu[name].append((use.ru_utime + use.ru_stime) * 1000)
            faults[name].append(use.ru_minflt)
    os.close(null)
    return {name: (statistics.median(wall[name]) / 1e6, statistics.median(cpu[name]),
                   statistics.median(faults[name])) for name in wall}
