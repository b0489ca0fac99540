# Configures and builds the project into $BUILD_DIR (default: build/) with ccache.
BUILD_DIR=${BUILD_DIR:-$PWD/build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Paths inside the checkout are hashed relative to it, so another clone reuses the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
# How many jobs the build and the tests run at once (KIV_JOBS narrows it on a shared machine).
KIV_JOBS=${KIV_JOBS:-$(nproc)}

# Configures the build folder (cmake only, seconds), again where a CMakeLists.txt changed: the
# layer check reads its compile commands before anything is built.
kiv_configure() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  else
    ninja -C "$BUILD_DIR" build.ninja >/dev/null
  fi
}

kiv_build() {
  kiv_configure
  cmake --build "$BUILD_DIR" -- -j "$KIV_JOBS"
}
