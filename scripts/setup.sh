# SPDX-License-Identifier: MIT
# Installs whatever Debian 12 packages the build, the game and the tests still lack.
# Sourced by run.sh and test.sh.

matchora_packages=(
    cmake g++ make pkg-config
    clang-14 libc++-14-dev libc++abi-14-dev clang-format-14
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libfontconfig-dev
    fonts-liberation
    xvfb xauth xdotool x11-utils x11-apps imagemagick openbox wmctrl libxcb-damage0-dev
    dbus at-spi2-core python3-pyatspi orca
    libbenchmark-dev
    desktop-file-utils appstream dpkg-dev file
)

matchora_setup() {
    local missing=()
    local package
    for package in "${matchora_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

matchora_jobs() {
    nproc 2>/dev/null || echo 2
}
