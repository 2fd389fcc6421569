#!/usr/bin/env python3
"""Tours every popup, tab and tutorial of the game by taps, in each language and shape of screen asked for.

Each route is a run of the driver on a fresh folder, mostly tapping through the game's own flow; its watcher takes a
shot and the texts of every screen the first time it comes to rest in front. The tour writes OUT/LANG/WxH/KEY.png and
OUT/LANG/WxH/report.json, prints each text that runs over its box, misses glyphs, names a missing key, is drawn
smaller than the texts of its name level with it (the labels of a row of buttons), reads from the right but is
aligned to the left, or is Japanese and starts a line with a character that Japanese never puts there or breaks inside
a marked phrase; in Arabic, each bar that fills from the left and each row or grid of words that runs from the left;
and with --check fails on any of those, and when a popup, tutorial or tab that the game can show was never reached.
"""
import argparse
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = [ROOT / "build" / "bin" / "pellmar-drive"]
NOW = "2027-03-01T10:00:00Z"
LANGUAGES = ["en", "de", "es", "fr", "it", "pt_BR", "ru", "ja", "ar", "hi"]
SIZES = {"16:9": "540x960", "21:9": "540x1260", "4:3": "720x960"}
MISSING_KEY = " not found!"
SURVEY_URL = "http://127.0.0.1:SURVEY_PORT/form"
SURVEY_PORT = [0]

# Popups that the game has no way to open; each says why.
NEVER_OPENED = {
    "CloudSave": "no template has this type, and nothing shows it",
    "InfoPopUp": "ShowInfoPopUp has no caller",
    "ComingSoonLibrary": "shown by UpgradeTabButton, which would hide the library behind it; the Upgrades button opens "
                         "the library's page",
    "ComingSoonMeta": "shown by CollectionTabButton, and the bottom bar has no collection button",
    "PickYourPackingBundle": "no template has this type; the bundle's popup is shown by its name",
    "PopUp_RewardsOverlay": "the base that the other reward overlays extend, never shown itself",
}

# Tutorials that the game has no way to show; each says why.
NEVER_SHOWN = {
    "None": "not a tutorial",
    "FreeRevive": "has no view: it records that the free keep-playing has been used",
    **{f"Book{number}": "nothing shows the library's tutorials, and no template chains them" for number in range(1, 7)},
    "JamesMechanic2": "nothing shows it, and no template chains it: the crate's one tutorial teaches the tap",
}

# Tabs that have no page; each says why.
NO_PAGE = {
    "None": "not a tab",
    "Awards": "its button opens the leaderboards of the game services, not a page",
}

# Remote settings that keep the usual first-launch offers out of a route's way.
QUIET = {"DailyPackageConfigs": {"Enabled": False}, "RateScreenConfigs": {"IsEnabled": False},
         "LocalNotificationConfigs": {"NotificationPermissionPopUpLevel": 999}}


def route(commands, setup=(), config=None, ads="fill", now=NOW, testers=False):
    """`setup` runs first, unwatched, in launches of its own, with the testers' panel when `testers` is set; `config`
    is then written as the remote settings."""
    return {"commands": list(commands), "setup": list(setup), "config": config, "ads": ads, "now": now,
            "testers": testers}


def visit(control, *inside):
    """Opens what a control opens, looks inside, and backs out to Home."""
    return [f"?click {control}", "wait 2", *inside, "?back", "wait 1", "?back", "wait 1", "?reach home"]


def board(*commands):
    """On the board of the next level, its opening played through."""
    return ["reach board", "wait 3", "?reach board", *commands]


HOME_BUTTONS = {"Gift": [], "Info": [], "Chapter": [], "ClosedPack": [], "CraftSupport": [], "GoldenPig": [],
                "DailyPackage": [], "Profile": [], "Settings": [],
                "StarterPack": ["?click Take", "wait 3", "?click Claim", "wait 3"]}
# Each event's button, and what it holds.
EVENT_BUTTONS = {"ShoppingRun": [], "SeasonalButton": ["?click Info", "wait 2", "?back", "wait 1"],
                 "SalesmanButton": ["?click Info", "wait 2", "?back", "wait 1"],
                 "GarageSaleButton": ["?click Info", "wait 2", "?back", "wait 1"],
                 "SeasonPassButton": ["?click Info", "wait 2", "?back", "wait 1", "?click Premium", "wait 2",
                                      "?back", "wait 1"]}
TABS = {"Store": ["?click Chest", "wait 2", "?click Buy", "wait 3", "?click Continue", "wait 2"],
        "Upgrades": ["?click Book1", "wait 2", "?back", "wait 1"], "BoxTower": ["?click Journal", "wait 2"],
        "Awards": []}
POWER_UPS = ["Magnet", "Undo", "Shuffle", "Freeze"]
HOME_AT_30 = ["advance 30", "reach home"]

ROUTES = {
    # The longest first. The features that open as levels are won: the tower, contests, events, offers.
    "late": route(["advance 48", "reach home"], setup=["advance 12"]),
    # A new player's first days: the story, the first levels and their tutorials, chapters and characters.
    "story": route(["autoplay 12", "reach home"]),
    # The books of the next board taken, then the library, and the tower before it opens.
    "library": route(board("tap Special", "win", "wait 3") +
                     ["?reach home", "?click Upgrades", "wait 2", "?click Found", "wait 3", "?back", "wait 1",
                      "?click BoxTower", "wait 2", "?click Locked", "wait 3"],
                     setup=["advance 4", "reach home"], config=QUIET),
    "home": route(["?reach home"] + [line for button, inside in HOME_BUTTONS.items()
                                     for line in visit(button, *inside)] + ["back", "wait 2", "?click Stay"],
                  setup=HOME_AT_30, config=QUIET),
    "events": route(["?reach home"] + [line for button, inside in EVENT_BUTTONS.items()
                                       for line in visit(button, *inside)], setup=HOME_AT_30),
    "tabs": route(["?reach home"] + [line for tab, inside in TABS.items()
                                     for line in [f"?click {tab}", "wait 2", *inside, "?click Home", "wait 2"]],
                   setup=HOME_AT_30, config=QUIET),
    # The first keep-playing is free; the second may be paid for, or given up.
    "out_of_time": route(board("clock 0.01", "wait 4", "click FreeButton", "wait 3", "clock 0.01", "wait 4", "coins 0",
                               "?click Paid", "wait 2", "?back", "wait 1",
                               "?click NoThanks", "?click Close", "wait 3", "?click Close", "wait 3", "?click Close",
                               "wait 3", "?reach home", *visit("Lives")),
                         setup=HOME_AT_30, config=QUIET),
    "out_of_space": route(board("fill tray", "wait 4", "?click Close", "wait 3", "?click Close", "wait 3",
                                "?reach home"), setup=HOME_AT_30, config=QUIET),
    # The pig fills on the seventh win; turning it down asks once more.
    "golden_pig": route(["?reach home", "advance 6", "reach home", *board("win", "wait 3", "?click Continue"),
                         "wait 4", "back", "wait 3", "?click Content/Locked", "wait 4", "?reach home"],
                        setup=["advance 12", "reach home"], config=QUIET),
    # A level won while the tower and the events are on: its end shows the row of what the level brought.
    "level_bonus": route(board("win", "wait 4"), setup=HOME_AT_30, config=QUIET),
    # The survey's page is served here, on SURVEY_URL.
    "survey": route(["wait 5", "?reach home"], setup=["advance 3", "reach home"],
                    config={**QUIET, "GeneralSettingsConfig": {"IsSurveyActive": True, "SurveyURL": SURVEY_URL}}),
    # A ticket bought, then the week over: the upgrade and the prize.
    "salesman": route(["?click Welcome/Continue", "wait 2", "?click Content/Continue", "wait 2",
                       "?click FirstCard/Trade", "wait 2", "launch 2027-03-08T10:00:00Z", "wait 3",
                       "?click Upgrade", "wait 3", "?click End/Claim", "wait 3", "?click TapToClaim", "wait 3"],
                      setup=["advance 3", "reach home"],
                      config={**QUIET, "TravelingSalesmanEventsConfigs": {"EventUnlockLevel": 4}}),
    # The tower's contest, then a new week and its challenge.
    "tower": route(["?reach home", "click BoxTower", "wait 2", "?click ContestButton", "wait 3", "?back", "wait 1",
                    "launch 2027-03-09T10:00:00Z", "wait 4", "?click Play", "wait 3", "?click Continue", "wait 3",
                    "?reach home"], setup=HOME_AT_30, config=QUIET),
    # The premium side bought, then the season over.
    "pass": route(["?click Continue", "wait 2", "?click Continue", "wait 2", "?click Cell_0/Premium", "wait 2",
                   "?click Take", "wait 2", "?click Header/Close", "wait 2", "launch 2027-04-02T10:00:00Z", "wait 4",
                   "?click TapToClaim", "wait 3", "?click Continue", "wait 3"],
                  setup=["advance 3", "reach home"],
                  config={**QUIET, "SeasonPassConfigs": {"EventUnlockLevel": 4}}),
    # A list of one task, finished on the next board; its celebration waits its turn behind the tower's milestone.
    "to_do": route(["advance 8", "reach home", "?click BoxTower", "wait 2", "?click Task1", "wait 2", "autoplay 1",
                    "reach home", "?click BoxTower", "wait 6", "?click TapToClaim", "wait 4"],
                   config={**QUIET, "BoxTowerConfigs": {"UnlockLevel": 4},
                           "BoxTowerToDoConfig": {"DailyTaskLimit": 1, "ToDoTasks": [
                               {"ID": "ANY_ITEMS", "ToDoType": 2, "Target": {"Min": 3, "Max": 3}}]}}),
    # Past the last level, from the testers' panel: the endless rounds and their journal.
    # There a launch opens the board, which is left for Home; every pack but the last is finished, then that one.
    "endless": route(["?reach home", "?click BoxTower", "wait 3", "?click Overlay/Chapter", "wait 3"],
                     setup=["advance 3", f"launch {NOW}", "reach board", "click Pause", "wait 1", "click Buttons/Home",
                            "wait 1", "click Close", "wait 3", "click Close", "wait 3", "click DebugToggle",
                            "click CompleteAllLevels", "wait 2", "click TapButton", "wait 4", "click DebugToggle",
                            "click CharacterComplete", "wait 3"],
                     config=QUIET, testers=True),
    # A level given up after the tower's fall.
    "quit_level": route(board("click Pause", "wait 2", "click Buttons/Home", "wait 2", "?click Close", "wait 3",
                              "?click Close", "wait 3", "?click Close", "wait 3"),
                        setup=HOME_AT_30, config=QUIET),
    # Before the lives run without end, a level given up costs one, which may then be bought back.
    "lives": route(board("click Pause", "wait 2", "click Buttons/Home", "wait 2", "?click Close", "wait 3",
                         "?click Close", "wait 4", "?click Lives", "wait 3"),
                   setup=["advance 6", "reach home"], config=QUIET),
    # With no videos to watch, a booster that has run out is offered for coins.
    "power_ups": route(["?reach home", "power-ups 0", "coins 0", "click PlayButton", "wait 2", "each Ad"] +
                       board(*[line for power_up in POWER_UPS for line in
                               [f"?click {power_up}", "wait 2", "?back", "wait 1"]]),
                       setup=HOME_AT_30, config=QUIET, ads="none"),
}


class Drive:
    """One driver process; `send` gives the answer to one command."""

    def __init__(self, folder, language, size, ads, now, assets=None, arguments=()):
        environment = {**os.environ, "LANG": f"{language}.UTF-8", "TZ": "UTC"}
        if assets:
            environment["PELLMAR_EXTRA_ASSETS"] = str(assets)
        command = [DRIVER[0], "--data-dir", folder, "--seed", "1", "--now", now, "--size", size, "--ads", ads,
                   *arguments]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=environment)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            return {"ok": False, "error": f"the driver ended with {self.process.wait()}"}
        return json.loads(answer)

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait()


def fill_tray(drive):
    """Taps one item of each kind in reach, until the tray is full."""
    for _ in range(12):
        board = drive.send("board")
        kinds = set(board["tray"])
        item = next((item for item in board["items"] if item["x"] is not None and item["id"] not in kinds), None)
        if not board.get("items") or item is None or not drive.send("state")["playing"]:
            return
        drive.send(f"tap {item['x']} {item['y']}")
        drive.send("wait 0.5")


def tap_category(drive, category):
    """Taps every item of that category that is in reach now."""
    for item in drive.send("board")["items"]:
        if item["category"] == category and item["x"] is not None:
            drive.send(f"tap {item['x']} {item['y']}")
            drive.send("wait 0.5")


def tap_each(drive, name):
    """Taps every control of that name that is in reach now, and backs out of what each opens."""
    for control in [each for each in drive.send("ui")["controls"] if each["name"] == name]:
        for line in f"tap {control['x']} {control['y']}", "wait 2", "back", "wait 1":
            drive.send(line)


def run_commands(drive, commands):
    """The first refusal, or None. A line that starts with "?" may be refused: it tries what may not be on offer."""
    for line in commands:
        if line == "fill tray":
            fill_tray(drive)
            continue
        if line.startswith("each "):
            tap_each(drive, line.removeprefix("each "))
            continue
        if line.startswith("tap ") and not line[4].isdigit():
            tap_category(drive, line.removeprefix("tap "))
            continue
        answer = drive.send(line.removeprefix("?"))
        if not answer.get("ok") and not line.startswith("?"):
            return f"{line}: {answer.get('error', '')[:400]}"
        if answer.get("quit"):
            return None
    return None


def run_launches(data, lines, language, size, plan, first=(), assets=None):
    """Runs the lines, each "launch TIME" closing the game and opening it again at that time; `first` goes at the head
    of each launch. Gives the first refusal, or None."""
    launches = [[f"launch {plan['now']}"]]
    for line in lines:
        launches.append([line]) if line.startswith("launch ") else launches[-1].append(line)
    for commands in launches:
        drive = Drive(data, language, size, plan["ads"], commands[0].split()[1], assets)
        refusal = run_commands(drive, [*first, *commands[1:]])
        drive.close()
        if refusal:
            return refusal
    return None


def tour_route(name, plan, language, size, folder):
    """Runs one route into its folder, and gives its refusal, or None."""
    data = Path(folder) / "data"
    data.mkdir(parents=True)
    testers = None
    if plan["testers"]:
        testers = Path(folder) / "testers"
        (testers / "Configs").mkdir(parents=True)
        (testers / "Configs" / "DebugConfig.config.yaml").write_text("_IsTesting: true\n")
    if refusal := run_launches(data, plan["setup"], language, size, plan, assets=testers):
        return f"{name}: setup: {refusal}"
    if plan["config"] is not None:
        config = json.dumps(plan["config"]).replace("SURVEY_PORT", str(SURVEY_PORT[0]))
        (data / "remote-config.json").write_text(config)
    if refusal := run_launches(data, plan["commands"], language, size, plan, [f"watch {Path(folder) / 'shots'}"]):
        return f"{name}: {refusal}"
    return None


ARABIC = re.compile("[\u0600-\u06ff]")
ROW_SLACK = 6
# Closing brackets and quotes, stops and commas, marks of repetition, the long vowel and the small kana.
NO_JAPANESE_LINE_START = set("、。，．・：；？！‼⁇⁈⁉)）]］}｝〕〉》」』】〙〗〟’”｠»‐゠–〜～ヽヾゝゞ々〻ー"
                             "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ")
PHRASE_MARK = "\u200b"


def row_mates(text, texts):
    """The same label on the other buttons of its row: texts whose node and its parent have the names of its own, whose
    buttons share a parent, on plates of its size, with their middles level with its own."""
    def middle(each):
        return each["rect"][1] + each["rect"][3] / 2

    def kind(each):
        path = each["path"].split("/")
        return path[:-3], path[-2:], [round(length / ROW_SLACK) for length in each.get("plate", [0] * 4)[2:]]
    return [other for other in texts if other is not text and other.get("rect") and kind(other) == kind(text)
            and abs(middle(other) - middle(text)) <= ROW_SLACK]


def japanese_line_faults(text):
    if text.get("language") != "ja":
        return []
    lines = text.get("lines", [])
    faults = [f"line starts with {line[0]}" for line in lines[1:] if line and line[0] in NO_JAPANESE_LINE_START]
    if PHRASE_MARK in text["text"]:
        faults += [f"breaks inside a phrase before {line[:4]!r}" for before, line in zip(lines, lines[1:])
                   if before and before[-1] not in PHRASE_MARK + " \u3000\n"]
    return faults


def mirror_problems(stop, language):
    """In a language read from the right, each bar that fills from the left and each row of words laid from the left."""
    if language != "ar":
        return
    for bar in stop.get("bars", []):
        if not bar["from_right"]:
            yield {"name": bar["path"].split("/")[-1], "text": bar["path"], "faults": ["unmirrored bar"]}
    for row in stop.get("rows", []):
        if not row["reversed"]:
            yield {"name": row["path"].split("/")[-1], "text": row["path"], "faults": ["unmirrored row"]}


def problems_of(texts):
    for text in texts:
        mates = row_mates(text, texts) if text.get("rect") else []
        shrunk_below_row = bool(mates) and text["size"] < max(mate["size"] for mate in mates) - 0.5
        unmirrored = (text.get("right_to_left") and bool(ARABIC.search(text["text"]))
                      and text.get("align", "").endswith("Left"))
        faults = [fault for fault, found in (("overflows", text["overflows"]),
                                             ("missing glyphs", text["missing_glyphs"]),
                                             ("missing key", MISSING_KEY in text["text"]),
                                             ("shrunk below its row", shrunk_below_row),
                                             ("unmirrored", unmirrored)) if found]
        faults += japanese_line_faults(text)
        if faults:
            yield {"name": text["name"], "text": text["text"], "faults": faults}


def stop_problems(stop, language):
    return [*problems_of(stop["texts"]), *mirror_problems(stop, language)]


def collect(route_folders, out, language):
    """Keeps the shot of each screen from the first route that reached it, and gives the report. Within a route the
    last line of a screen holds, since a screen that was still coming in is shot again over its first shot. A screen
    that a later route reaches again, perhaps with other things on it (a level's bonus, an event's row), is checked
    there too: its faults join those of the kept shot, each with the route and the shot that showed it."""
    out.mkdir(parents=True, exist_ok=True)
    stops, seen = {}, {}
    for name, folder in route_folders:
        log = Path(folder) / "shots" / "stops.jsonl"
        if not log.exists():
            continue
        mine, again = {}, {}
        for line in log.read_text().splitlines():
            stop = json.loads(line)
            if stop.get("seen"):
                seen.setdefault(stop["key"], {**stop, "route": name})
            elif stop["key"] in stops:
                again[stop["key"]] = stop
            else:
                mine[stop["key"]] = {"route": name, "level": stop["state"]["level"], "kind": stop["kind"],
                                     "type": stop["type"], "class": stop["class"], "shot": stop["shot"],
                                     "problems": stop_problems(stop, language)}
        for stop in mine.values():
            shutil.copy(Path(folder) / "shots" / stop["shot"], out / stop["shot"])
        stops.update(mine)
        for key, stop in again.items():
            kept = stops[key]["problems"]
            known = {(problem["name"], problem["text"], tuple(problem["faults"])) for problem in kept}
            new = [problem for problem in stop_problems(stop, language)
                   if (problem["name"], problem["text"], tuple(problem["faults"])) not in known]
            if not new:
                continue
            # Its shot is kept beside the first, so that the fault can be seen.
            shot = f"{Path(stop['shot']).stem}@{name}.png"
            shutil.copy(Path(folder) / "shots" / stop["shot"], out / shot)
            kept += [{**problem, "route": name, "shot": shot} for problem in new]
    return {"stops": stops, "seen": seen}


class SurveyPage(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.end_headers()
        self.wfile.write(b"<h1>How is the move going?</h1>")

    def log_message(self, *_):
        pass


def serve_survey():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), SurveyPage)
    SURVEY_PORT[0] = server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()


def tour_all(tours, routes, out, jobs):
    """Runs every route of every tour side by side, longest first, and gives the report of each tour."""
    with tempfile.TemporaryDirectory(prefix="tour-") as scratch:
        runs = [(tour, name, Path(scratch) / "-".join(tour) / name) for name in routes for tour in tours]
        with ThreadPoolExecutor(jobs) as pool:
            refusals = list(pool.map(lambda run: tour_route(run[1], ROUTES[run[1]], *run[0], run[2]), runs))
        reports = {}
        for language, size in tours:
            folder = out / language / size
            mine = [(name, place) for (tour, name, place) in runs if tour == (language, size)]
            report = collect(mine, folder, language)
            report["refusals"] = [refusal for (tour, _, _), refusal in zip(runs, refusals)
                                  if tour == (language, size) and refusal]
            (folder / "report.json").write_text(json.dumps(report, indent=1, ensure_ascii=False))
            reports[(language, size)] = report
    return reports


def enum_names(header, enum):
    body = re.search(rf"PELLMAR_(?:EXTERN_)?ENUM\({enum},(.*?)\)", (ROOT / header).read_text(), re.S).group(1)
    return [re.sub(r"=.*", "", name).strip() for name in body.split(",")]


def to_reach():
    """By kind of stop: every type of popup and every template that is shown only by its name, every tutorial and every
    tab, each as its name and the other name that it may be found under, less those the game never shows."""
    popups = [(name, name) for name in enum_names("src/ui/popups/pop_up_type.h", "PopUpType")
              if name not in ("None", "ByName")]
    with tempfile.TemporaryDirectory() as folder:
        drive = Drive(folder, "en", "540x960", "fill", NOW)
        templates = drive.send("templates")["popups"]
        drive.close()
    popups += [(template["name"].split("/")[-1], template["class"]) for template in templates
               if template["type"] == "ByName"]
    tutorials = [(name, name) for name in enum_names("src/types/ftue_type.h", "FTUEType")]
    tabs = [(name, name) for name in enum_names("src/ui/tabs/tab_type.h", "TabType")]
    return {"popup": ([each for each in popups if each[0] not in NEVER_OPENED], NEVER_OPENED),
            "tutorial": ([each for each in tutorials if each[0] not in NEVER_SHOWN], NEVER_SHOWN),
            "tab": ([each for each in tabs if each[0] not in NO_PAGE], NO_PAGE)}


def reached(report, kind):
    names = set()
    for key, stop in report["stops"].items():
        if stop["kind"] == kind:
            names |= {key, stop["type"], stop["class"]}
    return names


def check(report, wanted):
    """A line of figures, and the faults: each text at fault, each popup, tutorial or tab not reached, and each that is
    reached though it is listed as never shown."""
    faults = [f"{key}{' in ' + problem['shot'] if 'shot' in problem else ''}: {problem['name']} "
              f"{', '.join(problem['faults'])}: {problem['text'][:80]!r}"
              for key, stop in report["stops"].items() for problem in stop["problems"]]
    figures = []
    for kind, (names, never) in wanted.items():
        found = reached(report, kind)
        missing = [name for name, other in names if not {name, other} & found]
        figures.append(f"{len(names) - len(missing)} of {len(names)} {kind}s reached ({len(never)} never shown)")
        faults += [f"{kind} not reached: {name}" for name in missing]
        faults += [f"{kind} reached, though listed as never shown: {name}" for name in never if name in found]
    return ", ".join(figures), faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--langs", default="en", help="such as de,ru, or all")
    parser.add_argument("--sizes", default="16:9,21:9,4:3", help="ratios from " + ", ".join(SIZES) + ", or WxH")
    parser.add_argument("--out", default="build/tour")
    parser.add_argument("--routes", default="", help="only these, such as story,store")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--driver", default=DRIVER[0])
    parser.add_argument("--check", action="store_true",
                        help="fail on a text at fault, and on a popup, tutorial or tab that the game shows and "
                             "the tour does not reach")
    options = parser.parse_args()

    DRIVER[0] = options.driver
    languages = LANGUAGES if options.langs == "all" else options.langs.split(",")
    sizes = [SIZES.get(size, size) for size in options.sizes.split(",")]
    routes = options.routes.split(",") if options.routes else list(ROUTES)
    out = Path(options.out)
    started = time.monotonic()
    tours = [(language, size) for language in languages for size in sizes]
    serve_survey()
    reports = tour_all(tours, routes, out, options.jobs)

    wanted = to_reach() if options.check else {}
    failures = []
    for (language, size), report in reports.items():
        print(f"{language} {size}: {len(report['stops'])} screens")
        for refusal in report["refusals"]:
            print(f"  refused: {refusal}")
        failures += [f"{language} {size}: {refusal}" for refusal in report["refusals"]]
        figures, faults = check(report, wanted)
        if figures:
            print(f"  {figures}")
        for fault in faults:
            print(f"  {fault}")
        if options.check:
            failures += [f"{language} {size}: {fault}" for fault in faults]
    print(f"The tour took {time.monotonic() - started:.0f} s; the shots are in {out}")
    return "\n".join(failures) or 0


if __name__ == "__main__":
    sys.exit(main())
