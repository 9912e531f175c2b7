#!/usr/bin/env bash
# Runs a playtest's command line twice, and once more at 20 fps. All three must pass; the two alike must end
# in one digest, which is folded over the whole run, and the other rate in another.
set -euo pipefail
digest() { "$@" | grep -o '"digest":"[^"]*"'; }
first=$(digest "$@")
second=$(digest "$@")
other=$(digest "$@" --fps 20)
echo "$first then $second, and $other at 20 fps"
[[ $first == "$second" && $first != "$other" ]]
