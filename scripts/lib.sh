# shellcheck shell=bash
# The package lists are read by the scripts that source this file.
# shellcheck disable=SC2034
# Shared set-up for the project's scripts: installs the Debian packages a
# script needs when they are missing, with one apt-get update per run.

tholex_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# need_packages PKG...: installs every package of the list that is not
# installed yet; does nothing (and needs no network) when all are there.
need_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages every build needs; the translation tools compile the
# catalogues, Qt's own catalogues translate the standard buttons,
# rsvg-convert draws the icon's sizes from its SVG, setfacl and getfacl (acl)
# set and read the access control lists a save keeps, and gettext translates
# the desktop entry and the metadata, whose test runs the desktop's and
# AppStream's validators.
BUILD_PACKAGES=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev fonts-dejavu-core
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n librsvg2-bin
                gettext desktop-file-utils appstream acl)

# What the fuzz targets and the sanitizer builds need beyond the build:
# clang with libFuzzer and the sanitizer runtimes, and llvm-symbolizer for
# readable reports.
FUZZ_PACKAGES=(clang clang-14 libclang-rt-14-dev llvm)

# What scripts/check-package needs beyond the build (and the display the
# package build's tests use): Debian's package building tools (debhelper,
# dpkg-buildpackage, the build flags, dpkg-shlibdeps, and build-essential,
# which dpkg-buildpackage requires of every build), Debian's package
# checker, the test runner of installed packages, the validators of the
# desktop entry and of the AppStream metadata, the manual page renderer,
# readelf for the hardening of the binaries, and xz for the upstream
# tarball.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev lintian autopkgtest appstream desktop-file-utils man-db
                  groff-base binutils xz-utils)

# What the tests on a real X server need (tests/gui/WindowClassTest.sh): the
# virtual X server, and xprop and xwininfo to read the windows' properties.
DISPLAY_PACKAGES=(xvfb x11-utils)

# What the screen reader test needs (tests/accessibility) beside a display of
# its own (DISPLAY_PACKAGES): a session bus, the AT-SPI bus launcher and
# registry, and Debian's Python client of the bus.
ACCESSIBILITY_PACKAGES=(dbus at-spi2-core python3-pyatspi)

# What the test under the real screen reader needs (tests/accessibility/
# orca-test.sh) beside a display and the accessibility bus: Orca itself, and
# xdotool, which presses the keys as a keyboard does.
ORCA_PACKAGES=(dbus at-spi2-core orca xdotool)

# The checker of the sources' layout (scripts/test), with .clang-format.
FORMAT_PACKAGES=(clang-format)

# The other checks of scripts/test: the shell scripts' linter, and the
# interpreter of scripts/check-sizes.
CHECK_PACKAGES=(shellcheck python3)

# use_compiler_cache: the presets' compiler launcher is ccache when there is
# one (CMakePresets.json reads THOLEX_COMPILER_LAUNCHER).
use_compiler_cache() {
    if command -v ccache >/dev/null; then
        export THOLEX_COMPILER_LAUNCHER=ccache
    else
        export THOLEX_COMPILER_LAUNCHER=
    fi
}

# shell_scripts: every tracked shell script (scripts/ and the shell tests),
# NUL-separated, found by name or by its first line.
shell_scripts() {
    local file
    git -C "$(tholex_root)" ls-files -z | while IFS= read -r -d '' file; do
        case "$file" in
            *.sh) printf '%s\0' "$file" ;;
            scripts/* | .ci/* | packaging/* | debian/tests/*)
                if head -n 1 "$(tholex_root)/$file" | grep -Eq '^#!.*\b(ba)?sh\b'; then
                    printf '%s\0' "$file"
                fi
                ;;
        esac
    done
}

jobs_count() { local n; n=$(nproc 2>/dev/null || echo 2); [ "$n" -gt 4 ] && n=4; echo "$n"; }
