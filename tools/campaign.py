#!/usr/bin/env python3
"""Plays one new player's whole game by taps, on one save, with ads filling and every live feature on.

The player wins every level and then the endless rounds, while the clock runs through the given days so that events,
offers, contests and fairs start and end. Mixed in are losses on purpose (giving up through the pause menu, and
letting the clock run out), quits and relaunches, kills with SIGKILL, and spells in the background.

Every few rounds, on the home screen once it has come to rest, it notes the resident memory and the node count. Fails
on a fault, a dead end, negative coins or lives, lost progress, or memory or nodes that keep rising. They level off
when, in each of the two halves of the run after its first third, the median is at most a tenth (and 16 MB of memory)
above the median of the part before. Samples taken soon after a launch are left out, as a new process has not yet
grown to its working size.

--slices N plays N players at once, each from a save advanced to the start of its share of the levels; the first of
them starts as a new player.
"""
import argparse
import random
import shutil
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import suppress
from datetime import timedelta
from pathlib import Path
from statistics import median

from levels import level_count
from storm import NOW, Broken, Game, progress

ENDLESS = 50
SAMPLE_EVERY = 5
# Rounds after a launch before its memory counts.
SETTLING_ROUNDS = 8
GROWTH = 0.10
GROWTH_MB = 16


class Player:
    """One save and the games launched on it, with the clock that the player lives by."""

    def __init__(self, folder, seed, days, rounds, name):
        self.folder = folder
        self.random = random.Random(seed)
        self.seed = seed
        self.name = name
        self.now = NOW
        self.start = NOW
        self.days = days
        self.rounds = rounds
        self.game = None
        self.launched_at_round = 0
        self.counts = {"won": 0, "lost": 0, "quits": 0, "kills": 0, "background": 0}
        self.samples = []
        self.began = time.monotonic()

    # The clock: frames as the driver counts them, and skips.
    def tick(self):
        stats = self.game.send("stats")
        self.now += timedelta(seconds=stats["frames"] / 60)
        return stats

    def skip(self, seconds):
        self.game.send(f"skip {seconds}")
        self.now += timedelta(seconds=seconds)

    def launch(self):
        self.game = Game(self.folder, seed=self.seed * 1000 + sum(self.counts.values()), ads="fill", now=self.now)
        self.game.ready()
        self.tick()
        self.launched_at_round = self.done()

    # Where the player stands.
    def state(self):
        return self.game.state()

    def done(self):
        """The levels and endless rounds won, as the save holds them."""
        packs = self.game.send("save")["cloud"]["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"]
        won = {pack["PackID"]: sum(level["IsCompleted"] for level in pack["Levels"]) for pack in packs}
        return sum(won.values())

    # What the player does.
    def play(self, levels):
        self.counts["lost"] += self.game.send(f"autoplay {levels}")["lost"]

    def give_up(self):
        """Through the pause menu and the fail popup's Quit."""
        self.game.send("reach board")
        self.game.send("click Pause")
        self.game.send("click Home")
        self.game.send("click Quit")
        self.counts["lost"] += 1

    def run_out_of_time(self):
        self.game.send("reach board")
        for _ in range(40):
            self.game.send("wait 30")
            if not self.state()["playing"]:
                self.counts["lost"] += 1
                return
        raise Broken(f"the level's clock never ran out: {self.state()}")

    def quit_and_return(self):
        self.game.quit()
        self.counts["quits"] += 1
        self.now += timedelta(seconds=self.random.randint(600, 10 * 3600))
        self.launch()

    def kill_and_return(self):
        before = progress(self.game)
        self.game.start(f"autoplay {self.random.randint(1, 3)}")
        time.sleep(self.random.uniform(0.5, 6))
        self.game.kill()
        self.counts["kills"] += 1
        # The frames run before the kill are unknown; the hours away cover them.
        self.now += timedelta(seconds=self.random.randint(3600, 10 * 3600))
        self.launch()
        after = progress(self.game)
        if after["won"] < before["won"]:
            raise Broken(f"a kill lost progress: {before} became {after}")

    def step_away(self):
        self.game.send("background")
        self.skip(self.random.randint(60, 4 * 3600))
        self.game.send("foreground")
        self.counts["background"] += 1

    def keep_to_the_calendar(self, done):
        self.tick()
        due = self.start + timedelta(days=self.days * done / self.rounds)
        if due > self.now:
            self.skip(int((due - self.now).total_seconds()) + 1)

    def sample(self, done):
        # The box tower's tab, where a calm game may also rest, holds thousands of nodes that home does not.
        # Once the story is over, Play is on the tower's tab, which `reach home` goes back to; so after the first
        # `reach home` it taps Home, and reaches home again only to tap past a popup that came up over the tab's button.
        self.game.send("reach home")
        for _ in range(5):
            state = self.state()
            if state["tab"] == "Home":
                break
            if state["popups"]:
                self.game.send("reach home")
            with suppress(Broken):  # Something may have come up over the tab's button.
                self.game.send("click Home")
            self.game.send("wait 1")
        else:
            raise Broken(f"the home tab is never reached: {self.state()}")
        stats = self.tick()
        state = self.state()
        sample = {"round": done, "day": (self.now - self.start).days, "tab": state["tab"], "rss_mb": stats["rss_mb"],
                  "nodes": stats["nodes"], "settled": done - self.launched_at_round >= SETTLING_ROUNDS,
                  "coins": state["coins"], "lives": state["lives"]}
        self.samples.append(sample)
        print(f"{self.name} round {done:4} day {sample['day']:3}  rss {sample['rss_mb']:4} MB  nodes "
              f"{sample['nodes']:5} on {state['tab']:8}  coins {state['coins']:6}  lives {state['lives']}  {self.counts}  "
              f"{time.monotonic() - self.began:6.0f} s", flush=True)

    def campaign(self, first_level, last_level, endless):
        """Plays from the first level given to the last, and then the endless rounds."""
        self.launch()
        if first_level > 1:
            self.game.send(f"advance {first_level - 1}")
            self.start = self.now
        goal = last_level + endless
        done = self.done()
        sampled_at = None
        while done < goal:
            roll = self.random.random()
            if roll < 0.08:
                self.give_up()
            elif roll < 0.11:
                self.run_out_of_time()
            elif roll < 0.15:
                self.kill_and_return()
            elif roll < 0.18:
                self.quit_and_return()
            elif roll < 0.26:
                self.step_away()
            else:
                self.play(self.random.randint(1, 3) if done < last_level else 1)
            done, before = self.done(), done
            self.counts["won"] += max(0, done - before)
            self.keep_to_the_calendar(done - (first_level - 1))
            if done // SAMPLE_EVERY != sampled_at:
                sampled_at = done // SAMPLE_EVERY
                self.sample(done)
        self.game.quit()


def rising(samples, key, margin):
    """Whether a later part's median is above the part before by more than the margin."""
    values = [sample[key] for sample in samples]
    third = len(values) // 3
    if third < 2:
        return None
    parts = [values[third:2 * third], values[2 * third:]]
    before = median(values[:third])
    for part in parts:
        if median(part) > before * (1 + GROWTH) + margin:
            return f"{key} rose from a median of {before} to {median(part)}"
        before = median(part)
    return None


def play_slice(base, number, options):
    share = -(-options.levels // options.slices)
    first, last = number * share + 1, min(options.levels, (number + 1) * share)
    endless = options.endless if number == options.slices - 1 else 0
    folder = base / f"player-{number}"
    days = options.days * (last - first + 1 + endless) / (options.levels + options.endless)
    player = Player(str(folder), options.seed + number, days,
                    last - first + 1 + endless, f"[{number}]" if options.slices > 1 else "")
    try:
        player.campaign(first, last, endless)
        problem = None
    except Broken as broken:
        problem = str(broken)
    finally:
        if player.game:
            player.game.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return player, problem


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--levels", type=int, default=level_count())
    parser.add_argument("--endless", type=int, default=ENDLESS)
    parser.add_argument("--days", type=float, default=60)
    parser.add_argument("--slices", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    began = time.monotonic()
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(options.slices) as pool:
        results = list(pool.map(lambda number: play_slice(Path(folder), number, options), range(options.slices)))
    problems = []
    totals = {}
    for player, problem in results:
        for key, count in player.counts.items():
            totals[key] = totals.get(key, 0) + count
        if problem:
            problems.append(f"{player.name} {problem}")
        settled = [sample for sample in player.samples if sample["settled"]]
        for key, margin in ("rss_mb", GROWTH_MB), ("nodes", 0):
            if growth := rising(settled, key, margin):
                problems.append(f"{player.name} {growth}".strip())
    print(f"{totals} in {time.monotonic() - began:.0f} s; {len(problems)} problems")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
