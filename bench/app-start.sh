#!/bin/bash
# Starts the program N times on an X display and prints, for each run, the time from exec to its
# window mapped, and its resident memory and CPU time after it has sat idle on its first screen.
#
#   DISPLAY=:N bench/app-start.sh build/bin/brevant-nova [runs] [--fresh-registry]
#
# Each run gets a private home whose settings skip the agreement and the first-run test and open
# the canvas (multiple mode). The plug-in registry and the home folder are kept between runs in a
# cache folder of the script's own; --fresh-registry removes the registry before each run (a first
# start). IDLE (seconds, 12 by
# default) sets how long the program sits before its memory is read. Runs on two cores
# (taskset -c 0,1) like the other benchmarks.
set -u
program=$1
runs=${2:-3}
fresh=${3:-}
idle=${IDLE:-12}
cache=${TMPDIR:-/tmp}/brevant-app-start-cache
# The home folder stays too: plug-ins that read paths under it (LADSPA, LV2, frei0r) are scanned
# again whenever it changes, which a user's stable home never does.
mkdir -p "$cache/home"
for run in $(seq 1 "$runs"); do
  root=$(mktemp -d)
  mkdir -p "$root/config/Brevant Nova" "$root/data" "$root/home" "$root/runtime" "$root/tmp"
  chmod 700 "$root/runtime"
  printf '[General]\ncheck_License_agressment_version=1\nis_first_run=false\ndisplay_mode=1\nuser_experience=false\nfinished_close=true\n' \
    > "$root/config/Brevant Nova/common_setting"
  [ "$fresh" = "--fresh-registry" ] && rm -rf "$cache/gstreamer-1.0"
  start=$(date +%s%N)
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$cache/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" XDG_CACHE_HOME="$cache" \
    taskset -c 0,1 "$program" >/dev/null 2>&1 &
  pid=$!
  mapped=-1
  for _ in $(seq 1 2000); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      mapped=$(( ($(date +%s%N) - start) / 1000000 ))
      break
    fi
    sleep 0.01
  done
  sleep "$idle"
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  cpu=$(awk '{print ($14 + $15) / 100}' "/proc/$pid/stat")
  echo "run $run: window mapped ${mapped} ms, resident $((rss / 1024)) MB and CPU ${cpu} s after ${idle} s"
  kill "$pid"
  wait "$pid" 2>/dev/null
  rm -rf "$root"
done
