#!/usr/bin/env bash
# Lists the test cases the last ctest run in a build folder skipped, with the
# reason each gave, so that a case that could not run shows in the summary
# and not only in its log. GoogleTest's GTEST_SKIP and node's test runner's
# skip are both reported; ctest lists whole tests it skipped itself.
set -euo pipefail
build=${1:-.}
log="$build/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  / Skipped$/ && !reason { reason = "?"; next }
  reason == "?" && !/^\[  SKIPPED \]/ { reason = $0; next }
  /^\[  SKIPPED \] [^ ]+ \(/ { print "  " $4 ": " (reason && reason != "?" ? reason : "(no reason given)"); reason = ""; next }
  /^ok [0-9]+ - .* # SKIP/ { sub(/^ok [0-9]+ - /, ""); print "  " $0 }
' "$log" > "$build/skipped-cases.txt"
if [ -s "$build/skipped-cases.txt" ]; then
  echo "Test cases skipped ($(wc -l < "$build/skipped-cases.txt")):"
  cat "$build/skipped-cases.txt"
fi
