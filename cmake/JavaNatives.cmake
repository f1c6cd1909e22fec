# The JDK that builds and runs the Java side of the natives, its jni.h, and
# CTest entries that run a Java program against the natives.
include_guard(DIRECTORY)

# FindJNI looks for a default JDK that Debian leaves out, so it is pointed at
# the JDK of javac. The natives take only the header from it: the virtual
# machine that loads them brings the rest.
find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  cmake_path(GET javac PARENT_PATH java_bin)
  cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI REQUIRED)
include(UseJava)

# geotrafo_java_test(NAME MAIN_CLASS LIBRARY_TARGET JARS... [LAUNCHER command...])
# Runs MAIN_CLASS from JARS with the folder of LIBRARY_TARGET as the native
# library path; with LAUNCHER, the launcher command runs the virtual
# machine's command line (a fixture that prepares the files of the run and
# may add arguments). -Xcheck:jni turns misuse of the interface (a call
# with an exception pending, an unchecked exception, too many local
# references) into warnings, and a warning fails the entry.
function(geotrafo_java_test name main_class library)
  cmake_parse_arguments(ARG "" "" "LAUNCHER" ${ARGN})
  set(classpath "")
  foreach(jar_target IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_target_property(jar ${jar_target} JAR_FILE)
    list(APPEND classpath ${jar})
  endforeach()
  string(JOIN ":" classpath ${classpath})
  add_test(NAME ${name}
    COMMAND ${ARG_LAUNCHER} ${Java_JAVA_EXECUTABLE} -Xcheck:jni
      -Djava.library.path=$<TARGET_FILE_DIR:${library}> -cp ${classpath} ${main_class})
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "WARNING|FATAL ERROR")
  # The virtual machine is not instrumented: the sanitizer runtime is loaded
  # before it and leaves SIGSEGV, which the machine uses itself, to the machine.
  if(GEOTRAFO_SANITIZE)
    geotrafo_sanitizer_preload(preload)
    set_property(TEST ${name} PROPERTY ENVIRONMENT "${preload}"
      "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
  endif()
endfunction()
