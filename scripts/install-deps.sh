#!/usr/bin/env bash
# Installs every system package the build, the application and the tests need.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  # clang and its runtime (libFuzzer, sanitizers) for scripts/fuzz.sh
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own texts (standard buttons and dialogs) in the interface languages
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libgif-dev libimagequant-dev libwebp-dev libdeflate-dev libzopfli-dev
  # tools the exports are compared against in bench/compare_sizes.sh, never used by the program
  # (webp brings cwebp)
  imagemagick gifsicle pngquant optipng webp
  fonts-dejavu-core fonts-wine
  # Faces that draw the faces stored templates name (the table in src/core/base/Fonts.cpp)
  fonts-dejavu-extra fonts-liberation2 fonts-crosextra-carlito fonts-comic-neue
  # Fallback faces for scripts the caption faces lack: CJK, Thai, emoji (DejaVu holds the rest)
  fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-symbola
  xvfb xauth
  # finds the main window on the virtual screen in bench/start_time.sh
  xdotool
  chromium
  # The desktop integration and its checks: the MIME database and GLib's view of it,
  # AppStream and desktop entry validation, the .deb (cpack, dpkg-shlibdeps) and xdg-mime
  shared-mime-info libglib2.0-bin appstream desktop-file-utils dpkg-dev file xdg-utils
)
# Node.js and npm run the browser tests; the machine's own are used when present.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
# Python runs tools/include_levels.py (the include graph check) and tools/dict-append.py.
command -v python3 >/dev/null 2>&1 || packages+=(python3)
# Java runs the HTML checker (vnu.jar) in the browser tests; any headless runtime of 11 or later serves.
command -v java >/dev/null 2>&1 || packages+=(default-jre-headless)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser test modules: playwright-core drives the system's Chromium (it never downloads a
# browser), vnu-jar is the HTML checker run with the machine's Java and axe-core the accessibility
# checker put into the pages. Install scripts stay off: vnu-jar's would fetch a Java runtime.
browser_tests="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
for module in playwright-core vnu-jar axe-core; do
  if [ ! -f "$browser_tests/node_modules/$module/package.json" ]; then
    echo "install-deps: installing the browser test modules"
    (cd "$browser_tests" && npm ci --ignore-scripts --no-audit --no-fund --silent)
    break
  fi
done
