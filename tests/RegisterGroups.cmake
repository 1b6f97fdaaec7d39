# Registers a GoogleTest program with CTest as one entry per group of cases, run after each build of the program
# (cmake -P). Starting a program under the sanitizers costs about a second, while most cases take a few
# milliseconds, so the cases of a group share one process. The program lists its cases (--gtest_list_tests) and
# GROUP_BY says how they are grouped:
# - "suite": every case goes to the entry of its suite ("<prefix>.<suite>", filter "<suite>.*"; a parameterized
#   suite's name keeps its instantiation, "Cases/SomeTest").
# - "class": a case of a class-parameterized suite goes to the entry of its class (the name after its last '/':
#   "<prefix>.<class>", filter "*/<class>"), any other case to the entry of its suite.
# Every listed case falls in exactly one entry, and an entry fails when any of its cases fails (GoogleTest names the
# failing cases at the end of the entry's output) or when its filter selects no case. An entry's cost is its number
# of cases, so that a run without timings of an earlier one starts the large entries first.
#
# Input: TEST_EXECUTABLE, CTEST_FILE (written), TEST_PREFIX, GROUP_BY, TEST_WORKING_DIR, TEST_TIMEOUT, LIST_TIMEOUT.
cmake_minimum_required(VERSION 3.25)

if(NOT GROUP_BY STREQUAL "suite" AND NOT GROUP_BY STREQUAL "class")
  message(FATAL_ERROR "GROUP_BY must be suite or class, not '${GROUP_BY}'")
endif()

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
    if(GROUP_BY STREQUAL "class" AND case MATCHES "/([^/]+)$")
      set(group "${CMAKE_MATCH_1}")
      set(filter "*/${group}")
    elseif(GROUP_BY STREQUAL "class")
      string(REGEX REPLACE "^.*/" "" group "${suite}")
      set(filter "${suite}.*")
    else()
      set(group "${suite}")
      set(filter "${suite}.*")
    endif()
    if(NOT group MATCHES "^[A-Za-z0-9_<>/]+$")
      message(FATAL_ERROR "a case whose entry name cannot be made: ${suite}.${case}")
    endif()
    string(MAKE_C_IDENTIFIER "${group}" key)
    if(NOT DEFINED "filter_of_${key}")
      list(APPEND groups "${group}")
      set("filter_of_${key}" "${filter}")
      set("cases_of_${key}" 0)
    elseif(NOT "${filter_of_${key}}" STREQUAL "${filter}")
      message(FATAL_ERROR "the entry ${TEST_PREFIX}.${group} would need two filters: ${filter_of_${key}} and ${filter}")
    endif()
    math(EXPR "cases_of_${key}" "${cases_of_${key}} + 1")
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

set(script "# Written by tests/RegisterGroups.cmake: ${case_count} cases of ${TEST_EXECUTABLE}.\n")
foreach(group IN LISTS groups)
  string(MAKE_C_IDENTIFIER "${group}" key)
  set(name "${TEST_PREFIX}.${group}")
  string(APPEND script
    "# ${cases_of_${key}} cases\n"
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter_of_${key}}]==]"
    " --gtest_also_run_disabled_tests)\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " TIMEOUT ${TEST_TIMEOUT} LABELS ${TEST_PREFIX} COST ${cases_of_${key}}"
    " FAIL_REGULAR_EXPRESSION [==[\\[==========\\] 0 tests from]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
