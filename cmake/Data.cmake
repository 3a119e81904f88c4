# Builds the overlays from their fragments and places every data file beside the executable.
# Each overlay is the concatenation of its fragment files (sorted by name) and the end marker,
# so that every subsystem keeps its own texts in its own fragment.

function(rt_overlay output fragment_dir)
  file(GLOB fragments CONFIGURE_DEPENDS ${fragment_dir}/*.ovl)
  list(SORT fragments)
  add_custom_command(
    OUTPUT ${RT_BIN_DIR}/${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${RT_BIN_DIR}/${output} "-DFRAGMENTS=${fragments}"
            -P ${CMAKE_SOURCE_DIR}/cmake/ConcatOverlay.cmake
    VERBATIM
    DEPENDS ${fragments} ${CMAKE_SOURCE_DIR}/cmake/ConcatOverlay.cmake
    COMMENT "Building overlay ${output}")
  set(RT_DATA_OUTPUTS ${RT_DATA_OUTPUTS} ${RT_BIN_DIR}/${output} PARENT_SCOPE)
endfunction()

set(RT_DATA_OUTPUTS)
rt_overlay(RT5064N_EN.OVL ${CMAKE_SOURCE_DIR}/data/overlay/en)
rt_overlay(RT5064N_EN_HELP.OVL ${CMAKE_SOURCE_DIR}/data/overlay/en-help)
rt_overlay(RT5064N_DE.OVL ${CMAKE_SOURCE_DIR}/data/overlay/de)
rt_overlay(RT5064N_DE_HELP.OVL ${CMAKE_SOURCE_DIR}/data/overlay/de-help)

# Files copied as they are: the language index, initial clone files, icons and help pages.
file(GLOB_RECURSE copied CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/data/*.OVL ${CMAKE_SOURCE_DIR}/data/*.icf
     ${CMAKE_SOURCE_DIR}/data/icons/* ${CMAKE_SOURCE_DIR}/data/help/*)
foreach(src ${copied})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data ${src})
  add_custom_command(OUTPUT ${RT_BIN_DIR}/${rel}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${RT_BIN_DIR}/${rel}
                     DEPENDS ${src})
  list(APPEND RT_DATA_OUTPUTS ${RT_BIN_DIR}/${rel})
endforeach()

add_custom_target(rt_data ALL DEPENDS ${RT_DATA_OUTPUTS})
