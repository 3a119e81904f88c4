# cmake -DOUTPUT=file -DFRAGMENTS=a;b;c -P ConcatOverlay.cmake
# Fragments are joined byte for byte (they are Windows-1252 text), then the end marker follows.
file(WRITE ${OUTPUT}.tmp "")
foreach(fragment ${FRAGMENTS})
  file(READ ${fragment} content)
  string(REGEX MATCH "\n$" ends_with_newline "${content}")
  if(content AND NOT ends_with_newline)
    string(APPEND content "\n")
  endif()
  file(APPEND ${OUTPUT}.tmp "${content}")
endforeach()
file(APPEND ${OUTPUT}.tmp "#End_Of_Ovl\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
