#!/usr/bin/env python3
"""Has the driver's player attempt levels, and prints the wins and the time left of each.

Fails when the game faults or hard levels are not tighter than easy ones, and, at the driver's own quick pace, when a
level is never won or one of the first ten is ever lost. Every other attempt starts after the clock has been set months
or years either way, which must change nothing of the level.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

from levels import level_count

DRIVER = Path(__file__).resolve().parent.parent / "build" / "bin" / "pellmar-drive"
ALWAYS_WON = 10
DAY = 86400
# Months and years, back and ahead, by seed.
CLOCK_JUMPS = [0, -400 * DAY, 0, 95 * DAY, 0, -3 * 365 * DAY, 0, 2 * 365 * DAY]


def level_numbers(text):
    for span in text.split(","):
        first, _, last = span.partition("-")
        yield from range(int(first), int(last or first) + 1)


def attempt(level, seed, pace):
    with tempfile.TemporaryDirectory() as folder:
        command = [DRIVER, "--data-dir", folder, "--seed", str(seed), "--now", "2027-03-01T10:00:00Z", "--ads", "none"]
        jump = CLOCK_JUMPS[seed % len(CLOCK_JUMPS)]
        commands = f"skip {jump}\nlevel {level} {seed}\nattempt {pace or ''}\nstate\n"
        run = subprocess.run(command, input=commands, capture_output=True, text=True)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()][1:]
    if len(answers) != 3:
        return {"error": f"the driver ended with {run.returncode}"}
    return {**answers[0], **answers[1], **({"error": answers[2]["last_fault"]} if answers[2]["faults"] else {})}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="?", default=f"1-{level_count()}", help="such as 1-30,150,100001-100010")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--pace", type=float, help="seconds a move takes, 0.7 unless given; 1.5 is a person's")
    options = parser.parse_args()

    problems = []
    time_left = defaultdict(list)
    tries, won = defaultdict(int), defaultdict(int)
    with ThreadPoolExecutor(options.jobs) as pool:
        runs = {level: [pool.submit(attempt, level, seed + 1, options.pace) for seed in range(options.seeds)]
                for level in level_numbers(options.levels)}
        for level, futures in runs.items():
            results = [future.result() for future in futures]
            wins = [result for result in results if result.get("won")]
            difficulty = results[0].get("difficulty", "?")
            outcomes = [result.get("reason") or f"{result.get('time_left') or 0:.0f} s" for result in results]
            print(f"{level:6} {difficulty:9} {len(wins)}/{len(results)}  {', '.join(outcomes)}", flush=True)
            time_left[difficulty] += [win["time_left"] for win in wins if win["time_left"] is not None]
            tries[difficulty] += len(results)
            won[difficulty] += len(wins)
            problems += [f"level {level}: {result['error']}" for result in results if "error" in result]
            if options.pace is None and len(wins) < (len(results) if level <= ALWAYS_WON else 1):
                problems.append(f"level {level} is won {len(wins)} times in {len(results)}")

    average = {difficulty: mean(times) for difficulty, times in time_left.items() if times}
    print("Time left:", ", ".join(f"{difficulty} {seconds:.0f} s" for difficulty, seconds in average.items()))
    print("Won:", ", ".join(f"{difficulty} {won[difficulty]}/{count}" for difficulty, count in tries.items()))
    for hard in "Hard", "VeryHard":
        if average.get(hard, 0) >= average.get("Easy", float("inf")):
            problems.append(f"{hard} levels leave no less time than Easy ones")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
