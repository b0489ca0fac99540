#!/bin/bash
# Starts the program N times on an X display and prints, for each run, the time from exec to its
# window mapped and to its first preview frame drawn, its start's phases, and its resident memory
# and CPU time after it has sat idle on its first screen; before each run of the program, the bare
# pipeline its first screen stands for sits idle as long, so that the two resident memories are
# read alike, and their ratio is printed. It exits with 1 when a median misses its target.
#
#   DISPLAY=:N bench/app-start.sh build/bin/brevant-nova [runs] [--fresh-registry]
#
# Each run gets a private home whose settings skip the agreement and the first-run test and open
# the canvas (multiple mode). The plug-in registry and the home folder are kept between runs in a
# cache folder of the script's own under the user's cache; --fresh-registry removes the registry
# before each run of the program (a first start). IDLE (seconds, 12 by default) sets how long each
# side sits before its memory is read. Both sides run on two cores (taskset -c 0,1) like the other
# benchmarks; BENCH_CORES names others (e.g. BENCH_CORES=4,5). The phases are the program's own
# (KIV_BENCH_PHASES), timed from just before its exec. The window counts as mapped when the X server
# has it viewable (its frame mapped by the window manager), seen by kiv_window_mapped_watch from the
# program's build folder through the root window's map events. Given build/bin/kiv_idle_floor_bench
# in the program's place, it measures the floor: a bare Qt widget window showing the same preview.
set -u
program=$1
runs=${2:-3}
fresh=${3:-}
idle=${IDLE:-12}
cores=${BENCH_CORES:-0,1}
watch=$(dirname "$program")/kiv_window_mapped_watch
[ -x "$watch" ] || { echo "no $watch: build the bench folder first" >&2; exit 2; }
# The user's own cache, not a fixed name in the shared temporary folder.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/brevant-nova-app-start
# The home folder stays too: plug-ins that read paths under it (LADSPA, LV2, frei0r) are scanned
# again whenever it changes, which a user's stable home never does.
mkdir -p "$cache/home"
chmod 700 "$cache"
# Targets: window mapped and first frame in milliseconds (warm; first start), idle memory ratio.
if [ "$fresh" = "--fresh-registry" ]; then
  target_mapped=400 target_frame=600
else
  target_mapped=200 target_frame=400
fi
target_ratio=1.15

# The first screen's canvas without the program: a live black 1920x1080 NV12 source through the
# compositor, converted and scaled on the CPU to 1280x720 RGBA for the OpenGL sink, as the preview does.
bare=(gst-launch-1.0 -q videotestsrc is-live=true pattern=black
      '!' video/x-raw,format=NV12,width=1920,height=1080,framerate=30/1 '!' compositor
      '!' videoconvertscale '!' video/x-raw,format=RGBA,width=1280,height=720 '!' glimagesink)

resident_mb() { awk '/VmRSS/ {printf "%d", $2 / 1024}' "/proc/$1/status"; }
cpu_seconds() { awk '{print ($14 + $15) / 100}' "/proc/$1/stat"; }

# Runs one side in the run's private home and leaves its pid in $pid, the time just before its
# exec in $spawn_ns.
start_side() {
  spawn_ns=$(monotonic_ns)
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$cache/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" XDG_CACHE_HOME="$cache" \
    KIV_BENCH_PHASES=1 KIV_BENCH_SPAWN_NS="$spawn_ns" \
    taskset -c "$cores" "$@" >/dev/null 2>"$root/stderr" &
  pid=$!
}

# A small program's reading: an interpreter's start would add a tenth of a second on a busy machine.
monotonic_ns() { "$watch" --now; }
phase_ms() { awk -v name="$1" 'index($0, "phase " name) == 1 {print int($(NF - 6)); exit}' "$root/stderr"; }

stop_side() {
  kill "$1"
  wait "$1" 2>/dev/null
}

bare_list=()
program_list=()
mapped_list=()
frame_list=()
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

  # The program's own registry (under the cache it is given), and GStreamer's shared one.
  [ "$fresh" = "--fresh-registry" ] && rm -rf "$cache/brevant-nova/gstreamer-1.0" "$cache/gstreamer-1.0"
  start_side "$program"
  mapped=-1
  mapped_ns=$("$watch" "$pid" 20000) && mapped=$(( (mapped_ns - spawn_ns) / 1000000 ))
  sleep "$idle"
  frame=$(phase_ms "engine: first preview frame drawn")
  frame=${frame:--1}
  grep '^phase ' "$root/stderr" | sed 's/^/  /' 
  rss=$(resident_mb "$pid")
  cpu=$(cpu_seconds "$pid")
  stop_side "$pid"
  rm -rf "$root"
  bare_list+=("$bare_rss")
  program_list+=("$rss")
  mapped_list+=("$mapped")
  frame_list+=("$frame")
  echo "run $run: window mapped ${mapped} ms, first frame ${frame} ms, resident ${rss} MB and CPU ${cpu} s after ${idle} s;" \
       "bare pipeline ${bare_rss} MB, ratio $(awk -v a="$rss" -v b="$bare_rss" 'BEGIN {printf "%.2f", a / b}')"
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
m_program=$(median "${program_list[@]}")
m_bare=$(median "${bare_list[@]}")
m_mapped=$(median "${mapped_list[@]}")
m_frame=$(median "${frame_list[@]}")
ratio=$(awk -v a="$m_program" -v b="$m_bare" 'BEGIN {printf "%.2f", a / b}')
echo "median window mapped ${m_mapped} ms (target at most ${target_mapped}), first frame ${m_frame} ms" \
     "(target at most ${target_frame}); load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median resident: program ${m_program} MB, bare pipeline ${m_bare} MB, ratio ${ratio} (target at most ${target_ratio})"
missed=0
awk -v v="$m_mapped" -v t="$target_mapped" 'BEGIN {exit !(v < 0 || v > t)}' && { echo "missed: window mapped"; missed=1; }
awk -v v="$m_frame" -v t="$target_frame" 'BEGIN {exit !(v < 0 || v > t)}' && { echo "missed: first frame"; missed=1; }
awk -v v="$ratio" -v t="$target_ratio" 'BEGIN {exit !(v > t)}' && { echo "missed: idle memory"; missed=1; }
exit "$missed"
