# The looks skingen draws, one folder each under skinz. Included wherever a
# folder name is needed, so that the names live in one place.

# The level folders: a level's four pictures beside its preset. The game's
# level table (config/Config.h) is the one place they are written; the build
# needs them before anything is compiled, so it reads them from there, and
# skingen checks at compile time that this reading matches the table.
set(_tholex_level_table ${PROJECT_SOURCE_DIR}/src/config/Config.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tholex_level_table})
file(READ ${_tholex_level_table} _tholex_config)
string(FIND "${_tholex_config}" "kLevels = {{" _tholex_start)
if(_tholex_start EQUAL -1)
  message(FATAL_ERROR "no level table kLevels in ${_tholex_level_table}")
endif()
string(SUBSTRING "${_tholex_config}" ${_tholex_start} -1 _tholex_config)
string(FIND "${_tholex_config}" "}};" _tholex_end)
string(SUBSTRING "${_tholex_config}" 0 ${_tholex_end} _tholex_config)
# Each row is {caption, "folder"}, the caption a text marked for the
# catalogues (CatalogueText(...)) or a plain "": a row ends with the caption's
# closing quote or parenthesis, then its folder.
string(REGEX MATCHALL "[\")], *\"[^\"]+\"}" _tholex_rows "${_tholex_config}")
set(THOLEX_LEVEL_FOLDERS)
foreach(row ${_tholex_rows})
  string(REGEX REPLACE "^[\")], *\"([^\"]+)\"}$" "\\1" folder "${row}")
  list(APPEND THOLEX_LEVEL_FOLDERS ${folder})
endforeach()
if(NOT THOLEX_LEVEL_FOLDERS)
  message(FATAL_ERROR "no level folders read from ${_tholex_level_table}")
endif()

# The high-contrast look: four pictures and no preset, since it is chosen as
# a look and never as a level. The setting that picks it reads this name.
set(THOLEX_CONTRAST_FOLDER contraste)
