"""What the shipped data says about the levels, for the tools that play them."""
import json
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def level_files():
    """The level file of every pack that the packs' list names, in its order, as paths under assets/ without `.json`."""
    packs = (ASSETS / "Configs" / "LevelPacks" / "LevelPacksData.config.yaml").read_text()
    return [re.search(r"^levelFile:\s*(\S+)", (ASSETS / f"{config}.config.yaml").read_text(), re.M)[1]
            for config in re.findall(r"^\s*-\s*(\S+)", packs, re.M)]


def pack_ids():
    """The packs in order, by the names of their level files (`Levels/<Pack>.json`, remote value `<Pack>Levels`)."""
    return [Path(level_file).name for level_file in level_files()]


def level_count():
    """The levels of every pack, as the game numbers them before the endless rounds."""
    return sum(len(json.loads((ASSETS / f"{level_file}.json").read_text())["levelsData"]["Levels"])
               for level_file in level_files())
