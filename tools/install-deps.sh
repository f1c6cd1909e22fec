#!/bin/sh
# Installs the Debian packages the build and the tests need. Costs a second
# when everything is present; without root it names what is missing and stops.
set -eu

packages="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
libgeographiclib-dev libboost-dev libwxgtk3.2-dev libcrypto++-dev libboost-thread-dev
libboost-system-dev libboost-filesystem-dev libboost-iostreams-dev libxxhash-dev
openjdk-17-jdk-headless xvfb xauth python3 tzdata gzip openssl python3-pycryptodome coreutils
libcrypto++-utils xxd locales proj-bin clang geographiclib-tools xxhash"

# The desktop program's end-to-end script drives its windows and reads its
# result list from the clipboard.
packages="$packages xdotool xclip"

# A window manager for the desktop tests that must hold with one as well.
packages="$packages openbox x11-utils"

# PROJ: the datum benchmark's comparator only.
packages="$packages libproj-dev"

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "missing Debian packages:$missing" >&2
    echo "install them as root: apt-get install$missing" >&2
    exit 1
fi

echo "installing:$missing"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
