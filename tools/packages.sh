#!/usr/bin/env bash
# The Debian packages Quarrix builds, tests and plays with. Sourced by ./play, ./test and .ci/run.
QUARRIX_PACKAGES=(g++ cmake ninja-build pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libepoxy-dev libimgui-dev libbullet-dev nlohmann-json3-dev libsqlite3-dev
    libspdlog-dev libfmt-dev libglm-dev libstb-dev fonts-dejavu-core libgl1-mesa-dri libegl-dev libgles-dev
    libopengl-dev sqlite3)

# Installs what is missing when it can (root, or sudo without a password); otherwise prints the one line needed.
quarrix_ensure_packages() {
    local missing=()
    local p
    for p in "${QUARRIX_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "Quarrix needs these Debian packages. Install them with:" >&2
            echo "  sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing ${#missing[@]} missing Debian packages..." >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
