"""What the shipped data says about the levels, for the tools that play them."""
import json
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def level_count():
    """The levels of every pack that the packs' list names, as the game numbers them before the endless rounds."""
    packs = (ASSETS / "Configs" / "LevelPacks" / "LevelPacksData.config.yaml").read_text()
    count = 0
    for config in re.findall(r"^\s*-\s*(\S+)", packs, re.M):
        level_file = re.search(r"^levelFile:\s*(\S+)", (ASSETS / f"{config}.config.yaml").read_text(), re.M)[1]
        count += len(json.loads((ASSETS / f"{level_file}.json").read_text())["levelsData"]["Levels"])
    return count
