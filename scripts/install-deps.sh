#!/usr/bin/env bash
# Installs the Debian packages that Quorvel needs: with "run", those that
# building and running the program need; otherwise also those of the tests,
# the quality gate and the package checks. Packages already present are
# skipped, so running it again costs nothing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools libcups2-dev libbenchmark-dev
    fonts-ipafont-gothic qt6-translations-l10n
)
if [ "${1:-all}" != run ]; then
    packages+=(
        cups-daemon cups-client poppler-utils
        xvfb xauth
        clang-tidy-22 clang-format clang libclang-rt-14-dev lld
        time dpkg-dev lintian desktop-file-utils appstream librsvg2-bin hicolor-icon-theme x11-utils
        openbox weston qt6-wayland
        fonts-morisawa-bizud-gothic fonts-klee locales
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests run again in the locale of a Japanese desktop.
if [ "${1:-all}" != run ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    echo "Generating the locale ja_JP.UTF-8"
    "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
# And in a Japanese locale of another encoding, whose terminal reads English.
if [ "${1:-all}" != run ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.eucjp'; then
    echo "Generating the locale ja_JP.eucJP"
    "${sudo[@]}" localedef -i ja_JP -f EUC-JP ja_JP.eucJP
fi
