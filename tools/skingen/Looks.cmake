# The looks skingen draws, one folder each under skinz. Included wherever a
# folder name is needed, so that the names live in one place.

# The level folders: a level's four pictures beside its preset.
set(THOLEX_LEVEL_FOLDERS debutant facile moyen difficile expert normal)

# The high-contrast look: four pictures and no preset, since it is chosen as
# a look and never as a level. The setting that picks it reads this name.
set(THOLEX_CONTRAST_FOLDER contraste)
