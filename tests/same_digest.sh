#!/usr/bin/env bash
# Runs a playtest's command line twice: both runs must pass and give one digest, which is folded over the
# whole run. With --other-fps F first, a third run at F must pass and give another.
set -euo pipefail
other=
if [[ ${1-} == --other-fps ]]; then
  other=$2
  shift 2
fi
digest() { "$@" | grep -o '"digest":"[^"]*"'; }
first=$(digest "$@")
second=$(digest "$@")
echo "$first then $second"
[[ $first == "$second" ]]
[[ -z $other ]] && exit
third=$(digest "$@" --fps "$other")
echo "and $third at $other fps"
[[ $first != "$third" ]]
