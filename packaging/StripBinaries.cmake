# Run by cpack once the files of every package are installed in its staging
# folder: strips each ELF file as Debian's packaging tools do, symbols and
# debugging sections together with the compilers' notes, which only tell
# which compiler built it.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(
    COMMAND "${CPACK_THOLEX_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${file}")
  endif()
endforeach()
