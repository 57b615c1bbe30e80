#!/usr/bin/env bash
# Installs the Debian packages a build needs, but only those that are missing.
# Usage: install-deps.sh run|package|test|bench|windows
set -euo pipefail

run_packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
              libfontconfig-dev fonts-liberation)
# The Debian package: debian/control's build dependencies (the run set holds
# them), the tools that build it, lintian and hardening-check (devscripts) that
# check it, and what the check of the installed program starts.
package_packages=(debhelper dpkg-dev lintian devscripts
                  xvfb xauth openbox dbus-daemon xdotool x11-utils imagemagick)
test_packages=(libgtest-dev clang-format xvfb xauth xdotool xclip x11-utils
               imagemagick weston mutter dbus-daemon qt6-wayland desktop-file-utils appstream
               # The command that restores a window as the managers do.
               wmctrl
               # Watching the screen from outside as a window opens; two
               # monitors on one X server.
               libxcb-damage0-dev x11-xserver-utils
               # KDE's compositor on Wayland, and sway, which tiles.
               kwin-wayland sway
               # KDE's and GNOME's default fonts, for the font fitting test.
               fonts-noto-core fonts-cantarell
               # The screen reader of the screen reader session.
               orca)
# The X11 window managers of the test sessions.
while IFS='|' read -r _ packages _; do
    read -ra packages <<<"$packages"
    test_packages+=("${packages[@]}")
done < <(grep -v '^#' "$(dirname "$0")/window-managers")
# A peer of the program for the start-up benchmark: the same window in Tk.
bench_packages=(libbenchmark-dev time python3-tk)
# The Windows program: cross compilers, GoogleTest's sources, wine with its
# own fonts to run the tests, NSIS for the installer and icoutils to read the
# icons it shows.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                  binutils-mingw-w64-x86-64 googletest wine wine64 fonts-wine nsis icoutils zip)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
                  "${windows_packages[@]}") ;;
    bench) wanted=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
                   "${windows_packages[@]}" "${bench_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    *) echo "usage: $0 run|package|test|bench|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
