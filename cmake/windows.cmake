# What a Windows build adds to the common one: the resource compiler; libraries named as the host loads
# them (Tarvelo340_1.dll, xjvexp.dll, wvq.dll); a C++ runtime linked into each module, so that a DLL needs
# only the system's own DLLs and the host's; and every symbol of the host's and the library's own code
# exported, classes whole, as on Linux (ZQ_EXPORT_ALL), but none of the runtime linked into them.
enable_language(RC)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")
add_link_options(-static)
set(ZQ_EXPORT_ALL -Wl,--export-all-symbols,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libpthread.a:libwinpthread.a)
# M_PI and its kin, which the runtime's headers declare only on request.
add_compile_definitions(_USE_MATH_DEFINES)

# The tests' libraries, built from the sources Debian ships (googletest) and the header-only command-line
# parser, which the cross-build cannot take from the build machine's system folders.
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
if(NOT TARGET CLI11::CLI11)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
  file(CREATE_LINK /usr/include/CLI ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11)
endif()
# Programs get the stack a Linux program has (8 MiB): deep equation trees are walked recursively.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--stack,8388608")
