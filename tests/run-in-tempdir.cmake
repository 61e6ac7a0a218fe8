# Runs one test executable in a fresh working directory with its own drive C and
# XDG folders, so no test writes into the source tree or the home directory.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cwd ${WORK}/drive-c ${WORK}/xdg-data ${WORK}/xdg-config ${WORK}/xdg-state)
set(ENV{KVX_DRIVE_C} ${WORK}/drive-c)
set(ENV{XDG_DATA_HOME} ${WORK}/xdg-data)
set(ENV{XDG_CONFIG_HOME} ${WORK}/xdg-config)
set(ENV{XDG_STATE_HOME} ${WORK}/xdg-state)
set(ENV{HOME} ${WORK})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${TEST_EXE} WORKING_DIRECTORY ${WORK}/cwd RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXE} failed: ${rc}")
endif()
