#!/usr/bin/env bash
# Plays the real program in a real window with real clicks and keys. Run it under xvfb-run.
set -euo pipefail
game=$1
data=$(mktemp -d)
pid=""
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "Failed: $1" >&2
  tail -n 20 "$data/log" >&2
  exit 1
}

# until_logged TEXT [xdotool command]: gives that input once a second until the game logs the text.
until_logged() {
  for _ in {1..90}; do
    grep -q "$1" "$data/log" && return
    (($# == 1)) || xdotool "${@:2}"
    sleep 1
  done
  fail "the game never logged \"$1\""
}

start() {
  ALSOFT_DRIVERS=null "$game" --data-dir "$data/saves" --window 1280x720 --no-ads "$@" >"$data/log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "Vault & Velvet")
  xdotool windowfocus "$window"
}

stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "SIGTERM gave exit code $?"
}

start
until_logged "Entering scene Menu"
stop
[[ -s $data/saves/prefs.json ]] || fail "nothing was saved"

start --scene ClubDoor
until_logged "Entering scene ClubDoor"
# Clicks Skip, pauses with Escape, and leaves by a click on Home.
until_logged "Entering scene Menu" mousemove --window "$window" 1080 648 click 1 sleep 1 key Escape sleep 1 \
  mousemove --window "$window" 876 531 click 1
stop

for arguments in "--no-such-option" "--scene Nowhere" "--window 3"; do
  # shellcheck disable=SC2086
  "$game" $arguments >"$data/log" 2>&1 && fail "\"$arguments\" was accepted"
  [[ $(wc -l <"$data/log") == 1 ]] || fail "\"$arguments\" did not get one line"
done
echo "The window answers clicks and keys, and saves when it is told to stop."
