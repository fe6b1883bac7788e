# Sourced by the scripts that need packages, from the project's root.

# Prints the packages under the given headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { listed = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        listed && NF && !/^#/ { print $1 }' packages.txt
}

# Installs those of them that are missing, through sudo unless we are root.
install_packages() {
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
