# Services that tests use, started on this machine only and stopped by process id.
KIV_SERVICE_PIDS=()

# The tests' sound servers. A PulseAudio server takes at most 64 clients and drops any more, and
# each test program holds a few (the engine, its device monitor, each sound element; a test that
# starts the program holds the program's too), so many tests at once share several servers. Each
# server is the "soundserver" resource of ctest's resource spec, with a slot per test it serves:
# ctest gives each test one slot, and scripts/lib/test-sound-server points the test at its
# server. Only this run's own servers are used, each with a folder of its own.
KIV_SOUND_SLOTS=6

# The audio tests play into a null sink of their own, the server's default sink.
kiv_add_test_sink() {
  pactl load-module module-null-sink sink_name=kiv_test_sink >/dev/null 2>&1 || true
  pactl set-default-sink kiv_test_sink >/dev/null 2>&1 || true
}

# kiv_start_sound_server folder: a server whose socket is folder/native, with only the modules the
# tests use: the default script's stream-restore module would give each test's streams the volume
# and mute that an earlier test's streams of the same name left.
kiv_start_sound_server() {
  local dir=$1
  local -x PULSE_SERVER="unix:$dir/native"
  mkdir -p "$dir/state"
  PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir/state" pulseaudio --daemonize=no --exit-idle-time=-1 \
    --system=false -n --load="module-native-protocol-unix socket=$dir/native" --load=module-always-sink \
    >/dev/null 2>&1 &
  KIV_SERVICE_PIDS+=("$!")
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$!" 2>/dev/null || return 1
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 || return 1
  kiv_add_test_sink
}

# kiv_start_pulseaudio [tests at once]: servers for that many tests (the machine's processors when
# not given). Exports PULSE_SERVER (the first server, for what runs outside ctest's slots),
# KIV_TEST_SOUND_SERVERS_DIR and KIV_TEST_RESOURCE_SPEC (the file to give ctest).
kiv_start_pulseaudio() {
  command -v pulseaudio >/dev/null || return 0
  local tests=${1:-$(nproc)} count id entries=()
  count=$(( (tests + KIV_SOUND_SLOTS - 1) / KIV_SOUND_SLOTS ))
  [ "$count" -ge 1 ] || count=1
  KIV_SOUND_DIR=$(mktemp -d /tmp/kiv-sound-XXXXXX)
  for (( id = 0; id < count; ++id )); do
    if ! kiv_start_sound_server "$KIV_SOUND_DIR/$id"; then
      echo "PulseAudio did not start; audio tests will skip" >&2
      return 0
    fi
    entries+=("{\"id\": \"$id\", \"slots\": $KIV_SOUND_SLOTS}")
  done
  local IFS=,
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"soundserver": [%s]}]}\n' "${entries[*]}" \
    > "$KIV_SOUND_DIR/resources.json"
  export PULSE_SERVER="unix:$KIV_SOUND_DIR/0/native"
  export KIV_TEST_SOUND_SERVERS_DIR="$KIV_SOUND_DIR"
  export KIV_TEST_RESOURCE_SPEC="$KIV_SOUND_DIR/resources.json"
}

kiv_start_test_services() {
  kiv_start_pulseaudio "$@"
}

kiv_stop_test_services() {
  for pid in "${KIV_SERVICE_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${KIV_SERVICE_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${KIV_SOUND_DIR:-}" ]; then
    rm -rf "$KIV_SOUND_DIR"
  fi
}
