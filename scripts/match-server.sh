#!/usr/bin/env bash
# Runs a match server for the desktop hosts in the foreground (Ctrl-C stops it): Redis 7 with
# the match Functions loaded under a fresh secret, and an ACL user for the players that holds
# only what the Functions need (hosts/common/MatchUser.acl).
#
#   ZEM_MATCH_PASSWORD=... bash scripts/match-server.sh [--bind ADDR] [--port N] [--unix-only]
#       [--user NAME] [--dir DIR] [--fill-ms N]
#
# The players' password comes from ZEM_MATCH_PASSWORD (never from the command line, where other
# users could read it); the server keeps only its SHA-256. The admin password is made fresh and
# kept in DIR/admin.pass (mode 600): REDISCLI_AUTH=$(cat DIR/admin.pass) redis-cli -s DIR/redis.sock
# Defaults: --bind 127.0.0.1, --port 6379, --user spyglade, --fill-ms 10000,
# --dir ${XDG_RUNTIME_DIR:-/tmp}/spyglade-match-$USER. A Unix socket is always at DIR/redis.sock.
set -euo pipefail
cd "$(dirname "$0")/.."

bind=127.0.0.1
port=6379
user=spyglade
fill_ms=10000
alive_ms=3000
dir=${XDG_RUNTIME_DIR:-/tmp}/spyglade-match-${USER:-$(id -u)}
while [ $# -gt 0 ]; do
  case "$1" in
    --bind) bind=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --unix-only) port=0; shift ;;
    --user) user=$2; shift 2 ;;
    --dir) dir=$2; shift 2 ;;
    --fill-ms) fill_ms=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "match-server: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -z "${ZEM_MATCH_PASSWORD:-}" ]; then
  echo "match-server: set ZEM_MATCH_PASSWORD to the players' password" >&2
  exit 2
fi
for v in "$port" "$fill_ms"; do
  case "$v" in ''|*[!0-9]*) echo "match-server: not a number: $v" >&2; exit 2 ;; esac
done
case "$user" in ''|*[!A-Za-z0-9_-]*) echo "match-server: a user name of letters, digits, - and _" >&2; exit 2 ;; esac
command -v redis-server > /dev/null || { echo "match-server: no redis-server (bash scripts/install-deps.sh)" >&2; exit 1; }

hex() { head -c "$1" /dev/urandom | od -An -tx1 | tr -d ' \n'; }
umask 077
mkdir -p "$dir"
chmod 700 "$dir"
secret=$(hex 32)
admin=$(hex 24)
printf '%s\n' "$admin" > "$dir/admin.pass"
player_hash=$(printf '%s' "$ZEM_MATCH_PASSWORD" | sha256sum | cut -d' ' -f1)
admin_hash=$(printf '%s' "$admin" | sha256sum | cut -d' ' -f1)
rules=$(grep -v '^#' hosts/common/MatchUser.acl | tr '\n' ' ')
cat > "$dir/redis.conf" <<EOF
port $port
bind $bind
unixsocket $dir/redis.sock
unixsocketperm 700
dir $dir
save ""
appendonly no
user default on #$admin_hash ~* &* +@all
user $user on #$player_hash $rules
EOF

redis-server "$dir/redis.conf" &
pid=$!
trap 'kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null; rm -f "$dir/admin.pass"' EXIT
trap 'exit 130' INT TERM
export REDISCLI_AUTH=$admin
for _ in $(seq 100); do
  redis-cli -s "$dir/redis.sock" ping > /dev/null 2>&1 && break
  kill -0 "$pid" 2> /dev/null || { echo "match-server: redis-server did not start" >&2; exit 1; }
  sleep 0.1
done
library=$(< hosts/common/MatchFunctions.lua)
library=${library//@SECRET@/$secret}
library=${library//@FILL_MS@/$fill_ms}
library=${library//@ALIVE_MS@/$alive_ms}
printf '%s\n' "$library" | redis-cli -s "$dir/redis.sock" -x FUNCTION LOAD REPLACE > /dev/null
unset library secret
if [ "$port" = 0 ]; then where="unix://$dir/redis.sock"; else where="redis://$bind:$port"; fi
echo "match-server: ready at $where for user $user (fill window ${fill_ms} ms); Ctrl-C stops it"
wait "$pid"
