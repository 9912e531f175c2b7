#!/usr/bin/env bash
# Runs a playtest's command line twice. Both runs must pass and end in the same poses.
set -euo pipefail
digest() { "$@" | grep -o '"digest":"[^"]*"'; }
first=$(digest "$@")
second=$(digest "$@")
echo "$first then $second"
[[ $first == "$second" ]]
