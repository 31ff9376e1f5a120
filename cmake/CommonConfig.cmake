# One place for the build's standards: every target links arcilex_common.
add_library(arcilex_common INTERFACE)
target_compile_features(arcilex_common INTERFACE cxx_std_20)
target_compile_options(arcilex_common INTERFACE
  -Wall -Wextra -pedantic
  -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${ARCILEX_WERROR}>:-Werror>)
target_compile_definitions(arcilex_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS)
target_include_directories(arcilex_common INTERFACE ${PROJECT_SOURCE_DIR}/src)

# AddressSanitizer and UndefinedBehaviorSanitizer for the random-use runs (./dev fuzz): any report
# stops the program, so that it counts as a crash.
option(ARCILEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ARCILEX_SANITIZE)
  target_compile_options(arcilex_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(arcilex_common INTERFACE -fsanitize=address,undefined)
endif()
