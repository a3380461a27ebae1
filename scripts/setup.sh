# SPDX-License-Identifier: MIT
# Installs whatever Debian 12 packages are still missing: `matchora_setup play` what building
# and playing the game need, `matchora_setup package` that and what building the Debian package
# needs, `matchora_setup test` (the default) all of it and what the tests need too.
# Sourced by run.sh, test.sh and the other scripts.

# Building and playing: the compiler, Qt, Qt Linguist's tools (the build makes the translations
# it embeds), the fonts the window is laid out for, a face for Chinese, and Qt's own translations
# for its dialogs' buttons.
matchora_play_packages=(
    cmake g++ make
    qt6-base-dev libgl-dev libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools
    fonts-liberation fonts-wqy-microhei qt6-translations-l10n
)

# Building the Debian package: dpkg-shlibdeps, and file to find the binaries.
matchora_package_packages=(dpkg-dev file)

# The tests, the other trees, the packaging checks and the real-window sessions (the tests'
# input helper uses a private Qt header, the format check lists the files with git, and the font
# checks lay the window out in DejaVu and in the URW faces).
matchora_test_packages=(
    git pkg-config qt6-base-dev-tools qt6-base-private-dev
    clang-14 libc++-14-dev libc++abi-14-dev clang-format-14
    xvfb xauth xdotool x11-utils x11-apps imagemagick openbox wmctrl libxcb-damage0-dev
    weston xwayland qt6-wayland qt6ct mutter
    dbus at-spi2-core python3-pyatspi orca
    libbenchmark-dev
    desktop-file-utils appstream
    fonts-dejavu-core fonts-urw-base35
)

matchora_setup() {
    local wanted=("${matchora_play_packages[@]}")
    case ${1:-test} in
    play) ;;
    package) wanted+=("${matchora_package_packages[@]}") ;;
    test) wanted+=("${matchora_package_packages[@]}" "${matchora_test_packages[@]}") ;;
    *)
        echo "matchora_setup: unknown set '$1' (play, package or test)" >&2
        return 2
        ;;
    esac
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    # Root needs no sudo, and a minimal Debian has none: only another user goes through it.
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "There is no sudo here: install them as root (apt-get install -y" \
                "--no-install-recommends ...), or run this script as root." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    # Through env, since sudo leaves the caller's environment behind: no package may ask.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Build jobs: one a core this process may use (taskset counts), at most 6 on a shared machine.
matchora_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo $((cores < 6 ? cores : 6))
}

# Test jobs: three a core, since the real-window tests mostly wait on their X servers and on
# the game's pauses; at most 6.
matchora_test_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo $((cores * 3 < 6 ? cores * 3 : 6))
}
