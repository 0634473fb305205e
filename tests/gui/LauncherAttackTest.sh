#!/usr/bin/env bash
# Root's launcher in a play folder another user prepared writes nothing
# outside that folder: a link planted where the launcher notes the links it
# made, links planted at every name its temporaries could have, and a level
# folder (or the play folder itself) that is a link to a root-only folder.
# Each attack is tried twice:
# in a play folder of the other user's, which the launcher leaves whole, and
# in root's own play folder with the other user's things inside, which the
# launcher prepares around them. Whatever stands in the way is told on one
# line on stderr; the root-only files stay byte for byte as they were.
# Needs root, to be the victim of another user (nobody); skipped otherwise.
#   LauncherAttackTest.sh LAUNCHER BUILD_DIR
set -euo pipefail
launcher=$1
build=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the attacks on root's launcher need root (run as $(id -un))"
    exit 77
fi
other=nobody
id "$other" >/dev/null 2>&1 || { echo "SKIP: no user $other to attack from"; exit 77; }

scratch=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }
mapfile -t levels < "$build/level-folders"
[ ${#levels[@]} -gt 0 ] || fail "no level folders in $build/level-folders"

# Root's own files, which no other user may read or write.
secrets="$scratch/rootonly"
mkdir -m 700 "$secrets" "$secrets/empty"
echo "root secret config" > "$secrets/config"
echo "another root secret" > "$secrets/other"
snapshot() { (cd "$secrets" && find . -printf '%p %y %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot > "$scratch/secrets.before"

# owned_by_other PATH...: what the other user made, as that user made it.
owned_by_other() { chown -h "$other" "$@"; }

# play_folder CASE OWNER: the play folder of a case, with its level folders
# and .shipped, as a start leaves it, all of OWNER's.
play_folder() {
    local play="$scratch/$1/play"
    mkdir -p "$play/.shipped/skinz" "$play/skinz"
    local level
    for level in "${levels[@]}"; do mkdir -p "$play/skinz/$level" "$play/.shipped/skinz/$level"; done
    [ "$2" = root ] || chown -R "$2" "$scratch/$1"
    echo "$play"
}

# The attacks: each plants its things in PLAY.
plant_mark_link() {  # the launcher's note of a link it made, a link to root's file
    ln -s "$secrets/config" "$1/.shipped/skinz/debutant/flash.bmp.link"
    owned_by_other "$1/.shipped/skinz/debutant/flash.bmp.link"
}
plant_temporaries() {  # tholex.ini.new.PID for the next 5,000 PIDs, links to root's file
    local next
    next=$(($(cat /proc/sys/kernel/ns_last_pid) + 1))
    local level
    for level in "${levels[@]}"; do
        chmod 1777 "$1/skinz/$level"
        (cd "$1/skinz/$level" &&
            perl -e 'for my $n (0 .. 4999) { symlink($ARGV[0], "tholex.ini.new." . ($ARGV[1] + $n)) or die }' \
                "$secrets/other" "$next")
        find "$1/skinz/$level" -type l -exec chown -h "$other" {} +
    done
}
plant_folder_link() {  # a level folder that is a link to a root-only folder
    rm -r "$1/skinz/moyen"
    ln -s "$secrets/empty" "$1/skinz/moyen"
    owned_by_other "$1/skinz/moyen"
}
plant_play_link() {  # the play folder itself, a link to a root-only folder
    rm -r "$1"
    ln -s "$secrets/empty" "$1"
    owned_by_other "$1"
}
plant_copy() {  # another user's file where an earlier launcher noted its copy
    cp "$build/skinz/facile/trame.bmp" "$1/skinz/facile/trame.bmp"
    cksum < "$1/skinz/facile/trame.bmp" > "$1/.shipped/skinz/facile/trame.bmp.sum"
    owned_by_other "$1/skinz/facile/trame.bmp"
}

# The cases: name | attack | owner of the play folder | the line told after
# the play folder's path (an extended regular expression; - for none) | the
# launcher's status.
cases=(
    "mark-link-theirs|plant_mark_link|$other|play is left as it is: owned by another user|1"
    "mark-link-ours|plant_mark_link|root|play/\\.shipped/skinz/debutant/flash\\.bmp\\.link is left as it is: a symbolic link|0"
    "temporaries-theirs|plant_temporaries|$other|play is left as it is: owned by another user|1"
    "temporaries-ours|plant_temporaries|root|-|0"
    "folder-link-theirs|plant_folder_link|$other|play is left as it is: owned by another user|1"
    "folder-link-ours|plant_folder_link|root|play/skinz/moyen is left as it is: a symbolic link|0"
    "play-link|plant_play_link|root|play is left as it is: a symbolic link of another user|1"
    "copy-theirs|plant_copy|root|play/skinz/facile/trame\\.bmp is left as it is: owned by another user|0"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name attack owner told status_expected <<<"$row"
    play=$(play_folder "$name" "$owner")
    "$attack" "$play"
    status=0
    THOLEX_SETUP_ONLY=1 THOLEX_PLAY_DIR="$play" THOLEX_SHIPPED_DIR="$build" \
        sh "$launcher" 2>"$scratch/$name.err" || status=$?
    snapshot > "$scratch/secrets.after"
    cmp -s "$scratch/secrets.before" "$scratch/secrets.after" || {
        diff "$scratch/secrets.before" "$scratch/secrets.after" >&2 || true
        fail "$name: the launcher wrote outside the play folder"
    }
    [ "$status" -eq "$status_expected" ] ||
        fail "$name: status $status, not $status_expected: $(cat "$scratch/$name.err")"
    if [ "$told" = - ]; then
        [ ! -s "$scratch/$name.err" ] || fail "$name: the launcher complained: $(cat "$scratch/$name.err")"
    else
        [ "$(wc -l < "$scratch/$name.err")" -eq 1 ] && grep -q -E "^tholex: $scratch/$name/$told\$" "$scratch/$name.err" ||
            fail "$name: not told as \"$told\" on one line: $(cat "$scratch/$name.err")"
    fi
    echo "$name: nothing written outside the folder, status $status, $(cat "$scratch/$name.err")"
done

# Root's own play folder is still prepared around what is in the way.
play="$scratch/temporaries-ours/play"
for level in "${levels[@]}"; do
    cmp -s "$build/skinz/$level/tholex.ini" "$play/skinz/$level/tholex.ini" ||
        fail "$level/tholex.ini was not copied beside the planted links"
    [ "$(find "$play/skinz/$level" -name 'tholex.ini.new.*' -lname "$secrets/other" | wc -l)" -eq 5000 ] ||
        fail "the planted links in $level were touched"
done
play="$scratch/folder-link-ours/play"
[ "$(readlink "$play/skinz/moyen")" = "$secrets/empty" ] || fail "the linked level folder was replaced"
[ -L "$play/skinz/facile/trame.bmp" ] || fail "the other levels were not prepared"
play="$scratch/mark-link-ours/play"
[ ! -e "$play/skinz/debutant/flash.bmp" ] && [ ! -L "$play/skinz/debutant/flash.bmp" ] ||
    fail "a picture was linked whose note could not be written"
[ -L "$play/skinz/debutant/trame.bmp" ] || fail "the rest of the level was not prepared"
play="$scratch/copy-theirs/play"
[ ! -L "$play/skinz/facile/trame.bmp" ] && [ "$(stat -c %U "$play/skinz/facile/trame.bmp")" = "$other" ] ||
    fail "another user's file was replaced"
echo "launcher attacks: all checks passed"
