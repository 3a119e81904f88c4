# Regenerates the cell name tables from tools/cell_ids.md into a scratch folder and fails when
# they differ from the ones in cells/.
set(out ${WORK_DIR}/cellids_generated)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/gen_cell_ids.py ${SOURCE_DIR}/tools/cell_ids.md ${out}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gen_cell_ids.py failed")
endif()
foreach(name CellIds.h CellIds.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out}/${name} ${SOURCE_DIR}/cells/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "cells/${name} differs from what tools/cell_ids.md generates")
  endif()
endforeach()
