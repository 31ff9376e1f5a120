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
