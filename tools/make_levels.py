#!/usr/bin/env python3
"""Writes assets/Levels/<Pack>.json from the curve below, and the list of items that generated rounds may use.

Each level is seeded with its number, so the same curve and catalogue give the same files. `make soak` plays the result.
"""
import argparse
import json
import math
import random
import re
import sys
from collections import Counter, namedtuple
from itertools import combinations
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

# What each difficulty does to that: factors for items and pace, and additions to the rest. The pace of a hard level
# also keeps no more than its share (`spare`) of the seconds that a Medium one leaves over a person's tap, so that it is
# felt from the first stage on, where the factor alone still leaves much to spare.
Twist = namedtuple("Twist", "code items goals share pace alike spare")
TWISTS = {
    "E": Twist(0, 0.80, -1, 0, 1.35, -0.15, math.inf),
    "M": Twist(1, 1.00, 0, 0, 1.00, 0, math.inf),
    "H": Twist(2, 1.10, 0.6, 0.03, 0.82, 0.15, 0.5),
    "V": Twist(3, 1.16, 1, 0.05, 0.72, 0.25, 0.3),
    "B": Twist(4, 0.65, 1, 1, 0.90, -1, math.inf),  # Bonus: everything is a goal, so every tap feeds the combo.
}
PERSON_TAP = 1.5  # seconds that a person who looks before each tap takes over it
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

# A look-alike has a goal's shape in another colour, and each player must tell the two apart, also with a
# colour-vision deficiency and in greyscale. Paints are compared in CIE L*a*b* (sRGB, D65): as they are, and as seen
# without red, green or blue cones (the full-strength matrices of Machado, Oliveira and Fernandes, 2009).
FARTHER_THAN = 30  # delta E*ab, under each of those four sights
LIGHTER_BY = 15  # delta L*, the greyscale difference
HUE_TURN = 20  # degrees of hue angle: closer, two colourful paints are shades of one hue
COLOURFUL = 20  # chroma C*ab from which a paint has a hue
SIGHTS = {
    "full": None,
    "protan": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deutan": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritan": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}


def read_paints():
    """The shared paints by name, as sRGB from 0 to 1."""
    found = re.findall(r'^(\w+): \[?"#(\w{6})"', (ASSETS / "Models" / "Paints.paints.yaml").read_text(), re.M)
    return {name: hex_colour(code) for name, code in found}


def hex_colour(code):
    return tuple(int(code[at : at + 2], 16) / 255 for at in (0, 2, 4))


PAINTS = read_paints()


def resolve_paint(name, slots):
    """As the engine resolves a model's paint: "+" is lighter and "-" darker, then its own slots, "#RRGGBB" or a shared
    one; a model without a `main` paint is white."""
    if name[-1] in "+-":
        tint = resolve_paint(name[:-1], slots)
        if name[-1] == "+":
            return tuple(c + (1 - c) * 0.45 for c in tint)
        return tuple(c * (0.58 + 0.33 * c) for c in tint)
    if name in slots:
        return resolve_paint(slots[name], {})
    if name.startswith("#"):
        return hex_colour(name[1:])
    return (1, 1, 1) if name == "main" else PAINTS[name]


def read_main_paints():
    """The `main` paint of each item's model, by item id: a variant's name, or the model's own."""
    paints = {}
    for items in (ASSETS / "Items").glob("*.set.yaml"):
        for id, model in re.findall(r"^([\w.]+): \{.*Model: (Models/[\w/.#+-]+)\}", items.read_text(), re.M):
            path, _, variant = model.partition(".")
            text = (ASSETS / f"{path}.model.yaml").read_text()
            own = re.search(r"^paints: \{(.*)\}", text, re.M)
            slots = dict(re.findall(r'(\w+): "?([\w#+-]+)"?', own[1] if own else ""))
            paints[id] = resolve_paint(variant or slots.get("main", "main"), slots)
    return paints


def seen(colour, sight):
    """CIE L*a*b* of an sRGB colour through one of the sights."""
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour]
    if matrix := SIGHTS[sight]:
        linear = [min(max(sum(m * c for m, c in zip(row, linear)), 0), 1) for row in matrix]
    r, g, b = linear
    xyz = (
        (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
        0.2126 * r + 0.7152 * g + 0.0722 * b,
        (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883,
    )
    x, y, z = (t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29 for t in xyz)
    return 116 * y - 16, 500 * (x - y), 200 * (y - z)


def confusion(one, other):
    """Why some player could take the one paint for the other, or None when everyone tells them apart at a glance."""
    for sight in SIGHTS:
        if math.dist(seen(one, sight), seen(other, sight)) <= FARTHER_THAN:
            return f"alike to {sight} sight"
    (lightness, *one_ab), (other_lightness, *other_ab) = seen(one, "full"), seen(other, "full")
    if abs(lightness - other_lightness) <= LIGHTER_BY:
        return "alike in greyscale"
    if min(math.hypot(*one_ab), math.hypot(*other_ab)) < COLOURFUL:
        return None
    turn = abs(math.degrees(math.atan2(one_ab[1], one_ab[0]) - math.atan2(other_ab[1], other_ab[0]))) % 360
    return "shades of one hue" if min(turn, 360 - turn) < HUE_TURN else None


def tell_apart(one, other):
    return confusion(one, other) is None


MAIN_PAINTS = read_main_paints()

COMMON, SPECIAL = 2, 3
GOAL, EXTRA = 1, 2
# A record's rating says who gets it: every player, all but weak ones, or only strong ones.
EVERYONE, NOT_WEAK, STRONG = 1, 0, 2

Item = namedtuple("Item", "id shape color groups paint")


def read_category(name):
    text = (ASSETS / "Items" / "Categories" / f"{name}.config.yaml").read_text()
    found = re.findall(r"\{ID: ([\w.]+),.*ItemColor: (\w+), ItemGroups: (\[.*?\])", text)
    return [Item(id, id.split(".")[0], color, groups, MAIN_PAINTS[id]) for id, color, groups in found]


CATALOGUE = {pack.category: read_category(pack.category) for pack in PACKS}
# The other colours of each item's shape that it can be told apart from.
TWINS = {
    item.id: [
        twin for twin in items if twin.shape == item.shape and twin != item and tell_apart(twin.paint, item.paint)
    ]
    for items in CATALOGUE.values()
    for item in items
}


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
    if number > CURVE[-1].level:
        sys.exit(f"Level {number} lies past the curve, which ends at level {CURVE[-1].level}: "
                 "add a Point to CURVE that reaches it.")
    low, high = next(pair for pair in zip(CURVE, CURVE[1:]) if number <= pair[1].level)
    t = (number - low.level) / (high.level - low.level)
    return Point(*(a + (b - a) * t for a, b in zip(low, high)))


def deal(rng, triples, kinds, least):
    """Spreads the triples unevenly over so many kinds, and gives the item counts."""
    counts = [least] * kinds
    for _ in range(triples - least * kinds):
        counts[min(rng.randrange(kinds), rng.randrange(kinds), key=lambda kind: counts[kind])] += 1
    return [3 * count for count in counts]


# Other colours of goals' shapes that a dealt board may hold: more, beside a crowded heap, make it a puzzle of telling
# colours apart rather than of finding things. The opening's boards are written by hand and hold no more either.
TWINS_ON_A_BOARD = 1


def twins(goals, items):
    """How many of the items have a goal's shape in another colour than the first goal of that shape."""
    shapes = Counter(item.shape for item in items if any(item.shape == goal.shape for goal in goals))
    return sum(count - 1 for count in shapes.values())


class Picker:
    """Chooses a level's items, each once: mostly the neighbour's own, and some from those who have moved already."""

    def __init__(self, rng, pack):
        self.rng = rng
        self.own = CATALOGUE[pack.category]
        self.known = [item for earlier in PACKS[: PACKS.index(pack) + 1] for item in CATALOGUE[earlier.category]]
        self.goals = []
        self.taken = []

    def take(self, *wishes, as_goal=False):
        """An item that meets the first wish that can be met, that no one mistakes for a goal of its shape, and that
        brings no second twin: a board holds at most one other colour of a goal's shape."""
        pools = [self.own, self.known] if self.rng.random() < 0.7 else [self.known]
        rivals = self.taken if as_goal else self.goals
        for wish in (*wishes, lambda item: True):
            for pool in pools:
                if fitting := [
                    item
                    for item in pool
                    if item not in self.taken
                    and wish(item)
                    and all(item.shape != rival.shape or tell_apart(item.paint, rival.paint) for rival in rivals)
                    and twins(self.goals + [item] * as_goal, self.taken + [item]) <= TWINS_ON_A_BOARD
                ]:
                    self.taken.append(self.rng.choice(fitting))
                    return self.taken[-1]
        raise ValueError("The catalogue is too small for this level")

    def is_new_shape(self, item):
        return all(item.shape != taken.shape for taken in self.taken)

    def goal(self, alike):
        def stands_out(item):
            return self.is_new_shape(item) and all(item.color != goal.color for goal in self.goals)

        # As few colours of a shape can be told apart, a level that wants look-alikes wants goals that have some.
        wishes = [stands_out, self.is_new_shape]
        if self.rng.random() < alike:
            wishes.insert(0, lambda item: stands_out(item) and any(twin in self.known for twin in TWINS[item.id]))
        self.goals.append(self.take(*wishes, as_goal=True))
        return self.goals[-1].id

    def extra(self, alike):
        def unlike_goals(item):
            return all(item.color != goal.color and item.shape != goal.shape for goal in self.goals)

        if self.rng.random() >= alike:
            return self.take(lambda item: self.is_new_shape(item) and unlike_goals(item), unlike_goals).id
        # Another goal's shape stands in when few colours of this one can be told apart from it.
        goal = self.rng.choice(self.goals)
        same_shape = [
            lambda item: item.shape == goal.shape,
            lambda item: any(item.shape == other.shape for other in self.goals),
        ]
        likeness = [same_shape, [lambda item: item.color == goal.color]]
        self.rng.shuffle(likeness)
        return self.take(*likeness[0], *likeness[1]).id


def curve_level(rng, pack, number):
    letter = RHYTHM[(number - 1) % len(RHYTHM)]
    if letter == "V" and number < FIRST_VERY_HARD:
        letter = "H"
    point, twist = point_at(number), TWISTS[letter]
    triples = round(point.items * twist.items * rng.uniform(0.96, 1.04) / 3)
    goal_triples = round(triples * min(point.share + twist.share, 1))
    cards = min(int(point.goals + twist.goals + rng.random()), MOST_GOALS)
    picker, alike = Picker(rng, pack), point.alike + twist.alike
    records = [record(picker.goal(alike), GOAL, count) for count in deal(rng, goal_triples, cards, least=2)]

    # A weak player is spared a quarter of the extras, and a strong one gets look-alikes and a longer goal on top.
    if extra_triples := triples - goal_triples:
        counts = deal(rng, extra_triples, round(extra_triples / 1.8), least=1)
        for index, count in enumerate(counts):
            rating = NOT_WEAK if index % 4 == 3 else EVERYONE
            records.append(record(picker.extra(alike), EXTRA, count, rating))
        records.append(record(picker.extra(alike=1), EXTRA, 3, STRONG))
        records.append(record(picker.goals[0].id, GOAL, 3, STRONG))
    if number % BOOKS_EVERY == 0 and letter in "EM":
        books = [earlier.book for earlier in PACKS[: PACKS.index(pack) + 1]] + [pack.book] * 2
        records.append(record(rng.choice(books + ["BK_Legends"] * (pack is PACKS[-1])), EXTRA, 3))
    pace = min(point.pace * twist.pace, PERSON_TAP + (point.pace - PERSON_TAP) * twist.spare)
    return letter, 5 * round(3 * goal_triples * pace / 5), records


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


def endless_items(items):
    """Of each shape, as many colours as can all be told apart, since the endless rounds pair any two of them.

    Ties go to the colours that the list holds least of so far, so that rounds of every colour stay possible."""
    shapes = {}
    for item in items:
        shapes.setdefault(item.shape, []).append(item)
    kept, counts = [], Counter()
    for variants in shapes.values():
        fitting = [
            chosen
            for size in range(len(variants), 0, -1)
            for chosen in combinations(variants, size)
            if all(tell_apart(one.paint, other.paint) for one, other in combinations(chosen, 2))
        ]
        best = min(fitting, key=lambda chosen: (-len(chosen), sum(counts[item.color] for item in chosen)))
        kept += best
        counts.update(item.color for item in best)
    return kept


def confusions():
    """Each goal record of the shipped levels with a record of its shape that some players mistake for it, and why."""
    for pack in PACKS:
        for level in json.loads((ASSETS / "Levels" / f"{pack.id}.json").read_text())["levelsData"]["Levels"]:
            for one, other in combinations(level["Items"], 2):
                ids = one["ID"], other["ID"]
                same_shape = ids[0] != ids[1] and ids[0].split(".")[0] == ids[1].split(".")[0]
                if same_shape and GOAL in (one["Type"], other["Type"]):
                    if why := confusion(*map(MAIN_PAINTS.get, ids)):
                        yield ids, why


def check():
    """Prints each kind of confusable pair with its count, and returns whether there is none."""
    kinds = Counter((" and ".join(sorted(id.split(".")[1].lower() for id in ids)), why) for ids, why in confusions())
    for (colours, why), count in sorted(kinds.items(), key=lambda kind: (kind[0][1], -kind[1])):
        print(f"{count:4} {colours}: {why}")
    print(f"{kinds.total()} goals with a look-alike of a colour that some players confuse with theirs")
    return not kinds


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only count the confusable pairs in the shipped levels")
    if parser.parse_args().check:
        sys.exit(0 if check() else 1)

    before = 0
    for pack in PACKS:
        levels = ",\n".join(level_text(pack, level_id, before + level_id) for level_id in range(1, pack.levels + 1))
        text = f'{{"levelsData": {{"PackID": "{pack.id}", "Levels": [\n{levels}\n]}}}}\n'
        (ASSETS / "Levels" / f"{pack.id}.json").write_text(text)
        before += pack.levels

    lines = ["# Written by tools/make_levels.py.", "BoxTowerItems:"]
    for items in CATALOGUE.values():
        for item in endless_items(items):
            lines.append(f"  - {{ItemID: {item.id}, ItemColor: {item.color}, ItemGroups: {item.groups}}}")
    (ASSETS / "Configs" / "Generator" / "BoxTowerItemsData.config.yaml").write_text("\n".join(lines) + "\n")
    sys.exit(0 if check() else 1)


if __name__ == "__main__":
    main()
