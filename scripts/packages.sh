# The Debian 12 packages that the game needs, and a function that gets them. Sourced by the scripts.

game_packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-qpa-plugins librsvg2-dev libopenal-dev libsndfile1-dev
    fonts-quicksand fonts-noto-core fonts-noto-cjk ca-certificates
)
test_packages=(libgtest-dev libgmock-dev openssl xvfb xauth xdotool)

# Installs those of the given packages that are missing. Without apt it can only name them.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Zoo Rounds needs your system's equivalents of these Debian packages:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
