# exam_library(NAME [DEPS targets...])
#   One library per folder: every .cpp/.h in the calling folder (not below it).
#   A folder without sources yet gives an INTERFACE library with the same deps.
function(exam_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC platform_errors ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE platform_errors ${A_DEPS})
  endif()
endfunction()

# exam_test(NAME [GUI] [DEPS targets...])
#   One test program per tests/ folder from every .cpp in it. GUI tests get a
#   main that creates a QApplication on the offscreen platform.
function(exam_test name)
  cmake_parse_arguments(A "GUI" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE test_support ${A_DEPS} GTest::gtest GTest::gmock)
  if(A_GUI)
    target_link_libraries(test_${name} PRIVATE test_main_gui Qt6::Test)
  else()
    target_link_libraries(test_${name} PRIVATE test_main_core)
  endif()
  gtest_discover_tests(test_${name} TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;EXAM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
