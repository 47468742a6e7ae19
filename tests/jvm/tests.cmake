# JVM tests: Java classes standing in for the host application load the real JNI library
# (libspyglade.so) in a JVM running with -Xcheck:jni and drive it. Every test name contains
# "Jvm" so that sanitizer runs can leave them out (-E Jvm): the JVM and ASan do not mix.
if(NOT TARGET spyglade)
  return()
endif()
find_package(Java 17 COMPONENTS Development Runtime)
find_package(JNI)
if(NOT Java_JAVAC_EXECUTABLE OR NOT Java_JAVA_EXECUTABLE OR NOT JNI_INCLUDE_DIRS)
  message(STATUS "JVM tests skipped: no javac/java found")
  return()
endif()

set(ZEM_JVM_DIR ${CMAKE_CURRENT_SOURCE_DIR}/jvm)
set(ZEM_JVM_OUT ${CMAKE_CURRENT_BINARY_DIR}/jvm)

# The probe: an offscreen GL context for the calling thread, access to the library's host
# calls and log. Linked against the game library itself, so both share one service table.
add_library(zemjvmprobe SHARED ${ZEM_JVM_DIR}/probe/Probe.cpp)
target_include_directories(zemjvmprobe PRIVATE ${JNI_INCLUDE_DIRS})
target_link_libraries(zemjvmprobe PRIVATE spyglade zem_backend_headless ${CMAKE_DL_LIBS})

file(GLOB_RECURSE ZEM_JVM_LAUNCHER CONFIGURE_DEPENDS ${ZEM_JVM_DIR}/java/launcher/*.java)
file(GLOB_RECURSE ZEM_JVM_COMMON CONFIGURE_DEPENDS ${ZEM_JVM_DIR}/java/common/*.java)
file(GLOB_RECURSE ZEM_JVM_FULL CONFIGURE_DEPENDS ${ZEM_JVM_DIR}/java/full/*.java)
file(GLOB_RECURSE ZEM_JVM_SPARSE CONFIGURE_DEPENDS ${ZEM_JVM_DIR}/java/sparse/*.java)
set(_zem_javac ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror)
add_custom_command(OUTPUT ${ZEM_JVM_OUT}/classes.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZEM_JVM_OUT}/launcher ${ZEM_JVM_OUT}/full ${ZEM_JVM_OUT}/sparse
  COMMAND ${_zem_javac} -d ${ZEM_JVM_OUT}/launcher ${ZEM_JVM_LAUNCHER}
  COMMAND ${_zem_javac} -d ${ZEM_JVM_OUT}/full ${ZEM_JVM_COMMON} ${ZEM_JVM_FULL}
  COMMAND ${_zem_javac} -d ${ZEM_JVM_OUT}/sparse ${ZEM_JVM_COMMON} ${ZEM_JVM_SPARSE}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZEM_JVM_OUT}/classes.stamp
  DEPENDS ${ZEM_JVM_LAUNCHER} ${ZEM_JVM_COMMON} ${ZEM_JVM_FULL} ${ZEM_JVM_SPARSE}
  COMMENT "Compiling the JVM test host classes")
add_custom_target(zem_jvm_classes ALL DEPENDS ${ZEM_JVM_OUT}/classes.stamp)
add_dependencies(zem_jvm_classes spyglade zemjvmprobe)

# One JVM per case. Any -Xcheck:jni complaint (a JNI call with an exception pending, local
# references beyond capacity, a bad argument) fails the test.
function(zem_jvm_test host_dir test_class case)
  set(data ${ZEM_JVM_OUT}/data/${case})
  add_test(NAME Jvm.${test_class}.${case}
    COMMAND ${CMAKE_COMMAND} -E env LP_NUM_THREADS=2
      ${Java_JAVA_EXECUTABLE} -Xcheck:jni -Xshare:auto
      -Dzem.lib=$<TARGET_FILE:spyglade> -Dzem.probe=$<TARGET_FILE:zemjvmprobe>
      -Dzem.assets=${CMAKE_SOURCE_DIR}/assets -Dzem.data=${data}
      -cp ${ZEM_JVM_OUT}/launcher org.tarvel.zemtest.Launch
      ${ZEM_JVM_OUT}/${host_dir} org.tarvel.zemtest.${test_class} ${case})
  set_tests_properties(Jvm.${test_class}.${case} PROPERTIES
    FAIL_REGULAR_EXPRESSION "WARNING in native method|WARNING: JNI|FATAL ERROR|FAIL "
    TIMEOUT 60)
endfunction()

foreach(case exports hostMethods lifecycle unicode localRefs nativeThread screenEntries match)
  zem_jvm_test(full FullHostTests ${case})
endforeach()
zem_jvm_test(sparse SparseHostTests defaults)
