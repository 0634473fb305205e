# The game's languages, in this one place.
#
# THOLEX_LANGUAGES: the languages the windows speak. Each has the catalogue
# translations/tholex_<code>.ts (Qt Linguist) and, English aside, whose
# texts are the desktop entry's and the metainfo's own, po/<code>.po
# (gettext) for the desktop entry and the AppStream metainfo. The program
# picks its catalogue from this list, the tests run every window in each.
#
# THOLEX_MENU_ONLY_LANGUAGES: languages whose po/<code>.po translates the
# desktop entry and the metainfo while the windows do not speak them yet.
# When a language's catalogue is written, its code moves from this list to
# the one above.
#
# A code is a language ("de") or a language and a territory ("pt_BR"); a
# code with a territory is picked only by a locale of that territory.
set(THOLEX_LANGUAGES en fr de es it pt_BR nl pl cs sv)
set(THOLEX_MENU_ONLY_LANGUAGES)

# The languages of the desktop entry and the metainfo: every po file.
set(THOLEX_PO_LANGUAGES ${THOLEX_LANGUAGES} ${THOLEX_MENU_ONLY_LANGUAGES})
list(REMOVE_ITEM THOLEX_PO_LANGUAGES en)

foreach(code IN LISTS THOLEX_LANGUAGES)
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/tholex_${code}.ts)
    message(FATAL_ERROR "The language ${code} has no catalogue translations/tholex_${code}.ts")
  endif()
endforeach()
foreach(code IN LISTS THOLEX_PO_LANGUAGES)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/po/${code}.po)
    message(FATAL_ERROR "The language ${code} has no desktop translation po/${code}.po")
  endif()
endforeach()
