#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config libwxgtk3.2-dev libsqlite3-dev
      clang-14 libclang-rt-14-dev llvm-14 libx11-dev
      sqlite3 libgtest-dev googletest xvfb xauth fonts-dejavu-core python3
      python3-pyftpdlib php-cli
      libsecret-1-dev dbus gnome-keyring libsecret-tools
      poppler-utils
      zbar-tools
      libgtk-3-dev
      wx3.2-i18n locales libxtst-dev libxcomposite-dev
      openbox x11-utils
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ -n "$SUDO" ] && ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Run this once as root (or install sudo) to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The toolkit's and GTK's Italian texts need the Italian locale to exist on the
# machine, whatever locale the user runs under.
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi
