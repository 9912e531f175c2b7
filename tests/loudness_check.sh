#!/usr/bin/env bash
# Plays each scene in the real program for a while, records what it sends to the speakers through the sound
# library's wave writer, and measures the recordings: every scene must sit at the game's one loudness target.
# Usage: loudness_check.sh GAME LOUDNESS_TOOL [SECONDS]
set -euo pipefail
game=$1 loudness=$2 seconds=${3:-38}
scenes=(Menu Yard EscapeRun ClubDoor)
work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# The scenes play side by side; the writer runs in real time, so each recording is as long as its play.
record() {
  printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/$1.wav" >"$work/$1.conf"
  # A driver named in the environment would win over the file's.
  env -u ALSOFT_DRIVERS ALSOFT_CONF="$work/$1.conf" SDL_VIDEODRIVER=offscreen \
    "$game" --scene "$1" --data-dir "$work/$1" --network offline >"$work/$1.log" 2>&1 &
  pids+=($!)
}

for scene in "${scenes[@]}"; do record "$scene"; done
sleep "$seconds"
for pid in "${pids[@]}"; do kill -TERM "$pid"; done
for i in "${!scenes[@]}"; do
  wait "${pids[$i]}" || { echo "Failed: ${scenes[$i]} gave exit code $?" >&2; tail -n 20 "$work/${scenes[$i]}.log" >&2; exit 1; }
done
pids=()
recordings=()
for scene in "${scenes[@]}"; do recordings+=("$work/$scene.wav"); done
"$loudness" --target -18 --tolerance 2 --peak -1 --seconds 30 "${recordings[@]}" | sed "s|$work/||"
