# Services that tests use, started on this machine only and stopped by process id.
KIV_SERVICE_PIDS=()

# The audio tests play into a null sink of their own: a sound server that already runs gets one
# for this run, removed again at the end.
kiv_add_test_sink() {
  pactl list short sinks 2>/dev/null | grep -q $'\tkiv_test_sink\t' && return 0
  KIV_TEST_SINK_MODULE=$(pactl load-module module-null-sink sink_name=kiv_test_sink 2>/dev/null || true)
  pactl set-default-sink kiv_test_sink >/dev/null 2>&1 || true
}

kiv_start_pulseaudio() {
  command -v pulseaudio >/dev/null || return 0
  if ! pactl info >/dev/null 2>&1; then
    # A server of the run's own, with a state folder of its own and only the modules the tests
    # use: the default script's stream-restore module would give each test's streams the volume
    # and mute that an earlier run's streams of the same name left in the user's state.
    KIV_PULSE_STATE=$(mktemp -d)
    PULSE_STATE_PATH="$KIV_PULSE_STATE" pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false -n \
      --load=module-native-protocol-unix --load=module-always-sink >/dev/null 2>&1 || {
      echo "PulseAudio did not start; audio tests will skip" >&2
      return 0
    }
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    KIV_STARTED_PULSE=1
  fi
  kiv_add_test_sink
}

kiv_start_test_services() {
  kiv_start_pulseaudio
}

kiv_stop_test_services() {
  if [ "${KIV_STARTED_PULSE:-0}" = 1 ]; then
    pulseaudio --kill >/dev/null 2>&1 || true
    rm -rf "${KIV_PULSE_STATE:-}"
  elif [ -n "${KIV_TEST_SINK_MODULE:-}" ]; then
    pactl unload-module "$KIV_TEST_SINK_MODULE" >/dev/null 2>&1 || true
  fi
  for pid in "${KIV_SERVICE_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
}
