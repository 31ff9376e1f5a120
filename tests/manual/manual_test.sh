#!/usr/bin/env bash
# The user manual as a PDF reader sees it: an A4 document with its title; every chapter and section
# heading of its source (included files too) in the contents with a page number, and on that page;
# and the same bytes each time it is written.
#   manual_test.sh MAKEMANUAL SOURCE.md AYUDA.pdf
set -uo pipefail
tool=$1 source=$2 pdf=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

info=$(pdfinfo "$pdf") || { echo "FAIL: pdfinfo cannot read $pdf"; exit 1; }
pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
[ "${pages:-0}" -gt 2 ] || fail "$pages pages"
grep -q '^Page size:.*(A4)' <<<"$info" || fail "the pages are not A4"
grep -q '^Title: *Arcilex' <<<"$info" || fail "no title"

# Headings of levels 1 and 2, in order, with the included files taken in; the first is the title.
headings() {
  local file=$1 line
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      "@incluir "*) headings "$(dirname "$file")/${line#@incluir }" ;;
      "# "*) echo "${line#\# }" ;;
      "## "*) echo "${line#\#\# }" ;;
    esac
  done <"$file"
}
headings "$source" | tail -n +2 >"$work/headings"
[ -s "$work/headings" ] || fail "no headings in $source"

# Each entry is the heading, then blanks up to its page number at the right.
pdftotext -layout -f 2 -l 3 "$pdf" - | sed -n 's/^ *\(.*[^ ]\)  *\([0-9][0-9]*\) *$/\1\t\2/p' >"$work/contents"
while IFS= read -r heading; do
  page=$(awk -F'\t' -v h="$heading" '$1 == h { print $2; exit }' "$work/contents")
  if [ -z "$page" ]; then
    fail "\"$heading\" is not in the contents"
    continue
  fi
  [ -f "$work/page-$page" ] || pdftotext -layout -f "$page" -l "$page" "$pdf" "$work/page-$page"
  grep -qF -- "$heading" "$work/page-$page" || fail "\"$heading\" is not on page $page"
done <"$work/headings"

# Written again, the file is the same.
TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/again.pdf" "$source" 2>/dev/null || fail "makemanual failed"
cmp -s "$pdf" "$work/again.pdf" || fail "a second run writes another file"

exit $status
