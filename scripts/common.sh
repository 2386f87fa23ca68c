# What ./run, ./test and the CI script share. Sourced, with the repository as working directory.

fail() {
    echo "$0: $*" >&2
    exit 2
}

# Installs whatever packages.txt names and the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi

    local wanted missing
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort -u)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing" $missing >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    local folder=build
    [ "$preset" = release ] || folder=build-$preset
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build "$folder" ${1:+--target "$@"} >&2
}
