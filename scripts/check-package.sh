#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and, when run as
# root, installs it, starts the installed program on a private X display,
# checks that its window appears and closes cleanly, and removes the package
# again so that the machine is left as it was.
# Usage: check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail

build_dir=${1:-build}
if [ ! -f "$build_dir/CPackConfig.cmake" ]; then
    echo "check-package: $build_dir is not a configured build directory" >&2
    echo "  configure it first:  cmake -S . -B $build_dir" >&2
    exit 2
fi
build_dir=$(cd "$build_dir" && pwd)

step() { echo "==> $*"; }
fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

step "Building in $build_dir"
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 2)"

step "Making the Debian package"
cpack_output=$(cd "$build_dir" && cpack -G DEB)
echo "$cpack_output"
package=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$cpack_output")
[ -f "$package" ] || fail "cpack did not report the package it made"
step "Package: $package"
dpkg-deb --field "$package" Package Version Depends Recommends

if [ "$(id -u)" -ne 0 ]; then
    echo
    echo "Installing the package and starting the installed program needs root;"
    echo "that check was skipped. To do it by hand:"
    echo "  sudo apt-get install $package"
    echo "  veldrim            (or VELDRIM from the applications menu)"
    echo "  sudo apt-get remove veldrim"
    exit 0
fi

for tool in Xvfb openbox xdotool xprop import; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; install: apt-get install xvfb openbox xdotool x11-utils imagemagick"
done
if dpkg-query -W -f='${Status}' veldrim 2>/dev/null | grep -q 'install ok installed'; then
    fail "veldrim is already installed and this check would replace it;" \
        "remove it first (apt-get remove veldrim) or run the check as a normal user"
fi

scratch=$(mktemp -d)
newly_installed=()
cleanup() {
    if [ ${#newly_installed[@]} -gt 0 ]; then
        step "Removing ${newly_installed[*]}"
        apt-get purge -y -qq "${newly_installed[@]}" >/dev/null ||
            echo "check-package: could not remove ${newly_installed[*]}" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | sed -n 's/^ii  *//p'; }

step "Installing the package with apt-get"
# apt reads local packages as its unprivileged user, so it gets its own copy.
chmod 755 "$scratch"
cp "$package" "$scratch/"
installed_packages | sort >"$scratch/before"
export DEBIAN_FRONTEND=noninteractive
apt_ok=true
apt-get install -y -q "$scratch/$(basename "$package")" || apt_ok=false
installed_packages | sort >"$scratch/after"
mapfile -t newly_installed < <(comm -13 "$scratch/before" "$scratch/after")
$apt_ok || fail "apt-get could not install the package (are the package lists current? apt-get update)"

step "Checking the installed files"
for file in /usr/bin/veldrim \
    /usr/share/applications/org.veldrim.Veldrim.desktop \
    /usr/share/metainfo/org.veldrim.Veldrim.metainfo.xml \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64}/apps/org.veldrim.Veldrim.png; do
    [ -f "$file" ] || fail "$file is missing"
    echo "    $file"
done
[ -x /usr/bin/veldrim ] || fail "/usr/bin/veldrim is not executable"

step "Starting the installed program on a private X display with openbox"
"$(dirname "$0")/desktop-session.sh" "$(dirname "$0")/check-installed-window.sh" "$build_dir"

step "Package check passed"
