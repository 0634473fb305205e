# The looks skingen draws, one folder each under skinz, and the rules that
# make them. Included wherever the look's folder name is needed, so that the
# name lives in one place.
#
# The level folders are the rows of the game's level table (config/Config.h),
# their one source: skingen reads the table when it draws, copies each level's
# preset beside its pictures and writes the list of the folders to
# <build>/level-folders, which the scripts and the tests read. The build itself
# never needs the list.

# The high-contrast look: four pictures and no preset, since it is chosen as
# a look and never as a level. The setting that picks it reads this name.
set(THOLEX_CONTRAST_FOLDER contraste)

# tholex_skin_rules(<skingen target>): build/skinz, a complete set of level
# folders plus the look's folder, and build/pictures, the choosers' folders
# (links to the pictures under skinz), drawn at build time; both installed
# under share/tholex (the data package), from which the launcher fills the
# play folder.
function(tholex_skin_rules skingen)
  # A preset added, removed or changed draws again; the glob only tells the
  # build when, the table says which folders there are.
  file(GLOB presets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/skinz/*/tholex.ini)
  set(stamp ${CMAKE_BINARY_DIR}/level-folders)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${skingen}>
            ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets/skinz
    DEPENDS ${skingen} ${presets}
    COMMENT "Drawing the level pictures and the high-contrast look")
  add_custom_target(skins ALL DEPENDS ${stamp})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/skinz ${CMAKE_BINARY_DIR}/pictures
          DESTINATION ${CMAKE_INSTALL_DATADIR}/tholex COMPONENT data)
endfunction()
