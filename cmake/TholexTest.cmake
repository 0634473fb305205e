# tholex_add_test(<name>
#                 [SOURCES <file>...]        the test program, <name>_test
#                 [GTEST]                    GoogleTest cases, each a test of its own
#                 [COMMAND <command>...]     a test run by a command, with no program of ours
#                 [LINKS <target>...] [INCLUDES <folder>...] [DEFINITIONS <definition>...]
#                 [DEPENDS <target>...]      built before the test program
#                 [ARGS <argument>...]       given to the test program
#                 [ENVIRONMENT <VAR=value>...]
#                 [TIMEOUT <seconds>]        default 120
#                 [SKIP_RETURN_CODE <code>]) the status that tells a skipped test
#
# One way to add a test, so that every test gets the same conditions: the C
# locale, whatever the machine's language (the windows show their source
# texts; a test of another language installs that
# catalogue itself), the offscreen platform for anything with a window, a
# timeout (a hang is a failure), and one name scheme: the program is
# <name>_test and its tests are <name> (one test) or <name>.<Suite>.<Case>
# (GTEST), so `ctest -R '^<name>'` runs them all.
set(THOLEX_TEST_ENVIRONMENT LC_ALL=C QT_QPA_PLATFORM=offscreen)

function(tholex_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "TIMEOUT;SKIP_RETURN_CODE"
                        "SOURCES;COMMAND;LINKS;INCLUDES;DEFINITIONS;DEPENDS;ENVIRONMENT;ARGS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tholex_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(environment ${THOLEX_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  set(skip)
  if(arg_SKIP_RETURN_CODE)
    set(skip SKIP_RETURN_CODE ${arg_SKIP_RETURN_CODE})
  endif()

  set_property(GLOBAL APPEND PROPERTY THOLEX_ADDED_TESTS ${name})
  if(arg_COMMAND)
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT}
                                            ${skip})
    return()
  endif()

  set(program ${name}_test)
  add_executable(${program} ${arg_SOURCES})
  set_target_properties(${program} PROPERTIES THOLEX_TEST ON)
  target_link_libraries(${program} PRIVATE ${arg_LINKS})
  if(arg_GTEST)
    target_link_libraries(${program} PRIVATE GTest::gtest_main)
  endif()
  if(arg_INCLUDES)
    target_include_directories(${program} PRIVATE ${arg_INCLUDES})
  endif()
  if(arg_DEFINITIONS)
    target_compile_definitions(${program} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${program} ${arg_DEPENDS})
  endif()

  if(arg_GTEST)
    # The discovered tests' properties pass through a generated script that
    # splits every list into separate values, so they get one variable only:
    # the locale (no GoogleTest program here opens a window).
    if(arg_ENVIRONMENT)
      message(FATAL_ERROR "tholex_add_test(${name}): a GTEST test takes no ENVIRONMENT")
    endif()
    # A parameterised test's name is its row's name from the test's name
    # generator: the printed value would carry a row's raw bytes, pointers
    # included, into the name, and ctest -R could not pick the row.
    gtest_discover_tests(${program} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT LC_ALL=C)
  else()
    add_test(NAME ${name} COMMAND ${program} ${arg_ARGS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT}
                                            ${skip})
  endif()
endfunction()

# tholex_check_tests(<folder>...): fails the configuration when a test of
# these folders (and the folders below them) was added some other way, and so
# may lack the C locale or a timeout: a test, or a GoogleTest program, that
# tholex_add_test() did not add. Called once every test is added.
function(tholex_check_tests)
  set(folders ${ARGN})
  get_property(added_tests GLOBAL PROPERTY THOLEX_ADDED_TESTS)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    foreach(test ${tests})
      if(NOT test IN_LIST added_tests)
        message(FATAL_ERROR "test ${test} (${folder}) was not added by tholex_add_test()")
      endif()
    endforeach()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(libraries ${target} LINK_LIBRARIES)
      get_target_property(added ${target} THOLEX_TEST)
      if(libraries AND NOT added AND ("GTest::gtest_main" IN_LIST libraries OR
                                      "GTest::gtest" IN_LIST libraries) AND
         NOT target MATCHES "_bench$")
        message(FATAL_ERROR "test program ${target} (${folder}) was not added by tholex_add_test()")
      endif()
    endforeach()
  endwhile()
endfunction()
