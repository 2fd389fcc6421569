#!/usr/bin/env python3
"""Tries to break the game, and prints one line for each run.

inputs: random input from early, middle and late saves, in zones from UTC-11 to UTC+14, with ads filling, absent and
failing, while the clock jumps both ways by minutes, days, months and years, and a level server on the loopback offers
packs that are whole, cut short, of another pack or unwinnable. Fails on a crash, a fault, a dead end, negative coins
or lives, a timer that reads more than any window lasts, or a level file that moves the player to another level.

kills: kills the game with SIGKILL at random moments. Fails when the save does not load, or lost what was there more
than two seconds before the kill.

damage: damages the store file (cut short, bytes overwritten, rubbish appended, its header wiped) or one record in it (an
entry of the wrong kind in a list, a mistyped or negative count, a number in place of the record), then launches.
Fails on a crash, a fault, a dead end, negative coins or lives, a list emptied by one entry, a damaged record that is
not kept, levels won that are lost with no copy of the record or file kept, or a copy that is kept again at the next
launch.

entries: puts a link to a file elsewhere, a folder or a pipe in the place of each file and folder of the data folder,
then launches and plays. Fails on a crash, a fault, a launch that hangs, a file elsewhere that was written or cut, or a
refusal that does not say which folder it is.

growth: grows the remote config, the save and the services' settings by many small objects, up to millions. Fails when
a launch takes more than four times as long as one without, or the save grown loses the levels won or keeps no copy.

boxes: damages one of the game's own files in a copy of them (a config left unclosed; the translation table or a level
file cut short, unclosed, deleted or a pipe), or the data folder (its lock a folder, or under a file), and launches the real
window under Xvfb; once the message box is up, confirms it or ends the game with SIGTERM, SIGINT or SIGKILL. Fails when
no box comes, the game outlives the box by ten seconds, a window stays after it, or the game says other than one line
that names what is wrong.
"""
import argparse
import functools
import http.server
import json
import os
import queue
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime, timedelta
from itertools import product
from pathlib import Path

from levels import pack_ids

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build" / "bin" / "pellmar-drive"
NOW = datetime(2027, 3, 1, 10)
SAVES = {"early": 0, "middle": 100, "late": 300}
# POSIX zones, which need no zone database: UTC-11, UTC-3:30, UTC, UTC+5:45, UTC+9, UTC+14.
ZONES = ["<-11>11", "<-0330>3:30", "UTC0", "<+0545>-5:45", "<+09>-9", "<+14>-14"]
ADS = ["fill", "none", "fail"]
BURST = 100
# Longer than any save takes, shorter than the time the game may hold a change before it saves.
SETTLED_SECONDS = 2
# Beyond the longest window that the game grants or schedules.
MOST_TIMER_DAYS = 62
TIMER = re.compile(r"(\d+)d \d+h")
DAY = 86400
PACKS = pack_ids()
LEVELS_PATH = "Games/Pellmar/Levels"


class Broken(Exception):
    pass


class Game:
    """One pellmar-drive process."""

    def __init__(self, folder, seed, zone="UTC0", ads="none", now=NOW, errors=subprocess.DEVNULL):
        command = [str(DRIVER), "--data-dir", folder, "--seed", str(seed), "--ads", ads,
                   "--now", now.strftime("%Y-%m-%dT%H:%M:%SZ")]
        environment = {**os.environ, "TZ": zone, "LANG": "en_US.UTF-8", "LC_ALL": ""}
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=errors, text=True, env=environment)

    def start(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def send(self, command):
        self.start(command)
        line = self.process.stdout.readline()
        if not line:
            raise Broken(f"the game ended with {self.process.wait()} on \"{command}\"")
        answer = json.loads(line)
        if answer.get("quit"):
            raise Broken(f"the game quit on \"{command}\"")
        if not answer["ok"]:
            raise Broken(f"\"{command}\" gave {answer.get('error')}: {json.dumps(answer)[:300]}")
        return answer

    def state(self):
        state = self.send("state")
        if state["faults"]:
            raise Broken(f"fault: {state['last_fault']}")
        for key in "coins", "lives":
            if (state[key] or 0) < 0:
                raise Broken(f"{key} at {state[key]}")
        return state

    def timers(self):
        """Fails on a countdown longer than any window."""
        for text in self.send("ui")["texts"]:
            found = TIMER.search(text["text"])
            if found and int(found.group(1)) > MOST_TIMER_DAYS:
                raise Broken(f"a timer reads {text['text']}")

    def ready(self):
        for _ in range(100):
            if self.send("state")["scene"] == "Main":
                self.send("wait 2")
                return self.state()
            self.send("wait 0.5")
        raise Broken("the game never reached its menu")

    def quit(self):
        if self.process.poll() is None:
            self.state()
            self.start("quit")
            if self.process.wait(60) != 0:
                raise Broken(f"the game ended with {self.process.returncode} on quit")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


# The save's scramble: printable ASCII rotated by an offset that grows along the text.
SCRAMBLE_MARK = "2.0"
PRINTABLE_FIRST, PRINTABLE_COUNT, FIRST_OFFSET, OFFSET_GROWTH = 32, 95, 47, 29
CLOUD_KEY = "Pellmar.FakeCloud.Save"
SET_ASIDE = ".Unreadable"


def scramble(text, forward=True):
    result, offset = [], FIRST_OFFSET
    for character in text:
        index = ord(character) - PRINTABLE_FIRST
        if 0 <= index < PRINTABLE_COUNT:
            shift = offset if forward else PRINTABLE_COUNT - offset
            character = chr(PRINTABLE_FIRST + (index + shift) % PRINTABLE_COUNT)
        result.append(character)
        offset = (offset + OFFSET_GROWTH) % PRINTABLE_COUNT
    return "".join(result)


class Store:
    """The game's store file, opened while the game is not running."""

    def __init__(self, folder):
        self.database = sqlite3.connect(Path(folder) / "store.db")
        # Damage to the file may leave a key that is no longer UTF-8, which the game reads as a key of its own.
        self.database.text_factory = lambda raw: raw.decode("utf-8", "replace")

    def keys(self):
        return [row[0] for row in self.database.execute("SELECT key FROM entries")]

    def __enter__(self):
        return self

    def __exit__(self, *problem):
        self.close()

    def cloud(self):
        row = self.database.execute("SELECT value FROM entries WHERE key = ?", (CLOUD_KEY,)).fetchone()
        return json.loads(scramble(row[0][len(SCRAMBLE_MARK):], forward=False))

    def set_cloud(self, value):
        if isinstance(value, dict):
            value = SCRAMBLE_MARK + scramble(json.dumps(value))
        self.database.execute("REPLACE INTO entries VALUES (?, ?)", (CLOUD_KEY, value))
        self.database.commit()

    def close(self):
        self.database.close()


def level_records(cloud):
    return [level for pack in cloud["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"] for level in pack["Levels"]]


def damage_record(cloud, kind, chance):
    """Damages the record in place, leaving every level won readable."""
    packs = cloud["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"]
    currencies = cloud.setdefault("EconomySaveData", {}).setdefault("Currencies", [])
    coins = next((entry for entry in currencies if entry["Type"] in ("Coins", 0)), None)
    if coins is None:
        coins = {"Type": "Coins", "Value": 0}
        currencies.append(coins)
    if kind == "entry":
        for pack in [pack for pack in packs if pack["Levels"]][:2]:
            pack["Levels"].insert(chance.randint(0, len(pack["Levels"])), chance.choice(["x", 7, [], True]))
        packs.insert(chance.randint(0, len(packs)), "pack")
    elif kind == "mistyped":
        coins["Value"] = chance.choice(["lots", [], {}, 1e30])
        cloud["LivesSaveData"]["Lives"] = "many"
    elif kind == "negative":
        coins["Value"] = -chance.randint(1, 10**6)
        cloud["LivesSaveData"]["Lives"] = -chance.randint(2, 100)


def damage_file(folder, kind, chance):
    path = Path(folder) / "store.db"
    data = bytearray(path.read_bytes())
    if kind == "cut":
        data = data[:chance.randint(0, len(data) - 1)]
    elif kind == "overwritten":
        for _ in range(chance.randint(1, 64)):
            data[chance.randrange(len(data))] = chance.randrange(256)
    elif kind == "appended":
        data += bytes(chance.randrange(256) for _ in range(chance.randint(1, 8192)))
    elif kind == "header":
        data[:100] = bytes(100)
    path.write_bytes(bytes(data))


RECORD_DAMAGE = ["entry", "mistyped", "negative", "number"]
FILE_DAMAGE = ["cut", "overwritten", "appended", "header"]


def set_aside(folder):
    """The records kept in the store and the store files kept beside it."""
    with Store(folder) as store:
        kept = {key for key in store.keys() if SET_ASIDE in key}
    return kept | {path.name for path in Path(folder).glob("store-damaged-*.db")}


def levels_won(cloud):
    return sum(1 for level in level_records(cloud) if isinstance(level, dict) and level.get("IsCompleted"))


def damaged_launches(run, kind, count):
    """Damages, launches, plays a little and launches again, `count` times over on one save."""
    while run.done < count:
        aside_before = set_aside(run.folder)
        with Store(run.folder) as store:
            cloud = store.cloud()
            won = levels_won(cloud)
            if kind in RECORD_DAMAGE:
                damage_record(cloud, kind, run.random)
                store.set_cloud(run.random.randint(-9, 9) if kind == "number" else cloud)
        if kind in FILE_DAMAGE:
            damage_file(run.folder, kind, run.random)
        game = run.launch(seed=run.number * 100 + run.done)
        game.ready()
        state = game.state()
        live_won = levels_won(game.send("save")["cloud"])
        if live_won < won and kind not in ("number", *FILE_DAMAGE):
            raise Broken(f"{kind}: {won} levels won became {live_won}")
        game.send(f"monkey {BURST}")
        game.state()
        game.quit()
        kept = set_aside(run.folder) - aside_before
        if kind in RECORD_DAMAGE and not kept:
            raise Broken(f"{kind}: the damaged record was not kept")
        # Damage to the file may lose what it held, but never without a copy of it.
        if live_won < won and not kept:
            raise Broken(f"{kind}: {won} levels won became {live_won}, and nothing was kept")
        # A sound launch sets nothing aside.
        game = run.launch(seed=run.number * 100 + run.done + 1)
        game.ready()
        game.quit()
        again = set_aside(run.folder) - aside_before - kept
        if again:
            raise Broken(f"{kind}: the launch after the damage set {sorted(again)} aside too")
        run.done += 1
    return f"level {state['level']}, {state['coins']} coins, {state['lives']} lives"


GAME = ROOT / "build" / "bin" / "pellmar"
XVFB_SECONDS = 10
# What is damaged, and a part of what the game must say of it.
BOXES = {
    "config": ("Configs/Economy/LivesSystemConfigs.config.yaml", "LivesSystemConfigs.config.yaml is damaged"),
    "table": ("Localization/en.json", "en.json is damaged"),
    "levels": ("Levels/Audrey.json", "Audrey.json is damaged"),
}
# A config that is gone leaves its values to the code, which goes on without them.
FILE_HARM = {"config": ["unclosed"], "table": ["cut", "unclosed", "deleted", "pipe"],
             "levels": ["cut", "unclosed", "deleted", "pipe"]}
FOLDER_HARM = {"lock": "holds a folder named store.lock", "below": "cannot write to its data folder"}
ENDINGS = ["confirm", "SIGTERM", "SIGINT", "SIGKILL"]


class Screen:
    """An Xvfb server of its own, on a display number given or the first free one."""

    def __init__(self, number=None):
        command = ["Xvfb", "-noreset", "-screen", "0", "800x1100x24", "-nolisten", "tcp"]
        command += [f":{number}"] if number is not None else ["-displayfd", "1"]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if number is None:
            number = self.process.stdout.readline().strip()
        self.display = f":{number}"
        if not wait_for(lambda: self.process.poll() is None and self.windows("--name", ".") is not None, XVFB_SECONDS):
            raise SystemExit(f"Xvfb did not start on {self.display}")

    def windows(self, *search):
        """The top windows that the search finds; None while the server does not answer."""
        found = subprocess.run(["xdotool", "search", "--maxdepth", "1", *search], capture_output=True, text=True,
                               env={**os.environ, "DISPLAY": self.display})
        return None if "Can't open display" in found.stderr else found.stdout.split()

    def boxes(self):
        # A box has no class of its own, unlike the game's window; the root answers every search.
        return len(self.windows("--classname", "^$") or [""]) - 1

    def games(self):
        return self.boxes() + len(self.windows("--name", "Pellmar") or [])

    def close(self):
        self.process.terminate()
        self.process.wait()


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)
    return True


def harm_file(path, harm):
    if harm == "cut":
        path.write_text(path.read_text()[:path.stat().st_size // 2])
    elif harm == "unclosed":
        with path.open("a") as file:
            file.write("\n  : [unclosed")
    else:
        path.unlink()
        if harm == "pipe":
            os.mkfifo(path)


def box_launches(run, harm, ending, screens):
    """Damages, launches the window, and ends the game at its box."""
    folder = Path(run.folder)
    assets = Path(run.folder + "-assets")
    shutil.copytree(ROOT / "assets", assets)
    kind = harm
    if harm in FOLDER_HARM:
        expected = FOLDER_HARM[harm]
        (folder / "store.lock").unlink(missing_ok=True)
        if harm == "lock":
            (folder / "store.lock").mkdir()
        else:
            (folder / "file").write_text("")
            folder = folder / "file" / "below"
    else:
        which = run.random.choice(list(BOXES))
        file, expected = BOXES[which]
        kind = run.random.choice(FILE_HARM[which])
        harm_file(assets / file, kind)
        if kind in ("deleted", "pipe"):
            expected = expected.replace("is damaged", "is missing")
    screen = screens.get()
    try:
        environment = {**os.environ, "DISPLAY": screen.display, "PELLMAR_ASSETS": str(assets), "WAYLAND_DISPLAY": "",
                       "ALSOFT_DRIVERS": "none", "LANG": "en_US.UTF-8", "LC_ALL": ""}
        game = subprocess.Popen([str(GAME), "--data-dir", str(folder), "--size", "540x960"], stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=environment)
        try:
            if not wait_for(lambda: screen.boxes() > 0 or game.poll() is not None, 60) or game.poll() is not None:
                game.kill()
                raise Broken(f"{kind}: no message box came; the game said {game.communicate()[0].strip()!r}")
            if ending == "confirm":
                subprocess.run(["xdotool", "search", "--maxdepth", "1", "--classname", "^$", "key", "--window", "%@",
                                "Return"], env={**os.environ, "DISPLAY": screen.display}, capture_output=True)
            else:
                game.send_signal(getattr(signal, ending))
            try:
                said = game.communicate(timeout=10)[0].splitlines()
            except subprocess.TimeoutExpired:
                raise Broken(f"{kind}: the game or its box outlived {ending} by ten seconds")
            if not wait_for(lambda: screen.games() == 0, 5):
                raise Broken(f"{kind}: {screen.games()} windows stayed after {ending}, {screen.boxes()} of them boxes")
            if ending != "SIGKILL" and (len(said) != 1 or expected not in said[0]):
                raise Broken(f"{kind}: the game said {said} after {ending}, not one line with \"{expected}\"")
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
    finally:
        screens.put(screen)
        shutil.rmtree(assets, ignore_errors=True)
    run.done += 1
    return f"{kind}: {expected}, ended by {ending}"


def make_save(base, name, levels):
    folder = base / name
    game = Game(str(folder), seed=1)
    game.ready()
    if levels:
        game.send(f"advance {levels}")
    game.quit()
    return folder


class Run:
    """One run's own copy of a save, its games and the count of what it has done."""

    def __init__(self, saves, save, base, number):
        self.folder = str(base / f"run-{number}")
        shutil.copytree(saves[save], self.folder)
        self.number = number
        self.random = random.Random(number)
        self.done = 0
        self.games = []

    def launch(self, **options):
        self.games.append(Game(self.folder, **options))
        return self.games[-1]


def attempt(body, saves, save, base, number, *arguments):
    """Gives what was done, the outcome, and the problem if there was one."""
    run = Run(saves, save, base, number)
    try:
        outcome = body(run, *arguments)
        return run.done, outcome, None
    except Broken as problem:
        return run.done, "", str(problem)
    finally:
        for game in run.games:
            game.kill()
        shutil.rmtree(run.folder, ignore_errors=True)


def level_files():
    """Downloads for each pack: its own file whole, and ones that must be refused."""
    files = {}
    for pack in PACKS:
        text = (ROOT / "assets" / "Levels" / f"{pack}.json").read_text()
        levels = json.loads(text)["levelsData"]["Levels"]
        no_items = json.loads(text)
        no_items["levelsData"]["Levels"][0]["Items"] = []
        files[pack] = {
            "whole": text,
            "cut": text[:len(text) // 2],
            "one": json.dumps({"levelsData": {"PackID": pack, "Levels": levels[:1]}}),
            "stranger": json.dumps({"levelsData": {"PackID": "Nobody", "Levels": []}}),
            "other": json.dumps({"levelsData": {"PackID": PACKS[(PACKS.index(pack) + 1) % len(PACKS)], "Levels": levels}}),
            "no_items": json.dumps(no_items),
        }
    return files


class LevelServer:
    """Serves level files from a folder on the loopback, as the game's level server would."""

    def __init__(self, folder):
        self.folder = Path(folder)
        handler = functools.partial(QuietHandler, directory=str(self.folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"

    def offer(self, run, files):
        """Names a file for each pack in the run's remote values, and returns the names."""
        (self.folder / LEVELS_PATH).mkdir(parents=True, exist_ok=True)
        chosen = {}
        for pack in PACKS:
            kind = run.random.choice(list(files[pack]))
            name = f"{pack}-{kind}-{run.number}.json"
            (self.folder / LEVELS_PATH / name).write_text(files[pack][kind])
            chosen[f"{pack}Levels"] = name
        Path(run.folder, "services.json").write_text(json.dumps({"level_server": self.url}))
        Path(run.folder, "remote-config.json").write_text(json.dumps(chosen))
        return chosen


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def clock_jump(run):
    """Minutes, days, months or years, either way."""
    reach = run.random.choice([3 * 3600, 3 * DAY, 90 * DAY, 3 * 365 * DAY])
    return run.random.choice([-1, 1]) * run.random.randint(60, reach)


def random_inputs(run, zone, ads, inputs, level_server=None, files=None):
    level = None
    if level_server and run.number % 2 == 0:
        probe = Game(run.folder, seed=run.number + 1)
        level = probe.ready()["level"]
        probe.quit()
        level_server.offer(run, files)
    game = run.launch(seed=run.number + 1, zone=zone, ads=ads)
    state = game.ready()
    if level is not None:
        game.send("wait 5")
        state = game.state()
        if state["level"] != level:
            raise Broken(f"the downloaded levels moved the player from level {level} to {state['level']}")
    while run.done < inputs:
        game.send(f"monkey {BURST}")
        run.done += BURST
        roll = run.random.random()
        if roll < 0.45:
            game.send(f"skip {clock_jump(run)}")
            game.send("wait 1")
            game.timers()
        elif roll < 0.5:
            game.send("background")
            game.send(f"skip {run.random.randint(1, 7200)}")
            game.send("foreground")
        state = game.state()
    game.quit()
    return f"level {state['level']}, {state['coins']} coins, {state['lives']} lives"


def progress(game):
    cloud = game.send("save")["cloud"]
    won = sum(level["IsCompleted"] for pack in cloud["CharacterLevelPacksSave"]["CharacterLevelPacksSaveData"]
              for level in pack["Levels"])
    coins = next(entry["Value"] for entry in cloud["EconomySaveData"]["Currencies"] if entry["Type"] == "Coins")
    return {"won": won, "coins": coins, "stars": cloud["MetaProgressSaveData"]["CurrentStars"]}


def kills(run, count):
    """Kills while the game plays, which may change anything, or while it stands, which may change nothing."""

    def relaunch():
        days = len(run.games) + 1
        game = run.launch(seed=run.number * 1000 + days, now=NOW + timedelta(days=days))
        game.ready()
        return game

    game = relaunch()
    while run.done < count:
        before = progress(game)
        playing = run.random.random() < 0.6
        game.start(run.random.choice(["advance 3", "autoplay 3", "monkey 5000"]) if playing else "wait 100000")
        time.sleep(SETTLED_SECONDS + run.random.uniform(0, 2))
        game.kill()
        run.done += 1
        game = relaunch()
        after = progress(game)
        if after["won"] < before["won"] or (not playing and after != before):
            raise Broken(f"kill {run.done} while {'playing' if playing else 'standing'}: {before} became {after}")
    game.quit()
    return f"{after['won']} levels won"


# The files and folders of the data folder. The game sets the store's files aside when it cannot use them, may refuse
# the folder while its lock is no file of its own, and passes over the rest.
ENTRIES = ["store.db", "store.db-wal", "store.lock", "remote-config.json", "services.json", "analytics/game.jsonl",
           "analytics"]
SET_ASIDE_ENTRIES = ["store.db", "store.db-wal"]
REFUSABLE_ENTRIES = ["store.lock"]
# A link elsewhere, a folder in the place of a file or a file in the place of a folder, and a pipe.
ENTRY_KINDS = ["link", "swapped", "pipe"]
# Over the cap of an analytics file, so that a file followed to would be cut.
ELSEWHERE_BYTES = 600 * 1024
LAUNCH_SECONDS = 120


def clear_entry(path):
    if path.is_symlink() or path.is_fifo() or path.is_file():
        path.unlink()
    elif path.is_dir():
        shutil.rmtree(path)


def put_entry(folder, entry, kind, elsewhere):
    """Puts something unusable where the entry goes, and gives what lies elsewhere that must stay as it is."""
    path = Path(folder) / entry
    clear_entry(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    if kind == "swapped":
        if entry == "analytics":
            path.write_text("")
        else:
            path.mkdir()
        return {}
    if kind == "pipe":
        os.mkfifo(path)
        return {}
    target = elsewhere / entry.replace("/", "-")
    if entry == "analytics":
        target.mkdir()
    else:
        # An empty store would be taken for a new one and written; a long file would be cut.
        target.write_bytes(b"" if entry.startswith("store") else b"{}\n" * (ELSEWHERE_BYTES // 3))
    path.symlink_to(target)
    return {target: snapshot(target)}


def snapshot(path):
    return sorted(p.name for p in path.iterdir()) if path.is_dir() else path.read_bytes()


def unusable_entries(run, cases):
    """Launches once for each case on the run's own save, the entry in place, and plays a little."""
    elsewhere = Path(run.folder + "-elsewhere")
    elsewhere.mkdir()
    errors_path = Path(run.folder + "-errors")
    for entry, kind in cases:
        case = f"{entry} as a {kind}"
        kept = put_entry(run.folder, entry, kind, elsewhere)
        aside_before = set(Path(run.folder).glob("store-damaged-*"))
        with open(errors_path, "w") as errors:
            game = run.launch(seed=run.number * 100 + run.done, errors=errors)
            hung = []
            watchdog = threading.Timer(LAUNCH_SECONDS, lambda: (hung.append(True), game.kill()))
            watchdog.start()
            try:
                game.ready()
                game.send(f"monkey {BURST}")
                game.quit()
            except Broken as problem:
                code = game.process.wait()
                said = errors_path.read_text().strip()
                if hung:
                    raise Broken(f"{case}: the game hung") from None
                if entry not in REFUSABLE_ENTRIES or code != 1 or run.folder not in said:
                    raise Broken(f"{case}: {problem}, saying {said[-200:]!r}") from None
            finally:
                watchdog.cancel()
        for target, before in kept.items():
            if snapshot(target) != before:
                raise Broken(f"{case}: the game changed {target.name} elsewhere")
        if entry in SET_ASIDE_ENTRIES and not set(Path(run.folder).glob("store-damaged-*")) - aside_before:
            raise Broken(f"{case}: nothing was set aside")
        # What the game made in its place is left for the next launch.
        path = Path(run.folder) / entry
        if path.is_symlink() or path.is_fifo() or path.is_dir() != (entry == "analytics"):
            clear_entry(path)
        run.done += 1
    return f"{run.done} launches"


# The save's largest is some 9 MB; a million of its entries would be twice what any file of the data folder may hold.
GROWN = {"remote-config.json": [10_000, 100_000, 1_000_000], "services.json": [10_000, 100_000, 1_000_000],
         "save": [10_000, 100_000, 300_000]}
MOST_SLOWER_BY = 4


def grow(folder, target, count):
    if target == "remote-config.json":
        Path(folder, target).write_text('{"Junk":[' + ",".join(["{}"] * count) + "]}")
    elif target == "services.json":
        Path(folder, target).write_text(json.dumps({f"key{number}": {} for number in range(count)}))
    else:
        with Store(folder) as store:
            cloud = store.cloud()
            cloud["EconomySaveData"]["Currencies"] += [{"Type": number + 1, "Value": 1} for number in range(count)]
            store.set_cloud(cloud)


def timed_launch(run):
    start = time.monotonic()
    game = run.launch(seed=run.number + 1)
    watchdog = threading.Timer(LAUNCH_SECONDS, game.kill)
    watchdog.start()
    try:
        game.send("advance 0")
    finally:
        watchdog.cancel()
    return game, time.monotonic() - start


def grown_launches(run, target, count):
    """Launches plain, then with one file or record grown by `count` small objects."""
    plain = None
    for _ in range(2):
        game, seconds = timed_launch(run)
        plain = min(seconds, plain or seconds)
        won = levels_won(game.send("save")["cloud"])
        game.quit()
    aside_before = set_aside(run.folder)
    grow(run.folder, target, count)
    game, grown = timed_launch(run)
    if grown > plain * MOST_SLOWER_BY:
        raise Broken(f"{target} of {count}: the launch took {grown:.2f} s against {plain:.2f} s")
    if levels_won(game.send("save")["cloud"]) < won:
        raise Broken(f"{target} of {count}: {won} levels won became fewer")
    game.state()
    game.quit()
    if target == "save" and not set_aside(run.folder) - aside_before:
        raise Broken(f"{target} of {count}: the record grown was not kept")
    run.done += 1
    return f"{grown:.2f} s against {plain:.2f} s"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("test", choices=["inputs", "kills", "damage", "entries", "growth", "boxes"])
    parser.add_argument("--total", type=int, help="inputs, kills, damaged, entries', grown launches or boxes in all "
                                                  "(200000, 200, 240, 63, 27 or 48)")
    parser.add_argument("--displays", help="the Xvfb display numbers for boxes, one for each job, as in 42,52")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--first", type=int, default=0, help="the number of the first run, to share out a long test")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(options.jobs) as pool:
        base = Path(folder)
        level_server = LevelServer(base / "server")
        files = level_files()
        wanted_saves = ["early"] if options.test == "boxes" else list(SAVES)
        saves = dict(zip(wanted_saves, pool.map(lambda name: make_save(base, name, SAVES[name]), wanted_saves)))
        inputs = options.test == "inputs"
        entry_cases = list(product(ENTRIES, ENTRY_KINDS))
        per_run = {"inputs": 2000, "kills": 10, "damage": 4, "entries": len(entry_cases), "growth": 1,
                   "boxes": 1}[options.test]
        wanted = options.total or {"inputs": 200_000, "kills": 200, "damage": 240, "entries": 3 * len(entry_cases),
                                   "growth": 27, "boxes": 48}[options.test]
        numbers = range(options.first, options.first + max(1, wanted // per_run))
        screens = queue.Queue()
        if options.test == "entries":
            runs = [(run, list(SAVES)[run % len(SAVES)]) for run in numbers]
            futures = [pool.submit(attempt, unusable_entries, saves, save, base, run, entry_cases) for run, save in runs]
            labels = [f"{save:6}" for _, save in runs]
        elif options.test == "growth":
            cases = [(save, target, count) for save in SAVES for target, counts in GROWN.items() for count in counts]
            runs = [(run, *cases[run % len(cases)]) for run in numbers]
            futures = [pool.submit(attempt, grown_launches, saves, save, base, run, target, count)
                       for run, save, target, count in runs]
            labels = [f"{save:6} {target:18} {count:8}" for _, save, target, count in runs]
        elif options.test == "boxes":
            numbers_given = [int(number) for number in options.displays.split(",")] if options.displays else []
            for number in numbers_given or [None] * options.jobs:
                screens.put(Screen(number))
            cases = list(product(["file", "file", "lock", "below"], ENDINGS))
            runs = [(run, *cases[run % len(cases)]) for run in numbers]
            futures = [pool.submit(attempt, box_launches, saves, "early", base, run, harm, ending, screens)
                       for run, harm, ending in runs]
            labels = [f"{harm:6} {ending:8}" for _, harm, ending in runs]
        elif options.test == "damage":
            cases = list(product(SAVES, RECORD_DAMAGE + FILE_DAMAGE))
            runs = [(run, *cases[run % len(cases)]) for run in numbers]
            futures = [pool.submit(attempt, damaged_launches, saves, save, base, run, kind, per_run)
                       for run, save, kind in runs]
            labels = [f"{save:6} {kind:11}" for _, save, kind in runs]
        elif inputs:
            cases = list(product(SAVES, ZONES, ADS))
            runs = [(run, *cases[run % len(cases)]) for run in numbers]
            futures = [pool.submit(attempt, random_inputs, saves, save, base, run, zone, ads, per_run, level_server,
                                   files) for run, save, zone, ads in runs]
            labels = [f"{save:6} {zone:13} ads {ads:4}" for _, save, zone, ads in runs]
        else:
            starts = [list(SAVES)[run % len(SAVES)] for run in numbers]
            futures = [pool.submit(attempt, kills, saves, save, base, run, per_run) for run, save in zip(numbers, starts)]
            labels = [f"from {save:6}" for save in starts]

        problems = []
        total = 0
        for run, label, future in zip(numbers, labels, futures):
            done, outcome, problem = future.result()
            total += done
            print(f"{run:4} {label}  {done:6} {options.test}  {problem or outcome}", flush=True)
            if problem:
                problems.append(f"run {run} ({label}): {problem}")
        while not screens.empty():
            screens.get().close()
    print(f"{total} {options.test} in {len(futures)} runs, {len(problems)} broken")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
