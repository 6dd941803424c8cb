# Shared set-up of run.sh and test.sh: packages, configure, build.
# Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages every build needs; test.sh adds its own.
BUILD_PACKAGES=(cmake ninja-build g++ lld pkg-config qt6-base-dev libsodium-dev googletest libgtest-dev
                libbenchmark-dev fonts-ipafont-gothic qt6-translations-l10n libsystemd-dev)
TEST_PACKAGES=(xvfb xauth poppler-utils desktop-file-utils dpkg-dev lintian appstream man-db
               dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi weston qt6-wayland
               systemd-journal-remote)
# The layout test checks the forms under a second style that pads its fields more than Fusion.
TEST_PACKAGES+=(adwaita-qt6)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    if [ ! -f "$ROOT/$dir/build.ninja" ]; then
        # A compiler cache, where the machine has one, makes a fresh clone's build a matter of minutes.
        local launcher=()
        command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
    fi
    cmake --build "$ROOT/$dir" -- -j"$(nproc)"
}
