#!/usr/bin/env bash
# play_installed.sh BUILD_DIR software|opengl
# Installs the game away from the source tree and starts it as its menu entry does. In a real window under Xvfb it plays
# into a game with the mouse, follows a duel link that a second start hands over, as the link handler does, and so
# starts the installed rooms service. Then it delivers notifications as the timer does.
set -euo pipefail

[[ ${IN_XVFB:-} ]] || exec env -u WAYLAND_DISPLAY IN_XVFB=1 xvfb-run -a -s '-screen 0 1280x1200x24' "$0" "$@"

home=$(mktemp -d)
trap 'kill "${game:-}" ${rooms:-} 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$1" --prefix "$home/prefix" >/dev/null
program=$(sed -n 's/^Exec=\(.*\) %u$/\1/p' "$home/prefix/share/applications/corvantiske.desktop")
notifier=$(sed -n 's/^ExecStart="\(.*\)" --notify$/\1/p' "$home/prefix/lib/systemd/user/corvantiske-notify.service")
[[ -x $program && -x $notifier ]] || { echo "The menu entry or the timer names no installed program" >&2; exit 1; }
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home SDL_AUDIODRIVER=none DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
if [[ $2 == software ]]; then
    export QT_QUICK_BACKEND=software
else
    # Mesa's OpenGL emulation leaves its compiler's allocations behind at exit, where a sanitized build cannot tell them
    # from the game's own: the other tests look for leaks.
    export QSG_RHI_BACKEND=opengl ASAN_OPTIONS=detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
fi
cd "$home"
# The later starts must find the same profile without being told.
"$program" --locale en_US --rooms "ws://127.0.0.1:$port" 2>log &
game=$!

fail() {
    cat log
    echo "$1" >&2
    exit 1
}

answered() {
    python3 - "$home/data/corvantiske/profiles/default/store.sqlite" <<'PYTHON' 2>/dev/null
import sqlite3, sys
store = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
counts = dict(store.execute("SELECT key, value FROM store WHERE key LIKE '%ANSWERS_COUNT'"))
sys.exit(0 if any(counts.values()) else 1)
PYTHON
}

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Corvantiske$') || fail "No window opened"

# A first start leads into a game. This spot is on a category card, on the onboarding and on an answer, in turn.
for ((attempt = 0; attempt < 400; ++attempt)); do
    kill -0 "$game" || fail "The game ended by itself"
    answered && break
    xdotool mousemove --window "$window" 140 540 click 1
    sleep 0.3
done
answered || fail "No question was answered"

"$program" 'corvantiske://redirect?room=K7Q2ZX' || fail "The link was not handed to the running game"
for ((attempt = 0; attempt < 100; ++attempt)); do
    for process in /proc/[0-9]*; do
        [[ $process/exe -ef $home/prefix/sbin/corvantiske-rooms ]] && rooms=${process#/proc/}
    done
    [[ ${rooms:-} ]] && break
    sleep 0.3
done
[[ ${rooms:-} ]] || fail "The duel link did not start the installed rooms service"

kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly"
timeout 60 "$notifier" --notify || fail "The timer's service could not deliver the notifications"
