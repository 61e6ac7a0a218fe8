# kvx_edition(TARGET EDITION): makes TARGET a program of one edition. EDITION is the
# edition as its program file names it: de, en, fr, it, nl, po, sp. Compiles
# mainwin/Edition.cpp into TARGET with KVX_EDITION set, embeds the edition's catalogue
# (texts/kvx_LANG.qm, made from the .ts at build time; German embeds none) as
# :/texts/kvx_LANG.qm, and puts the edition's help file beside the program.
# Included by the top-level CMakeLists.txt before the subdirectories, since mainwin/
# (which creates the editions) comes before texts/.

set(KVX_EDITIONEN de en fr it nl po sp)
set(KVX_EDITION_SPRACHEN de en fr it nl pt es)

function(kvx_edition target edition)
  list(FIND KVX_EDITIONEN "${edition}" nr)
  if(nr LESS 0)
    message(FATAL_ERROR "kvx_edition: ${edition} is no edition (${KVX_EDITIONEN})")
  endif()
  list(GET KVX_EDITION_SPRACHEN ${nr} sprache)
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)

  target_sources(${target} PRIVATE ${root}/mainwin/Edition.cpp ${root}/mainwin/Edition.h)
  target_include_directories(${target} PRIVATE ${root}/mainwin)
  target_compile_definitions(${target} PRIVATE "KVX_EDITION=\"${edition}\"")
  target_link_libraries(${target} PRIVATE Qt6::Widgets)

  if(NOT edition STREQUAL "de")
    # Each target gets its own copy of the catalogue, so that several targets of one
    # folder may embed the same language.
    set(ts ${root}/texts/kvx_${sprache}.ts)
    set(ausgabe ${CMAKE_CURRENT_BINARY_DIR}/${target}_texte)
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${ausgabe})
    qt_add_lrelease(${target} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qm NO_GLOBAL_TARGET)
    qt_add_resources(${target} "${target}_texte" PREFIX "/texts" BASE ${ausgabe} FILES ${qm})
  endif()

  if(edition STREQUAL "de")
    set(hilfe kvxde.html)
  else()
    set(hilfe kvxen.html)
  endif()
  # One copy per folder, redone whenever the help file changes (not only when a program of
  # the folder is relinked); every program of the folder waits for it.
  string(MD5 ordner "${CMAKE_CURRENT_BINARY_DIR}")
  string(SUBSTRING "${ordner}" 0 8 ordner)
  string(REPLACE "." "_" kopieziel "hilfe_${hilfe}_${ordner}")
  if(NOT TARGET ${kopieziel})
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${hilfe}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${root}/help/${hilfe} ${CMAKE_CURRENT_BINARY_DIR}/${hilfe}
      DEPENDS ${root}/help/${hilfe}
      VERBATIM)
    add_custom_target(${kopieziel} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${hilfe})
  endif()
  add_dependencies(${target} ${kopieziel})
endfunction()
