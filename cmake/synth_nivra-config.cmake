include(CMakeFindDependencyMacro)
find_dependency(Boost 1.71)
find_dependency(Microsoft.GSL)

include(${CMAKE_CURRENT_LIST_DIR}/synth_nivra-targets.cmake)
