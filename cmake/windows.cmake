# What a Windows build adds to the common one: the resource compiler; libraries named as the host loads
# them (Tarvelo340_1.dll, xjvexp.dll, wvq.dll); a C++ runtime linked into each module, so that a DLL needs
# only the system's own DLLs and the host's; and every symbol of the host's and the library's own code
# exported, classes whole, as on Linux (ZQ_EXPORT_ALL), but none of the runtime linked into them.
enable_language(RC)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")
add_link_options(-static)
set(ZQ_EXPORT_ALL -Wl,--export-all-symbols,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a)
# M_PI and its kin, which the runtime's headers declare only on request.
add_compile_definitions(_USE_MATH_DEFINES)
