# 32-bit Windows, the platform the host runs the library on.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ZQ_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
