#!/usr/bin/env python3
"""Adds or rewords texts, and keeps the table sorted with one key a line.

usage: tools/set_text.py [--language ID] [KEY TEXT]...

KEY#few, KEY#one... is the form of KEY for the counts that the language's plural rules put in that class.
"""
import argparse
import json
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "assets" / "Localization"
PLURAL_FORMS = ("zero", "one", "two", "few", "many", "other")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--language", default="en")
    parser.add_argument("pairs", nargs="*", metavar="KEY TEXT")
    arguments = parser.parse_args()
    if len(arguments.pairs) % 2:
        parser.error("every key needs a text")

    path = TABLES / f"{arguments.language}.json"
    table = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
    for key, text in zip(arguments.pairs[::2], arguments.pairs[1::2]):
        base, hash_mark, form = key.partition("#")
        if hash_mark and (form not in PLURAL_FORMS or base not in table):
            parser.error(f"{key}: a form is one of {', '.join(PLURAL_FORMS)}, of a key that the table has")
        table[key] = text.replace("\\n", "\n")
    path.write_text(json.dumps(table, ensure_ascii=False, indent=2, sort_keys=True) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
