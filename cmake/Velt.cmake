# Helpers shared by every folder.

# The layers below the editor are shared libraries in the program folder:
# the platform (with its gui and resources), common/ and the outside
# libraries. Each exists once in a process, so the editor and every plug-in
# it loads see one resource module, one prompt responder, one modal hook and
# one set of page classes. A folder is shared when it sits in one of these
# (or below); velt_library's SHARED and STATIC options decide for one target.
set(VELT_SHARED_FOLDERS platform common outside)

# velt_shared_library_properties(<target>)
# What every shared library of the program folder gets: the program folder
# as output, symbols hidden unless a header marks them with VELT_API_BEGIN /
# VELT_API_END or VELT_API (platform/Export.h), and a runpath of $ORIGIN so
# that a copied program folder finds its own libraries (no LD_LIBRARY_PATH).
function(velt_shared_library_properties target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VELT_BIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    BUILD_RPATH "$ORIGIN")
endfunction()

# velt_library_kind(<variable> <source folder> <SHARED flag> <STATIC flag>)
function(velt_library_kind out folder shared static)
  set(kind STATIC)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
  foreach(top IN LISTS VELT_SHARED_FOLDERS)
    if(relative STREQUAL top OR relative MATCHES "^${top}/")
      set(kind SHARED)
    endif()
  endforeach()
  if(shared)
    set(kind SHARED)
  elseif(static)
    set(kind STATIC)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# velt_library(<target> [SHARED|STATIC] [DEPS <targets>...] [FOLDERS <subfolders>...])
# A library from every .cpp of the calling folder and of the named
# subfolders (no others): a shared one in the program folder for the folders
# of VELT_SHARED_FOLDERS, a static one elsewhere; SHARED or STATIC overrides.
# A folder of headers only gives an interface library.
function(velt_library target)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "DEPS;FOLDERS" ${ARGN})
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
  velt_library_kind(kind ${CMAKE_CURRENT_SOURCE_DIR} "${ARG_SHARED}" "${ARG_STATIC}")
  add_library(${target} ${kind} ${sources})
  if(kind STREQUAL SHARED)
    velt_shared_library_properties(${target})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# velt_module(<target> <output name> [DEPS <targets>...])
# A run-time loaded library "<output name>.so" in the program folder, from every
# .cpp of the calling folder. It finds the shared libraries it links beside
# itself (runpath $ORIGIN); in a process that has them loaded already (the
# editor, a test) it uses those.
function(velt_module target output)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} MODULE ${sources})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${output} SUFFIX ".so"
    BUILD_RPATH "$ORIGIN")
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

# velt_test_module(<target> <output name> <source> FOLDER <subfolder> FOR <test target> [DEPS <targets>...])
# A run-time loaded library "<output name>.so" that a test program loads,
# built with hidden symbols (only what the export macros mark is visible)
# into <subfolder> of the test's build folder, apart from the program folder.
# It may link the shared libraries of the program folder (DEPS): the test
# program has them loaded, and the plug-in uses those copies.
# Part classes' type information stays inside the editor, so the sanitizer's
# check of dynamic types cannot run in such a library.
function(velt_test_module target output source)
  cmake_parse_arguments(ARG "" "FOLDER;FOR" "DEPS" ${ARGN})
  add_library(${target} MODULE ${source})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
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
