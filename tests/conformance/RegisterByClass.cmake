# Registers the validator battery with CTest as one entry per product class, run after each build of the battery
# (cmake -P). The battery lists its cases (--gtest_list_tests); a case of a class-parameterized suite goes to the
# entry of its class (the name after its last '/': "<prefix>.<class>", filter "*/<class>"), any other case to the
# entry of its suite ("<prefix>.<suite>", filter "<suite>.*"). Every listed case falls in exactly one entry, and
# an entry fails when any of its cases fails or when its filter selects no case.
#
# Input: TEST_EXECUTABLE, CTEST_FILE (written), TEST_PREFIX, TEST_WORKING_DIR, TEST_TIMEOUT, LIST_TIMEOUT.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${LIST_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${listing_errors}")
endif()

# The listing: a suite line ("Suite." or "Prefix/Suite.", maybe followed by a "#" comment), then its cases
# indented by two spaces ("Case" or "Case/param", maybe followed by a "#" comment); GoogleTest's main announces
# itself first.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(groups "")
set(case_count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "" OR line MATCHES "^Running main\\(\\) from ")
    continue()
  endif()
  if(line MATCHES "^  ([^ ]+)$")
    set(case "${CMAKE_MATCH_1}")
    if(suite STREQUAL "")
      message(FATAL_ERROR "a case listed before any suite: ${line}")
    endif()
    if(case MATCHES "/([^/]+)$")
      set(group "${CMAKE_MATCH_1}")
      set(filter "*/${group}")
    else()
      string(REGEX REPLACE "^.*/" "" group "${suite}")
      set(filter "${suite}.*")
    endif()
    if(NOT group MATCHES "^[A-Za-z0-9_<>]+$")
      message(FATAL_ERROR "a case whose entry name cannot be made: ${suite}.${case}")
    endif()
    if(NOT DEFINED "filter_of_${group}")
      list(APPEND groups "${group}")
      set("filter_of_${group}" "${filter}")
      set("cases_of_${group}" 0)
    elseif(NOT "${filter_of_${group}}" STREQUAL "${filter}")
      message(FATAL_ERROR "the entry ${TEST_PREFIX}.${group} would need two filters: ${filter_of_${group}} and ${filter}")
    endif()
    math(EXPR "cases_of_${group}" "${cases_of_${group}} + 1")
    math(EXPR case_count "${case_count} + 1")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "a line of the listing not understood: '${line}'")
  endif()
endforeach()
if(case_count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no case")
endif()

set(script "# Written by tests/conformance/RegisterByClass.cmake: ${case_count} cases of ${TEST_EXECUTABLE}.\n")
foreach(group IN LISTS groups)
  set(name "${TEST_PREFIX}.${group}")
  string(APPEND script
    "# ${cases_of_${group}} cases\n"
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter_of_${group}}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " TIMEOUT ${TEST_TIMEOUT} LABELS ${TEST_PREFIX}"
    " FAIL_REGULAR_EXPRESSION [==[\\[==========\\] 0 tests from]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
