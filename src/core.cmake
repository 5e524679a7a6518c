# The pure core: the game's rules without the graphics library. The game, the
# command-line tools, the tests and the fuzzer all build from this one list,
# and the purity test checks exactly these files.
set(TIKKO_CORE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TIKKO_CORE_SOURCES
  ${TIKKO_CORE_DIR}/model/catalogue.cpp
  ${TIKKO_CORE_DIR}/model/levelset.cpp
  ${TIKKO_CORE_DIR}/model/levelhistory.cpp
  ${TIKKO_CORE_DIR}/model/safefile.cpp
  ${TIKKO_CORE_DIR}/run/classify.cpp
  ${TIKKO_CORE_DIR}/run/runner.cpp
  ${TIKKO_CORE_DIR}/run/behaviours.cpp
  ${TIKKO_CORE_DIR}/run/effects.cpp
  ${TIKKO_CORE_DIR}/run/runstep.cpp
  ${TIKKO_CORE_DIR}/screen/toolrules.cpp
  ${TIKKO_CORE_DIR}/screen/playclock.cpp
  ${TIKKO_CORE_DIR}/screen/partrules.cpp
  ${TIKKO_CORE_DIR}/shell/colortables.cpp
  ${TIKKO_CORE_DIR}/shell/datacheck.cpp
  ${TIKKO_CORE_DIR}/shell/lzss.cpp
  ${TIKKO_CORE_DIR}/shell/password.cpp
  ${TIKKO_CORE_DIR}/shell/settingstext.cpp
)
set(TIKKO_CORE_HEADERS
  ${TIKKO_CORE_DIR}/model/model.h
  ${TIKKO_CORE_DIR}/model/levelset.h
  ${TIKKO_CORE_DIR}/model/levelhistory.h
  ${TIKKO_CORE_DIR}/model/safefile.h
  ${TIKKO_CORE_DIR}/run/runner.h
  ${TIKKO_CORE_DIR}/run/effects.h
  ${TIKKO_CORE_DIR}/run/runstep.h
  ${TIKKO_CORE_DIR}/screen/toolrules.h
  ${TIKKO_CORE_DIR}/screen/playclock.h
  ${TIKKO_CORE_DIR}/screen/partrules.h
  ${TIKKO_CORE_DIR}/shell/colortables.h
  ${TIKKO_CORE_DIR}/shell/datacheck.h
  ${TIKKO_CORE_DIR}/shell/lzss.h
  ${TIKKO_CORE_DIR}/shell/password.h
  ${TIKKO_CORE_DIR}/shell/resources.h
  ${TIKKO_CORE_DIR}/shell/settingstext.h
)
