#!/usr/bin/env python3
"""Fails when an include points up the layers, headers include each other, or a library is used outside the engine."""
import graphlib
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
FRAMEWORK = {"core", "types", "tween", "config", "save", "localization", "ui", "audio", "effects"}
ENGINE_ONLY = re.compile(r"SDL|GL|EGL|bt[A-Z]|Bullet|LinearMath|AL/|al[ce]?\w*\.h|ft2build|freetype|hb|sqlite3|curl")
INCLUDE = re.compile(r'^#include ([<"])(.+?)[>"]', re.MULTILINE)


def layer(path):
    folder = path.split("/")[0]
    return {"engine": 0, "platform": 1, "app": 4}.get(folder, 2 if folder in FRAMEWORK else 3)


def main():
    problems = []
    headers = {}
    for file in sorted(SOURCE.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        name = file.relative_to(SOURCE).as_posix()
        for bracket, included in INCLUDE.findall(file.read_text()):
            if bracket == "<":
                if layer(name) > 0 and ENGINE_ONLY.match(included):
                    problems.append(f"src/{name}: only the engine may include <{included}>")
            elif layer(included) > layer(name):
                problems.append(f"src/{name}: {included} lies in a higher layer")
            elif file.suffix == ".h":
                headers.setdefault(name, []).append(included)
    try:
        graphlib.TopologicalSorter(headers).prepare()
    except graphlib.CycleError as cycle:
        problems.append("these headers include each other: " + ", ".join(cycle.args[1]))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
