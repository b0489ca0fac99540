#!/bin/bash
# Starts the program N times on an X display and prints, for each run, the time from exec to its
# window mapped, and its resident memory and CPU time after it has sat idle on its first screen;
# before each run of the program, the bare pipeline its first screen stands for sits idle as long,
# so that the two resident memories are read alike, and their ratio is printed.
#
#   DISPLAY=:N bench/app-start.sh build/bin/brevant-nova [runs] [--fresh-registry]
#
# Each run gets a private home whose settings skip the agreement and the first-run test and open
# the canvas (multiple mode). The plug-in registry and the home folder are kept between runs in a
# cache folder of the script's own; --fresh-registry removes the registry before each run of the
# program (a first start). IDLE (seconds, 12 by default) sets how long each side sits before its
# memory is read. Both sides run on two cores (taskset -c 0,1) like the other benchmarks.
set -u
program=$1
runs=${2:-3}
fresh=${3:-}
idle=${IDLE:-12}
cache=${TMPDIR:-/tmp}/brevant-app-start-cache
# The home folder stays too: plug-ins that read paths under it (LADSPA, LV2, frei0r) are scanned
# again whenever it changes, which a user's stable home never does.
mkdir -p "$cache/home"

# The first screen's canvas without the program: a live black 1920x1080 NV12 source through the
# compositor, converted and scaled on the CPU to 1280x720 RGBA for the OpenGL sink, as the preview does.
bare=(gst-launch-1.0 -q videotestsrc is-live=true pattern=black
      '!' video/x-raw,format=NV12,width=1920,height=1080,framerate=30/1 '!' compositor
      '!' videoconvertscale '!' video/x-raw,format=RGBA,width=1280,height=720 '!' glimagesink)

resident_mb() { awk '/VmRSS/ {printf "%d", $2 / 1024}' "/proc/$1/status"; }
cpu_seconds() { awk '{print ($14 + $15) / 100}' "/proc/$1/stat"; }

# Runs one side in the run's private home and leaves its pid in $pid.
start_side() {
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$cache/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" XDG_CACHE_HOME="$cache" \
    taskset -c 0,1 "$@" >/dev/null 2>&1 &
  pid=$!
}

stop_side() {
  kill "$1"
  wait "$1" 2>/dev/null
}

bare_list=()
program_list=()
for run in $(seq 1 "$runs"); do
  root=$(mktemp -d)
  mkdir -p "$root/config/Brevant Nova" "$root/data" "$root/home" "$root/runtime" "$root/tmp"
  chmod 700 "$root/runtime"
  printf '[General]\ncheck_License_agressment_version=1\nis_first_run=false\ndisplay_mode=1\nuser_experience=false\nfinished_close=true\n' \
    > "$root/config/Brevant Nova/common_setting"

  # A registry of its own: the program's plug-in path differs, and one shared file would be
  # rescanned at every start of either side.
  GST_REGISTRY="$cache/bare-registry.bin" start_side "${bare[@]}"
  sleep "$idle"
  bare_rss=$(resident_mb "$pid")
  stop_side "$pid"

  [ "$fresh" = "--fresh-registry" ] && rm -rf "$cache/gstreamer-1.0"
  start=$(date +%s%N)
  start_side "$program"
  mapped=-1
  for _ in $(seq 1 2000); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      mapped=$(( ($(date +%s%N) - start) / 1000000 ))
      break
    fi
    sleep 0.01
  done
  sleep "$idle"
  rss=$(resident_mb "$pid")
  cpu=$(cpu_seconds "$pid")
  stop_side "$pid"
  rm -rf "$root"
  bare_list+=("$bare_rss")
  program_list+=("$rss")
  echo "run $run: window mapped ${mapped} ms, resident ${rss} MB and CPU ${cpu} s after ${idle} s;" \
       "bare pipeline ${bare_rss} MB, ratio $(awk -v a="$rss" -v b="$bare_rss" 'BEGIN {printf "%.2f", a / b}')"
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
m_program=$(median "${program_list[@]}")
m_bare=$(median "${bare_list[@]}")
echo "median resident: program ${m_program} MB, bare pipeline ${m_bare} MB, ratio" \
     "$(awk -v a="$m_program" -v b="$m_bare" 'BEGIN {printf "%.2f", a / b}') (target at most 1.30)"
