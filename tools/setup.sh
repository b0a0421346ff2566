# What ./run and ./check have in common. They source it from the top of the checkout.

# Installs those of the packages listed on standard input that are missing.
install_missing() {
    local package missing=() as_root=()
    while read -r package; do
        [[ -z $package || $package == \#* ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# As many compiler jobs as the memory bears: one compiler can take a gigabyte.
jobs() {
    local gigabytes jobs
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    jobs=$(nproc)
    ((jobs <= gigabytes)) || jobs=$((gigabytes > 0 ? gigabytes : 1))
    echo "$jobs"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(jobs)" ${1:+--target "$@"} >&2
}
