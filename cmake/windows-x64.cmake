# 64-bit Windows: built from the same sources so that the tests run under wine64 on this machine.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ZQ_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine64-run)
