#!/usr/bin/env python3
"""Draws every picture of the docs again, from the commands below.

`make pictures` writes them in place; `--out DIR` writes them under DIR instead, at the same paths, which is how
`tests/journeys/pictures_journey.cpp` finds a stored picture that no longer matches what its command draws.
A new picture of the docs gets a line here, and the docs name the command beside it.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "bin"
# The driver's day and seed, so that timers, offers and heaps come out the same each time.
DRIVE = ["--seed", "1", "--ads", "none"]
DAY = "2027-03-01T10:00:00Z"
MODELS = "Models/Audrey,Models/James,Models/Molly,Models/Daniel,Models/Tom,Models/Pickups,Models/Books,Models/Props"


def view(*arguments):
    return "view", list(arguments), None


def drive(size, *lines, now=DAY):
    """A driver script; each `shot NAME` in it writes that picture."""
    return "drive", ["--size", size, *DRIVE, "--now", now], lines


def level(number):
    return drive("540x960", f"level {number}", "power-ups 3", "wait 4", f"shot docs/pictures/level_{number}.png")


# Each entry draws the pictures that it names, as paths from the top of the repository.
PICTURES = {
    "docs/engine/kit.png": view("Samples/KitSheet", "--assets", "tests/fixtures/assets"),
    "docs/engine/kit_icons.png": view("--sprites", "Kit/Icons", "--size", "720x960"),
    "docs/pictures/items.png": view("--models", MODELS),
    "docs/pictures/neighbours.png": view("Samples/Neighbours", "--assets", "tests/fixtures/assets", "--size", "720x960",
                                         "--background", "#FFF6E5"),
    "docs/pictures/level_1.png": level(1),
    "docs/pictures/level_20.png": level(20),
    "docs/pictures/level_150.png": level(150),
    "docs/pictures/level_380.png": level(380),
    # Home, the tower and the season pass at level 25, for the README.
    # The game opens on the tower at level 25, with a milestone to claim: the rewards of the levels on the way take the
    # clock's milliseconds, which from this moment give it.
    "docs/pictures/home.png": drive("540x960", "advance 24", "reach home", "wait 3", "click TapToClaim", "wait 3",
                                    "shot docs/pictures/tower.png", "click Home", "wait 3", "shot docs/pictures/home.png",
                                    "click SeasonPassButton", "wait 3", "shot docs/pictures/season_pass.png",
                                    now="2027-03-01T10:00:00.1666667Z"),
}


def draw(name, entry, out, driver, viewer):
    program, arguments, script = entry
    with tempfile.TemporaryDirectory() as data:
        if program == "view":
            target = out / name
            target.parent.mkdir(parents=True, exist_ok=True)
            paths = [str(ROOT / word) if word.startswith("tests/") else word for word in arguments]
            run = subprocess.run([viewer, *paths, str(target)], capture_output=True, text=True, cwd=ROOT)
        else:
            lines = []
            for line in script:
                if line.startswith("shot "):
                    (out / line[5:]).parent.mkdir(parents=True, exist_ok=True)
                    line = f"shot {out / line[5:]}"
                lines.append(line)
            run = subprocess.run([driver, "--data-dir", data, *arguments], input="\n".join(lines) + "\nquit\n",
                                 capture_output=True, text=True, cwd=ROOT)
            refused = [answer for answer in run.stdout.splitlines() if '"ok":false' in answer]
            if refused and run.returncode == 0:
                return f"{name}: {refused[0]}"
    return f"{name}: {program} ended with {run.returncode}\n{run.stderr[-2000:]}" if run.returncode else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="only these, such as docs/pictures/level_1.png")
    parser.add_argument("--out", type=Path, default=ROOT)
    parser.add_argument("--driver", default=BIN / "pellmar-drive")
    parser.add_argument("--viewer", default=BIN / "pellmar-view")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    chosen = {name: entry for name, entry in PICTURES.items() if not options.names or name in options.names}
    with ThreadPoolExecutor(options.jobs) as pool:
        faults = [fault for fault in pool.map(lambda item: draw(*item, options.out.resolve(), options.driver,
                                                                 options.viewer), chosen.items()) if fault]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
