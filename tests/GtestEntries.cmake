# Writes one CTest entry per test of the test program, as the program lists
# them (--gtest_list_tests), into OUTPUT; run after every build of the program.
#   cmake -DSETTINGS=file -DOUTPUT=file -P GtestEntries.cmake
# SETTINGS sets PROGRAM, the filters ON_SCREEN and LEGIBLE, the font folders
# FONTS and SCRIPT_FONTS and the display helper WITH_DISPLAY.
# Three kinds, told apart by the filters:
#   unit_and_component.<test>            without a display (DISPLAY unset by
#                                        CTest: a wrapper process per test
#                                        costs more than most tests)
#   unit_and_component_on_screen.<test>  under the display lock
#   legible_faces.<test>                 without a display, with the script fonts too
# Each fails when its test skips. (gtest_discover_tests is not used: it makes
# a skipped test pass.)
include(${SETTINGS})

# A gtest filter ("A.*:*B.c*") as one anchored regular expression.
function(filter_to_regex filter out)
  string(REGEX REPLACE "([][.+^$|()\\\\{}])" "\\\\\\1" regex "${filter}")
  string(REPLACE "*" ".*" regex "${regex}")
  string(REPLACE "?" "." regex "${regex}")
  string(REPLACE ":" "|" regex "${regex}")
  set(${out} "^(${regex})$" PARENT_SCOPE)
endfunction()

filter_to_regex("${ON_SCREEN}" on_screen_regex)
filter_to_regex("${LEGIBLE}" legible_regex)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_QUIET)

set(skipped_regex [=[\[  SKIPPED \]]=])
set(entries "")
set(count 0)
if(status EQUAL 0)
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  foreach(line IN LISTS lines)
    # Type and parameter values follow as comments: "  Name  # GetParam() = 3".
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*\\.)$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +([^ ]+)$" AND NOT suite STREQUAL "")
      set(test "${suite}${CMAKE_MATCH_1}")
      set(run "[=[${PROGRAM}]=] --gtest_brief=1 [=[--gtest_filter=${test}]=]")
      if(test MATCHES "${legible_regex}")
        string(APPEND entries
          "add_test([=[legible_faces.${test}]=] ${run})\n"
          "set_tests_properties([=[legible_faces.${test}]=] PROPERTIES FAIL_REGULAR_EXPRESSION [=[${skipped_regex}]=]"
          " ENVIRONMENT [=[JUCE_FONT_PATH=${FONTS},${SCRIPT_FONTS}]=] ENVIRONMENT_MODIFICATION DISPLAY=unset:)\n")
      elseif(test MATCHES "${on_screen_regex}")
        string(APPEND entries
          "add_test([=[unit_and_component_on_screen.${test}]=] [=[${WITH_DISPLAY}]=] ${run})\n"
          "set_tests_properties([=[unit_and_component_on_screen.${test}]=] PROPERTIES RESOURCE_LOCK xdisplay"
          " FAIL_REGULAR_EXPRESSION [=[${skipped_regex}]=] ENVIRONMENT [=[JUCE_FONT_PATH=${FONTS}]=])\n")
      else()
        string(APPEND entries
          "add_test([=[unit_and_component.${test}]=] ${run})\n"
          "set_tests_properties([=[unit_and_component.${test}]=] PROPERTIES FAIL_REGULAR_EXPRESSION [=[${skipped_regex}]=]"
          " ENVIRONMENT [=[JUCE_FONT_PATH=${FONTS}]=] ENVIRONMENT_MODIFICATION DISPLAY=unset:)\n")
      endif()
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endif()

# A program that cannot list its tests is a failure, not an empty run.
if(count EQUAL 0)
  set(entries "add_test(unit_and_component_listing [=[${CMAKE_COMMAND}]=] -E false)\n")
endif()
file(WRITE "${OUTPUT}.new" "${entries}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
