#!/usr/bin/env bash
# Installs what the build needs and is still missing. With --tests, what the tests need as well;
# with --fuzz, what fuzzing needs.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config ccache mold ca-certificates
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-qpa-plugins libgl1-mesa-dri
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
    libavcodec-dev libswscale-dev libsdl2-mixer-dev libsodium-dev qtkeychain-qt6-dev
    fonts-wqy-microhei fonts-tlwg-loma-ttf
    libgtest-dev libgmock-dev
)
if [[ ${1-} == --tests ]]; then
    packages+=(clang-format ffmpeg nginx-light libnginx-mod-rtmp xvfb xauth xdotool)
elif [[ ${1-} == --fuzz ]]; then
    packages+=(clang-19 libclang-rt-19-dev llvm-19 iproute2)
fi
font_package=source-sans-pro@2.45.0
fonts=(SourceSansPro-Regular.ttf SourceSansPro-Semibold.ttf SourceSansPro-Bold.ttf)
# A second streaming server that the tests play from, beside nginx. It needs Node.js 20, which Debian 12
# does not have: where the system's Node.js is older, one from the npm registry runs it.
media_server=node-media-server
media_server_version=4.4.3
media_node_version=20.19.5
peers=build/peers

has_fonts() {
    for font in "${fonts[@]}"; do [[ -f build/fonts/$font ]] || return 1; done
}

is_debian_12() {
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]])
}

has_media_server() {
    [[ ${1-} != --tests ]] || {
        grep -qF "\"version\": \"$media_server_version\"" "$peers/node_modules/$media_server/package.json" 2>/dev/null &&
            { has_new_node || [[ -x $peers/node_modules/.bin/node ]]; }
    }
}

has_new_node() {
    local version
    version=$(node --version 2>/dev/null) || return 1
    version=${version#v}
    ((${version%%.*} >= 20))
}

install_packages() {
    { has_fonts && has_media_server "$@"; } || command -v npm >/dev/null || packages+=(npm)
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_fonts() {
    mkdir -p build/fonts
    local archive
    archive=$(cd build/fonts && npm pack --silent "$font_package")
    tar -xzf "build/fonts/$archive" -C build/fonts --strip-components=2 "${fonts[@]/#/package/TTF/}"
    rm "build/fonts/$archive"
}

install_media_server() {
    local wanted=("$media_server@$media_server_version")
    has_new_node || wanted+=("node-linux-$(node_architecture)@$media_node_version")
    mkdir -p "$peers"
    npm install --silent --no-audit --no-fund --save-exact --prefix "$peers" "${wanted[@]}"
}

node_architecture() {
    case $(uname -m) in
    aarch64) echo arm64 ;;
    *) echo x64 ;;
    esac
}

if is_debian_12; then
    install_packages "$@"
else
    cat >&2 <<TEXT
This is not Debian 12, so no packages are installed for you. Orvane needs a C++20 compiler, CMake 3.25,
Ninja, npm, Qt 6.4 (Quick, Svg, Network), libavcodec, libswscale, SDL2_mixer, libsodium, QtKeychain,
GoogleTest, and the WenQuanYi Micro Hei and Loma fonts (see ORVANE_FONTS).
Debian calls them: ${packages[*]}
TEXT
fi
has_fonts || install_fonts
has_media_server "$@" || install_media_server
