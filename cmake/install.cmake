# Installs both libraries, their headers, and the package that find_package(synth_nivra) finds.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/synth_nivra)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/synth_nivra)

set_target_properties(synth_nivra PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS synth_nivra nivra_platform EXPORT synth_nivra INCLUDES DESTINATION ${header_folder})

set(public_folders synth/h/ platform ztl)
if(NOT WIN32)
    list(APPEND public_folders identity)
endif()
install(DIRECTORY ${public_folders} DESTINATION ${header_folder}
    FILES_MATCHING PATTERN *.h
    # These two serve only the platform's own source files.
    PATTERN check.h EXCLUDE
    PATTERN process_wide.h EXCLUDE)

install(EXPORT synth_nivra NAMESPACE nivra:: FILE synth_nivra-targets.cmake
    DESTINATION ${package_folder})
write_basic_package_version_file(synth_nivra-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/synth_nivra-config.cmake ${PROJECT_BINARY_DIR}/synth_nivra-config-version.cmake
    DESTINATION ${package_folder})
