# What a test run leaves behind in its temporary folder: the folders that the run's own test
# programs name after themselves (a QTemporaryDir's "<program>-XXXXXX"), still there at its end.
# Each is a fixture that did not remove its scratch folder. And the runtime folder that a Qt
# program makes for itself in the temporary folder ("runtime-<user>") when it finds none.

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

# kiv_run_runtime_make run_folder: makes the run's own runtime folder (only its owner may enter it)
# in the run's temporary folder and prints its path. The run's programs get it as XDG_RUNTIME_DIR:
# a Qt program without one makes "runtime-<user>" in the temporary folder, the shared one for a
# program that runs without the run's TMPDIR.
kiv_run_runtime_make() {
  mkdir -m 700 "$1/runtime" && echo "$1/runtime"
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
  # Only a program that found no runtime folder of the run's makes this one.
  if [ -e "$2/runtime-$(id -un)" ]; then
    left=$(printf '%s\n%s' "$left" "$2/runtime-$(id -un)" | sed '/^$/d')
  fi
  [ -z "$left" ] && return 0
  echo
  echo "Left behind in $2 by the run's test programs (the run fails; each is a fixture to mend):"
  sed 's/^/  /' <<<"$left"
  return 1
}
