# Runs one test executable as a developer would from a shell, without the folders ctest
# gives it: HOME is a scratch folder holding a user's menu entries, drive C and settings,
# the working directory is that home, and no XDG or KVX_DRIVE_C variable is set. The suite
# must pass and leave the home and the temporary folder exactly as it found them.
file(REMOVE_RECURSE ${WORK})
set(home ${WORK}/home)
set(tmp ${WORK}/tmp)
file(MAKE_DIRECTORY ${home} ${tmp})
set(user_files
  .local/share/applications/mine.desktop
  .local/share/desktop-directories/mine.directory
  .config/menus/applications-merged/mine.menu
  .local/state/kvx/RESALT.TMP
  kvx.ini
  kvxdebug.txt)
foreach(f ${user_files})
  file(WRITE ${home}/${f} "the user's own ${f}\n")
endforeach()

function(tree dir out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
tree(${home} before)

foreach(v XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR KVX_DRIVE_C QT_QPA_PLATFORM)
  unset(ENV{${v}})
endforeach()
set(ENV{HOME} ${home})
set(ENV{TMPDIR} ${tmp})
execute_process(COMMAND ${TEST_EXE} WORKING_DIRECTORY ${home} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXE} failed: ${rc}")
endif()

tree(${home} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "${TEST_EXE} changed the home folder:\nbefore: ${before}\nafter:  ${after}")
endif()
foreach(f ${user_files})
  file(READ ${home}/${f} content)
  if(NOT content STREQUAL "the user's own ${f}\n")
    message(FATAL_ERROR "${TEST_EXE} overwrote ${f} in the home folder")
  endif()
endforeach()
tree(${tmp} left)
if(left)
  message(FATAL_ERROR "${TEST_EXE} left files in the temporary folder: ${left}")
endif()
