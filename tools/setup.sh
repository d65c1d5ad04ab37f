# Shared by ./play, ./check and .ci/run, which source it: installs packages and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

announce() {
    printf '==> %s\n' "$*"
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "installing packages needs root, and there is no sudo"
        sudo "$@"
    fi
}

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        announce "This is no Debian system; trusting that it has what packages.txt lists"
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n')
    for package in "$@"; do
        [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    announce "Installing ${missing[*]}"
    # One unreachable source fails the update, though the others may have all that is needed.
    as_root apt-get update || true
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_project_packages() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/packages.txt")
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything.
build() {
    local preset=$1
    shift
    # Once configured, Ninja configures again by itself whenever that is needed.
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        announce "Configuring build/$preset"
        cmake -S "$root" --preset "$preset" --log-level=WARNING
    fi
    announce "Building in build/$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    announce "Running the $1 tests"
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
