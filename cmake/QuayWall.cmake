# Short helpers that keep each folder's CMakeLists.txt to a few lines.

# qw_library(<name> SOURCES ... LINKS ...): one static library per source folder,
# its public headers under include/.
function(qw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# qw_program(<name> SOURCES ... LINKS ...): an executable of the program folder.
function(qw_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  add_dependencies(${name} program_data)
  qw_program_folder_file(${name})
endfunction()

# qw_program_folder_file(<name>...): a file or folder the build makes in the program folder
# (besides what data/ holds). Copies of the program folder for tests take these and data/'s
# entries, nothing a user or a run left there.
function(qw_program_folder_file)
  set_property(GLOBAL APPEND PROPERTY QW_PROGRAM_FOLDER_FILES ${ARGN})
endfunction()

# qw_test(<name> [WHOLE] SOURCES ... LINKS ... [DEPENDS targets...]): one GoogleTest program.
# Tests run with the program folder known (QW_BIN_DIR), the source tree's fixtures
# (QW_TEST_DATA) and Qt's offscreen platform, so no test needs a display.
# Each discovered test runs in a process of its own, which hides a test that relies on what
# an earlier one left in the program's statics: WHOLE also runs the program whole, in its
# own order (<name>.whole) and shuffled with a fixed seed (<name>.shuffled), so that such a
# test fails here.
function(qw_test name)
  cmake_parse_arguments(ARG "WHOLE" "" "SOURCES;LINKS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QW_BIN_DIR="${QW_BIN_DIR}" QW_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    QW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} program_data)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(ARG_WHOLE)
    add_test(NAME ${name}.whole COMMAND ${name})
    add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=1227)
    set_tests_properties(${name}.whole ${name}.shuffled
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()

# qw_screen_module(<name> SOURCES ... LINKS ...): a program's screen module, <name>.so in the
# program folder (platform/screen_module.h). Only its entry is exported: the static
# libraries in it keep their symbols to themselves, apart from the program's copies.
function(qw_screen_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${QW_BIN_DIR} CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  qw_program_folder_file(${name}.so)
endfunction()
