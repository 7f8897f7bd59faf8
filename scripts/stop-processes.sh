# Sourced by the scripts that start the game and an X server of their own, in a work folder.

# Ends a process: asked first, then, after five seconds, forced; one of ours is waited for.
stop_process() {
  local pid=${1:-}
  [ -n "$pid" ] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# Removes the work folder, copied first to KEEP when one is given.
leave_work() {
  local work=$1 keep=${2:-}
  if [ -n "$keep" ]; then
    mkdir -p "$keep" && cp -r "$work"/. "$keep"/ && echo "$(basename "$0" .sh): the run's files are in $keep" >&2
  fi
  rm -rf "$work"
}
