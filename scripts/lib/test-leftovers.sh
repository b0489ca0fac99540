# What a test run leaves behind in its temporary folder: the folders that the run's own test
# programs name after themselves (a QTemporaryDir's "<program>-XXXXXX"), still there at its end.
# Each is a fixture that did not remove its scratch folder.

# kiv_run_programs build_dir [ctest selection...]: the test programs of the build's bin folder that
# the selected tests run, one a line.
kiv_run_programs() {
  local build=$1
  shift
  ctest --test-dir "$build" --show-only=json-v1 "$@" 2>/dev/null | python3 -c '
import json, os, sys
folder = os.path.realpath(sys.argv[1])
try:
    tests = json.load(sys.stdin).get("tests", [])
except ValueError:
    tests = []
for test in tests:
    for word in test.get("command", []):
        if os.path.realpath(os.path.dirname(word)) == folder:
            print(os.path.basename(word))
' "$build/bin" | sort -u
}

# kiv_run_tmp_make: makes the run's own temporary folder (only its owner may enter it) in the
# temporary folder and prints its path. The run's tests get it as TMPDIR, so that what they leave
# is told apart from what another checkout's run makes in the shared folder at the same time.
kiv_run_tmp_make() {
  mktemp -d "${TMPDIR:-/tmp}/kiv-run-XXXXXX"
}

# kiv_tmp_program_entries programs [folder]: the folder's entries (the temporary folder's when no
# folder is given) named after one of the programs (one a line), one a line, sorted.
kiv_tmp_program_entries() {
  local tmp=${2:-${TMPDIR:-/tmp}} path name
  local -A programs=()
  while IFS= read -r name; do
    if [ -n "$name" ]; then programs[$name]=1; fi
  done <<<"$1"
  for path in "$tmp"/*; do
    name=${path##*/}
    [[ $name =~ ^(.+)-[A-Za-z0-9]{6}$ ]] || continue
    if [ -n "${programs[${BASH_REMATCH[1]}]:-}" ]; then echo "$path"; fi
  done | sort
}

# kiv_tmp_left_behind programs run_folder: names each entry of the programs in the run's own
# temporary folder (kiv_run_tmp_make), and fails when there is one. Only this run's tests had that
# folder, so each such entry is theirs, whatever another run does with a program of the same name.
kiv_tmp_left_behind() {
  local left
  if [ -z "$2" ] || [ ! -d "$2" ]; then
    echo
    echo "The run's own temporary folder is missing: '$2'"
    return 1
  fi
  left=$(kiv_tmp_program_entries "$1" "$2")
  [ -z "$left" ] && return 0
  echo
  echo "Left behind in $2 by the run's test programs (the run fails; each is a fixture to mend):"
  sed 's/^/  /' <<<"$left"
  return 1
}
