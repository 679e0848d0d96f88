# Shared by the scripts: moves to the top of the tree, installs what is missing, builds a preset.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need_packages NAME...: installs those of the Debian packages that the machine lacks.
need_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian machine; assuming the equivalents of these are installed: $*"
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET: installs what the preset needs and prepares build/PRESET.
configure() {
    local packages=(cmake ninja-build g++ bison libboost-dev libfmt-dev libmsgsl-dev)
    case $1 in
    release) packages+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
    sanitize) packages+=(libgtest-dev libgmock-dev) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64) ;;
    fuzz) packages+=(clang libclang-rt-dev) ;;
    *)
        echo "Unknown preset '$1': choose release, sanitize, windows or fuzz." >&2
        exit 2
        ;;
    esac
    need_packages "${packages[@]}"
    cmake --preset "$1" >/dev/null
}

# build PRESET [TARGET]: builds it and gets ready to run what was built.
build() {
    configure "$1"
    cmake --build "build/$1" --target "${2:-all}"
    if [[ $1 == windows ]]; then
        trap 'scripts/wine --stop' EXIT
        scripts/wine --start
    fi
}
