# Runs a test program in a fresh working directory with its own drive C, home and XDG
# folders, so no test writes into the source tree or the home directory. ctest starts every
# test program through it (the programs' launcher), for the listing of their test cases too:
#
#   cmake -DWORK_ROOT=<folder> -P run-in-tempdir.cmake -- <program> [arguments...]
#
# Each run of one test case (--gtest_filter=Suite.Name) has the folder WORK_ROOT/Suite.Name,
# made anew at every run and left for a look afterwards; the listing has WORK_ROOT/list, a
# run of the whole program WORK_ROOT/all. A "/" of a test name becomes "-", which no test
# name holds, so no two test cases share a folder.
set(command "")
set(nach_trenner FALSE)
math(EXPR letzter "${CMAKE_ARGC} - 1")
foreach(i RANGE ${letzter})
  if(nach_trenner)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(nach_trenner TRUE)
  endif()
endforeach()
if(NOT WORK_ROOT OR NOT command)
  message(FATAL_ERROR "usage: cmake -DWORK_ROOT=<folder> -P run-in-tempdir.cmake -- <program> [arguments...]")
endif()

set(fall all)
foreach(arg ${command})
  if(arg STREQUAL "--gtest_list_tests")
    set(fall list)
    break()
  elseif(arg MATCHES "^--gtest_filter=(.+)$")
    string(REPLACE "/" "-" fall "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" fall "${fall}")
  endif()
endforeach()
set(WORK ${WORK_ROOT}/${fall})

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cwd ${WORK}/drive-c ${WORK}/xdg-data ${WORK}/xdg-config ${WORK}/xdg-state)
set(ENV{KVX_DRIVE_C} ${WORK}/drive-c)
set(ENV{XDG_DATA_HOME} ${WORK}/xdg-data)
set(ENV{XDG_CONFIG_HOME} ${WORK}/xdg-config)
set(ENV{XDG_STATE_HOME} ${WORK}/xdg-state)
set(ENV{HOME} ${WORK})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK}/cwd RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  list(JOIN command " " gezeigt)
  message(FATAL_ERROR "${gezeigt} failed: ${rc}")
endif()
