#!/usr/bin/env python3
"""Sessions of vorn as a user has them: at a pseudo-terminal (line editing,
history, Ctrl-C at prompts and during computations, the live status line) and
through pipes (Ctrl-C, the exit status).

Usage: sessions.py VORN editing|plain
"""
import os
import pty
import random
import select
import signal
import subprocess
import sys
import tempfile
import time

VORN = sys.argv[1]
EDITING = len(sys.argv) > 2 and sys.argv[2] == "editing"
MENU_PROMPT = b"Q \r\n     > "
failures = []


def check(condition, what, seen=b""):
    if not condition:
        failures.append(what)
        print("FAILED:", what)
        if seen:
            print("  last output:", seen[-int(os.environ.get("SHOW", "600")):])


class Terminal:
    """vorn on a pseudo-terminal, its output read as it comes."""

    def __init__(self, *args, env=None):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ.update(env or {})
            os.execv(VORN, [VORN, *args])
        self.seen = b""

    def read_until(self, text, timeout=60):
        """Output up to and including TEXT, which must come within TIMEOUT."""
        end = time.monotonic() + timeout
        while text not in self.seen:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                trouble = TimeoutError(f"no {text!r} within {timeout} s")
                trouble.seen = self.seen
                raise trouble
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                data = b""
            if not data:
                raise EOFError(f"output ended before {text!r}")
            self.seen += data
        at = self.seen.index(text) + len(text)
        got, self.seen = self.seen[:at], self.seen[at:]
        return got

    def send(self, keys):
        os.write(self.fd, keys)

    def answer(self, prompt, keys):
        got = self.read_until(prompt)
        if EDITING:
            # The editor writes the prompt again once it has the terminal;
            # keys sent before would meet the terminal's own line editing.
            got += self.read_until(prompt.split(b"\n")[-1])
        self.send(keys)
        return got

    def status(self):
        """The exit status once the program has ended."""
        while True:
            try:
                if not os.read(self.fd, 65536):
                    break
            except OSError:
                break
        _, status = os.waitpid(self.pid, 0)
        return os.waitstatus_to_exitcode(status)


def piped(script, *args):
    """Standard output of a piped run of SCRIPT."""
    return subprocess.run([VORN, *args], input=script.encode(), stdout=subprocess.PIPE, check=True).stdout


def report(output):
    """What menu L wrote about the two words: from the normal forms to the rule."""
    start = output.find(b"The greedy normal forms")
    return output[start:output.find(b"=" * 80, start)] if start >= 0 else b"(no report)"


def terminal_session(state_dir):
    env = {"TERM": "xterm", "XDG_STATE_HOME": state_dir}
    t = Terminal(env=env)
    t.answer(MENU_PROMPT, b"L\r")
    if EDITING:
        # Each pair of key sequences must give the words typed plainly.
        cases = [
            ("Left arrow then a letter inserts it; Up recalls the last answer",
             b"ab\x1b[Dc", b"\x1b[A", "acb", "acb"),
            ("Home and Ctrl-E move, Ctrl-W and Ctrl-U delete",
             b"zz\x17bb\x1b[Ha\x05c", b"cab\x15bab\x01a\x1b[F", "abbc", "abab"),
            ("Ctrl-A, Ctrl-K, Right arrow, Down back to the empty line",
             b"cba\x01\x1b[C\x0bb", b"\x1b[A\x1b[B\x1b[Bbb", "cb", "bb"),
        ]
        for name, keys_u, keys_v, u, v in cases:
            t.answer(b"u = ", keys_u + b"\r")
            t.answer(b"v = ", keys_v + b"\r")
            got = t.answer(MENU_PROMPT, b"L\r").replace(b"\r\n", b"\n")
            check(report(got) == report(piped(f"L\n{u}\n{v}\nQ\n")), name, got)
        # A pasted line longer than the terminal's own line limit comes whole.
        t.answer(b"u = ", b"a" * 5000 + b"\r")
        t.answer(b"v = ", b"\r")
        got = t.answer(MENU_PROMPT, b"Q\x03").replace(b"\r\n", b"\n")
        check(report(got) == report(piped("L\n" + "a" * 5000 + "\n\nQ\n")), "a long pasted line is read whole", got)
    else:
        t.answer(b"u = ", b"ab\r")
        t.answer(b"v = ", b"acb\r")
        t.answer(MENU_PROMPT, b"Q\x03")

    # Ctrl-C at the main menu drops the line (here a Q) and gives the hint.
    got = t.answer(b"answer Q at this menu.)\r\n     > ", b"L\r")
    check(b"bye." not in got, "Ctrl-C at the menu prompt", got)
    # Ctrl-C at an inner prompt drops the line and asks again.
    t.answer(b"u = ", b"bbb\x03")
    t.answer(b"u = ", b"ab\r")
    t.answer(b"v = ", b"ab\r")
    got = t.answer(MENU_PROMPT, b"P\r")
    check(b"NF(u) = ab," in got, "Ctrl-C at a word prompt asks again", got)

    # Menu A with long rays in the 4-strand braids: Ctrl-C returns to the
    # menu, the presentation stays, and after 2 s the status line was shown.
    t.answer(b"    > ", b"4\r")
    t.answer(MENU_PROMPT, b"A\r")
    t.answer(b"(1 to 3): ", b"3\r")
    t.answer(b"(4 or 6): ", b"6\r")
    t.answer(b"    > ", b"1000\r")
    t.read_until(b"total nb")
    t.read_until(b"[lcm-expansions of all central crosses: ")
    t.send(b"\x03")
    got = t.answer(MENU_PROMPT, b"p\r")
    check(b"\r\nInterrupted.\r\n" in got and b"the first " in got, "Ctrl-C during menu A", got)
    got = t.answer(MENU_PROMPT, b"P\r")
    check(b"(a,b,c | aba=bab, ac=ca, bcb=cbc);" in got, "the presentation stays installed", got)

    # Ctrl-C while the simple elements of answer 3 are computed: the closure
    # stops as if declined; the rest of the installation reports as usual.
    t.answer(b"    > ", b"3\r")
    # The progress words are on the screen while the closure runs.
    t.read_until(b"Determining simple elements: ")
    t.send(b"\x03")
    got = t.answer(MENU_PROMPT, b"Q\r").replace(b"^C", b"")  # the terminal's echo of the key
    check(got.startswith(b"aborted on the right; aborted on the left; \r\n"
                         b"Installation successfully completed.\r\n")
          and b"Right-simple elements could not be determined (aborted). " in got
          and b"\r\nInterrupted.\r\n" in got,
          "Ctrl-C during the installation of answer 3", got)
    check(b"is long; continue?" not in got, "no question after Ctrl-C", got)

    t.read_until(b"bye.")
    check(t.status() == 0, "Q ends with status 0")
    if not EDITING:
        return
    path = os.path.join(state_dir, "vorn", "history")
    with open(path, "rb") as history:
        kept = history.read()
    check(b"acb" in kept, "the history file keeps the lines typed", kept)
    # The next session starts with that history: Up recalls the Q that ended
    # the last one. With --no-history, Up finds nothing and the file stays.
    t = Terminal(env=env)
    got = t.answer(MENU_PROMPT, b"\x1b[A\r") + t.read_until(b"bye.")
    check(t.status() == 0, "Up recalls the last line of the previous session", got)
    with open(path, "rb") as history:
        kept = history.read()
    t = Terminal("--no-history", env=env)
    t.answer(MENU_PROMPT, b"\x1b[A\r")
    got = t.answer(MENU_PROMPT, b"L\r")
    t.answer(b"u = ", b"bab\r")
    t.answer(b"v = ", b"\r")
    t.answer(MENU_PROMPT, b"Q\r")
    t.read_until(b"bye.")
    check(t.status() == 0 and b"bye." not in got, "no history with --no-history", got)
    with open(path, "rb") as history:
        check(history.read() == kept, "--no-history leaves the history file alone")


_draw = random.Random(7)
LONG_WORDS = "\n".join("".join(_draw.choice("abcd") for _ in range(200)) for _ in range(2))

# Long procedures of piped runs, each interrupted after it has run a while:
# name, script up to the computation, seconds before Ctrl-C, the relations
# that "p" must show afterwards.
LONG_PROCEDURES = [
    ("menu A, long rays", "P\n4\nA\n3\n6\n1000\n", 3, b"(a,b,c | aba=bab, ac=ca, bcb=cbc);"),
    ("menu U, random multifractions", "U\n10/4\n1000\n", 2, b"(a,b,c | aba=bab, aca=cac, bcb=cbc);"),
    # The closures of A5tilde run for many seconds (the 7-strand braids now
    # reach their verdict in about one).
    ("installing A5tilde", "P\nA322233222322323\n", 2,
     b"(a,b,c,d,e,f | aba=bab, ac=ca, ad=da, ae=ea, afa=faf, bcb=cbc, bd=db, be=eb, bf=fb, cdc=dcd, ce=ec, cf=fc, ded=ede, df=fd, efe=fef);"),
    # The gtt elements of two 200-letter 5-strand braid words: every lcm test
    # of the reducer walk escapes, and the walk goes through spellings.
    ("menu L, gtt of long words", "P\n5\nr\n100000\n15388\nL\n" + LONG_WORDS + "\n", 2,
     b"(a,b,c,d | aba=bab, ac=ca, ad=da, bcb=cbc, bd=db, cdc=dcd);"),
]


def piped_sessions():
    # Ctrl-C during a computation of a piped run: back to the menu, whose
    # next scripted answer is read, with the presentation kept; nothing
    # appears on standard error.
    for name, script, delay, relations in LONG_PROCEDURES:
        run = subprocess.Popen([VORN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        run.stdin.write(script.encode())
        run.stdin.flush()
        time.sleep(delay)
        run.send_signal(signal.SIGINT)
        out, err = run.communicate(b"p\nQ\n", timeout=120)
        after = out.split(b"\nInterrupted.\n")
        check(run.returncode == 0 and len(after) == 2 and relations in after[1],
              f"piped, {name}: back to the menu with the presentation", out)
        check(err == b"", f"piped, {name}: no status line without a terminal", err)

    # Ctrl-C while a piped run waits at the menu: the hint, then the menu
    # prompt again.
    run = subprocess.Popen([VORN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    time.sleep(1)
    run.send_signal(signal.SIGINT)
    time.sleep(0.5)
    out, _ = run.communicate(b"Q\n", timeout=60)
    check(run.returncode == 0 and b"answer Q at this menu.)\n     > " in out, "Ctrl-C at a piped menu prompt", out)


with tempfile.TemporaryDirectory() as state:
    try:
        terminal_session(state)
    except (TimeoutError, EOFError) as trouble:
        check(False, f"terminal session: {trouble}", trouble.seen if hasattr(trouble, "seen") else b"")
piped_sessions()
sys.exit(1 if failures else 0)
