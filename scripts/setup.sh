#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), builds Pellimor, then runs the
# game ("run", extra arguments go to the game) or the whole test suite ("test").
set -euo pipefail
mode=${1:-run}
[ $# -gt 0 ] && shift
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLIMOR_BUILD_DIR:-$top/build}

packages=(build-essential cmake pkg-config ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libbz2-dev libbullet-dev libfreetype-dev libharfbuzz-dev
  nlohmann-json3-dev libcpp-httplib-dev libsdl2-dev libsdl2-mixer-dev libimgui-dev libstb-dev
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libegl1
  clang clang-format libclang-rt-14-dev xvfb)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  run) exec "$build/pellimor" "$@" ;;
  test) cd "$build" && exec ctest --output-on-failure -j "$(nproc)" "$@" ;;
  build) ;;
  *) echo "usage: $0 run|test|build [args]" >&2; exit 2 ;;
esac
