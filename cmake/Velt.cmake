# Helpers shared by every folder.

# velt_library(<target> [DEPS <targets>...] [FOLDERS <subfolders>...])
# A static library from every .cpp of the calling folder and of the named
# subfolders (no others); a folder of headers only gives an interface library.
function(velt_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;FOLDERS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# velt_module(<target> <output name> [DEPS <targets>...])
# A run-time loaded library "<output name>.so" in the program folder, from every
# .cpp of the calling folder.
function(velt_module target output)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} MODULE ${sources})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${output} SUFFIX ".so")
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
endfunction()

# velt_test(<target> [LABEL <label>] [DEPS <targets>...])
# One GoogleTest program from every *_test.cpp of the calling folder.
function(velt_test target)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    VELT_BIN_DIR="${VELT_BIN_DIR}"
    VELT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VELT_TEST_BUILD_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${target})
  endif()
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${ARG_LABEL}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# velt_add_subfolders(): adds every subfolder of the calling folder that has a CMakeLists.txt.
function(velt_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# velt_test_module(<target> <output name> <source> FOLDER <subfolder> FOR <test target>)
# A run-time loaded library "<output name>.so" that a test program loads,
# built with hidden symbols (only what the export macros mark is visible)
# into <subfolder> of the test's build folder, apart from the program folder.
# Part classes' type information stays inside the editor, so the sanitizer's
# check of dynamic types cannot run in such a library.
function(velt_test_module target output source)
  cmake_parse_arguments(ARG "" "FOLDER;FOR" "" ${ARGN})
  add_library(${target} MODULE ${source})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${output} SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  add_dependencies(${ARG_FOR} ${target})
  if(VELT_ASAN)
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
endfunction()
