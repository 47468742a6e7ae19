# The content generator's tag rules (Python, no picture files needed): colour words of real
# palette swatches, colour tags from both styles, names a player could mistake.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "Content rule tests skipped: no python3")
  return()
endif()
add_test(NAME ContentRules.tagRules
  COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_rules
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tools/content/10-pictures)
set_tests_properties(ContentRules.tagRules PROPERTIES TIMEOUT 60 ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
