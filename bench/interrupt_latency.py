#!/usr/bin/env python3
"""Interrupt latency: how long a long computation takes to give the session
back after Ctrl-C. Each workload is a piped script that starts a long
computation; once it has run for a while, SIGINT is sent and the time until
"Interrupted." reaches standard output is measured (that includes the partial
results the procedure prints when it stops). The script then quits at the
main menu, so the run must also end with status 0.

Usage: interrupt_latency.py VORN [FILTER] [RUNS]
"""
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

VORN = os.path.abspath(sys.argv[1])
PATTERN = re.compile(sys.argv[2] if len(sys.argv) > 2 else ".")
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 3
GOAL = 0.2  # seconds
GIVE_UP = 20.0  # seconds without "Interrupted." count as a failure

# name, script (the main menu then reads Q), seconds before the signal
WORKLOADS = [
    ("closure: installing A5tilde", "P\nA322233222322323\n", 2.0),
    ("menu A: all crosses, 4-strand braids, rays 3", "P\n4\nA\n3\n6\n1000\n", 2.0),
    ("menu B: random multifractions 10/4", "B\n10/4\n1000\n", 2.0),
    ("menu C: random multifractions 10/4", "C\n10/4\n1000\n", 2.0),
    ("menu U: random multifractions 10/4", "U\n10/4\n1000\n", 2.0),
    ("menu I: proportion, samples of 400", "I\n400\n1000\n", 2.0),
    ("menu M: formula 20 up to length 7", "M\n20\n7\n", 2.0),
    ("menu D: 56-letter word, 5-strand braids",
     "P\n5\nD\nabcdabcdacbdacbdbadcbadcabcdabcdacbdacbdabcdabcdacbdacbd\n", 0.6),
]


def one_run(script, delay):
    """Latency in seconds, or None when no "Interrupted." came (with why)."""
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.Popen([VORN], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, cwd=work)
        seen = {"at": None, "ended": False}
        tail = b""

        def reader():
            nonlocal tail
            for chunk in iter(lambda: run.stdout.read1(65536), b""):
                if seen["at"] is None and b"Interrupted." in tail + chunk:
                    seen["at"] = time.monotonic()
                tail = chunk[-16:]
            seen["ended"] = True

        thread = threading.Thread(target=reader, daemon=True)
        thread.start()
        run.stdin.write(script.encode() + b"Q\n")
        run.stdin.close()
        time.sleep(delay)
        if seen["ended"] or run.poll() is not None:
            run.wait()
            return None, "finished before the signal"
        sent = time.monotonic()
        run.send_signal(signal.SIGINT)
        deadline = sent + GIVE_UP
        while seen["at"] is None and not seen["ended"] and time.monotonic() < deadline:
            time.sleep(0.001)
        if seen["at"] is None:
            run.kill()
            run.wait()
            return None, "no \"Interrupted.\" within %.0f s" % GIVE_UP
        status = run.wait(timeout=60)
        thread.join(timeout=5)
        if status != 0:
            return None, f"status {status}"
        return seen["at"] - sent, ""


def main():
    print(f"{'workload':48} {'min s':>8} {'median s':>9} {'max s':>8}")
    worst = 0.0
    for name, script, delay in WORKLOADS:
        if not PATTERN.search(name):
            continue
        latencies, trouble = [], ""
        for _ in range(RUNS):
            latency, why = one_run(script, delay)
            if latency is None:
                trouble = why
                break
            latencies.append(latency)
        if trouble:
            print(f"{name:48} {trouble}")
            worst = float("inf")
            continue
        worst = max(worst, max(latencies))
        print(f"{name:48} {min(latencies):8.3f} {statistics.median(latencies):9.3f} {max(latencies):8.3f}")
    print(f"worst latency {worst:.3f} s (goal {GOAL} s)")


main()
