# Sourced by run.sh and test.sh: installs the Debian packages that are missing,
# and nothing when all are there.

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# What building Velmora needs on Debian 12.
# The desktop program needs Qt 6 Widgets with printing; the reading assistant
# speaks through Qt TextToSpeech, whose CMake files also want the declarative
# module.
VELMORA_BUILD_PACKAGES=(g++ make cmake ninja-build pkg-config libzip-dev qt6-base-dev
  qt6-speech-dev qt6-declarative-dev)
# What the tests and benchmarks need on top. Chromium and LibreOffice open the
# HTML and RTF files the program writes, as the people who receive them do;
# unzip checks the zip archives, xmllint the XML documents; pdftotext
# (poppler-utils) reads back the PDFs the desktop program prints.
VELMORA_TEST_PACKAGES=(ccache libgtest-dev libgmock-dev libbenchmark-dev chromium libreoffice-writer-nogui
  unzip libxml2-utils poppler-utils)
