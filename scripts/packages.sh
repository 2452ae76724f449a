# shellcheck shell=bash
# The Debian packages behind each script, and need_packages, which installs those that are missing.

# shellcheck disable=SC2034 # The lists are for the scripts that source this file.
game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libsndfile1-dev
    libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    fonts-dosis fonts-roboto-slab fonts-yanone-kaffeesatz
    libgl1 libgl1-mesa-dri ca-certificates xdg-utils
)
tool_packages=(libbenchmark-dev)
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

install_packages() {
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || return
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing $*" >&2
    # One unreachable source fails the update, yet the others may hold all that is needed.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --yes --no-install-recommends "$@" >&2
}

need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; trusting that it has the likes of: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    if ((${#missing[@]} > 0)) && ! install_packages "${missing[@]}"; then
        echo "Please install these packages and try again: ${missing[*]}" >&2
        return 1
    fi
}
