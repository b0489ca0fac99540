# Shared settings for the project's own targets.

# Warnings are errors in our own code only; system headers come in as SYSTEM includes.
function(kiv_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A test program's own code (its tests, fixtures and main) is compiled for a quick build: -Og
# keeps the warnings, FORTIFY's checks and the line tables, and without tracking each variable's
# place through the optimiser a test file takes about half the CPU time of -O2. What the tests
# check (the engine, the plug-ins, the application's library) keeps the build's own optimisation.
# Test programs link with lld where it is installed: each of the application's tests links the
# whole application with its debug information, which takes GNU ld three times as long.
set(KIV_TEST_OPTIMIZE)
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  set(KIV_TEST_OPTIMIZE -Og -fno-var-tracking-assignments)
endif()
# A failed test's backtrace needs only the line tables (-g1): the types and variables of -g, most
# of them Qt's, GStreamer's and GoogleTest's, take a fifth of a test file's compile time.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  list(APPEND KIV_TEST_OPTIMIZE -g1)
endif()
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KIV_HAVE_LLD)

# Whether moc or uic has work in these sources: a Qt object in a file or in the header of its
# name beside it (where AUTOMOC looks), or a form's header included. A source that is not there
# yet (a generated one) counts as work.
function(kiv_sources_need_autogen out)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${path})
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir ${path} DIRECTORY)
    get_filename_component(stem ${path} NAME_WE)
    set(files ${path})
    foreach(ext h hh hpp hxx)
      list(APPEND files ${dir}/${stem}.${ext} ${dir}/${stem}_p.${ext})
    endforeach()
    foreach(file IN LISTS files)
      if(EXISTS ${file})
        file(STRINGS ${file} hits LIMIT_COUNT 1
          REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#[ \t]*include[ \t]*[\"<](ui_|moc_|[^\">]*\\.moc)")
        if(hits)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# A GoogleTest program run by ctest, one ctest entry per test case, each in its own process
# (the engine starts once per process). The shared test main sets the test environment.
#   kiv_add_test(NAME name SOURCES files... LIBS targets... [TIMEOUT seconds] [LABELS labels...]
#                [RESOURCE_LOCK names...] [SERIAL] [ALONE] [PROCESSORS n]
#                [HEAVY_TESTS filters... HEAVY_PROCESSORS n])
# RESOURCE_LOCK keeps tests that share a machine-wide resource (the default audio sink, say)
# from running at the same time. SERIAL is for tests that read the display's pixels, which other
# tests' windows could cover: each runs on an X server of its own (scripts/lib/test-own-display),
# beside the other tests, instead of alone on the shared one. ALONE runs each test with no other
# beside it: for tests whose real-time sound starves while other tests take the processors.
# PROCESSORS is what each test of the program takes of the machine (several encoders, a 1080p
# canvas, the real window): `ctest -j N` runs tests together only while their sum stays within N.
# HEAVY_TESTS names (as gtest filters) the program's tests that take HEAVY_PROCESSORS instead.
function(kiv_add_test)
  cmake_parse_arguments(T "SERIAL;ALONE" "NAME;TIMEOUT;PROCESSORS;HEAVY_PROCESSORS;PREFIX;FILTER"
    "SOURCES;LIBS;LABELS;RESOURCE_LOCK;HEAVY_TESTS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(NOT T_PROCESSORS)
    set(T_PROCESSORS 1)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  # Most test programs hold no Qt object of their own: no moc step, and no empty moc file to
  # compile on the precompiled header. A program that sets AUTOMOC itself keeps its choice.
  kiv_sources_need_autogen(autogen ${T_SOURCES})
  if(NOT autogen)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  endif()
  target_link_libraries(${T_NAME} PRIVATE kiv_test_support ${T_LIBS})
  kiv_strict_warnings(${T_NAME})
  target_compile_options(${T_NAME} PRIVATE ${KIV_TEST_OPTIMIZE})
  if(KIV_HAVE_LLD)
    target_link_options(${T_NAME} PRIVATE -fuse-ld=lld)
  endif()
  # Test fixtures live in anonymous namespaces: in a unity batch GCC takes each file for a header
  # and would refuse the test classes derived from them.
  if(KIV_UNITY_BUILD)
    target_compile_options(${T_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
  # The shared precompiled header's holder comes with the test support, maybe after this test.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL kiv_reuse_test_pch [[${T_NAME}]])")
  set(labels)
  if(T_LABELS)
    set(labels LABELS "${T_LABELS}")
  endif()
  set(locks)
  if(T_RESOURCE_LOCK)
    set(locks RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
  if(T_ALONE)
    list(APPEND locks RUN_SERIAL TRUE)
  endif()
  # Every test reads the plug-in registry that one setup test built (see kiv_test_registry).
  # Each takes a slot of one of the run's sound servers, and runs against that server (see
  # scripts/lib/test-services.sh); a ctest given no resource spec runs it on the default server.
  set(launcher ${CMAKE_SOURCE_DIR}/scripts/lib/test-sound-server)
  if(T_SERIAL)
    list(APPEND launcher ${CMAKE_SOURCE_DIR}/scripts/lib/test-own-display)
  endif()
  set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR "${launcher}")
  set(properties TIMEOUT ${T_TIMEOUT} FIXTURES_REQUIRED kiv_gst_registry RESOURCE_GROUPS soundserver:1
      ${labels} ${locks})
  # A prefix names the run of a test program in a setting of its own (a PipeWire desktop, say),
  # a filter leaves out the tests that do not belong there.
  set(setting)
  if(T_PREFIX)
    set(setting TEST_PREFIX "${T_PREFIX}")
  endif()
  if(T_FILTER)
    list(APPEND setting TEST_FILTER "${T_FILTER}")
  endif()
  if(NOT T_HEAVY_TESTS)
    gtest_discover_tests(${T_NAME} ${setting}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES PROCESSORS ${T_PROCESSORS} ${properties})
    return()
  endif()
  list(JOIN T_HEAVY_TESTS ":" heavy)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "-${heavy}"
    PROPERTIES PROCESSORS ${T_PROCESSORS} ${properties})
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "${heavy}"
    PROPERTIES PROCESSORS ${T_HEAVY_PROCESSORS} ${properties})
endfunction()

# The setup test that builds the GStreamer registry of the tests' plug-in path once, before any
# test that needs it starts: tests started together would otherwise each scan every plug-in and
# write the same file. A test program run by hand builds it itself when it is missing or stale.
function(kiv_test_registry plugin_path registry)
  find_program(KIV_GST_INSPECT gst-inspect-1.0 REQUIRED)
  # The test main's own rule: what the environment already names stays.
  add_test(NAME kiv_gst_registry
    COMMAND /bin/sh -c [[export GST_PLUGIN_SYSTEM_PATH_1_0=${GST_PLUGIN_SYSTEM_PATH_1_0:-$1} GST_REGISTRY_1_0=${GST_REGISTRY_1_0:-$2}; exec "$0" --exists fakesink]]
      ${KIV_GST_INSPECT} ${plugin_path} ${registry})
  set_tests_properties(kiv_gst_registry PROPERTIES FIXTURES_SETUP kiv_gst_registry TIMEOUT 600)
  # A sanitizer build's plug-ins load only where the sanitizer's runtime came first.
  if(KIV_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    set_tests_properties(kiv_gst_registry PROPERTIES
      ENVIRONMENT "LD_PRELOAD=${asan_runtime};ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

include(GoogleTest)

# Qt, GStreamer and standard headers that most of our files include, parsed once per target
# into a precompiled header instead of once per file. Test programs share one (see kiv_test_pch).
set(KIV_PCH_HEADERS
  <QDebug> <QElapsedTimer> <QImage> <QJsonObject> <QList> <QMutex> <QObject> <QSize> <QString>
  <QStringList> <QThread> <QWidget>
  <gst/gst.h> <gst/video/video.h>
  <atomic> <functional> <memory> <mutex> <vector>)
# Qt's test library defines each program's own folders, which would make GCC refuse the shared
# header; no test reads them. Where GCC still refuses it (a library's own defines), the file is
# compiled from the headers themselves.
set(KIV_TEST_PCH_OPTIONS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR -Wno-invalid-pch)
function(kiv_reuse_test_pch target)
  # Sanitized programs generate other code: GCC would never take the shared header.
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options MATCHES "-fsanitize")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${KIV_TEST_PCH_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM kiv_test_pch)
endfunction()
function(kiv_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${KIV_PCH_HEADERS})
endfunction()

# Macros a source file defines for itself (its log module, its GStreamer debug category) end
# where the next file of a unity batch begins.
function(kiv_unity_reset_file_macros dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "UTILITY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      set_property(TARGET ${target} PROPERTY UNITY_BUILD_CODE_BEFORE_INCLUDE
        "#undef KIV_LOG_MODULE\n#undef GST_CAT_DEFAULT")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kiv_unity_reset_file_macros(${subdir})
  endforeach()
endfunction()
