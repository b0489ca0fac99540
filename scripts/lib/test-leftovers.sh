# What a test run leaves behind in the temporary folder: the folders that the run's own test
# programs name after themselves (a QTemporaryDir's "<program>-XXXXXX"), made during the run and
# still there at its end. Each is a fixture that did not remove its scratch folder.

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

# kiv_tmp_program_entries programs: the temporary folder's entries named after one of the
# programs (one a line), one a line, sorted.
kiv_tmp_program_entries() {
  local tmp=${TMPDIR:-/tmp} path name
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

# kiv_tmp_left_behind programs entries_before: names each entry of the programs that was not there
# before the run, and fails when there is one. On a shared machine another checkout's run of the
# same program may be using its folder at this moment: an entry whose program still runs is only
# mentioned, since this run's programs have all ended.
kiv_tmp_left_behind() {
  local entry name left= busy=
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    name=${entry##*/}
    name=${name%-??????}
    if pgrep -f -- "/$name( |\$)" >/dev/null 2>&1; then
      busy+="$entry"$'\n'
    else
      left+="$entry"$'\n'
    fi
  done < <(comm -13 <(printf '%s\n' "$2" | sed '/^$/d') <(kiv_tmp_program_entries "$1"))
  if [ -n "$busy" ]; then
    echo
    echo "In ${TMPDIR:-/tmp}, named after a test program that another run is running (not counted):"
    printf '%s' "$busy" | sed 's/^/  /'
  fi
  [ -z "$left" ] && return 0
  left=${left%$'\n'}
  echo
  echo "Left behind in ${TMPDIR:-/tmp} by the run's test programs (the run fails; each is a fixture to mend):"
  sed 's/^/  /' <<<"$left"
  return 1
}
