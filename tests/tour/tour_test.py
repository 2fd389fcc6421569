#!/usr/bin/env python3
"""The tour's check, on a screen that holds a text over its box, a missing glyph, a missing key, a label shrunk below
the one beside it, Arabic words held to the left and a Japanese line that starts with the long vowel, on bars and rows
that run from the left, and on a report that misses screens and reaches one that is listed as never shown."""
import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import tour  # noqa: E402


class CheckTest(unittest.TestCase):
    def test_each_planted_fault_and_each_screen_not_reached_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            drive = tour.Drive(folder, "en", "540x960", "fill", tour.NOW, ROOT / "tests/fixtures/faults",
                               ["--scene", "Faults"])
            drive.send("wait 0.1")
            texts = drive.send("ui")["texts"]
            drive.close()
        problems = list(tour.problems_of(texts))
        self.assertEqual({(problem["name"], problem["text"]): problem["faults"] for problem in problems},
                         {("Long", "Far too many words for so small a box"): ["overflows"],
                          ("Glyph", "Box \U0010FFFD"): ["missing glyphs"],
                          ("Key", "NO_SUCH_KEY not found!"): ["missing key"],
                          ("Label", "Verkaufen 1"): ["shrunk below its row"], ("Left", "الصوت"): ["unmirrored"],
                          ("Kana", "テーブル"): ["overflows", "line starts with ー"]})

        stop = {"bars": [{"path": "Bar/Fill", "from_right": False}, {"path": "Mirrored/Fill", "from_right": True}],
                "rows": [{"path": "Pill/Row", "reversed": False}, {"path": "Mirrored/Row", "reversed": True}]}
        self.assertEqual([(problem["text"], problem["faults"]) for problem in tour.mirror_problems(stop, "ar")],
                         [("Bar/Fill", ["unmirrored bar"]), ("Pill/Row", ["unmirrored row"])])
        self.assertEqual(list(tour.mirror_problems(stop, "en")), [], "read from the left, they are right")

        report = {"stops": {"PopUp_Planted": {"kind": "popup", "type": "ByName", "class": "PlantedPopUp",
                                              "problems": problems},
                            "Tab_Home": {"kind": "tab", "type": "Home", "class": "", "problems": []}}}
        wanted = {"popup": ([("PopUp_Planted", "PlantedPopUp"), ("Quit", "Quit")], {"CloudSave": "no template"}),
                  "tab": ([("Store", "Store")], {"Home": "no page"})}
        figures, faults = tour.check(report, wanted)
        self.assertEqual(figures, "1 of 2 popups reached (1 never shown), 0 of 1 tabs reached (1 never shown)")
        self.assertEqual(faults[6:], ["popup not reached: Quit", "tab not reached: Store",
                                      "tab reached, though listed as never shown: Home"])

    def test_a_screen_shot_again_in_its_route_keeps_its_last_line_and_the_first_route_keeps_it(self):
        def line(key, text, rows=()):
            return {"key": key, "kind": "popup", "type": "ByName", "class": "PopUp", "shot": f"{key}.png",
                    "state": {"level": 1}, "texts": [{"name": "Label", "text": text, "overflows": False,
                                                      "missing_glyphs": False}],
                    "rows": [{"path": path, "reversed": False} for path in rows]}

        with tempfile.TemporaryDirectory() as folder:
            routes = []
            # The second route reaches A with a row on it that the first did not show, and B as the first showed it.
            for name, lines in (("first", [line("A", "coming in", ["Frame/Bonus"]), line("B", "b", ["Frame/Row"]),
                                           line("A", "come in")]),
                                ("second", [line("A", "other route", ["Frame/Bonus"]), line("B", "b", ["Frame/Row"]),
                                            line("C", "c")])):
                shots = Path(folder) / name / "shots"
                shots.mkdir(parents=True)
                for each in lines:
                    (shots / each["shot"]).write_text(f"{name} {each['texts'][0]['text']}")
                (shots / "stops.jsonl").write_text("".join(json.dumps(each) + "\n" for each in lines))
                routes.append((name, shots.parent))
            out = Path(folder) / "out"
            report = tour.collect(routes, out, "ar")
            self.assertEqual({key: stop["route"] for key, stop in report["stops"].items()},
                             {"A": "first", "B": "first", "C": "second"})
            self.assertEqual((out / "A.png").read_text(), "first come in")
            self.assertEqual({key: stop["problems"] for key, stop in report["stops"].items()},
                             {"A": [{"name": "Bonus", "text": "Frame/Bonus", "faults": ["unmirrored row"],
                                     "route": "second", "shot": "A@second.png"}],
                              "B": [{"name": "Row", "text": "Frame/Row", "faults": ["unmirrored row"]}], "C": []})
            self.assertEqual((out / "A@second.png").read_text(), "second other route")
            self.assertIn("A in A@second.png: Bonus unmirrored row: 'Frame/Bonus'", tour.check(report, {})[1])


if __name__ == "__main__":
    tour.DRIVER[0] = sys.argv.pop(1) if len(sys.argv) > 1 else tour.DRIVER[0]
    unittest.main()
