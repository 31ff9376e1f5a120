# Installation: the program folder under lib/arcilex (the executable beside BaseDatos.sqlite,
# Imagenes/ and Ayuda.pdf, as the program finds them), a launcher in bin/, the desktop entry and
# the icon in the hicolor theme.
include(GNUInstallDirs)
set(ARCILEX_INSTALL_PROGRAM_DIR "lib/arcilex" CACHE STRING "Program folder, relative to the prefix")

install(TARGETS arcilex RUNTIME DESTINATION ${ARCILEX_INSTALL_PROGRAM_DIR})
install(FILES ${PROGRAM_DIR}/BaseDatos.sqlite ${PROGRAM_DIR}/Ayuda.pdf DESTINATION ${ARCILEX_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${PROGRAM_DIR}/Imagenes DESTINATION ${ARCILEX_INSTALL_PROGRAM_DIR} OPTIONAL)

# The launcher finds the program folder from its own place, so that the tree can be moved.
file(RELATIVE_PATH ARCILEX_LAUNCHER_TO_PROGRAM /${CMAKE_INSTALL_BINDIR} /${ARCILEX_INSTALL_PROGRAM_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/arcilex.in ${CMAKE_BINARY_DIR}/packaging/arcilex @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/arcilex DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry starts the launcher by its full path, written when the prefix is known.
install(CODE "
  set(ARCILEX_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/arcilex.desktop.in\")
  set(ARCILEX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(ARCILEX_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake)

# The icon comes from the picture generator, into build/icons/hicolor/<size>/apps/.
foreach(size 48x48 256x256)
  set(icon ${CMAKE_BINARY_DIR}/icons/hicolor/${size}/apps/arcilex.png)
  install(CODE "
    if(EXISTS \"${icon}\")
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps\" TYPE FILE FILES \"${icon}\")
    else()
      message(STATUS \"Icon ${size} not installed: the picture generator has not made ${icon}\")
    endif()")
endforeach()
