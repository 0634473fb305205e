#!/bin/bash
# DesktopTranslationsTest.sh DESKTOP METAINFO SOURCE_DIR "LANGUAGES"
# The translated desktop entry and metadata: each language of po/ gives
# every key a menu or a software centre shows, every po file translates
# every text the two files hold today (none left out, none fuzzy), and both
# files pass the validators of the desktop and of AppStream.
set -u
desktop=$1 metainfo=$2 source=$3
read -r -a languages <<<"$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

[ ${#languages[@]} -gt 0 ] || fail "no language given"

# The texts as the two files hold them now, not as po/tholex.pot last saw them.
(cd "$source" && xgettext --from-code=UTF-8 --no-location -o "$scratch/now.pot" \
    assets/tholex.desktop packaging/org.example.tholex.metainfo.xml) || fail "xgettext"
texts=$(grep -c '^msgid "' "$scratch/now.pot")
[ "$texts" -gt 10 ] || fail "only $texts texts in the desktop entry and the metadata"

for code in "${languages[@]}"; do
    po="$source/po/$code.po"
    [ -f "$po" ] || { fail "$code: no po/$code.po"; continue; }
    msgfmt --check --output-file=/dev/null "$po" || fail "$code: po/$code.po does not check"
    # A text of the files that the po file leaves out or untranslated.
    msgcmp "$po" "$scratch/now.pot" >"$scratch/cmp" 2>&1 || {
        fail "$code: po/$code.po misses texts"
        cat "$scratch/cmp"
    }
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid ' || true)
    [ "$fuzzy" -eq 0 ] || fail "$code: $fuzzy fuzzy texts in po/$code.po"
    for key in Name GenericName Comment Keywords; do
        grep -q "^${key}\\[${code}\\]=." "$desktop" || fail "$code: the desktop entry has no ${key}[${code}]"
    done
    for element in name summary p li keyword caption; do
        grep -q "<$element xml:lang=\"$code\">" "$metainfo" ||
            fail "$code: the metadata has no <$element xml:lang=\"$code\">"
    done
done

# Nothing beyond the listed languages, and the texts without a language
# are the source's own.
others=$(grep -o '^Name\[[^]]*\]' "$desktop" | sed 's/^Name\[\(.*\)\]$/\1/' | sort | tr '\n' ' ')
listed=$(printf '%s\n' "${languages[@]}" | sort | tr '\n' ' ')
[ "$others" = "$listed" ] || fail "the desktop entry speaks '$others', the list is '$listed'"
grep -q '^Name=Tholex x4$' "$desktop" || fail "the desktop entry lost its own Name"
grep -q '^Comment=Four in a row against a computer side that learns from its games$' "$desktop" ||
    fail "the desktop entry lost its own Comment"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$metainfo" >"$scratch/as" 2>&1 || {
    fail "appstreamcli validate"
    cat "$scratch/as"
}

[ "$failures" -eq 0 ] || exit 1
echo "the desktop entry and the metadata speak ${#languages[@]} languages besides English"
