# What each test took in a cold two-core run (scripts/lib/test-costs.txt, in ctest's cost-file
# form). ctest starts the tests it knows to be long first, but a fresh build folder has no cost
# data of its own: it would start them in declared order, and keep the long tests that take two
# processors to the end, one at a time. A build that has run its tests keeps its own costs.

# kiv_seed_test_costs build_dir seed_file: gives a build folder without cost data the seed's
# costs, and never a list of failed tests (ctest starts those first).
kiv_seed_test_costs() {
  local build=$1 seed=$2 costs="$1/Testing/Temporary/CTestCostData.txt"
  [ -f "$costs" ] && return 0
  if [ ! -f "$seed" ]; then
    echo "No test costs at $seed: ctest starts the tests in declared order" >&2
    return 0
  fi
  mkdir -p "$build/Testing/Temporary"
  awk '$0 == "---" { exit } NF == 3 { print }' "$seed" >"$costs.new"
  echo "---" >>"$costs.new"
  mv "$costs.new" "$costs"
}

# kiv_write_test_costs build_dir seed_file: the seed from a build's costs after a cold run, by
# name, without its failed tests.
kiv_write_test_costs() {
  local costs="$1/Testing/Temporary/CTestCostData.txt"
  [ -f "$costs" ] || { echo "No cost data in $1" >&2; return 1; }
  { awk '$0 == "---" { exit } NF == 3 { print }' "$costs" | LC_ALL=C sort; echo "---"; } >"$2"
}
