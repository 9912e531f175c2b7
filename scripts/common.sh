# Shared by ./play, ./check and .ci/run, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP: installs what is missing of that group of packages.txt. Without apt it does
# nothing, and CMake names the libraries that it cannot find.
install_packages() {
  command -v apt-get >/dev/null && command -v dpkg-query >/dev/null || return 0
  local name group why missing=()
  while read -r name group why; do
    [[ $group == "$1" && $name != \#* ]] || continue
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed* ]] && continue
    ((${#missing[@]})) || echo "Installing these Debian packages:"
    printf '  %-22s %s\n' "$name" "$why"
    missing+=("$name")
  done <"$root/packages.txt"
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    echo "That takes administrator rights, so sudo may ask for your password."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET: configures it and builds everything.
build() {
  local tool
  for tool in cmake ninja pkg-config c++; do
    command -v "$tool" >/dev/null || { echo "Missing: $tool. packages.txt lists all that is needed." >&2; exit 1; }
  done
  (cd "$root" && cmake --preset "$1" -DVV_WERROR="${VV_WERROR:-OFF}" >/dev/null && cmake --build --preset "$1")
}

# run_tests FOLDER [ctest options]
run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
