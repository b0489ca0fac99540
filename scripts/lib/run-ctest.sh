# Runs a test command (ctest, possibly behind a display wrapper) and fails the run when any test
# ended by a signal, even when its retry passed: retries are for missed deadlines, and a crash is
# a memory or lifetime fault that a second run only hides.

# Prints "name (how it ended)" for each test that ctest reported as ended by a signal.
kiv_ctest_crashes() {
  sed -nE 's/^[[:space:]]*([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+) \.+ *(.*\*\*\*Exception:.*)$/\2 (\3)/p' "$1" |
    sed -E 's/[[:space:]]+[0-9.]+ sec\)$/)/; s/[[:space:]]+\)$/)/'
}

# kiv_run_ctest command [args...]: the command's own status, or 1 when a test crashed.
kiv_run_ctest() {
  local log status crashes
  log=$(mktemp)
  set +e
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  set -e
  crashes=$(kiv_ctest_crashes "$log")
  rm -f "$log"
  if [ -n "$crashes" ]; then
    echo
    echo "Tests that crashed (the run fails even where a retry passed):"
    sed 's/^/  /' <<<"$crashes"
    return 1
  fi
  return "$status"
}
