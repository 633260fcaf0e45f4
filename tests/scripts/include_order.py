#!/usr/bin/env python3
"""Fails when a unit includes the header of a unit above it.

The order is read from the table "Units, in dependency order" of
docs/ARCHITECTURE.md: a unit may include its own header and those of the
units listed before it. A folder of src/ missing from the table fails too.

usage: include_order.py SOURCE_DIR
"""
import pathlib
import re
import sys


def unit_order(architecture):
    order = []
    in_table = False
    for line in architecture.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            in_table = line.strip() == "## Units, in dependency order"
            continue
        match = re.match(r"\|\s*`([a-z_]+)`\s*\|", line)
        if in_table and match:
            order.append(match.group(1))
    return order


def main():
    root = pathlib.Path(sys.argv[1])
    order = unit_order(root / "docs" / "ARCHITECTURE.md")
    rank = {unit: i for i, unit in enumerate(order)}
    problems = []
    for folder in sorted(p for p in (root / "src").iterdir() if p.is_dir()):
        if folder.name not in rank:
            problems.append(f"src/{folder.name}: unit missing from the documented order")
            continue
        for source in sorted(folder.iterdir()):
            if source.suffix not in (".cpp", ".hpp"):
                continue
            text = source.read_text(encoding="utf-8")
            for number, line in enumerate(text.splitlines(), 1):
                match = re.match(r'\s*#\s*include\s+"([a-z_]+)/', line)
                if not match:
                    continue
                included = match.group(1)
                where = f"{source.relative_to(root)}:{number}"
                if included not in rank:
                    problems.append(f"{where}: includes unknown unit {included}")
                elif rank[included] > rank[folder.name]:
                    problems.append(f"{where}: {folder.name} includes {included}, a unit above it")
    for problem in problems:
        print(problem)
    if not order:
        print("no unit order found in docs/ARCHITECTURE.md")
        return 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
