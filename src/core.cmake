# The pure core: the game's rules, files and solver without the graphics
# library. Everything under src/core/ belongs to it and nothing else does; the
# game, the command-line tools, the tests and the fuzzers all build from this
# one list, and the purity test checks exactly these files.
set(TIKKO_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR})
set(TIKKO_CORE_DIR ${CMAKE_CURRENT_LIST_DIR}/core)
file(GLOB_RECURSE TIKKO_CORE_SOURCES CONFIGURE_DEPENDS ${TIKKO_CORE_DIR}/*.cpp)
file(GLOB_RECURSE TIKKO_CORE_HEADERS CONFIGURE_DEPENDS ${TIKKO_CORE_DIR}/*.h)
