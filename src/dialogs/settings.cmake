# The settings dialog "Reglages" and its helpers.
target_sources(tholex_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingsDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/SettingsPathLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsPathLabel.h)
