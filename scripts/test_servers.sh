#!/usr/bin/env bash
# Starts or stops the database servers that the tests use: a PostgreSQL server and a MariaDB
# server of their own, in a temporary folder, reached only through Unix sockets in that folder
# (no port is opened). The servers refuse to run as root, so as root they run as "nobody".
#
#   test_servers.sh start <env file>   starts both and writes how to reach them into <env file>
#   test_servers.sh stop <env file>    stops the servers that <env file> names and removes their folder
#
# The env file holds lines NAME=value (VG_PG_SOCKET_DIR, VG_PG_PORT, VG_MY_SOCKET, VG_DB_NAME,
# VG_DB_USER, VG_DB_PASSWORD, VG_SERVERS_DIR); tests/support/test_servers.h reads it.
set -euo pipefail

action="${1:-}"
env_file="${2:-}"
if [[ -z "$action" || -z "$env_file" ]]; then
  echo "usage: test_servers.sh start|stop <env file>" >&2
  exit 2
fi

# The account and database the tests connect with; the password exists only for these servers.
db_name=vgtest
db_user=vgtest
db_password="vg-test-only"
pg_port=5432

pg_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

stop_servers() {
  [ -f "$env_file" ] || return 0
  local dir
  dir="$(sed -n 's/^VG_SERVERS_DIR=//p' "$env_file")"
  rm -f "$env_file"
  [[ -n "$dir" && -d "$dir" ]] || return 0
  if [ -f "$dir/pg/postmaster.pid" ]; then
    as_server_user "$pg_bin/pg_ctl" -D "$dir/pg" -m fast -w -t 30 stop >/dev/null 2>&1 || true
  fi
  if [ -f "$dir/my.pid" ]; then
    local pid
    pid="$(cat "$dir/my.pid" 2>/dev/null || true)"
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
      for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$dir"
}

fail() {
  echo "test_servers: $1" >&2
  for log in "$dir/pg.log" "$dir/my.err"; do
    if [ -f "$log" ]; then
      echo "--- $log" >&2
      tail -n 20 "$log" >&2
    fi
  done
  stop_servers
  exit 1
}

start_postgres() {
  [ -x "$pg_bin/initdb" ] || fail "PostgreSQL is not installed (no initdb under /usr/lib/postgresql)"
  local pwfile="$dir/pg.pw"
  printf '%s\n' "$db_password" >"$pwfile"
  chmod 600 "$pwfile"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$pwfile"
  as_server_user "$pg_bin/initdb" -D "$dir/pg" -U "$db_user" --pwfile="$pwfile" \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/pg.init.log" 2>&1 ||
    fail "initdb failed: $(tail -n 3 "$dir/pg.init.log")"
  rm -f "$pwfile"
  as_server_user "$pg_bin/pg_ctl" -D "$dir/pg" -l "$dir/pg.log" -w -t 60 \
    -o "-c listen_addresses='' -c unix_socket_directories='$dir' -p $pg_port -c fsync=off" start >/dev/null ||
    fail "the PostgreSQL server did not start"
  PGPASSWORD="$db_password" "$pg_bin/psql" -h "$dir" -p "$pg_port" -U "$db_user" -d postgres -q \
    -c "CREATE DATABASE $db_name" >/dev/null || fail "could not create the PostgreSQL test database"
}

start_mariadb() {
  command -v mariadbd >/dev/null || command -v /usr/sbin/mariadbd >/dev/null ||
    fail "MariaDB is not installed (no mariadbd)"
  local server=/usr/sbin/mariadbd
  local user_args=()
  [ "$(id -u)" -eq 0 ] && user_args=(--user=nobody)
  # A temporary folder of its own: servers that share /tmp clash over the names of their
  # temporary tables when several test runs start at once.
  mkdir -p "$dir/my" "$dir/mytmp"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$dir/my" "$dir/mytmp"
  as_server_user mariadb-install-db --no-defaults --datadir="$dir/my" --tmpdir="$dir/mytmp" \
    --auth-root-authentication-method=normal \
    --skip-test-db >"$dir/my.init.log" 2>&1 || fail "mariadb-install-db failed: $(grep -m 3 -i error "$dir/my.init.log")"
  as_server_user "$server" --no-defaults --datadir="$dir/my" --tmpdir="$dir/mytmp" --socket="$dir/my.sock" --skip-networking \
    --pid-file="$dir/my.pid" --log-error="$dir/my.err" --innodb-flush-log-at-trx-commit=0 \
    --character-set-server=utf8mb4 --sql-mode=ANSI_QUOTES,STRICT_TRANS_TABLES >/dev/null 2>&1 &
  for _ in $(seq 1 600); do
    [ -S "$dir/my.sock" ] && mariadb --no-defaults -S "$dir/my.sock" -u root -e "SELECT 1" >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -S "$dir/my.sock" ] || fail "the MariaDB server did not start"
  mariadb --no-defaults -S "$dir/my.sock" -u root -e "
    CREATE DATABASE $db_name;
    CREATE USER '$db_user'@'localhost' IDENTIFIED BY '$db_password';
    GRANT ALL PRIVILEGES ON *.* TO '$db_user'@'localhost' WITH GRANT OPTION;" ||
    fail "could not create the MariaDB test database"
}

case "$action" in
  start)
    # Servers left by an earlier run of the same build are stopped first.
    stop_servers
    mkdir -p "$(dirname "$env_file")"
    dir="$(mktemp -d /tmp/vg-test-servers.XXXXXX)"
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$dir"
    printf 'VG_SERVERS_DIR=%s\n' "$dir" >"$env_file"
    start_postgres
    start_mariadb
    {
      printf 'VG_PG_SOCKET_DIR=%s\n' "$dir"
      printf 'VG_PG_PORT=%s\n' "$pg_port"
      printf 'VG_MY_SOCKET=%s\n' "$dir/my.sock"
      printf 'VG_DB_NAME=%s\n' "$db_name"
      printf 'VG_DB_USER=%s\n' "$db_user"
      printf 'VG_DB_PASSWORD=%s\n' "$db_password"
    } >>"$env_file"
    echo "test_servers: PostgreSQL and MariaDB are running in $dir"
    ;;
  stop)
    stop_servers
    echo "test_servers: stopped"
    ;;
  *)
    echo "usage: test_servers.sh start|stop <env file>" >&2
    exit 2
    ;;
esac
