# Sourced by play.sh and test.sh: installs the Debian packages the build needs when missing.
NG_PACKAGES="cmake ninja-build g++ pkg-config clang-format libsdl2-dev libsdl2-ttf-dev
libsdl2-image-dev libsdl2-mixer-dev zlib1g-dev libfontconfig-dev fonts-noto-cjk nlohmann-json3-dev
libspdlog-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev"

ng_install_missing() {
    local missing=()
    for p in $NG_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="apt-get install -y ${missing[*]}"
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive $line
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $line
    else
        echo "Please install the missing packages first:"
        echo "  sudo $line"
        return 1
    fi
}
