#!/usr/bin/env bash
# The launcher's set-up of the play folder: a first start creates it with
# the level folders; later starts refresh shipped pictures that changed and
# never touch the person's configuration, presets or experience files.
#   LauncherTest.sh LAUNCHER BUILD_DIR CONTRAST_FOLDER
set -euo pipefail
launcher=$1
build=$2
contrast=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A shipped copy of our own, so that the test can change it.
mkdir -p "$scratch/shipped"
cp -r "$build/skinz" "$build/pictures" "$scratch/shipped/"
play="$scratch/home/data/tholex"
run() { THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$scratch/shipped" XDG_DATA_HOME="$scratch/home/data" \
        HOME="$scratch/home" sh "$launcher"; }

# First start: every level folder and picture folder is there.
run
for level in debutant facile moyen difficile expert normal; do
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

# Without level folders to copy from, the launcher refuses to start.
if THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$scratch/nowhere" HOME="$scratch/home" \
   sh "$launcher" 2>/dev/null; then
    fail "started without level folders"
fi
echo "launcher: all checks passed"
