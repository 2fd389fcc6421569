#!/usr/bin/env python3
"""Writes assets/Levels/<Pack>.json from the curve below, and the list of items that generated rounds may use.

Each level is seeded with its number, so the same curve and catalogue give the same files. `make soak` plays the result.
"""
import json
import random
import re
from collections import namedtuple
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"

Pack = namedtuple("Pack", "id category levels book")
PACKS = [
    Pack("Audrey", "AU", 30, "BK_Recipes"),
    Pack("James", "JA", 60, "BK_Voyages"),
    Pack("Molly", "MO", 90, "BK_Songs"),
    Pack("Daniel", "DA", 100, "BK_Gardens"),
    Pack("Tom", "TO", 100, "BK_Planets"),
]

# A Medium level at each of these numbers; the levels between are interpolated.
#   items  on the board          goals  cards             share  of the items that the cards ask for
#   pace   seconds for each of those                      alike  chance that an extra looks like a goal
Point = namedtuple("Point", "level items goals share pace alike")
CURVE = [
    Point(11, 57, 3.0, 0.48, 5.0, 0.15),
    Point(30, 78, 3.6, 0.48, 3.9, 0.30),
    Point(90, 102, 4.2, 0.50, 3.1, 0.45),
    Point(180, 117, 4.7, 0.52, 2.6, 0.55),
    Point(380, 129, 5.3, 0.54, 2.2, 0.70),
]

# What each difficulty does to that: factors for items and pace, and additions to the rest.
Twist = namedtuple("Twist", "code items goals share pace alike")
TWISTS = {
    "E": Twist(0, 0.80, -1, 0, 1.35, -0.15),
    "M": Twist(1, 1.00, 0, 0, 1.00, 0),
    "H": Twist(2, 1.10, 0.6, 0.03, 0.82, 0.15),
    "V": Twist(3, 1.16, 1, 0.05, 0.72, 0.25),
    "B": Twist(4, 0.65, 1, 1, 0.90, -1),  # Bonus: everything is a goal, so every tap feeds the combo.
}
# Repeats from level 1. Something light follows each hard level, and every pack ends on a very hard one.
RHYTHM = "EMMHBMEMMV" "EMMHEMBMMV"
FIRST_VERY_HARD = 30
MOST_GOALS = 6
BOOKS_EVERY = 4

# Audrey's first ten: difficulty, seconds, goals, extras. They are the same at every skill.
OPENING = [
    # The tutorial points at the last three items, so the order matters.
    ("E", 300, "Teapot.Blue 3, Croissant 3, Strawberry 3", ""),
    # Goal cards, and things that no card asks for.
    ("E", 180, "Cupcake.Pink 6, Apple.Green 6", "Teacup.Blue 3, Gingerbread 3, JamJar.Yellow 3"),
    # The magnet, with more than one triple to pull.
    ("E", 180, "Donut.Pink 6, Teapot.Yellow 6, Cherries 3", "Macaron.Green 6, RollingPin.Blue 3, Mitt.Purple 3"),
    # Undo, and a first pair that is easy to mix up.
    ("E", 180, "Apple.Red 9, Candy.Blue 6, Croissant 3", "Apple.Yellow 6, Cake.Purple 6, Teacup.Green 3"),
    # Books.
    ("M", 180, "Teacup.Pink 9, Gingerbread 6, Lollipop.Blue 6", "JamJar.Red 6, Donut.Green 6, Macaron.Yellow 3, BK_Recipes 3"),
    # One shape in two colours, both wanted.
    ("M", 180, "Macaron.Purple 9, Macaron.Green 6, Strawberry 9", "Teapot.Blue 6, Croissant 6, Cupcake.Brown 6"),
    # Shuffle, with goals that lie under other things.
    ("M", 180, "Cherries 9, Candy.Orange 9, Mitt.Green 6", "Cake.Pink 9, Teapot.Blue 9, Donut.Brown 6, JamJar.Purple 6"),
    # A breather.
    ("E", 180, "Cupcake.Blue 12, Apple.Yellow 9", "Lollipop.Red 6, Teacup.Purple 6, Gingerbread 6, BK_Recipes 3"),
    # Freeze, and the first clock that is felt.
    ("M", 120, "JamJar.Red 9, Donut.Blue 9, Teapot.Green 9", "Croissant 9, Macaron.Pink 6, Candy.Green 6, Cake.Brown 6"),
    # All of it together.
    ("M", 150, "Cake.Pink 9, Lollipop.Purple 6, Croissant 9, Teacup.Blue 6",
     "Cupcake.Pink 6, Teapot.Blue 6, Strawberry 6, Apple.Green 6, RollingPin.Red 3"),
]

COMMON, SPECIAL = 2, 3
GOAL, EXTRA = 1, 2
# A record's rating says who gets it: every player, all but weak ones, or only strong ones.
EVERYONE, NOT_WEAK, STRONG = 1, 0, 2

Item = namedtuple("Item", "id shape color groups")


def read_category(name):
    text = (ASSETS / "Items" / "Categories" / f"{name}.config.yaml").read_text()
    found = re.findall(r"\{ID: ([\w.]+),.*ItemColor: (\w+), ItemGroups: (\[.*?\])", text)
    return [Item(id, id.split(".")[0], color, groups) for id, color, groups in found]


CATALOGUE = {pack.category: read_category(pack.category) for pack in PACKS}


def record(id, kind, count, rating=EVERYONE):
    category = SPECIAL if id.startswith("BK_") else COMMON
    return {"ID": id, "Category": category, "Type": kind, "SkillLevel": rating, "Count": count}


def opening_level(number):
    letter, seconds, goals, extras = OPENING[number - 1]
    records = []
    for kind, text in (GOAL, goals), (EXTRA, extras):
        for name, count in re.findall(r"([\w.]+) (\d+)", text):
            records.append(record(name if "_" in name else f"AU_{name}", kind, int(count)))
    return letter, seconds, records


def point_at(number):
    low, high = next(pair for pair in zip(CURVE, CURVE[1:]) if number <= pair[1].level)
    t = (number - low.level) / (high.level - low.level)
    return Point(*(a + (b - a) * t for a, b in zip(low, high)))


def deal(rng, triples, kinds, least):
    """Spreads the triples unevenly over so many kinds, and gives the item counts."""
    counts = [least] * kinds
    for _ in range(triples - least * kinds):
        counts[min(rng.randrange(kinds), rng.randrange(kinds), key=lambda kind: counts[kind])] += 1
    return [3 * count for count in counts]


class Picker:
    """Chooses a level's items, each once: mostly the neighbour's own, and some from those who have moved already."""

    def __init__(self, rng, pack):
        self.rng = rng
        self.own = CATALOGUE[pack.category]
        self.known = [item for earlier in PACKS[: PACKS.index(pack) + 1] for item in CATALOGUE[earlier.category]]
        self.goals = []
        self.taken = []

    def take(self, *wishes):
        """An item that meets the first wish that can be met."""
        pools = [self.own, self.known] if self.rng.random() < 0.7 else [self.known]
        for wish in (*wishes, lambda item: True):
            for pool in pools:
                if fitting := [item for item in pool if item not in self.taken and wish(item)]:
                    self.taken.append(self.rng.choice(fitting))
                    return self.taken[-1]
        raise ValueError("The catalogue is too small for this level")

    def is_new_shape(self, item):
        return all(item.shape != taken.shape for taken in self.taken)

    def goal(self):
        def stands_out(item):
            return self.is_new_shape(item) and all(item.color != goal.color for goal in self.goals)

        self.goals.append(self.take(stands_out, self.is_new_shape))
        return self.goals[-1].id

    def extra(self, alike):
        def unlike_goals(item):
            return all(item.color != goal.color and item.shape != goal.shape for goal in self.goals)

        if self.rng.random() >= alike:
            return self.take(lambda item: self.is_new_shape(item) and unlike_goals(item), unlike_goals).id
        goal = self.rng.choice(self.goals)
        likeness = [lambda item: item.shape == goal.shape, lambda item: item.color == goal.color]
        self.rng.shuffle(likeness)
        return self.take(*likeness).id


def curve_level(rng, pack, number):
    letter = RHYTHM[(number - 1) % len(RHYTHM)]
    if letter == "V" and number < FIRST_VERY_HARD:
        letter = "H"
    point, twist = point_at(number), TWISTS[letter]
    triples = round(point.items * twist.items * rng.uniform(0.96, 1.04) / 3)
    goal_triples = round(triples * min(point.share + twist.share, 1))
    cards = min(int(point.goals + twist.goals + rng.random()), MOST_GOALS)
    picker = Picker(rng, pack)
    records = [record(picker.goal(), GOAL, count) for count in deal(rng, goal_triples, cards, least=2)]

    # A weak player is spared a quarter of the extras, and a strong one gets look-alikes and a longer goal on top.
    if extra_triples := triples - goal_triples:
        counts = deal(rng, extra_triples, round(extra_triples / 1.8), least=1)
        for index, count in enumerate(counts):
            rating = NOT_WEAK if index % 4 == 3 else EVERYONE
            records.append(record(picker.extra(point.alike + twist.alike), EXTRA, count, rating))
        records.append(record(picker.extra(alike=1), EXTRA, 3, STRONG))
        records.append(record(picker.goals[0].id, GOAL, 3, STRONG))
    if number % BOOKS_EVERY == 0 and letter in "EM":
        books = [earlier.book for earlier in PACKS[: PACKS.index(pack) + 1]] + [pack.book] * 2
        records.append(record(rng.choice(books + ["BK_Legends"] * (pack is PACKS[-1])), EXTRA, 3))
    return letter, 5 * round(3 * goal_triples * point.pace * twist.pace / 5), records


def crates(rng, pack, level_id, letter):
    """They come with James, whose first level teaches them, and turn up now and then after he has left."""
    if pack.id == "Audrey" or letter == "B":
        return 0
    if pack.id == "James" and level_id <= 3:
        return 1
    chance = 0.7 if pack.id == "James" else 0.3
    return rng.randint(1, 3 if letter in "HV" else 2) if rng.random() < chance else 0


def level_text(pack, level_id, number):
    rng = random.Random(number)
    letter, seconds, records = opening_level(number) if number <= len(OPENING) else curve_level(rng, pack, number)
    head = {
        "LevelNo": level_id,
        "Difficulty": TWISTS[letter].code,
        "Time": seconds,
        "SpecialItemCount": sum(entry["Count"] for entry in records if entry["Category"] == SPECIAL),
        "CratesCount": crates(rng, pack, level_id, letter),
    }
    items = ",\n".join(f"    {json.dumps(entry)}" for entry in records)
    return f'  {json.dumps(head)[:-1]}, "Items": [\n{items}\n  ]}}'


def main():
    before = 0
    for pack in PACKS:
        levels = ",\n".join(level_text(pack, level_id, before + level_id) for level_id in range(1, pack.levels + 1))
        text = f'{{"levelsData": {{"PackID": "{pack.id}", "Levels": [\n{levels}\n]}}}}\n'
        (ASSETS / "Levels" / f"{pack.id}.json").write_text(text)
        before += pack.levels

    lines = ["# Written by tools/make_levels.py.", "BoxTowerItems:"]
    for items in CATALOGUE.values():
        lines += [f"  - {{ItemID: {item.id}, ItemColor: {item.color}, ItemGroups: {item.groups}}}" for item in items]
    (ASSETS / "Configs" / "Generator" / "BoxTowerItemsData.config.yaml").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
