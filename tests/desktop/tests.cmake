# The desktop host: unit tests of its backend and loop (SDL's offscreen video driver, no
# display), and runs of the program itself, offscreen and in a window under Xvfb.
if(NOT TARGET zem-desktop)
  return()
endif()

file(GLOB ZEM_DESKTOP_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/*.cpp)
add_executable(test_desktop ${ZEM_DESKTOP_TESTS})
target_link_libraries(test_desktop PRIVATE zem_desktop_host zem_test_support GTest::gtest_main)
gtest_discover_tests(test_desktop DISCOVERY_TIMEOUT 120)

# run_desktop.sh MODE PROGRAM ASSETS WORKDIR; exit 77 is a skip (no Xvfb on the machine).
set(_zem_run ${CMAKE_CURRENT_SOURCE_DIR}/desktop/run_desktop.sh)
foreach(mode offscreen window-matches-offscreen wide-window screens no-display control quiet)
  add_test(NAME DesktopProgram.${mode}
    COMMAND bash ${_zem_run} ${mode} $<TARGET_FILE:zem-desktop> ${CMAKE_SOURCE_DIR}/assets
      ${CMAKE_CURRENT_BINARY_DIR}/desktop-runs/${mode})
  # Only the run that opens the GTK window needs GTK's suppressions; the report of the
  # suppressions used would land on the terminal the quiet run checks.
  set(_zem_supp lsan.supp)
  if(mode STREQUAL "screens")
    set(_zem_supp lsan-gtk.supp)
  endif()
  set_tests_properties(DesktopProgram.${mode} PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120
    ENVIRONMENT "LP_NUM_THREADS=2;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/desktop/${_zem_supp}:print_suppressions=0")
endforeach()
