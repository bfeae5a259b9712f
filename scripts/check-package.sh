#!/usr/bin/env bash
# Checks the Debian package that `make package` built: its desktop entry,
# AppStream metainfo and control fields, lintian, and then a real install on
# this machine: the program answers --version, starts its window from the
# desktop entry, its menu entry's icon resolves, and a purge leaves nothing
# behind. Needs root for the install. Whatever happens, the package is purged
# again at the end, together with any package its install pulled in.
#
#   scripts/check-package.sh [BUILD]     default: build-pkg
#
# MENU_PNG names the picture of the menu entry (default: BUILD/menu-entry.png).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-pkg}")
menu_png=$(realpath -m "${MENU_PNG:-$build/menu-entry.png}")
app_id=io.github.quorvel.Quorvel

fail() {
    echo "check-package: $*" >&2
    exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ -n "$version" ] || fail "$build is not a configured build; run make package"
deb=$build/quorvel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "$deb not found; run make package"
echo "== $deb ($(stat -c %s "$deb") bytes)"

work=$(mktemp -d)
before_packages=$work/packages-before # what is installed before the test
installed_by_us=0

# Packages fully installed, as package:architecture.
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort; }
installed() { dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q 'install ok installed'; }

cleanup() {
    local status=$?
    if [ "$installed_by_us" = 1 ]; then
        if dpkg-query -W quorvel >/dev/null 2>&1; then
            apt-get purge -y -qq quorvel >/dev/null || status=1
        fi
        # Packages the install pulled in go too, so the machine is as found.
        if [ -f "$work/pulled" ]; then
            mapfile -t pulled <"$work/pulled"
            if [ ${#pulled[@]} -gt 0 ]; then
                echo "removing what the install pulled in: ${pulled[*]}"
                apt-get purge -y -qq "${pulled[@]}" >/dev/null || status=1
            fi
        fi
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---- The files as packed -------------------------------------------------
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -f "$deb" >"$work/control"
field() { sed -n "s/^$1: //p" "$work/control"; }

expected=(
    usr/bin/quorvel
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/quorvel.svg
    usr/share/man/man1/quorvel.1.gz
    usr/share/doc/quorvel/copyright
    usr/share/doc/quorvel/changelog.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/quorvel.png")
done
for file in "${expected[@]}"; do
    [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
for size in 16 32 48 64 128 256; do
    png=$work/root/usr/share/icons/hicolor/${size}x$size/apps/quorvel.png
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size px PNG"
done
file -b "$work/root/usr/bin/quorvel" | grep -q ', stripped' || fail "/usr/bin/quorvel is not stripped"

# Owned by root, directories and the program 0755, everything else 0644.
dpkg-deb -c "$deb" | awk '
    $2 != "root/root" { print "not owned by root: " $6; bad = 1 }
    $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "directory mode " $1 ": " $6; bad = 1 }
    $1 ~ /^-/ && $6 != "./usr/bin/quorvel" && $1 != "-rw-r--r--" { print "file mode " $1 ": " $6; bad = 1 }
    $6 == "./usr/bin/quorvel" && $1 != "-rwxr-xr-x" { print "program mode " $1; bad = 1 }
    END { exit bad }' || fail "wrong owners or modes in the package"

echo "== control fields"
cat "$work/control"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project version $version"
depends=$(field Depends)
for needed in fonts-ipafont-gothic libc6 libqt6widgets6 libqt6printsupport6 libcups2; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
for recommended in cups fonts-morisawa-bizud-gothic fonts-klee; do
    grep -Eq "(^|, )$recommended( |,|$)" <<<"$(field Recommends)" || fail "$recommended is not recommended"
done

# The version is written in three more places than CMakeLists.txt; all agree.
changelog_version=$(zcat "$work/root/usr/share/doc/quorvel/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "changelog is at $changelog_version, project at $version"
metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<release version=\"$version\" date=\"" "$metainfo" || fail "metainfo has no release $version"
grep -q "<url type=\"homepage\">$(field Homepage)</url>" "$metainfo" ||
    fail "metainfo's homepage is not the package's $(field Homepage)"

echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"
echo "== lintian"
# Root is how CI runs; lintian only notes that it would rather not.
lintian --info --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no errors or warnings"

# ---- Installed on this machine ---------------------------------------------
[ "$(id -u)" -eq 0 ] || fail "the install test needs root"
if installed || dpkg-query -W quorvel >/dev/null 2>&1; then
    echo "== quorvel was installed already: purging it first"
    apt-get purge -y -qq quorvel >/dev/null
fi
installed_packages >"$before_packages"
# Directories that exist now must exist afterwards; the others must be gone.
# Paths as dpkg -L writes them: /usr/bin, and /. for the root.
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ { p = $6; sub(/^\./, "", p); sub(/\/$/, "", p); print (p == "" ? "/." : p) }' |
    while read -r dir; do [ -d "$dir" ] && echo "$dir"; done >"$work/dirs-before" || true

echo "== apt-get install $deb"
installed_by_us=1
# Recommends (the print service) stay out: the test needs only what is required.
install_status=0
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null ||
    install_status=$?
# Taken at once, so that nothing another install adds later is counted as ours.
comm -13 "$before_packages" <(installed_packages) | grep -v '^quorvel:' >"$work/pulled" || true
[ "$install_status" = 0 ] || fail "apt-get install failed"
installed || fail "quorvel is not installed after apt-get install"
dpkg -L quorvel >"$work/files"

answer=$(/usr/bin/quorvel --version)
[ "$answer" = "Quorvel $version" ] || fail "quorvel --version said '$answer', not 'Quorvel $version'"
echo "quorvel --version: $answer"
[ "$(man -w quorvel)" = /usr/share/man/man1/quorvel.1.gz ] || fail "man does not find quorvel(1)"

echo "== start from the desktop entry under Xvfb"
entry=/usr/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$(command -v "${exec_line%% *}")" = /usr/bin/quorvel ] || fail "Exec=$exec_line does not start /usr/bin/quorvel"
# Runs on the virtual display: starts COMMAND, waits until its window is mapped,
# checks the window's WM_CLASS has WM-CLASS (when given), and ends the program.
watch_start() {
    local command=$1 wm_class=$2 program status=0 class
    $command &
    program=$!
    for _ in $(seq 100); do
        xwininfo -name Quorvel 2>/dev/null | grep -q "Map State: IsViewable" && break
        if ! kill -0 "$program" 2>/dev/null; then
            echo "the program ended before its window showed" >&2
            return 1
        fi
        sleep 0.2
    done
    if xwininfo -name Quorvel | grep -q "Map State: IsViewable"; then
        class=$(xprop -name Quorvel WM_CLASS)
        echo "window mapped; $class"
        if [ -n "$wm_class" ] && ! grep -qF "\"$wm_class\"" <<<"$class"; then
            echo "StartupWMClass=$wm_class is not in the window's $class" >&2
            status=1
        fi
    else
        echo "no window mapped within 20 s" >&2
        status=1
    fi
    kill "$program"
    wait "$program" 2>/dev/null || true
    return "$status"
}
mkdir -m 700 "$work/runtime"
# xvfb-run is a POSIX shell script, so the function travels as its text.
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c "$(declare -f watch_start)"'; watch_start "$@"' start "$exec_line" "$wm_class" ||
    fail "the installed program did not show its window"

echo "== menu entry and icon"
"$root/scripts/menu-screenshot.sh" "$menu_png"

echo "== apt-get purge quorvel"
apt-get purge -y -qq quorvel >/dev/null
if dpkg -s quorvel >/dev/null 2>&1; then fail "dpkg still knows quorvel after the purge"; fi
left=0
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        grep -qxF "$path" "$work/dirs-before" && continue
        echo "directory left behind: $path" >&2
        left=1
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "file left behind: $path" >&2
        left=1
    fi
done <"$work/files"
[ "$left" = 0 ] || fail "the purge left files behind"
echo "purged: no installed file or new directory is left"
echo "check-package: all checks passed"
