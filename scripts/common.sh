#!/usr/bin/env bash
# Shared helpers of scripts/run and scripts/test: packages, build, private MariaDB instances.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6sql6-mysql mariadb-server mariadb-client
          libgtest-dev libgmock-dev libbenchmark-dev libzip-dev libxlsxwriter-dev libmariadb-dev xvfb xauth libgl-dev)

log() { echo "[vornelda] $*" >&2; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    log "need root to run: $*"; return 1; fi
}

# Installs the Debian packages that are missing.
install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...]
build() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
  fi
  # One build at a time on this machine: several work trees may share it.
  if command -v flock >/dev/null; then
    flock /tmp/vornelda-build.lock cmake --build "$dir" -j "$(nproc)" >&2
  else
    cmake --build "$dir" -j "$(nproc)" >&2
  fi
}

# db_start DIR PORT: starts (or reuses) a private MariaDB instance with its data in DIR,
# listening on 127.0.0.1:PORT and on DIR/mysqld.sock, with the account vornelda/vornelda.
db_start() {
  local dir="$1" port="$2"
  mkdir -p "$dir"
  dir="$(cd "$dir" && pwd)"
  local sock="$dir/mysqld.sock"
  if [ -S "$sock" ] && mariadb --no-defaults -S "$sock" -uroot -e "SELECT 1" >/dev/null 2>&1; then
    return 0
  fi
  if [ ! -d "$dir/data/mysql" ]; then
    mariadb-install-db --no-defaults --datadir="$dir/data" --user="$(id -un)" \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log" >&2; return 1; }
  fi
  local user_opt=()
  [ "$(id -u)" = 0 ] && user_opt=(--user=root)
  setsid mariadbd --no-defaults --datadir="$dir/data" --socket="$sock" --port="$port" --bind-address=127.0.0.1 \
    --pid-file="$dir/mysqld.pid" --log-error="$dir/error.log" "${user_opt[@]}" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 --skip-name-resolve \
    --max-connections=500 >/dev/null 2>&1 &
  for _ in $(seq 1 120); do
    if mariadb --no-defaults -S "$sock" -uroot -e "SELECT 1" >/dev/null 2>&1; then break; fi
    sleep 0.5
  done
  mariadb --no-defaults -S "$sock" -uroot -e "SELECT 1" >/dev/null 2>&1 \
    || { log "MariaDB did not start; see $dir/error.log"; tail -20 "$dir/error.log" >&2; return 1; }
  mariadb --no-defaults -S "$sock" -uroot -e "
    CREATE USER IF NOT EXISTS 'vornelda'@'127.0.0.1' IDENTIFIED BY 'vornelda';
    CREATE USER IF NOT EXISTS 'vornelda'@'localhost' IDENTIFIED BY 'vornelda';
    GRANT ALL PRIVILEGES ON *.* TO 'vornelda'@'127.0.0.1' WITH GRANT OPTION;
    GRANT ALL PRIVILEGES ON *.* TO 'vornelda'@'localhost' WITH GRANT OPTION;
    FLUSH PRIVILEGES;"
}

# db_stop DIR: stops the instance started by db_start.
db_stop() {
  local dir="$1"
  [ -f "$dir/mysqld.pid" ] || return 0
  local pid; pid="$(cat "$dir/mysqld.pid" 2>/dev/null || true)"
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
  kill -9 "$pid" 2>/dev/null || true
}

# db_sql DIR [mariadb args...]: the client, as root, on the instance's socket.
db_sql() {
  local dir="$1"; shift
  mariadb --no-defaults -S "$dir/mysqld.sock" -uroot "$@"
}
