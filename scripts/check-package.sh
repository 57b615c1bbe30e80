#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage into
# BUILD_DIR/deb (scripts/build-package.sh), checks them with lintian and
# hardening-check and, when run as root on a machine without veldrim
# installed, installs the package, starts the installed program on a private
# X display, checks that its window appears and closes cleanly, and removes
# the package again so that the machine is left as it was.
# Usage: check-package.sh [BUILD_DIR [JOBS]]   (default: build, nproc)
set -euo pipefail

build_dir=${1:-build}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)

step() { echo "==> $*"; }
fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

step "Building the Debian packages in $build_dir/deb"
"$(dirname "$0")/build-package.sh" "$build_dir/deb" "$jobs"
# The build empties the directory first, so the .changes there is its own.
changes_files=("$build_dir"/deb/*.changes)
[ ${#changes_files[@]} -eq 1 ] && [ -f "${changes_files[0]}" ] ||
    fail "dpkg-buildpackage made no single .changes file in $build_dir/deb"
changes=${changes_files[0]}
package=$(dirname "$changes")/$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(veldrim_[^ ]*\.deb\)$/\1/p' "$changes")
[ -f "$package" ] || fail "$changes names no veldrim .deb"
grep -q ' veldrim-dbgsym_[^ ]*\.deb$' "$changes" || fail "$changes names no -dbgsym package"
step "Package: $package"
dpkg-deb --field "$package" Package Version Section Depends Recommends

if command -v lintian >/dev/null; then
    step "Checking the source and binary packages with lintian"
    # Any error or warning fails; pedantic notes are shown but pass.
    lintian_status=0
    lintian --pedantic --fail-on error,warning "$changes" || lintian_status=$?
    [ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings (status $lintian_status)"
    echo "    lintian: no errors or warnings"
else
    echo "lintian is not installed: the package's policy check was SKIPPED (apt-get install lintian)"
fi

if command -v hardening-check >/dev/null; then
    step "Checking the packaged program's hardening"
    unpacked=$(mktemp -d)
    dpkg-deb -x "$package" "$unpacked"
    # Control-flow protection is not among Debian 12's build flags.
    hardening_status=0
    hardening-check --nocfprotection "$unpacked/usr/bin/veldrim" || hardening_status=$?
    rm -rf "$unpacked"
    [ "$hardening_status" -eq 0 ] || fail "the packaged program is not hardened"
else
    echo "hardening-check is not installed: the hardening check was SKIPPED (apt-get install devscripts)"
fi

skip_install() {
    echo
    echo "SKIPPED: installing the package and starting the installed program. $*"
    echo "The package was built and checked; to do the rest by hand:"
    echo "  sudo apt-get install $package"
    echo "  veldrim            (or VELDRIM from the applications menu)"
    echo "  sudo apt-get remove veldrim"
    exit 0
}
[ "$(id -u)" -eq 0 ] || skip_install "That needs root."
# The check removes what it installs, so it must not replace a veldrim that
# someone installed and wants to keep.
installed=$(dpkg-query -W -f='${db:Status-Status} ${Version}' veldrim 2>/dev/null) || true
case "${installed%% *}" in
    "" | not-installed | config-files) ;;
    *) skip_install "veldrim ${installed#* } is already on this machine (dpkg status: ${installed%% *})," \
        "and the check would replace it and then remove it." ;;
esac

for tool in Xvfb openbox dbus-daemon xdotool xprop import; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; install: scripts/install-deps.sh package (as root)"
done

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
    /usr/share/applications/org.veldrim.veldrim.desktop \
    /usr/share/metainfo/org.veldrim.veldrim.metainfo.xml \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.veldrim.veldrim.png \
    /usr/share/icons/hicolor/scalable/apps/org.veldrim.veldrim.svg \
    /usr/share/man/man1/veldrim.1.gz \
    /usr/share/doc/veldrim/{copyright,changelog.Debian.gz,README.gz}; do
    [ -f "$file" ] || fail "$file is missing"
    echo "    $file"
done
[ -x /usr/bin/veldrim ] || fail "/usr/bin/veldrim is not executable"

step "Starting the installed program on a private X display with openbox"
"$(dirname "$0")/desktop-session.sh" "$(dirname "$0")/check-installed-window.sh" "$build_dir"

step "Package check passed"
