# Run at installation, once the prefix is known: writes the desktop entry, which starts the launcher
# by its full path. Install.cmake sets ARCILEX_DESKTOP_TEMPLATE, ARCILEX_BINDIR and ARCILEX_DATADIR.
set(launcher "${CMAKE_INSTALL_PREFIX}/${ARCILEX_BINDIR}/arcilex")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ARCILEX_DATADIR}/applications/arcilex.desktop")

# A desktop entry holds UTF-8 only: a prefix in another encoding cannot be written into one.
set(tail "[89ab][0-9a-f]")
string(HEX "${launcher}" hex)
if(NOT hex MATCHES "^([0-7][0-9a-f]|c[2-9a-f]${tail}|d[0-9a-f]${tail}|e0[ab][0-9a-f]${tail}|e[1-9a-c]${tail}${tail}|ed[89][0-9a-f]${tail}|e[ef]${tail}${tail}|f0[9ab][0-9a-f]${tail}${tail}|f[1-3]${tail}${tail}${tail}|f48[0-9a-f]${tail}${tail})*$")
  message(WARNING "The desktop entry is not installed: the launcher's path ${launcher} is not UTF-8, and a desktop "
                  "entry can only name paths in UTF-8. Start the program with that launcher, or install it under a "
                  "prefix whose name is UTF-8.")
  return()
endif()

# The launcher as one argument of Exec, as freedesktop.org's Desktop Entry format writes it: a
# literal % doubled; quoted where it holds a character the format reserves, with ", `, $ and \
# escaped inside the quotes; then the escapes of every string value (\\, \n, \t, \r).
set(exec "${launcher}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\n\r\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "\r" "\\r" exec "${exec}")
set(ARCILEX_LAUNCHER "${exec}")
message(STATUS "Installing: ${entry}")
configure_file("${ARCILEX_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
