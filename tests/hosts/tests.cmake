# The shared host layer (in process) and the command-line host (run as a program).
file(GLOB ZEM_HOSTS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(ZEM_HOSTS_TEST_SOURCES AND TARGET zem-cli)
  add_executable(test_hosts ${ZEM_HOSTS_TEST_SOURCES})
  target_link_libraries(test_hosts PRIVATE zem_host_common zem_test_support GTest::gtest_main)
  target_compile_definitions(test_hosts PRIVATE ZEM_CLI_PATH="$<TARGET_FILE:zem-cli>")
  add_dependencies(test_hosts zem-cli)
  gtest_discover_tests(test_hosts DISCOVERY_TIMEOUT 120)
endif()

# A story level reached through the menus from a fresh data folder and played through zem-cli
# --control by a small Python driver (targets found in the dumped description, every action a
# touch).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND TARGET zem-cli)
  foreach(scenario win lose)
    add_test(NAME CliStoryDriver.${scenario}
      COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/play_story.py
        --cli $<TARGET_FILE:zem-cli> --assets ${CMAKE_SOURCE_DIR}/assets ${scenario})
    set_tests_properties(CliStoryDriver.${scenario} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
