#!/usr/bin/env bash
# The user manual as a PDF reader sees it: an A4 document with its title; every chapter and section
# heading of its source (included files too) in the contents with a page number, and on that page;
# every line of text on one page only, inside the page's text area (none drawn again, clipped
# away, across a page break); no heading alone on a page; and the same bytes each time it is
# written.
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

# Every word of every page but the title lies in the text area (22 to 272 mm from the top, in
# points) or in the footer: a word outside was drawn for a line that belongs to the page before
# or after, and clipped away there, but a reader still finds it.
pdftotext -bbox "$pdf" "$work/words.html" || fail "pdftotext cannot read $pdf"
awk -F'"' '/<page /{ page++ }
  /<word / && page > 1 { top = $4 + 0; bottom = $8 + 0; word = $0; sub(/.*">/, "", word); sub(/<.*/, "", word)
    if (top < 785 && (top < 62.36 - 1 || bottom > 771.02 + 1)) printf "page %d, %.1f to %.1f pt: %s\n", page, top, bottom, word }' \
  "$work/words.html" >"$work/outside"
[ -s "$work/outside" ] && fail "text outside the text area: $(head -5 "$work/outside" | tr '\n' ';')"

# No line ends one page and begins the next: a line cut by a page break is drawn on one page.
last=$(awk '/^Pages:/ {print $2}' <<<"$info")
for ((page = 1; page < last; page++)); do
  pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v -e '^$' -e 'Manual de usuario' | tail -n 3 | sort >"$work/end"
  pdftotext -layout -f $((page + 1)) -l $((page + 1)) "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^$' | head -n 3 | sort >"$work/start"
  twice=$(comm -12 "$work/end" "$work/start")
  [ -z "$twice" ] || fail "pages $page and $((page + 1)) both show: $twice"
done

# No page is blank but for its footer.
for ((page = 2; page <= last; page++)); do
  pdftotext -layout -f "$page" -l "$page" "$pdf" - | tr -d '\f' | grep -v -e '^ *$' -e 'Manual de usuario' | grep -q . ||
    fail "page $page is blank"
done

# No heading stands alone on a page: the text under it goes along to the page it starts.
for ((page = 2; page <= last; page++)); do
  pdftotext -layout -f "$page" -l "$page" "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//' | grep -v -e '^$' -e 'Manual de usuario' >"$work/body"
  [ "$(wc -l <"$work/body")" -eq 1 ] && grep -qxFf "$work/body" "$work/headings" && fail "page $page holds only the heading $(cat "$work/body")"
done

# Written again, the file is the same.
TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/again.pdf" "$source" 2>/dev/null || fail "makemanual failed"
cmp -s "$pdf" "$work/again.pdf" || fail "a second run writes another file"

exit $status
