# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
"""Measures ハカリドン against a bare Qt Widgets floor and prints the figures.

    bench/run [--runs N]     (N at least 20, default 21)
    bench/run --memory-curve [MINUTES] [--pace ACTIONS_PER_SECOND]   (default 30, at full speed)
    bench/run --cold [--runs N]      (cold starts, bench/cold.py; N at least 5, default 11)

bench/run installs what is missing, builds into BENCH_BUILD_DIR (Release) and runs this, which
measures, alternating the bare floor, the floor with one Japanese label, the window floor (that
label's floor with the main window's face built plainly from the program's tables) and the
program run by run (A B C D A B C D) so that a drift of the machine touches all alike: start-up
to the first frame under offscreen and under Xvfb (-noreset), instructions
to the first frame (callgrind, offscreen), peak memory (/usr/bin/time -v), in-process costs of a tile click
with a formula of 1000 entries and of opening and closing Form5, and the total's message box at
1, 100, 1,000 and 10,000 entries beside a plain QMessageBox with the same text. With --memory-curve, instead,
the soak's random user drives the program for MINUTES on a private Xvfb with openbox and the
accessibility bridge on (as fast as the windows answer, or about --pace actions a second), and
the resident size and the heap in use are printed once a minute. Never part of ctest.
"""
import argparse
import os
import random
import re
import statistics
import subprocess
import tempfile
import time

import cold

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, os.environ["BENCH_BUILD_DIR"])
# A tenth of a 16 ms frame: a click must leave the frame almost whole to drawing.
CLICK_GOAL_US = 1600
# The total's box against a plain QMessageBox with the same text, laid out by Qt again and again:
# one layout must beat those for a long text, and cost little more for a short one.
BOX_ENTRIES = (1, 100, 1000, 10000)


def box_goal(entries):
    return 1.0 if entries >= 1000 else 1.3


def program(name):
    return os.path.join(BUILD, "bench", name)


def environment(platform, display=None):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, XDG_RUNTIME_DIR=RUNTIME_DIR)
    if display:
        env["DISPLAY"] = display
    return env


def first_frame_ms(name, env):
    """Milliseconds from just before exec to the printed first frame."""
    start = time.monotonic_ns()
    out = subprocess.run([program(name)], env=env, check=True, capture_output=True, text=True).stdout
    return (int(out.split()[0]) - start) / 1e6


def peak_kib(name, env):
    result = subprocess.run(["/usr/bin/time", "-v", program(name)], env=env, check=True,
                            capture_output=True, text=True)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))


def instructions(args, env, extra=()):
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}", *extra,
                                 *args], env=env, check=True, capture_output=True, text=True)
        return int(re.search(r"Collected : (\d+)", result.stderr).group(1))


PROGRAMS = ("bench_floor", "bench_japanese_floor", "bench_window_floor", "bench_startup")


def alternate(runs, measure):
    """Runs measure() on the bare floor, the one-Japanese-label floor, the window floor and the
    program in turn (A B C D A B C D ...); the medians of the four."""
    figures = {name: [] for name in PROGRAMS}
    for _ in range(runs):
        for name in PROGRAMS:
            figures[name].append(measure(name))
    return tuple(statistics.median(figures[name]) for name in PROGRAMS)


def start_xvfb():
    read_end, write_end = os.pipe()
    # Without -noreset the server resets after each run's last client, and the next start-up
    # waits for that reset: a delay of the server's, not of the program's.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    return server, ":" + number


def memory_curve(minutes, pace):
    """The soak under X with a window manager and the accessibility bridge; the curve and the growth
    of the resident size over the last ten minutes."""
    server, display = start_xvfb()
    env = environment("xcb", display)
    # The accessibility bus that the session bus starts for the program keeps its socket under
    # the runtime folder and the display, so it is this run's own.
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env.update(DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # A desktop session starts the accessibility bus before its programs; Qt waits for it to
    # appear and does not start it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], env=env, check=True, stdout=subprocess.DEVNULL)
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    samples = []
    try:
        seed = str(random.getrandbits(32))
        pacing = [str(pace)] if pace else []
        with subprocess.Popen([program("bench_memory_curve"), str(minutes), "60", seed, *pacing], env=env,
                              stdout=subprocess.PIPE, text=True) as soak:
            for line in soak.stdout:
                print(line, end="", flush=True)
                if line.startswith("# seed") and "bridge on" not in line:
                    soak.terminate()
                    raise SystemExit("the accessibility bridge did not come up")
                if not line.startswith("#"):
                    samples.append([int(field) for field in line.split()])
        if soak.returncode != 0:
            raise SystemExit(f"bench_memory_curve failed: {soak.returncode}")
    finally:
        for process in (window_manager, server, bus):
            process.terminate()
            process.wait()
    end = samples[-1]
    start = next(sample for sample in samples if sample[0] >= end[0] - 600)
    growth = (end[1] - start[1]) / 1024
    print(f"\nresident size over the last {(end[0] - start[0]) / 60:.0f} minutes: {start[1] / 1024:.1f} -> "
          f"{end[1] / 1024:.1f} MiB, growth {growth:+.2f} MiB   goal < 1 MiB: {'met' if growth < 1 else 'NOT met'}")
    print(f"heap in use over the same minutes: {start[3] / 1024:.1f} -> {end[3] / 1024:.1f} MiB, "
          f"growth {(end[3] - start[3]) / 1024:+.2f} MiB")


def interaction(kind, repetitions, env, *arguments):
    """The median microseconds of one step, and for Form5 also those of its first opening."""
    out = subprocess.run([program("bench_interaction"), kind, str(repetitions), *map(str, arguments)], env=env,
                         check=True, capture_output=True, text=True).stdout
    median = float(re.search(r"median_us ([\d.]+)", out).group(1))
    first = re.search(r"first_us ([\d.]+)", out)
    return (median, float(first.group(1))) if first else median


def interaction_instructions(kind, repetitions, env, *arguments):
    total = instructions([program("bench_interaction"), kind, str(repetitions), *map(str, arguments)], env,
                         ["--collect-atstart=no"])
    return total / repetitions


def message_boxes(runs, env, where, with_instructions):
    """The total's box (from the click on its command) and a plain QMessageBox, each up to its
    first frame, at every size of BOX_ENTRIES."""
    print(f"\nthe total's message box beside a plain QMessageBox with the same text, {where}"
          f" (median of {runs} showings; instructions: a showing, of 3)")
    for entries in BOX_ENTRIES:
        total_us = interaction("total", runs, env, entries)
        plain_us = interaction("plainbox", runs, env, entries)
        ratio = total_us / plain_us
        line = (f"{entries:>6} entries: box {total_us / 1000:>8.2f} ms, plain {plain_us / 1000:>8.2f} ms,"
                f" {ratio:>5.2f} x   goal <= {box_goal(entries)} x: {'met' if ratio <= box_goal(entries) else 'NOT met'}")
        if with_instructions:
            total_ir = interaction_instructions("total", 3, env, entries)
            plain_ir = interaction_instructions("plainbox", 3, env, entries)
            line += f";  {total_ir / 1e6:.1f} M against {plain_ir / 1e6:.1f} M instructions"
        print(line, flush=True)


def row(name, figures, unit, goal, japanese_goal=None):
    """One start-up figure: the three floors, the program, and its ratios to them."""
    floor, japanese, window, prog = figures
    ratio, japanese_ratio, window_ratio = prog / floor, prog / japanese, prog / window

    def verdict(value, limit):
        return f"goal <= {limit} x: {'met' if value <= limit else 'NOT met'}"

    line = (f"{name:<30} {floor:>9.1f} {japanese:>9.1f} {window:>9.1f} {prog:>9.1f} {unit:<4} {ratio:>6.2f} x"
            f" {japanese_ratio:>6.2f} x {window_ratio:>6.2f} x   {verdict(ratio, goal)}")
    if japanese_goal is not None:
        line += f"; against the Japanese floor {verdict(japanese_ratio, japanese_goal)}"
    print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int)
    parser.add_argument("--memory-curve", type=int, nargs="?", const=30, metavar="MINUTES")
    parser.add_argument("--pace", type=float, metavar="ACTIONS_PER_SECOND")
    parser.add_argument("--cold", action="store_true")
    arguments = parser.parse_args()
    if arguments.cold:
        cold.main(max(5, arguments.runs or 11), program, environment, start_xvfb,
                  RUNTIME_DIR)
        return
    runs = max(20, arguments.runs or 21)
    if arguments.memory_curve:
        memory_curve(arguments.memory_curve, arguments.pace)
        return

    offscreen = environment("offscreen")
    print(f"median of {runs} runs each, the three floors and the program alternating\n")
    print(f"{'':<30} {'floor':>9} {'Japanese':>9} {'window':>9} {'program':>9} {'':<4}"
          f" {'ratios to floor, Japanese floor, window floor'}")
    row("start-up, offscreen", alternate(runs, lambda n: first_frame_ms(n, offscreen)), "ms", 1.5)
    server, display = start_xvfb()
    try:
        xvfb = environment("xcb", display)
        row("start-up, Xvfb (-noreset)", alternate(runs, lambda n: first_frame_ms(n, xvfb)), "ms", 1.3)
    finally:
        server.terminate()
        server.wait()
    row("instructions to first frame", alternate(3, lambda n: instructions([program(n)], offscreen) / 1e6), "M",
        2.5, 1.0)
    row("peak memory", alternate(runs, lambda n: peak_kib(n, offscreen) / 1024), "MiB", 1.3)

    print(f"\nin-process, offscreen (median of {runs} repetitions)")
    click_us = interaction("click", runs, offscreen)
    click_ir = interaction_instructions("click", runs, offscreen)
    print(f"{'tile click, 1000-entry formula':<34} {click_us:>12.1f} us {click_ir / 1e3:>10.1f} k instructions"
          f"   goal < {CLICK_GOAL_US} us: {'met' if click_us < CLICK_GOAL_US else 'NOT met'}")
    form5_us, first_us = interaction("form5", runs, offscreen)
    form5_ir = interaction_instructions("form5", runs, offscreen)
    print(f"{'open and close Form5':<34} {form5_us:>12.1f} us {form5_ir / 1e3:>10.1f} k instructions")
    print(f"{'  its first opening':<34} {first_us:>12.1f} us")
    message_boxes(runs, offscreen, "offscreen", with_instructions=True)
    server, display = start_xvfb()
    try:
        message_boxes(runs, environment("xcb", display), "Xvfb", with_instructions=False)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as RUNTIME_DIR:
        os.chmod(RUNTIME_DIR, 0o700)
        main()
