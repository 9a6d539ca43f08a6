# Sourced by run.sh and test.sh: the Debian 12 packages they need, and how to get them.

BUILD_PACKAGES=(
    clang-19 lld-19 ccache cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
    libbox2d-dev libfmt-dev libyaml-cpp-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    librsvg2-bin sox fonts-quicksand fonts-droid-fallback
    xfonts-base # The system dialogs draw with the display's own fonts.
)
TEST_PACKAGES=(libclang-rt-19-dev llvm-19 clang-format-19 xvfb xdotool x11-utils x11-apps openbox icewm i3-wm wmctrl strace)

# Installs those of the named packages that are missing. With none missing, apt is not asked at all.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
