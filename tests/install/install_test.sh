#!/usr/bin/env bash
# Installation as a user gets it: `cmake --install` into a fresh prefix, one with blanks and quotes
# in its name, puts the program folder together under lib/arcilex, a launcher in
# bin, a valid desktop entry and the icons; the installed program, started headless through its
# launcher and through its desktop entry as the desktop starts it, shows its main window; and when
# it cannot start (no database, or a file that is not one) it says so in its notice and ends with a
# failure status. Under a prefix whose name is not UTF-8 the rest installs, and the installation
# says that no desktop entry can name the launcher there.
#   install_test.sh BUILD_DIR
set -uo pipefail
build=$1
for tool in Xvfb xdotool desktop-file-validate gio; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./dev installs it)"; exit 1; }
done

work=$(mktemp -d)
prefix="$work/Mis programas/O'Brien \"obra\""
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# The tree.
program=$prefix/lib/arcilex
[ -x "$program/arcilex" ] || fail "no executable in $program"
[ -x "$prefix/bin/arcilex" ] || fail "no launcher in bin"
for file in BaseDatos.sqlite Ayuda.pdf; do
  cmp -s "$build/bin/$file" "$program/$file" || fail "$file is not the built one"
done
if [ -d "$build/bin/Imagenes" ]; then
  diff -r "$build/bin/Imagenes" "$program/Imagenes" >/dev/null || fail "Imagenes differs from the built tree"
fi
for size in 48x48 256x256; do
  if [ -f "$build/icons/hicolor/$size/apps/arcilex.png" ]; then
    [ -f "$prefix/share/icons/hicolor/$size/apps/arcilex.png" ] || fail "icon $size not installed"
  fi
done
for extra in walk arcilex_bench; do
  [ -e "$program/$extra" ] && fail "$extra is installed"
done

# The desktop entry.
entry=$prefix/share/applications/arcilex.desktop
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  # The launcher quoted as one argument, its quotes escaped.
  grep -qxF "Exec=\"$work/Mis programas/O'Brien \\\\\"obra\\\\\"/bin/arcilex\"" "$entry" || fail "Exec is not the installed launcher: $(grep '^Exec=' "$entry")"
  grep -q '^Categories=.*Engineering;' "$entry" || fail "not in Engineering"
  grep -q '^Comment=.*ruido' "$entry" || fail "no Spanish comment"
else
  fail "no desktop entry"
fi

# A display of our own.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM

# Started through the launcher from another folder, the program finds its own and shows the main window.
cd "$work" || exit 1
timeout 60 "$prefix/bin/arcilex" >/dev/null 2>&1 &
app=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Arcilex$' >/dev/null || fail "no main window"
kill "$app" 2>/dev/null # timeout hands the signal on to the program
wait "$app" 2>/dev/null

# Started by its desktop entry, as the desktop's menu starts it.
if [ -f "$entry" ]; then
  timeout 60 gio launch "$entry" >/dev/null 2>&1 || fail "gio launch"
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Arcilex$' | head -1)
  if [ -z "$window" ]; then
    fail "the desktop entry started no main window"
  else
    # Ended, and gone before the next start looks for its windows.
    started=$(xdotool getwindowpid "$window")
    kill "$started" 2>/dev/null
    for _ in $(seq 300); do kill -0 "$started" 2>/dev/null || break; sleep 0.1; done
  fi
fi

# It cannot start: the notice opens; Enter accepts it and the program ends with status 1.
refused() {
  local what=$1
  (timeout 60 "$prefix/bin/arcilex" >/dev/null 2>&1; echo $? >"$work/status") &
  local runner=$!
  local notice
  notice=$(timeout 60 xdotool search --sync --onlyvisible --class arcilex | head -1)
  if [ -z "$notice" ]; then
    fail "$what: no notice"
  else
    xdotool windowfocus --sync "$notice" key Return
  fi
  wait "$runner"
  [ "$(cat "$work/status")" = 1 ] || fail "$what: status $(cat "$work/status"), not 1"
}
mv "$program/BaseDatos.sqlite" "$work/BaseDatos.sqlite"
refused "without a database"
echo "Esto no es una base de datos." >"$program/BaseDatos.sqlite"
refused "with a file that is not a database"

# A prefix whose name is not UTF-8 (byte E1, «á» in Latin-1): no desktop entry can name it.
latin1=$work/$'Programas\xe1'
if ! cmake --install "$build" --prefix "$latin1" >"$work/latin1.log" 2>&1; then
  cat "$work/latin1.log"
  fail "cmake --install under a prefix that is not UTF-8"
fi
[ -x "$latin1/lib/arcilex/arcilex" ] || fail "no executable under the prefix that is not UTF-8"
[ -e "$latin1/share/applications/arcilex.desktop" ] && fail "a desktop entry under a prefix that is not UTF-8"
grep -q "The desktop entry is not installed" "$work/latin1.log" || fail "the installation does not say why there is no desktop entry"

exit $status
