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

# The locale every test runs under, whatever the caller's shell has: the one of the program's
# users (scripts/setup.sh generates it). A test about another locale sets its own.
set(MORVANE_TEST_LOCALE cs_CZ.UTF-8)

# The environment of a test under the locale given (ENVIRONMENT) and what is taken out of the
# caller's (ENVIRONMENT_MODIFICATION): the language list would choose the texts of Qt's dialogs.
function(morvane_test_environment out locale)
  set(${out} "LANG=${locale};LC_ALL=${locale};PYTHONDONTWRITEBYTECODE=1" PARENT_SCOPE)
endfunction()
set(MORVANE_TEST_ENVIRONMENT_MODIFICATION "LANGUAGE=unset:")

# Registers each GoogleTest case of the target as a test under the locale given (LOCALE, default
# MORVANE_TEST_LOCALE), on Qt's offscreen platform. The discovered tests get their environment
# from a file that CTest reads after the list of them, since the properties handed to the
# discovery keep only the first entry of a list.
function(morvane_discover_tests target)
  cmake_parse_arguments(ARG "" "LOCALE;TEST_PREFIX;TEST_FILTER" "" ${ARGN})
  if(NOT ARG_LOCALE)
    set(ARG_LOCALE ${MORVANE_TEST_LOCALE})
  endif()
  string(MAKE_C_IDENTIFIER "${target}_${ARG_TEST_PREFIX}tests" list)
  set(options)
  if(ARG_TEST_PREFIX)
    list(APPEND options TEST_PREFIX ${ARG_TEST_PREFIX})
  endif()
  if(ARG_TEST_FILTER)
    list(APPEND options TEST_FILTER ${ARG_TEST_FILTER})
  endif()
  gtest_discover_tests(${target} ${options}
    TEST_LIST ${list}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
  morvane_test_environment(environment ${ARG_LOCALE})
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake)
  file(WRITE ${file}
    "if(DEFINED ${list})\n"
    "  set_tests_properties(\${${list}} PROPERTIES\n"
    "    ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;${environment}]==]\n"
    "    ENVIRONMENT_MODIFICATION [==[${MORVANE_TEST_ENVIRONMENT_MODIFICATION}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# A GoogleTest executable registered with CTest.
function(morvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock morvane_testsupport)
  target_compile_definitions(${name} PRIVATE
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MORVANE_PROGRAM_DIR="${MORVANE_PROGRAM_DIR}")
  morvane_discover_tests(${name})
endfunction()

# A test that runs a command (a script, a program of its own) under the locale given (LOCALE,
# default MORVANE_TEST_LOCALE), with the further test properties given.
function(morvane_command_test name)
  cmake_parse_arguments(ARG "" "LOCALE;WORKING_DIRECTORY" "COMMAND;PROPERTIES" ${ARGN})
  if(NOT ARG_LOCALE)
    set(ARG_LOCALE ${MORVANE_TEST_LOCALE})
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  morvane_test_environment(environment ${ARG_LOCALE})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    ENVIRONMENT_MODIFICATION "${MORVANE_TEST_ENVIRONMENT_MODIFICATION}"
    ${ARG_PROPERTIES})
endfunction()
