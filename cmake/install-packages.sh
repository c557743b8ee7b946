#!/bin/sh
# Installs whichever of the Debian packages that the project needs are missing.
set -eu

packages="g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev libegl1 libgl1 libgl1-mesa-dri
    libcairo2-dev libpango1.0-dev libpng-dev libsndfile1-dev fonts-inter xdg-utils
    libgtest-dev libgmock-dev xvfb xdotool python3 clang-format clang-tidy"

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Install your system's counterparts of these packages, if you have not:" $packages
    exit 0
fi

missing=
for package in $packages; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=; else sudo=sudo; fi
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
