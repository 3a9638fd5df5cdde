# Shared helpers of the build.

# A library of one folder of src/.
function(morvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# A windowed program in the program folder, with the version record stamped in.
function(morvane_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${name}_version_record.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_record.cpp.in ${record} @ONLY)
  add_executable(${name} ${ARG_SOURCES} ${record})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # A library the program calls nothing of is no library it needs at its start.
  target_link_options(${name} PRIVATE LINKER:--as-needed)
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${name}
    SUFFIX ".exe"
    RUNTIME_OUTPUT_DIRECTORY ${MORVANE_PROGRAM_DIR})
endfunction()

# Copies the shipped files (config.ini, data/, html/, pics/) into the program folder on every build.
function(morvane_program_folder)
  file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/programfolder
       ${PROJECT_SOURCE_DIR}/programfolder/*)
  set(outputs)
  foreach(f IN LISTS shipped)
    set(src ${PROJECT_SOURCE_DIR}/programfolder/${f})
    set(dst ${MORVANE_PROGRAM_DIR}/${f})
    add_custom_command(OUTPUT ${dst}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
      DEPENDS ${src} VERBATIM)
    list(APPEND outputs ${dst})
  endforeach()
  add_custom_target(program_folder ALL DEPENDS ${outputs})
endfunction()

# A GoogleTest executable registered with CTest. Window tests run on Qt's offscreen platform.
function(morvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock morvane_testsupport)
  target_compile_definitions(${name} PRIVATE
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MORVANE_PROGRAM_DIR="${MORVANE_PROGRAM_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()
