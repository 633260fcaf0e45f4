#!/usr/bin/env python3
"""Merges the conclusions of independent vorn runs of one experiment script.

Each FILE is the standard output of one run of the same input with its own
--seed; the seed is the last number in the file's name (run-17.out is seed
17). The experiments of a script are matched by their order in it. For each
one the counts are summed and the averages recomputed, weighted by the counts;
every counter-example is listed with the seed that found it, so that the run
can be replayed. The printed averages carry two decimals, so a merged average
is exact to within 0.005.

Exit status: 0 when the runs merge and no counter-example was found, 1 when a
counter-example was found, 2 when the files do not match one another.
"""

import argparse
import os
import re
import sys

NUMBER = r"(-?\d+(?:\.\d+)?)"
AVERAGES = re.compile(
    r"^ ?average length " + NUMBER + r"; average depth " + NUMBER +
    r"; total computation time " + NUMBER + r" secs\.\s*$")
B_COUNT = re.compile(r"^    (\d+) random unital multifractions (.*?)\s*$")
E_COUNT = re.compile(r"^(all|the first) (\d+) lcm-expansions of (.*?)\s*$")
A_COUNT = re.compile(r"^ all lcm-expansions of (?:all |the first )(\d+) multifractions"
                     r"(?: out of a total of (\d+))?\s*$")
A_SHAPE = re.compile(r"^ that have depth (\d+) and admit a central cross with rays of "
                     r"length <= (-?\d+)\.\s*$")
A_TIME = re.compile(r"^ total computation time " + NUMBER + r" secs\.\s*$")
C_COUNT = re.compile(r"^ (\d+) random multifractions:\s*$")
U_DONE = re.compile(r"^Conclusion: Conjecture C_unif was positively tested for (\d+) "
                    r"multifractions;\s*$")
I_COUNT = re.compile(r"^\s*(\d+) random fractions of length (\d+) in " + NUMBER + r" sec\.\s*$")
I_RATIO = re.compile(r"^  average depth = " + NUMBER + r"; ratio = \s*" + NUMBER +
                     r" ± \s*" + NUMBER + r"\s*$")
STARTS = [
    ("This procedure tests Conjecture B: ", "B"),
    ("This procedure tests Conjecture C: ", "C"),
    ("This procedure tests Conjecture C_unif: ", "U"),
    ("This procedure computes the proportion of multifractions", "I"),
    ("The 3-Ore condition holds, hence Conjecture B", "B3"),
    ("The 3-Ore condition holds, hence Conjecture C", "C3"),
]
TITLES = {
    "B": "Conjecture B, random or given unital multifractions (menu B)",
    "E": "Conjecture B, all lcm-expansions of one cross (menu E)",
    "A": "Conjecture B, all lcm-expansions of all short crosses (menu A)",
    "C": "Conjecture C, weak form (menu C)",
    "U": "Conjecture C_unif (menu U)",
    "I": "Proportion of more than one irreducible reduct (menu I)",
    "B3": "Conjecture B: the 3-Ore condition holds, nothing tested",
    "C3": "Conjecture C: the 3-Ore condition holds, nothing tested",
}


class Experiment:
    """What one run reports for one experiment of the script."""

    def __init__(self, kind):
        self.kind = kind
        self.count = None  # None: no conclusion (a stopped run)
        self.length = self.depth = self.time = 0.0
        self.label = ""
        self.samples = {}  # menu I: (monoid, length) -> [count, depth, ratio, time]
        self.counterexamples = []


def seed_of(path):
    numbers = re.findall(r"\d+", os.path.basename(path))
    return numbers[-1] if numbers else path


def read_run(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        lines = handle.read().split("\n")
    experiments = []
    current = None
    monoid = ""
    pending = None  # the count line of menu I waiting for its ratio line
    for number, line in enumerate(lines):
        after = lines[number + 1] if number + 1 < len(lines) else ""
        kind = next((k for text, k in STARTS if text in line), None)
        if kind is not None:
            current = Experiment(kind)
            experiments.append(current)
            if kind in ("B3", "C3"):
                current.count = 0
            continue
        if current is None:
            continue
        if "Here one tests all lcm-expansions of one multifraction." in line:
            current.kind = "E"
        elif "Here one tests all lcm-expansions of all (short) central crosses." in line:
            current.kind = "A"
        elif "COUNTER-EXAMPLE" in line:
            found = line.strip()
            if line.strip() == "COUNTER-EXAMPLE FOUND!" or line.rstrip().endswith("that"):
                found += " " + after.strip()
            current.counterexamples.append(found)
        elif line.startswith("Conclusion: Conjecture C_unif could not be tested"):
            current.count = 0
        elif (match := U_DONE.match(line)) and (averages := AVERAGES.match(after)):
            current.count = int(match.group(1))
            current.length, current.depth, current.time = map(float, averages.groups())
        elif line.startswith("Conclusion: "):
            read_conclusion(current, lines[number + 1:number + 4])
        elif "%" * 45 in line:
            monoid = after.strip()
        elif match := I_COUNT.match(line):
            pending = match
        elif pending and (match := I_RATIO.match(line)):
            key = (monoid, int(pending.group(2)))
            current.samples[key] = [int(pending.group(1)), float(match.group(1)),
                                    float(match.group(2)), float(pending.group(3))]
            current.count = (current.count or 0) + int(pending.group(1))
            pending = None
    return experiments


def read_conclusion(current, following):
    first, second, third = (following + ["", "", ""])[:3]
    if (match := B_COUNT.match(first)) and (averages := AVERAGES.match(second)):
        current.count, current.label = int(match.group(1)), match.group(2).rstrip("; ")
    elif (match := E_COUNT.match(first)) and (averages := AVERAGES.match(second)):
        current.count, current.label = int(match.group(2)), match.group(3)
    elif (match := C_COUNT.match(first)) and (averages := AVERAGES.match(second)):
        current.count = int(match.group(1))
    elif (match := A_COUNT.match(first)) and (shape := A_SHAPE.match(second)) and \
            (time := A_TIME.match(third)):
        current.count = int(match.group(1))
        current.label = "depth %s, rays of length <= %s, %s crosses in all" % (
            shape.group(1), shape.group(2), match.group(2) or match.group(1))
        current.time = float(time.group(1))
        return
    else:
        return
    current.length, current.depth, current.time = map(float, averages.groups())


def weighted(pairs):
    total = sum(count for _, count in pairs)
    return sum(value * count for value, count in pairs) / total if total else 0.0


def merge(runs, replay):
    """Prints the merged summary; returns the exit status."""
    shapes = {tuple(e.kind for e in experiments) for _, experiments in runs}
    if len(shapes) != 1:
        for seed, experiments in runs:
            print("seed %s: %s" % (seed, " ".join(e.kind for e in experiments) or "nothing"),
                  file=sys.stderr)
            # Whatever else went wrong, a counter-example is never lost.
            for experiment in experiments:
                for text in experiment.counterexamples:
                    print("   COUNTER-EXAMPLE, seed %s: %s" % (seed, text), file=sys.stderr)
        print("the runs do not hold the same experiments", file=sys.stderr)
        return 2
    print("Merged %d runs (seeds %s)." % (len(runs), ", ".join(seed for seed, _ in runs)))
    found = 0
    for index, kind in enumerate(next(iter(shapes))):
        print()
        print("%d. %s" % (index + 1, TITLES[kind]))
        done = [(seed, experiments[index]) for seed, experiments in runs
                if experiments[index].count is not None]
        if len(done) < len(runs):
            stopped = [seed for seed, e in ((s, x[index]) for s, x in runs) if e.count is None]
            print("   no conclusion (stopped) in the runs of seeds %s" % ", ".join(stopped))
        if kind == "I":
            print_samples(done)
        elif kind in ("B", "C", "U", "E"):
            print_counts(kind, done)
        elif kind == "A" and done:
            longest = max(done, key=lambda pair: pair[1].count)
            print("   %d crosses tested (%s); every run tries the same crosses in the same"
                  " order, so the longest run, seed %s, counts" %
                  (longest[1].count, longest[1].label, longest[0]))
        for seed, experiments in runs:
            for text in experiments[index].counterexamples:
                found += 1
                print("   COUNTER-EXAMPLE, seed %s: %s" % (seed, text))
                print("   replay: vorn --batch --seed %s < %s" % (seed, replay))
    print()
    print("Counter-examples found: %d." % found)
    return 1 if found else 0


def print_counts(kind, done):
    count = sum(e.count for _, e in done)
    labels = sorted({e.label for _, e in done if e.label})
    if kind == "E":
        unit = "lcm-expansions of %d crosses" % len({e.label for _, e in done})
    elif kind == "B":
        unit = "unital multifractions" + ("; " + " / ".join(labels) if labels else "")
    else:
        unit = "multifractions"
    print("   tested: %d %s" % (count, unit))
    print("   average length %.2f; average depth %.2f; total computation time %.2f secs." % (
        weighted([(e.length, e.count) for _, e in done]),
        weighted([(e.depth, e.count) for _, e in done]),
        sum(e.time for _, e in done)))
    print("   per seed: " + ", ".join("%s: %d" % (seed, e.count) for seed, e in done))


def print_samples(done):
    keys = []
    for _, e in done:
        keys += [key for key in e.samples if key not in keys]
    for monoid, length in keys:
        rows = [e.samples[(monoid, length)] for _, e in done if (monoid, length) in e.samples]
        count = sum(row[0] for row in rows)
        bad = sum(round(row[2] * row[0]) for row in rows)
        ratio = bad / count if count else 0.0
        spread = max(abs(row[2] - ratio) for row in rows)
        print("   %s, length %d: %d random fractions in %.2f sec.; average depth = %.2f;"
              " ratio = %5.3f ± %5.3f" % (monoid, length, count, sum(row[3] for row in rows),
                                           weighted([(row[1], row[0]) for row in rows]),
                                           ratio, spread))


def main():
    parser = argparse.ArgumentParser(
        description="Merge the conclusions of vorn runs of one script under several seeds.")
    parser.add_argument("--input", default="INPUT",
                        help="the script the runs read, named in the replay lines")
    parser.add_argument("files", nargs="+", help="standard output of each run; the seed is "
                        "the last number in the file name")
    arguments = parser.parse_args()
    runs = [(seed_of(path), read_run(path)) for path in arguments.files]
    runs.sort(key=lambda run: (not run[0].isdigit(), int(run[0]) if run[0].isdigit() else 0,
                               run[0]))
    return merge(runs, arguments.input)


if __name__ == "__main__":
    sys.exit(main())
