# A German locale compiled into the build tree, so tests of locale-independent
# number formatting run wherever the locale sources are installed, without
# changing the machine's locales.
set(GEOTRAFO_TEST_LOCPATH ${CMAKE_BINARY_DIR}/locale)
find_program(LOCALEDEF localedef)
if(LOCALEDEF AND EXISTS /usr/share/i18n/locales/de_DE)
  add_custom_command(OUTPUT ${GEOTRAFO_TEST_LOCPATH}/de_DE.UTF-8/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GEOTRAFO_TEST_LOCPATH}
    COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${GEOTRAFO_TEST_LOCPATH}/de_DE.UTF-8 || true
    COMMENT "Compiling the de_DE.UTF-8 locale for the tests")
  add_custom_target(test_locale ALL DEPENDS ${GEOTRAFO_TEST_LOCPATH}/de_DE.UTF-8/LC_NUMERIC)
endif()

# geotrafo_test(NAME SOURCES... LIBS... [NO_DISCOVER] [PROPERTIES name value...])
# A GoogleTest program in tests/ of the build tree (apart from the deliverables);
# unless NO_DISCOVER is given, each of its tests becomes a CTest entry named
# NAME.Suite.Test, so `ctest -R NAME` picks out one program's tests, with the
# PROPERTIES given set on every entry.
function(geotrafo_test name)
  cmake_parse_arguments(ARG "NO_DISCOVER" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT ARG_NO_DISCOVER)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "LOCPATH=${GEOTRAFO_TEST_LOCPATH}" ${ARG_PROPERTIES})
  endif()
endfunction()

# geotrafo_test_case(CTEST_NAME PROGRAM FILTER [ENV var=value...])
# One CTest entry that runs the tests of PROGRAM matching FILTER in a fresh
# process, for state that lasts for the life of a process.
function(geotrafo_test_case name program filter)
  add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
  if(ARGN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
  endif()
endfunction()

# geotrafo_sanitizer_preload(VAR): in a sanitizer build, VAR becomes the
# LD_PRELOAD entry that loads the sanitizer runtime, with the C++ runtime
# whose exceptions it intercepts, before a program that is not instrumented
# (a virtual machine, an interpreter) loads an instrumented library.
function(geotrafo_sanitizer_preload var)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so
    OUTPUT_VARIABLE cxx_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${var} "LD_PRELOAD=${asan_runtime}:${cxx_runtime}" PARENT_SCOPE)
endfunction()
