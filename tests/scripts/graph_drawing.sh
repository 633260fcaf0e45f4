#!/usr/bin/env bash
# Graph drawing through the real dot: usage: graph_drawing.sh VORN WORKDIR
# Each case runs vorn in a fresh directory on a dialogue that activates graph
# drawing in that directory and reduces one multifraction, then checks the
# lines printed and the files left behind.
set -uo pipefail
vorn=$1
work=$2
command -v dot >/dev/null || { echo "Graphviz (dot) is needed by this test"; exit 1; }
failures=0

fail() {
  echo "FAIL [$case]: $*"
  failures=$((failures + 1))
}

# run CASE PATH-OVERRIDE MULTIFRACTION CROSS-ANSWER VORN-OPTIONS...
run() {
  case=$1 path=$2 frac=$3 cross=$4
  shift 4
  dir=$work/$case
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && printf 'g\n1\nO\n%s\nN\n%s\nQ\n' "$frac" "$cross" |
    PATH=$path "$vorn" "$@" >out.txt 2>err.txt) || fail "exit status $?"
}
has_line() { grep -qxF -- "$1" "$dir/out.txt" || fail "missing line: $1"; }
lacks() { ! grep -qF -- "$1" "$dir/out.txt" || fail "unexpected text: $1"; }
is_svg() { grep -q '<svg' "$dir/$1" 2>/dev/null || fail "$1 is not an SVG drawing"; }
absent() { [ ! -e "$dir/$1" ] || fail "$1 should not exist"; }
quiet() { [ ! -s "$dir/err.txt" ] || fail "standard error: $(cat "$dir/err.txt")"; }

# Small graphs are drawn beside their .dot files, without dot's warning.
run drawn "$PATH" /b/cac/cb Y --svg
has_line 'The drawing is saved as "./LeftReducts.svg".'
has_line 'The drawing is saved as "./CrossConfluence.svg".'
is_svg LeftReducts.svg
is_svg CrossConfluence.svg
quiet

# A piped run without --svg prints and writes what it always did.
run piped "$PATH" /b/cac/cb Y
lacks 'The drawing is saved'
absent LeftReducts.svg
absent CrossConfluence.svg

# Past 400 edges the drawing is not attempted, and the line says why.
run large "$PATH" a/b/c/a/b/c/a N --svg
has_line 'The graph has 896 edges, more than 400: it is not drawn as "./LeftReducts.svg", since laying it out could take dot many minutes.'
absent LeftReducts.svg
grep -q -- '->' "$dir/LeftReducts.dot" || fail "LeftReducts.dot was not written"

# An overflowing edge list is reported, with or without --svg.
for options in "" --svg; do
  run "overflow$options" "$PATH" a/b/c/a/b/c/a/b N $options
  has_line 'The graph "./LeftReducts.dot" is not written, because its edge list overflowed (more than 5000 edges).'
  [ ! -s "$dir/LeftReducts.dot" ] || fail "LeftReducts.dot holds a partial graph"
done

# The same for a graph enumerated with maximal reducers only.
run overflow-maximal "$PATH" a/b/c/a/b/c/a/b/c/a N
has_line 'The graph "./LeftReducts.dot" is not written, because its edge list overflowed (more than 5000 edges).'

# A dot that fails: one line says so; its messages reach standard error,
# except the colour-scheme warning.
fake=$work/fake-dot
mkdir -p "$fake"
printf '#!/bin/sh\necho "Warning: transparent is not a known color." >&2\necho "Error: no layout" >&2\nexit 1\n' >"$fake/dot"
chmod +x "$fake/dot"
run failing "$fake:$PATH" /b/cac/cb N --svg
has_line 'dot could not draw "./LeftReducts.svg"; only the .dot file is written.'
[ "$(cat "$dir/err.txt")" = "Error: no layout" ] || fail "standard error: $(cat "$dir/err.txt")"

# Without dot on the PATH, one line at activation; the .dot files still come.
run nodot /nonexistent /b/cac/cb N --svg
has_line "Graphviz's dot is not on the PATH: only .dot files will be written."
lacks 'The drawing is saved'
grep -q -- '->' "$dir/LeftReducts.dot" || fail "LeftReducts.dot was not written"

[ "$failures" -eq 0 ] && echo "graph drawing: all cases pass"
exit $((failures > 0))
