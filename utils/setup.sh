# Shared set-up for ./play and ./test: system packages, configure, build.
# Sourced, not run. Every step says what it does and stops loudly on failure.

STARLIT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  libgtest-dev libbenchmark-dev
  librsvg2-bin sox libsox-fmt-all abcmidi fluidsynth fluid-soundfont-gm vorbis-tools
  fonts-kaushanscript fonts-comfortaa fonts-dejavu-core
  xdg-utils libcurl4-openssl-dev
  xvfb  # a virtual X display for the frame benchmark's GL run
  desktop-file-utils appstream python3
)

say() { printf '==> %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

starlit_install_packages() {
  local missing=() p
  for p in "${STARLIT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing system packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "packages missing (${missing[*]}) and sudo is not available"
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y -q "${missing[@]}"; then
    say "refreshing the package lists"
    "${sudo[@]}" apt-get update -q || die "apt-get update failed"
    "${sudo[@]}" apt-get install -y -q "${missing[@]}" || die "could not install: ${missing[*]}"
  fi
}

# starlit_configure DIR BUILD_TYPE [cmake args...]
starlit_configure() {
  local dir="$1" type="$2"; shift 2
  if [ ! -f "$ROOT/$dir/build.ninja" ]; then
    say "configuring $dir ($type)"
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null \
      || die "cmake configure of $dir failed"
  else
    cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null || die "cmake configure of $dir failed"
  fi
}

# starlit_build DIR [targets...]
starlit_build() {
  local dir="$1"; shift
  say "building $dir ${*:-(all)}"
  ninja -C "$ROOT/$dir" "$@" || die "build of $dir failed"
}
