# Runs a test command (ctest, possibly behind a display wrapper) and fails the run when any test
# ended by a signal, even when its retry passed: retries are for missed deadlines, and a crash is
# a memory or lifetime fault that a second run only hides. Its last line names every test that
# passed only on its retry: each is a fault to find, though the run still passes.

# Prints "name (how it ended)" for each test that ctest reported as ended by a signal.
# A test of a parameterised group carries its value after its name ("Group/Test/0  # GetParam() = 0").
kiv_ctest_crashes() {
  sed -nE 's/^[[:space:]]*([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+)( .*)? \.+ *(.*\*\*\*Exception:.*)$/\2 (\4)/p' "$1" |
    sed -E 's/[[:space:]]+[0-9.]+ sec\)$/)/; s/[[:space:]]+\)$/)/'
}

# Prints, one a line, each test that ctest reported as passed after a run of it that did not pass.
kiv_ctest_retried() {
  sed -nE 's/^[[:space:]]*([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+)( .*)? \.+ *(\*\*\*|Passed).*$/\4 \2/p' "$1" |
    awk '$1 == "***" { failed[$2] = 1; next } ($2 in failed) && !($2 in named) { named[$2] = 1; print $2 }'
}

# The run's last line: how many tests passed only on their retry, and which.
kiv_ctest_retry_line() {
  local retried count
  retried=$(kiv_ctest_retried "$1")
  count=$(grep -c . <<<"$retried" || true)
  if [ "$count" = 0 ]; then
    echo "Tests that passed only on their retry (0): none"
  else
    echo "Tests that passed only on their retry ($count, each a fault to find): $(paste -sd' ' <<<"$retried")"
  fi
}

# kiv_run_ctest command [args...]: the command's own status, or 1 when a test crashed.
kiv_run_ctest() {
  local log status crashes retries
  log=$(mktemp)
  set +e
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  set -e
  crashes=$(kiv_ctest_crashes "$log")
  retries=$(kiv_ctest_retry_line "$log")
  rm -f "$log"
  if [ -n "$crashes" ]; then
    echo
    echo "Tests that crashed (the run fails even where a retry passed):"
    sed 's/^/  /' <<<"$crashes"
    status=1
  fi
  echo "$retries"
  return "$status"
}
