#!/usr/bin/env bash
# The user manual as a PDF reader sees it: an A4 document with its title; every screen drawn at
# its own size or larger, one picture for each the source names; every chapter and section
# heading of its source (included files too) in the contents with a page number, and on that page;
# every line of text on one page only, inside the page's text area (none drawn again, clipped
# away, across a page break); no heading alone on a page, nor at a page's foot, nor a sentence that
# introduces what follows it; no page more than a third empty but a chapter's last, and no chapter's
# last page with a few lines alone; the body in the source's order, each heading followed on its
# page by its own text; each reference to a figure printing the number of the figure it names; and
# the same bytes each time it is written. The page checks run as well on a made-up manual whose
# sections of every length (paragraphs, lists, tables with the sentence that introduces them) meet
# the page's end in every way; the order checks also on headings written under a figure's caption
# without a blank line; and sources that number a figure by hand or name none are refused.
#   manual_test.sh MAKEMANUAL SOURCE.md AYUDA.pdf SCREENS
set -uo pipefail
tool=$1 source=$2 pdf=$3 screens=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
label=
fail() { echo "FAIL: $label$*"; status=1; }

# The source with the included files taken in, as the builder reads it: their "@" settings and
# "[[...]]" marks left out.
expanded() {
  local file=$1 line
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      "@incluir "*) expanded "$(dirname "$file")/${line#@incluir }" | grep -v -e '^@' -e '^[[:space:]]*\[\[.*\]\][[:space:]]*$' ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$file"
}

# Headings of the given levels ("#", "##", "###"…, as a pattern), in order, with the included
# files taken in; the first is the title.
headings() {
  local levels=$2 line
  expanded "$1" | while IFS= read -r line; do
    [[ $line == \#* && ${line%% *} =~ ^($levels)$ ]] && echo "${line#* }"
  done
}

# read_pdf SOURCE PDF: each page's lines of text (text-N, the footer left out), the headings of the
# source, and the pages: pages in all, contents the last of the contents.
read_pdf() {
  local source=$1 pdf=$2 info page
  rm -f "$work"/text-* "$work"/words.html
  pages=0 contents=2
  info=$(pdfinfo "$pdf") || { fail "pdfinfo cannot read $pdf"; return 1; }
  pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
  [ "${pages:-0}" -gt 2 ] || fail "$pages pages"
  grep -q '^Page size:.*(A4)' <<<"$info" || fail "the pages are not A4"
  grep -q '^Title: *Arcilex' <<<"$info" || fail "no title"

  headings "$source" '#|##' | tail -n +2 >"$work/headings"
  headings "$source" '#+' | tail -n +2 >"$work/all-headings"
  headings "$source" '#' | tail -n +2 >"$work/chapters"
  [ -s "$work/headings" ] || fail "no headings in $source"

  for ((page = 1; page <= pages; page++)); do
    pdftotext -layout -f "$page" -l "$page" "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//' |
      grep -v -e '^$' -e 'Manual de usuario' >"$work/text-$page"
  done

  # The contents run from page 2 to the first chapter's page.
  while ((contents < pages)) && ! head -n 1 "$work/text-$((contents + 1))" | grep -qxFf <(head -n 1 "$work/chapters"); do
    ((contents++))
  done
}

# The body's lines of text after read_pdf, one a line, with their page: "PAGE<tab>TEXT".
body_lines() {
  local page
  for ((page = contents + 1; page <= pages; page++)); do
    sed "s/^/$page\t/" "$work/text-$page"
  done
}

# check_flow SOURCE, after read_pdf: the body prints in the source's order. Every heading follows
# the one before; every paragraph, list and table prints under its own heading, before the next,
# in its order; a figure's caption too, anywhere under its heading (a figure floats down past the
# text that follows it, never past a heading); and the line under a heading, on its page, is its
# own section's. So no chapter's text prints before its heading, nor a heading away from its text.
# A block is told by its first words, or a table by its first cell's first word.
check_flow() {
  local source=$1
  expanded "$source" | awk '
    function plain(s,   out) {
      gsub(/\*\*/, "", s); gsub(/`/, "", s); gsub(/\\/, "", s)
      out = ""
      while (match(s, /\[[^]]*\]\([^)]*\)/)) { # a link reads as its text
        out = out substr(s, 1, RSTART - 1) substr(s, RSTART + 1, index(substr(s, RSTART), "]") - 2)
        s = substr(s, RSTART + RLENGTH)
      }
      return out s
    }
    # The first words of a text, up to a reference to a figure (the build writes its number).
    function key(s, most,   w, n, i, out) {
      s = plain(s)
      sub(/^[[:space:]]*([-*+]|[0-9]+\.)[[:space:]]+/, "", s)
      n = split(s, w, /[[:space:]]+/)
      out = ""
      for (i = 1; i <= n && i <= most; i++) {
        if (w[i] ~ /@/) break
        out = out (out == "" ? "" : " ") w[i]
      }
      return out
    }
    function flush(   i, cell) {
      if (body && lines) {
        if (chunk[1] ~ /^!\[/) {
          for (i = 1; i <= lines && chunk[i] ~ /^!\[/; i++);
          if (i <= lines) print "C\t" key(chunk[i], 5)
        } else if (chunk[1] ~ /^[[:space:]]*\|/) {
          for (i = 1; i <= lines; i++) {
            cell = chunk[i]
            sub(/^[[:space:]]*\|[[:space:]]*/, "", cell); sub(/[[:space:]]*\|.*/, "", cell)
            if (cell != "" && cell !~ /^:?-+:?$/) { print "T\t" key(cell, 1); break }
          }
        } else {
          print "P\t" key(chunk[1], 5)
        }
      }
      lines = 0
    }
    /^#+([[:space:]]|$)/ {
      flush()
      if ($0 ~ /^# /) body = chapters++ > 0 # the first is the title page
      if (body) { text = $0; sub(/^#+[[:space:]]*/, "", text); print "H\t" text }
      next
    }
    /^[[:space:]]*$/ { flush(); next }
    { chunk[++lines] = $0 }
    END { flush() }' >"$work/blocks"
  body_lines | awk -F'\t' '{ gsub(/[[:space:]]+/, " ", $2); sub(/^([0-9]+\.|Figura [0-9]+\.) /, "", $2); print $1 "\t" $2 }' \
    >"$work/lines"
  awk -F'\t' '
    NR == FNR { kind[++blocks] = $1; text[blocks] = $2; next }
    { page[++n] = $1; line[n] = $2 }
    END {
      j = 0
      for (b = 1; b <= blocks; b++) {
        if (kind[b] != "H") continue
        for (j++; j <= n && line[j] != text[b]; j++);
        if (j > n) { printf "the heading \"%s\" does not print after the one before it\n", text[b]; exit }
        at[b] = j
      }
      for (b = 1; b <= blocks; b++) {
        if (kind[b] == "H") {
          section = b; top = at[b]; last = top
          for (following = b + 1; following <= blocks && kind[following] != "H"; following++);
          bottom = following <= blocks ? at[following] : n + 1
          continue
        }
        for (j = (kind[b] == "C" ? top : last) + 1; j < bottom && index(line[j], text[b]) != 1; j++);
        if (j >= bottom) { printf "\"%s\" does not print under \"%s\" in its order\n", text[b], text[section]; continue }
        if (kind[b] != "C") last = j
        owner[j] = section
      }
      for (b = 1; b <= blocks; b++) {
        if (kind[b] != "H") continue
        j = at[b] + 1
        own = ((j in owner) && owner[j] == b) || (b < blocks && kind[b + 1] == "H" && j == at[b + 1])
        if (j > n || page[j] != page[at[b]] || !own)
          printf "the heading \"%s\" is not followed on its page by its own text\n", text[b]
      }
    }' "$work/blocks" "$work/lines" >"$work/flow"
  [ -s "$work/flow" ] && fail "$(head -5 "$work/flow" | tr '\n' ';')"
}

# check_figures SOURCE, after read_pdf: the captions print numbered 1, 2, … in the order of the
# source's figures, and each reference of the text ("figura N", "figuras N y M", in any case)
# prints the number of the figure it names by one of its pictures ("figura @NAME"), in the
# source's order; none names a figure whose caption is not there.
check_figures() {
  local source=$1
  expanded "$source" | awk '
    /^!\[/ {
      if (!picture) figures++
      picture = 1
      for (s = $0; match(s, /\]\([^)]*\)/); s = substr(s, RSTART + RLENGTH)) {
        name = substr(s, RSTART + 2, RLENGTH - 3); sub(/.*\//, "", name); sub(/\.[^.]*$/, "", name)
        number[name] = figures
      }
      next
    }
    { picture = 0; text = text " " $0 }
    END {
      for (f = 1; f <= figures; f++) print "Figura " f "."
      for (s = text; match(s, /(^|[^A-Za-z0-9_@])@[A-Za-z0-9_]+/); s = substr(s, RSTART + RLENGTH)) {
        name = substr(s, RSTART, RLENGTH); sub(/.*@/, "", name)
        print "figura " (name in number ? number[name] : "@" name)
      }
    }' >"$work/figures-meant"
  body_lines | cut -f 2 | awk '
    /^Figura [0-9]+\. / { caption = $0; sub(/\. .*/, ".", caption); print caption; captions[caption] = 1; sub(/^[^.]*\./, "") }
    { text = text " " $0 }
    END {
      for (s = text; match(s, /[Ff]iguras? [0-9]+( y [0-9]+)*/); s = substr(s, RSTART + RLENGTH)) {
        refs = substr(s, RSTART, RLENGTH); sub(/^[^ ]* /, "", refs)
        n = split(refs, numbers, / y /)
        for (i = 1; i <= n; i++) {
          print "figura " numbers[i]
          if (!(("Figura " numbers[i] ".") in captions)) print "figura " numbers[i] " has no caption" >"/dev/stderr"
        }
      }
    }' >"$work/figures-printed" 2>"$work/figures-missing"
  [ -s "$work/figures-missing" ] && fail "$(tr '\n' ';' <"$work/figures-missing")"
  cmp -s "$work/figures-meant" "$work/figures-printed" ||
    fail "the figures and references print as $(tr '\n' ',' <"$work/figures-printed"), the source means $(tr '\n' ',' <"$work/figures-meant")"
}

# check SOURCE PDF: the page checks.
check() {
  local source=$1 pdf=$2 page low first end twice heading
  read_pdf "$source" "$pdf" || return

  # Each entry of the contents is the heading, then blanks up to its page number at the right.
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

  check_flow "$source"
  check_figures "$source"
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

# A source that numbers a figure by hand, names one by a picture that no figure or two figures
# show, or leaves a figure without its caption stops the build; the same source written right
# builds, and its references print the numbers of the figures they name.
label="figure references: "
for wrong in none number plural caption unknown twice uncaptioned; do
  text='Las figuras @paso07 y @nota02 muestran el paso 7 y su nota; la figura @paso07 es la primera.'
  first=$'![Paso 7](paso07.png)\\\nEl paso 7.' second=$'![La nota](nota02.png)\\\nLa nota.'
  case $wrong in
    number) why="a figure numbered by hand" text='La figura 1 muestra el paso 7.' ;;
    plural) why="figures numbered by hand" text='Las Figuras 1 y 2 muestran el paso 7 y su nota.' ;;
    caption) why="a caption numbered by hand" first=$'![Paso 7](paso07.png)\\\nFigura 1. El paso 7.' ;;
    unknown) why="a reference to no figure" text='La figura @paso08 muestra el paso 8.' ;;
    twice) why="a picture in two figures" second=$'![Otra vez](paso07.png)\\\nOtra vez el paso 7.' ;;
    uncaptioned) why="a figure without its caption" second='![La nota](nota02.png)' ;;
  esac
  printf '# Arcilex\nManual de prueba\n\n# Capítulo\n\n%s\n\n%s\n\n%s\n' "$text" "$first" "$second" >"$work/figures.md"
  rm -f "$work/figures.pdf"
  TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/figures.pdf" "$work/figures.md" "$screens" 2>"$work/figures.err"
  built=$?
  if [ "$wrong" = none ]; then
    if ((built == 0)); then
      read_pdf "$work/figures.md" "$work/figures.pdf" && check_figures "$work/figures.md"
    else
      fail "makemanual refuses figures named right: $(cat "$work/figures.err")"
    fi
  elif ((built == 0)) || [ -e "$work/figures.pdf" ] || ! [ -s "$work/figures.err" ]; then
    fail "makemanual builds a source with $why, or does not say why not"
  fi
done

# Headings written right under a figure's caption, without a blank line, where the figure does not
# fit at the foot of its page: it may float down past the text under it, never past a heading, and
# every heading keeps its text. The chapters grow by steps of about a line, so that the figures
# meet the page's end in every way.
mkdir -p "$work/shots"
awk -v shots="$work/shots" -v screen="$screens/paso07.png" 'BEGIN {
  n = split("el muro de fábrica de ladrillo cerámico cumple el aislamiento que exige la tabla del documento básico", word, " ")
  printf "# Arcilex\nManual de prueba\n\n# Capítulo 1\n\n"
  for (c = 1; c <= 16; c++) {
    text = ""
    for (w = 0; w < 360 + c * 25; w++) text = text " " word[w % n + 1] (w % 6 == 5 ? " " c "." w : "")
    printf "Apertura %d,%s; la figura @f%d lo cierra.\n\n", c, text, c
    printf "Segundo párrafo %d, que la figura puede dejar atrás.\n\n", c
    system("cp \"" screen "\" \"" shots "/f" c ".png\"")
    printf "![Cierre](f%d.png)\\\nEl cierre %d.\n%s %d\n", c, c, c % 2 ? "# Capítulo" : "## Sección", c + 1
  }
  printf "Final.\n"
}' >"$work/glued.md"
label="headings under a caption: "
if TZ=UTC QT_QPA_PLATFORM=offscreen "$tool" "$work/glued.pdf" "$work/glued.md" "$work/shots" 2>/dev/null; then
  read_pdf "$work/glued.md" "$work/glued.pdf" && check_flow "$work/glued.md" && check_figures "$work/glued.md"
else
  fail "makemanual failed"
fi

exit $status
