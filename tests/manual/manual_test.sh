#!/usr/bin/env bash
# The user manual as a PDF reader sees it: an A4 document with its title; every screen drawn at
# its own size or larger, one picture for each the source names; every chapter and section
# heading of its source (included files too) in the contents with a page number, and on that page;
# every line of text on one page only, inside the page's text area (none drawn again, clipped
# away, across a page break); no heading alone on a page, nor at a page's foot, nor a sentence that
# introduces what follows it; no page more than a third empty but a chapter's last, and no chapter's
# last page with a few lines alone; and the same bytes each time it is written. The page checks run
# as well on a made-up manual whose sections of every length (paragraphs, lists, tables with the
# sentence that introduces them) meet the page's end in every way.
#   manual_test.sh MAKEMANUAL SOURCE.md AYUDA.pdf SCREENS
set -uo pipefail
tool=$1 source=$2 pdf=$3 screens=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
label=
fail() { echo "FAIL: $label$*"; status=1; }

# Headings of the given levels ("#", "##", "###"…, as a pattern), in order, with the included
# files taken in; the first is the title.
headings() {
  local file=$1 levels=$2 line
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      "@incluir "*) headings "$(dirname "$file")/${line#@incluir }" "$levels" ;;
      \#*) [[ ${line%% *} =~ ^($levels)$ ]] && echo "${line#* }" ;;
    esac
  done <"$file"
}

# check SOURCE PDF: the page checks.
check() {
  local source=$1 pdf=$2 info pages page low first end twice heading contents
  rm -f "$work"/text-* "$work"/words.html
  info=$(pdfinfo "$pdf") || { fail "pdfinfo cannot read $pdf"; return; }
  pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
  [ "${pages:-0}" -gt 2 ] || fail "$pages pages"
  grep -q '^Page size:.*(A4)' <<<"$info" || fail "the pages are not A4"
  grep -q '^Title: *Arcilex' <<<"$info" || fail "no title"

  headings "$source" '#|##' | tail -n +2 >"$work/headings"
  headings "$source" '#+' | tail -n +2 >"$work/all-headings"
  headings "$source" '#' | tail -n +2 >"$work/chapters"
  [ -s "$work/headings" ] || fail "no headings in $source"

  # Each page's lines of text, the footer left out.
  for ((page = 1; page <= pages; page++)); do
    pdftotext -layout -f "$page" -l "$page" "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//' |
      grep -v -e '^$' -e 'Manual de usuario' >"$work/text-$page"
  done

  # The contents run from page 2 to the first chapter's page; each entry is the heading, then
  # blanks up to its page number at the right.
  contents=2
  while ((contents < pages)) && ! head -n 1 "$work/text-$((contents + 1))" | grep -qxFf <(head -n 1 "$work/chapters"); do
    ((contents++))
  done
  pdftotext -layout -f 2 -l "$contents" "$pdf" - | tr -d '\f' | sed -n 's/^ *\(.*[^ ]\)  *\([0-9][0-9]*\) *$/\1\t\2/p' >"$work/contents"
  while IFS= read -r heading; do
    page=$(awk -F'\t' -v h="$heading" '$1 == h { print $2; exit }' "$work/contents")
    if [ -z "$page" ]; then
      fail "\"$heading\" is not in the contents"
      continue
    fi
    grep -qxF -- "$heading" "$work/text-$page" 2>/dev/null || fail "\"$heading\" is not on page $page"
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

  for ((page = 2; page <= pages; page++)); do
    # No line ends one page and begins the next: a line cut by a page break is drawn on one page.
    if ((page > 2)); then
      twice=$(comm -12 <(tail -n 3 "$work/text-$((page - 1))" | sort) <(head -n 3 "$work/text-$page" | sort))
      [ -z "$twice" ] || fail "pages $((page - 1)) and $page both show: $twice"
    fi
    # No page is blank but for its footer, and no heading stands alone on a page: the text under
    # it goes along to the page it starts.
    [ -s "$work/text-$page" ] || fail "page $page is blank"
    [ "$(wc -l <"$work/text-$page")" -eq 1 ] && grep -qxFf "$work/text-$page" "$work/headings" &&
      fail "page $page holds only the heading $(cat "$work/text-$page")"
    # A page ends neither with a heading nor with a sentence that introduces what follows it (a
    # table, a list): both go along to the page it starts.
    ((page < pages)) || continue
    end=$(tail -n 1 "$work/text-$page")
    [[ $end == *: ]] && fail "page $page ends with \"$end\", and what it introduces starts page $((page + 1))"
    grep -qxF -- "$end" "$work/all-headings" && fail "page $page ends with the heading \"$end\""
  done

  # No page is more than a third empty but a chapter's last (the next page starts a chapter): the
  # block that starts the next page, or its first lines or rows, would have fitted. The lowest word
  # of each page's text area, in points from the top (the footer lies below 785); two thirds of the
  # text area, 62.36 to 771.02 pt, end at 534.80.
  awk -F'"' '/<page /{ page++ } /<word / && $4 + 0 < 785 && $8 + 0 > low[page] { low[page] = $8 + 0 }
    END { for (p = 1; p <= page; p++) print p, low[p] + 0 }' "$work/words.html" >"$work/lowest"
  while read -r page low; do
    [ "$page" -ge 2 ] && [ "$page" -lt "$pages" ] || continue
    awk -v low="$low" 'BEGIN { exit !(low < 534.80) }' || continue
    first=$(head -n 1 "$work/text-$((page + 1))")
    grep -qxF -- "$first" "$work/chapters" && continue
    fail "page $page is more than a third empty (its text ends $low pt from the top) before \"$first\""
  done <"$work/lowest"

  # No chapter of more than one page ends on a page less than a quarter full (its lowest word above
  # 62.36 + 708.66 / 4 = 239.53 pt): the page before gives it lines.
  while read -r page low; do
    [ "$page" -gt "$contents" ] || continue
    ((page == pages)) || grep -qxF -- "$(head -n 1 "$work/text-$((page + 1))")" "$work/chapters" || continue
    grep -qxF -- "$(head -n 1 "$work/text-$page")" "$work/chapters" && continue
    awk -v low="$low" 'BEGIN { exit !(low < 239.53) }' || continue
    fail "page $page ends a chapter with a few lines alone (its text ends $low pt from the top)"
  done <"$work/lowest"
}

label="Ayuda.pdf: "
check "$source" "$pdf"

# Every screen is drawn at its own size or larger, a pixel of it at least a pixel of the page at
# 100 % zoom (96 dpi), so that its texts read as the program shows them; and every picture the
# source names is there.
pdfimages -list "$pdf" >"$work/images" 2>/dev/null || fail "pdfimages cannot read $pdf"
drawn=$(awk 'NR > 2 && $3 == "image"' "$work/images" | wc -l)
named=$(grep -o '!\[[^]]*\]([^)]*)' "$source" | wc -l)
[ "$drawn" -eq "$named" ] || fail "$drawn pictures drawn, the source names $named"
awk 'NR > 2 && $3 == "image" && ($13 > 96.5 || $14 > 96.5) {
       printf "the %dx%d picture on page %d is drawn at %.0f %% of its size\n", $4, $5, $1, 9600 / $13 }' \
  "$work/images" >"$work/small"
[ -s "$work/small" ] && fail "$(tr '\n' ';' <"$work/small")"

# Written again, the file is the same.
TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/again.pdf" "$source" "$screens" 2>/dev/null || fail "makemanual failed"
cmp -s "$pdf" "$work/again.pdf" || fail "a second run writes another file"

# The made-up manual: chapters of sections whose paragraphs, lists and tables grow by steps that
# share no factor with the page's height.
awk 'BEGIN {
  n = split("el muro de fábrica de ladrillo cerámico cumple el aislamiento que exige la tabla del documento básico", word, " ")
  printf "# Arcilex\nManual de prueba\n\n"
  for (s = 1; s <= 60; s++) {
    if (s % 12 == 1) printf "# Capítulo %d\n\n", int(s / 12) + 1
    printf "## Sección %d\n\n", s
    for (p = 0; p < s % 3 + 1; p++) {
      text = ""
      # A number now and then: no two lines alike.
      for (w = 0; w < (s * 37 + p * 53) % 150 + 8; w++) text = text " " word[w % n + 1] (w % 6 == 5 ? " " s "." p "." w : "")
      printf "Párrafo %d.%d,%s.\n\n", s, p, text
    }
    if (s % 4 == 0) printf "### Detalle %d\n\n", s
    if (s % 2 == 0) {
      printf "La sección %d da estos valores:\n\n| Elemento | Masa | RA |\n|---|---|---|\n", s
      for (r = 1; r <= (s * 7) % 23 + 1; r++) printf "| Hoja %d.%d de la sección | %d kg/m² | %d dBA |\n", s, r, 100 + r * 13, 40 + r % 9
    } else {
      printf "La sección %d lleva estas capas:\n\n", s
      for (r = 1; r <= s % 5 + 1; r++) printf "- capa %d.%d de la hoja de ladrillo cerámico que cumple el aislamiento\n", s, r
    }
    printf "\n"
  }
}' >"$work/fixture.md"
if TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/fixture.pdf" "$work/fixture.md" 2>/dev/null; then
  label="made-up manual: "
  check "$work/fixture.md" "$work/fixture.pdf"
else
  fail "makemanual failed on the made-up manual"
fi

exit $status
