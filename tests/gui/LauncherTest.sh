#!/usr/bin/env bash
# The launcher's set-up of the play folder: a first start creates it with
# the level folders, its pictures links to the shipped ones; later starts
# follow a moved shipment, refresh presets still as we shipped them, and
# never touch the person's pictures, configuration, changed presets or
# experience files. The game then plays in such a folder and writes nothing
# through a link.
#   LauncherTest.sh LAUNCHER BUILD_DIR CONTRAST_FOLDER SOURCE_DIR PROGRAM
set -euo pipefail
launcher=$1
build=$2
contrast=$3
source=$4
program=$5
scratch=$(cd "$(mktemp -d)" && pwd -P)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A shipped copy of our own, so that the test can change it. The choosers'
# pictures are relative links into skinz, as built and packaged.
mkdir -p "$scratch/shipped"
cp -r "$build/skinz" "$build/pictures" "$build/shipped-presets.sha256" "$scratch/shipped/"
[ -L "$scratch/shipped/pictures/grille/moyen.bmp" ] || fail "the build's choosers' pictures are copies"
list="$scratch/shipped/shipped-presets.sha256"
play="$scratch/home/data/tholex"
shipped_dir="$scratch/shipped"
run() { THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$shipped_dir" XDG_DATA_HOME="$scratch/home/data" \
        HOME="$scratch/home" sh "$launcher"; }
# linked RELATIVE SHIPPED: the play folder's RELATIVE is a link to SHIPPED.
linked() { [ -L "$play/$1" ] && [ "$(readlink "$play/$1")" = "$2" ]; }

# The level folders of the level table, as skingen wrote them.
mapfile -t levels < "$build/level-folders"
[ ${#levels[@]} -gt 0 ] || fail "no level folders in $build/level-folders"

# First start: every level folder and picture folder is there, each picture
# a link to the shipped one, each preset a copy.
run
for level in "${levels[@]}"; do
    for file in flash.bmp trame.bmp jetonj.bmp jetonr.bmp; do
        linked "skinz/$level/$file" "$shipped_dir/skinz/$level/$file" || fail "$level/$file not linked"
        cmp -s "$scratch/shipped/skinz/$level/$file" "$play/skinz/$level/$file" ||
            fail "$level/$file does not read as shipped"
    done
    [ -f "$play/skinz/$level/tholex.ini" ] && [ ! -L "$play/skinz/$level/tholex.ini" ] ||
        fail "$level/tholex.ini is no copy"
    cmp -s "$scratch/shipped/skinz/$level/tholex.ini" "$play/skinz/$level/tholex.ini" ||
        fail "$level/tholex.ini not set up"
done
for folder in machine joueur flash grille; do
    for look in moyen "$contrast"; do
        linked "$folder/$look.bmp" "$shipped_dir/pictures/$folder/$look.bmp" ||
            fail "$folder/$look.bmp not linked"
    done
    cmp -s "$scratch/shipped/pictures/$folder/$contrast.bmp" "$play/$folder/$contrast.bmp" ||
        fail "$folder/$contrast.bmp does not read as shipped"
done
# The high-contrast look comes with its four pictures and, being no level,
# without a preset.
for file in flash.bmp trame.bmp jetonj.bmp jetonr.bmp; do
    cmp -s "$scratch/shipped/skinz/$contrast/$file" "$play/skinz/$contrast/$file" ||
        fail "$contrast/$file not set up"
done
[ ! -e "$play/skinz/$contrast/tholex.ini" ] || fail "the look got a preset"
# No picture takes room in the play folder.
[ -z "$(find "$play" -name '*.bmp' ! -type l)" ] || fail "pictures were copied"

# The person's files: their own pictures in place of links (a file, a link
# of their own), a changed preset, a configuration, an experience file.
echo "[global]" > "$play/tholex.ini"
echo "experience" > "$play/new.npm"
echo "my preset" > "$play/skinz/moyen/tholex.ini"
rm "$play/skinz/facile/trame.bmp"
echo "my own grid" > "$play/skinz/facile/trame.bmp"
echo "my own token" > "$scratch/token.bmp"
ln -sf "$scratch/token.bmp" "$play/joueur/moyen.bmp"
rm "$play/skinz/expert/flash.bmp"
# A new shipment: a changed picture and a changed preset.
echo "new flash" > "$scratch/shipped/skinz/debutant/flash.bmp"
echo "new ring" > "$scratch/shipped/skinz/$contrast/jetonr.bmp"
echo "new grid" > "$scratch/shipped/skinz/facile/trame.bmp"
echo "new preset" > "$scratch/shipped/skinz/moyen/tholex.ini"
run
cmp -s "$scratch/shipped/skinz/debutant/flash.bmp" "$play/skinz/debutant/flash.bmp" ||
    fail "a changed shipped picture does not show"
cmp -s "$scratch/shipped/skinz/$contrast/jetonr.bmp" "$play/skinz/$contrast/jetonr.bmp" ||
    fail "a changed picture of the look does not show"
linked skinz/expert/flash.bmp "$shipped_dir/skinz/expert/flash.bmp" || fail "a missing picture was not restored"
[ "$(cat "$play/skinz/moyen/tholex.ini")" = "my preset" ] || fail "a preset was overwritten"
[ ! -L "$play/skinz/facile/trame.bmp" ] && [ "$(cat "$play/skinz/facile/trame.bmp")" = "my own grid" ] ||
    fail "a picture the person put in place of a link was replaced when the shipment changed"
linked joueur/moyen.bmp "$scratch/token.bmp" || fail "the person's own link was replaced"
[ "$(cat "$play/tholex.ini")" = "[global]" ] || fail "the configuration was overwritten"
[ "$(cat "$play/new.npm")" = "experience" ] || fail "an experience file was overwritten"

# The shipment moves (another prefix): our links follow it, the person's
# pictures stay.
mv "$scratch/shipped" "$scratch/moved"
ln -s moved "$scratch/shipped-link"
shipped_dir="$scratch/moved"
THOLEX_SHIPPED_DIR="$scratch/shipped-link" THOLEX_SETUP_ONLY=1 XDG_DATA_HOME="$scratch/home/data" \
    HOME="$scratch/home" sh "$launcher"
linked skinz/moyen/trame.bmp "$scratch/moved/skinz/moyen/trame.bmp" ||
    fail "a link did not follow the moved shipment (or names it through a link)"
linked grille/debutant.bmp "$scratch/moved/pictures/grille/debutant.bmp" ||
    fail "a chooser's link did not follow the moved shipment"
[ "$(cat "$play/skinz/facile/trame.bmp")" = "my own grid" ] || fail "the person's picture was replaced"
linked joueur/moyen.bmp "$scratch/token.bmp" || fail "the person's own link was replaced"

# A play folder an earlier launcher filled with copies: a copy nobody
# changed since becomes a link, a changed copy and a picture the launcher
# never noted stay.
stamps="$play/.shipped"
for place in skinz/normal/trame.bmp skinz/normal/jetonj.bmp flash/normal.bmp; do
    rm "$play/$place" "$stamps/$place.link"
    cp "$shipped_dir/${place/#flash\//pictures/flash/}" "$play/$place"
    cksum < "$play/$place" > "$stamps/$place.sum"
done
echo "changed since" >> "$play/skinz/normal/jetonj.bmp"
rm "$play/skinz/normal/jetonr.bmp" "$stamps/skinz/normal/jetonr.bmp.link"
cp "$shipped_dir/skinz/normal/jetonr.bmp" "$play/skinz/normal/jetonr.bmp"
run
linked skinz/normal/trame.bmp "$shipped_dir/skinz/normal/trame.bmp" || fail "an unchanged copy stayed a copy"
linked flash/normal.bmp "$shipped_dir/pictures/flash/normal.bmp" || fail "an unchanged chooser's copy stayed"
[ ! -e "$stamps/skinz/normal/trame.bmp.sum" ] || fail "the copy's sum outlived the copy"
[ ! -L "$play/skinz/normal/jetonj.bmp" ] && tail -n 1 "$play/skinz/normal/jetonj.bmp" | grep -q "changed since" ||
    fail "a copy the person changed was replaced"
[ ! -L "$play/skinz/normal/jetonr.bmp" ] || fail "a picture the launcher never noted was replaced"
# And back in its place.
mv "$scratch/moved" "$scratch/shipped"
shipped_dir="$scratch/shipped"
run
linked skinz/moyen/trame.bmp "$scratch/shipped/skinz/moyen/trame.bmp" || fail "a link did not follow the shipment back"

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
    # The presets this version's history shipped; another branch's work in
    # progress shipped nothing.
    git -C "$source" log HEAD --format=%H -- assets/skinz |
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

# What stands in a preset's place and is no regular file stays as it is and
# never stops the start: a FIFO (a read would block), a folder, a link to a
# file elsewhere and a dangling link.
echo "elsewhere" > "$scratch/elsewhere.ini"
for level in facile difficile expert debutant; do rm -f "$play/skinz/$level/tholex.ini"; done
mkfifo "$play/skinz/facile/tholex.ini"
mkdir "$play/skinz/difficile/tholex.ini"
ln -s "$scratch/elsewhere.ini" "$play/skinz/expert/tholex.ini"
ln -s "$scratch/nowhere.ini" "$play/skinz/debutant/tholex.ini"
echo "$(sha256sum < "$scratch/elsewhere.ini" | cut -d ' ' -f 1)  skinz/expert/tholex.ini" >> "$list"
status=0
timeout 20 env THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$shipped_dir" XDG_DATA_HOME="$scratch/home/data" \
    HOME="$scratch/home" sh "$launcher" 2>"$scratch/odd.log" || status=$?
[ "$status" -eq 0 ] || fail "the launcher ended with status $status before a FIFO, a folder or a link as preset"
[ ! -s "$scratch/odd.log" ] || fail "the launcher complained: $(cat "$scratch/odd.log")"
[ -p "$play/skinz/facile/tholex.ini" ] || fail "a FIFO as preset was replaced"
[ -d "$play/skinz/difficile/tholex.ini" ] || fail "a folder as preset was replaced"
linked skinz/expert/tholex.ini "$scratch/elsewhere.ini" || fail "a link as preset was replaced"
[ "$(cat "$scratch/elsewhere.ini")" = "elsewhere" ] || fail "a file was written through a link"
linked skinz/debutant/tholex.ini "$scratch/nowhere.ini" || fail "a dangling link as preset was replaced"
[ ! -e "$scratch/nowhere.ini" ] || fail "a dangling link's file was created"
for level in facile difficile expert debutant; do rm -rf "$play/skinz/$level/tholex.ini"; done
run

# A warm start is one process, whatever the number of files: the command
# becomes the launcher, which forks nothing (seen where strace is installed).
if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
    THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$shipped_dir" XDG_DATA_HOME="$scratch/home/data" \
        HOME="$scratch/home" strace -f -qq -e trace=fork,vfork,clone,clone3,execve -o "$scratch/trace" \
        sh "$launcher"
    ! grep -q -E '^[0-9]+ +(fork|vfork|clone|clone3)\(' "$scratch/trace" ||
        fail "a warm start forked: $(grep -c -E '(fork|clone)' "$scratch/trace") processes"
    [ "$(grep -c -E 'execve\(' "$scratch/trace")" -eq 2 ] || fail "a warm start ran more than the launcher"
fi

# Without level folders to copy from, the launcher refuses to start.
if THOLEX_SETUP_ONLY=1 THOLEX_SHIPPED_DIR="$scratch/nowhere" HOME="$scratch/home" \
   sh "$launcher" 2>/dev/null; then
    fail "started without level folders"
fi

# The game plays in a fresh folder of links into a shipment it may not
# write, and quits on SIGTERM as "&Quit" does: it reads the pictures through
# the links and writes its configuration, the level's preset and the
# experience files into the play folder, never through a link.
fresh="$scratch/fresh"
pristine="$scratch/pristine"
mkdir "$pristine"
cp -r "$build/skinz" "$build/pictures" "$pristine/"
( cd "$pristine" && find . -type f -exec sha256sum {} + | sort ) > "$scratch/before"
chmod -R a-w "$pristine"
THOLEX_PLAY_DIR="$fresh" THOLEX_SHIPPED_DIR="$pristine" THOLEX_PROGRAM="$program" \
    QT_QPA_PLATFORM=offscreen sh "$launcher" >"$scratch/game.log" 2>&1 &
game=$!
for _ in $(seq 100); do [ -e "$fresh/tholex.lock" ] && break; sleep 0.1; done
[ -e "$fresh/tholex.lock" ] || { cat "$scratch/game.log" >&2; fail "the game did not start"; }
sleep 1
kill -TERM "$game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || { cat "$scratch/game.log" >&2; fail "the game ended with status $status"; }
for file in tholex.ini skinz/debutant/tholex.ini new.npm new.npc; do
    [ -f "$fresh/$file" ] && [ ! -L "$fresh/$file" ] || fail "the game did not write $file"
done
( cd "$pristine" && find . -type f -exec sha256sum {} + | sort ) > "$scratch/after"
cmp -s "$scratch/before" "$scratch/after" || fail "the game changed the shipment"
[ -z "$(find "$fresh" -name '*.bmp' ! -type l)" ] || fail "a picture link was replaced by a file"
echo "launcher: all checks passed"
