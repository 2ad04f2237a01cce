# What `cmake --install` puts in place for a host project (<libdir> is
# CMAKE_INSTALL_LIBDIR: lib, or lib/<multiarch triplet> for the prefix /usr
# on Debian):
#   bin/dtmhost                        the reference host
#   <libdir>/libddmodel.so.1.0.0       the object model that hosts and module
#   <libdir>/libddmodel.so.1           share, its SONAME (which what links it
#   <libdir>/libddmodel.so             records) and the name a linker looks for
#   <libdir>/dtm/<module file>         the attribute-calculation module
#   include/dtm/..., include/ddmodel/... the public headers
#   <libdir>/cmake/FlowmeterDtm/       the package for find_package(FlowmeterDtm)
include(CMakePackageConfigHelpers)

set(DTM_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/FlowmeterDtm)

# Installed files find the model library relative to their own place.
file(RELATIVE_PATH _dtm_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH _dtm_lib_from_modules ${DTM_INSTALL_FULL_MODULEDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(dtmhost PROPERTIES INSTALL_RPATH "$ORIGIN/${_dtm_lib_from_bin}")
set_target_properties(dtm_module PROPERTIES INSTALL_RPATH "$ORIGIN/${_dtm_lib_from_modules}")

set_target_properties(ddmodel PROPERTIES EXPORT_NAME ddmodel)
set_target_properties(dtm_hostapi PROPERTIES EXPORT_NAME hostapi)
set_target_properties(dtmhost PROPERTIES EXPORT_NAME dtmhost)

install(TARGETS ddmodel dtm_hostapi dtmhost
  EXPORT FlowmeterDtmTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The module is loaded at run time, never linked: it is installed as a file
# and described to find_package by its path (FlowmeterDtm::module).
install(TARGETS dtm_module LIBRARY DESTINATION ${DTM_INSTALL_MODULEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ddmodel/include/ddmodel
                  ${PROJECT_SOURCE_DIR}/platform/hostapi/include/dtm
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")

install(EXPORT FlowmeterDtmTargets NAMESPACE FlowmeterDtm:: DESTINATION ${DTM_INSTALL_CMAKEDIR})
get_target_property(_dtm_module_name dtm_module OUTPUT_NAME)
set(DTM_MODULE_FILE_NAME ${_dtm_module_name}${CMAKE_SHARED_LIBRARY_SUFFIX})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/FlowmeterDtmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfig.cmake
  INSTALL_DESTINATION ${DTM_INSTALL_CMAKEDIR}
  PATH_VARS DTM_INSTALL_MODULEDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfigVersion.cmake
  DESTINATION ${DTM_INSTALL_CMAKEDIR})
