#!/usr/bin/env bash
# The launcher's set-up of the play folder: a first start creates it with
# the level folders; later starts refresh shipped pictures that changed and
# presets still as we shipped them, and never touch the person's
# configuration, changed presets or experience files.
#   LauncherTest.sh LAUNCHER BUILD_DIR CONTRAST_FOLDER SOURCE_DIR
set -euo pipefail
launcher=$1
build=$2
contrast=$3
source=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A shipped copy of our own, so that the test can change it.
mkdir -p "$scratch/shipped"
cp -r "$build/skinz" "$build/pictures" "$build/shipped-presets.sha256" "$scratch/shipped/"
list="$scratch/shipped/shipped-presets.sha256"
play="$scratch/home/data/tholex"
run() { THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$scratch/shipped" XDG_DATA_HOME="$scratch/home/data" \
        HOME="$scratch/home" sh "$launcher"; }

# The level folders of the level table, as skingen wrote them.
mapfile -t levels < "$build/level-folders"
[ ${#levels[@]} -gt 0 ] || fail "no level folders in $build/level-folders"

# First start: every level folder and picture folder is there.
run
for level in "${levels[@]}"; do
    for file in flash.bmp trame.bmp jetonj.bmp jetonr.bmp tholex.ini; do
        cmp -s "$scratch/shipped/skinz/$level/$file" "$play/skinz/$level/$file" ||
            fail "$level/$file not set up"
    done
done
for folder in machine joueur flash grille; do
    [ -f "$play/$folder/moyen.bmp" ] || fail "$folder/moyen.bmp not set up"
    cmp -s "$scratch/shipped/pictures/$folder/$contrast.bmp" "$play/$folder/$contrast.bmp" ||
        fail "$folder/$contrast.bmp not set up"
done
# The high-contrast look comes with its four pictures and, being no level,
# without a preset.
for file in flash.bmp trame.bmp jetonj.bmp jetonr.bmp; do
    cmp -s "$scratch/shipped/skinz/$contrast/$file" "$play/skinz/$contrast/$file" ||
        fail "$contrast/$file not set up"
done
[ ! -e "$play/skinz/$contrast/tholex.ini" ] || fail "the look got a preset"

# The person's files.
echo "[global]" > "$play/tholex.ini"
echo "experience" > "$play/new.npm"
echo "my preset" > "$play/skinz/moyen/tholex.ini"
echo "my own grid" > "$play/skinz/facile/trame.bmp"
rm "$play/skinz/expert/flash.bmp"
# A new shipment: a changed picture and a changed preset.
echo "new flash" > "$scratch/shipped/skinz/debutant/flash.bmp"
echo "new ring" > "$scratch/shipped/skinz/$contrast/jetonr.bmp"
echo "new preset" > "$scratch/shipped/skinz/moyen/tholex.ini"
run
cmp -s "$scratch/shipped/skinz/debutant/flash.bmp" "$play/skinz/debutant/flash.bmp" ||
    fail "a changed shipped picture was not refreshed"
cmp -s "$scratch/shipped/skinz/$contrast/jetonr.bmp" "$play/skinz/$contrast/jetonr.bmp" ||
    fail "a changed picture of the look was not refreshed"
cmp -s "$scratch/shipped/skinz/expert/flash.bmp" "$play/skinz/expert/flash.bmp" ||
    fail "a missing picture was not restored"
[ "$(cat "$play/skinz/moyen/tholex.ini")" = "my preset" ] || fail "a preset was overwritten"
[ "$(cat "$play/skinz/facile/trame.bmp")" = "my own grid" ] ||
    fail "a picture the person replaced was overwritten though the shipment did not change"
[ "$(cat "$play/tholex.ini")" = "[global]" ] || fail "the configuration was overwritten"
[ "$(cat "$play/new.npm")" = "experience" ] || fail "an experience file was overwritten"
# A removed preset comes back.
rm "$play/skinz/normal/tholex.ini"
run
cmp -s "$scratch/shipped/skinz/normal/tholex.ini" "$play/skinz/normal/tholex.ini" ||
    fail "a missing preset was not restored"

# The list of shipped presets holds every preset we ship now and every one
# we ever committed, each for its own place.
listed() { grep -q "^$1  $2\$" "$build/shipped-presets.sha256"; }
for preset in "$build"/skinz/*/tholex.ini; do
    place=${preset#"$build"/}
    listed "$(sha256sum < "$preset" | cut -d ' ' -f 1)" "$place" ||
        fail "$place as shipped now is not in shipped-presets.sha256"
done
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source" log --all --format=%H -- assets/skinz |
        while read -r commit; do git -C "$source" ls-tree -r "$commit" -- assets/skinz; done |
        awk '$4 ~ /\/tholex\.ini$/ {print $3, $4}' | sort -u > "$scratch/committed"
    [ -s "$scratch/committed" ] || fail "no committed preset found"
    while read -r blob path; do
        listed "$(git -C "$source" cat-file blob "$blob" | sha256sum | cut -d ' ' -f 1)" \
            "${path#assets/}" || fail "$path of blob $blob is not in shipped-presets.sha256"
    done < "$scratch/committed"
fi

# An existing play folder gets the new ladder: a preset still as an earlier
# shipment had it is replaced, even with the picture paths the game wrote
# into it at a quit; a changed one, or one shipped for another place, stays.
old_preset() {  # an earlier shipment's preset
    printf '; an earlier %s\n[global]\nautoreset=0\ncas_gagnant=2\ntemps=250\n\n[O]\nimprovisation=%s\navatar=new.npm\n' "$1" "$2"
}
old_preset facile 5 > "$scratch/old-facile.ini"
old_preset difficile 1 > "$scratch/old-difficile.ini"
old_preset expert 0 > "$scratch/old-expert.ini"
for level in facile difficile expert; do
    echo "$(sha256sum < "$scratch/old-$level.ini" | cut -d ' ' -f 1)  skinz/$level/tholex.ini" >> "$list"
done
old_preset debutant 9 > "$scratch/old-debutant.ini"
echo "$(sha256sum < "$scratch/old-debutant.ini" | cut -d ' ' -f 1)  skinz/debutant/tholex.ini" >> "$list"
cp "$scratch/old-facile.ini" "$play/skinz/facile/tholex.ini"
# As the game leaves it after a quit at that level.
sed 's|^temps=250$|temps=250\nflash=/x/skinz/difficile/flash.bmp\ngrille=/x/skinz/difficile/trame.bmp\njeton_ordinateur=/x/skinz/difficile/jetonj.bmp\njeton_joueur=/x/skinz/difficile/jetonr.bmp|' \
    "$scratch/old-difficile.ini" > "$play/skinz/difficile/tholex.ini"
grep -q '^jeton_joueur=' "$play/skinz/difficile/tholex.ini" || fail "the test's quit lines are missing"
# The person changed who starts, an option the game writes at a quit too.
sed 's/^cas_gagnant=2$/cas_gagnant=0/' "$scratch/old-expert.ini" > "$play/skinz/expert/tholex.ini"
# An earlier preset of one level, copied by the person into another.
cp "$scratch/old-debutant.ini" "$play/skinz/normal/tholex.ini"
cp "$play/skinz/expert/tholex.ini" "$scratch/changed-expert.ini"
run
for level in facile difficile; do
    cmp -s "$scratch/shipped/skinz/$level/tholex.ini" "$play/skinz/$level/tholex.ini" ||
        fail "the earlier shipped $level preset was not replaced"
done
cmp -s "$scratch/changed-expert.ini" "$play/skinz/expert/tholex.ini" ||
    fail "a preset the person changed was replaced"
cmp -s "$scratch/old-debutant.ini" "$play/skinz/normal/tholex.ini" ||
    fail "a preset shipped for another level was taken for this level's"
[ "$(cat "$play/skinz/moyen/tholex.ini")" = "my preset" ] || fail "the person's preset was overwritten"
# The current shipment with the quit's picture lines stays as it is.
sed 's|^temps=250$|temps=250\nflash=/x/flash.bmp|' "$scratch/shipped/skinz/facile/tholex.ini" \
    > "$play/skinz/facile/tholex.ini"
cp "$play/skinz/facile/tholex.ini" "$scratch/played-facile.ini"
run
cmp -s "$scratch/played-facile.ini" "$play/skinz/facile/tholex.ini" ||
    fail "the current preset was written again"
# Without the list, an existing preset is the person's.
cp "$scratch/old-facile.ini" "$play/skinz/facile/tholex.ini"
rm "$list"
run
cmp -s "$scratch/old-facile.ini" "$play/skinz/facile/tholex.ini" ||
    fail "a preset was replaced without the list of shipped presets"
rm "$play/skinz/facile/tholex.ini"
run
cmp -s "$scratch/shipped/skinz/facile/tholex.ini" "$play/skinz/facile/tholex.ini" ||
    fail "a missing preset was not copied without the list"

# Without level folders to copy from, the launcher refuses to start.
if THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$scratch/nowhere" HOME="$scratch/home" \
   sh "$launcher" 2>/dev/null; then
    fail "started without level folders"
fi
echo "launcher: all checks passed"
