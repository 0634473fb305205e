#!/usr/bin/env bash
# scripts/check-sizes on fixtures: what it takes for a function among braces
# that are no code, where it draws the limits, and how it treats exceptions.
#   SizeCheckTest.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
check="$source_dir/scripts/check-sizes"
fixtures="$source_dir/tests/sizes/fixtures"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The functions and their lengths, as measured (the one-line Small functions
# filling the long file aside, which are counted).
python3 "$check" --root "$fixtures" --list src > "$scratch/list"
grep -v ':Small' "$scratch/list" | diff -u "$source_dir/tests/sizes/expected-list.txt" - ||
    fail "the measure changed"
[ "$(grep -c ':Small' "$scratch/list")" -eq 476 ] || fail "not every one-line function was found"

# Without exceptions: the file of 601 lines and the function of 61 fail, the
# function of 60 does not.
status=0
python3 "$check" --root "$fixtures" --exceptions /dev/null src 2> "$scratch/errors" || status=$?
[ "$status" -eq 1 ] || fail "oversized sources passed (status $status)"
grep -q 'src/Long.cpp: 601 lines' "$scratch/errors" || fail "the long file was not reported"
grep -q 'OneTooLong is 61 lines' "$scratch/errors" || fail "the long function was not reported"
! grep -q 'AtTheLimit' "$scratch/errors" || fail "a function at the limit was reported"
[ "$(wc -l < "$scratch/errors")" -eq 2 ] || { cat "$scratch/errors" >&2; fail "more was reported"; }

# Exceptions with their reasons pass them.
cat > "$scratch/exceptions" <<'LIST'
# comment lines and blank lines are skipped

src/Long.cpp           a table of data
src/Long.cpp:OneTooLong  a table of data
LIST
python3 "$check" --root "$fixtures" --exceptions "$scratch/exceptions" src ||
    fail "listed exceptions were not taken"

# An exception that no longer applies fails, so that the list stays true.
echo "src/Tricky.cpp:Widget::Outside  once long" >> "$scratch/exceptions"
status=0
python3 "$check" --root "$fixtures" --exceptions "$scratch/exceptions" src 2> "$scratch/errors" ||
    status=$?
[ "$status" -eq 1 ] || fail "a stale exception passed"
grep -q 'Widget::Outside is within its limit now' "$scratch/errors" ||
    fail "the stale exception was not named"

# An exception without its reason is refused.
echo "src/Long.cpp" > "$scratch/bare"
status=0
python3 "$check" --root "$fixtures" --exceptions "$scratch/bare" src 2>/dev/null || status=$?
[ "$status" -ne 0 ] || fail "an exception without a reason was taken"
echo "SizeCheckTest: all good"
