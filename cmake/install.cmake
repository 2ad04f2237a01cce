# What `cmake --install` puts in place for a host project (<libdir> is
# CMAKE_INSTALL_LIBDIR: lib, or lib/<multiarch triplet> for the prefix /usr
# on Debian):
#   bin/dtmhost                        the reference host
#   <libdir>/libddmodel.so.1.0.0       the object model that hosts and module
#   <libdir>/libddmodel.so.1           share, its SONAME (which what links it
#   <libdir>/libddmodel.so             records) and the name a linker looks for
#   <libdir>/dtm/<module file>         the attribute-calculation module
#   include/dtm/..., include/ddmodel/... the public headers
#   <libdir>/cmake/FlowmeterDtm/       the package for find_package(FlowmeterDtm);
#                                      dtmhost in an export set of its own
#                                      (FlowmeterDtmToolTargets*.cmake), which
#                                      the package takes only where bin/dtmhost
#                                      is installed
include(CMakePackageConfigHelpers)

set(DTM_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/FlowmeterDtm)

# Installed files find the model library relative to their own place.
file(RELATIVE_PATH _dtm_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH _dtm_lib_from_modules ${DTM_INSTALL_FULL_MODULEDIR} ${CMAKE_INSTALL_FULL_LIBDIR})

set_target_properties(ddmodel PROPERTIES EXPORT_NAME ddmodel)
set_target_properties(dtm_hostapi PROPERTIES EXPORT_NAME hostapi)
set_target_properties(dtmhost PROPERTIES EXPORT_NAME dtmhost)

install(TARGETS ddmodel dtm_hostapi
  EXPORT FlowmeterDtmTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The reference host in an export set of its own: a split development
# package (the libraries and headers in one package, the program in
# another) is found without it.
install(TARGETS dtmhost
  EXPORT FlowmeterDtmToolTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The module is loaded at run time, never linked: it is installed as a file
# and described to find_package by its path (FlowmeterDtm::module).
install(TARGETS dtm_module LIBRARY DESTINATION ${DTM_INSTALL_MODULEDIR})

# Run paths: in the build tree dtmhost and the module find the model
# library in its folder (absolute, or $ORIGIN-relative with
# CMAKE_BUILD_RPATH_USE_ORIGIN), after the entries of CMAKE_BUILD_RPATH;
# once installed, by the way from the file's folder to the installed one,
# followed by the entries of CMAKE_INSTALL_RPATH, which is all the model
# library gets. CMAKE_SKIP_INSTALL_RPATH (DTM_SKIP_INSTALL_RPATH here) keeps
# the run paths of the build tree and installs the files without one;
# CMAKE_SKIP_RPATH gives no file a run path. The loader then finds the
# installed model library by its own means (LD_LIBRARY_PATH, its configured
# folders).
#
# CMake's own rewrite at install would link the build tree's files with the
# build run path followed by a padding of empty entries ("<build>/bin:", or
# only colons for a file without a build run path), and the dynamic loader
# reads an empty entry as the current folder. So each file is linked with its
# build run path alone, and the install writes the installed run path over
# it in place, or removes it; the build run path is lengthened by "/."
# components, which name the same folder, to leave room for that.
function(dtm_run_paths target destination own_rpath)
  set(_installed "")
  if(NOT DTM_SKIP_INSTALL_RPATH)
    get_target_property(_asked ${target} INSTALL_RPATH)
    list(APPEND _installed ${own_rpath})
    if(_asked)
      list(APPEND _installed ${_asked})
    endif()
    list(REMOVE_DUPLICATES _installed)
  endif()
  list(JOIN _installed ":" _installed_rpath)

  get_target_property(_build ${target} BUILD_RPATH)
  if(NOT _build)
    set(_build "")
  endif()
  # The model library needs no run path in the build tree; its own folder
  # holds the room for an installed one.
  if(NOT own_rpath STREQUAL "" OR NOT _installed_rpath STREQUAL "")
    get_target_property(_lib_dir ddmodel LIBRARY_OUTPUT_DIRECTORY)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      get_target_property(_own_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    else()
      get_target_property(_own_dir ${target} LIBRARY_OUTPUT_DIRECTORY)
    endif()
    if(CMAKE_BUILD_RPATH_USE_ORIGIN)
      file(RELATIVE_PATH _relative ${_own_dir} ${_lib_dir})
      set(_lib_entry "$ORIGIN")
      if(NOT _relative STREQUAL "")
        string(APPEND _lib_entry "/${_relative}")
      endif()
    else()
      set(_lib_entry ${_lib_dir})
    endif()
    list(APPEND _build ${_lib_entry})
    list(REMOVE_DUPLICATES _build)
  endif()
  list(JOIN _build ":" _build_rpath)
  string(LENGTH "${_installed_rpath}" _needed)
  string(LENGTH "${_build_rpath}" _length)
  while(_length LESS _needed)
    string(APPEND _build_rpath "/.")
    string(LENGTH "${_build_rpath}" _length)
  endwhile()
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${_build_rpath}")

  if(IS_ABSOLUTE "${destination}")
    set(_installed_file "\$ENV{DESTDIR}${destination}/$<TARGET_FILE_NAME:${target}>")
  else()
    set(_installed_file "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>")
  endif()
  if(NOT _installed_rpath STREQUAL "")
    install(CODE "file(RPATH_SET FILE \"${_installed_file}\" NEW_RPATH \"${_installed_rpath}\")")
  elseif(NOT _build_rpath STREQUAL "")
    install(CODE "file(RPATH_REMOVE FILE \"${_installed_file}\")")
  endif()
endfunction()
if(NOT CMAKE_SKIP_RPATH)
  dtm_run_paths(dtmhost ${CMAKE_INSTALL_BINDIR} "\$ORIGIN/${_dtm_lib_from_bin}")
  dtm_run_paths(dtm_module ${DTM_INSTALL_MODULEDIR} "\$ORIGIN/${_dtm_lib_from_modules}")
  dtm_run_paths(ddmodel ${CMAKE_INSTALL_LIBDIR} "")
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ddmodel/include/ddmodel
                  ${PROJECT_SOURCE_DIR}/platform/hostapi/include/dtm
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")

install(EXPORT FlowmeterDtmTargets NAMESPACE FlowmeterDtm:: DESTINATION ${DTM_INSTALL_CMAKEDIR})
install(EXPORT FlowmeterDtmToolTargets NAMESPACE FlowmeterDtm:: DESTINATION ${DTM_INSTALL_CMAKEDIR})
get_target_property(_dtm_module_name dtm_module OUTPUT_NAME)
set(DTM_MODULE_FILE_NAME ${_dtm_module_name}${CMAKE_SHARED_LIBRARY_SUFFIX})
# The installed dtmhost, whose presence the package config asks for.
set(DTM_INSTALL_DTMHOST ${CMAKE_INSTALL_BINDIR}/dtmhost${CMAKE_EXECUTABLE_SUFFIX})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/FlowmeterDtmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfig.cmake
  INSTALL_DESTINATION ${DTM_INSTALL_CMAKEDIR}
  PATH_VARS DTM_INSTALL_MODULEDIR DTM_INSTALL_DTMHOST)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/FlowmeterDtmConfigVersion.cmake
  DESTINATION ${DTM_INSTALL_CMAKEDIR})
