#!/usr/bin/env bash
# shellcheck disable=SC2317 # its functions run from traps
# Runs a command with a print service of its own: a private cupsd whose
# configuration, spool, cache, logs and socket live in a temporary folder, with
# a raw queue "PDF" as its default printer. The queue writes each job, byte for
# byte as the program made it, to $QUORVEL_PDF_DIR as "<job title>-job_<id>.pdf".
#
# The command sees CUPS_SERVER (the private socket: libcups, Qt, lp, lpstat,
# lpadmin and cancel follow it), QUORVEL_PDF_DIR and QUORVEL_CUPSD_PID (for tests that stop and
# continue the service). Nothing under /etc changes, the system's own cupsd and
# default printer are left alone, and two runs at once never share a service.
# The service is stopped and its folder removed however the command ends.
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 command [argument...]" >&2
    exit 2
fi

export QUORVEL_PDF_DIR=${QUORVEL_PDF_DIR:-$PWD/pdf-out}
mkdir -p "$QUORVEL_PDF_DIR" || exit 1
QUORVEL_PDF_DIR=$(cd "$QUORVEL_PDF_DIR" && pwd -P) || exit 1
chmod 0755 "$QUORVEL_PDF_DIR"

# Two runs writing into one folder would read each other's files: the second waits.
exec 9>"$QUORVEL_PDF_DIR/.lock"
if ! flock -n 9; then
    echo "with-cups: waiting for another run that uses $QUORVEL_PDF_DIR" >&2
    flock 9
fi
find "$QUORVEL_PDF_DIR" -maxdepth 1 -type f \( -name '*.pdf' -o -name '.job_*.part' \) -delete

service=
cupsd_pid=
child=

stop_service() {
    trap - EXIT
    if [ -n "$cupsd_pid" ]; then
        # A test may have left it stopped.
        kill -CONT "$cupsd_pid" 2>/dev/null
        kill -TERM "$cupsd_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    [ -n "$service" ] && rm -rf "$service"
}
trap stop_service EXIT
# Until the command runs, a signal just ends the run (and the EXIT trap cleans up).
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

service=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-cups.XXXXXX") || exit 1

mkdir -p "$service"/{conf,spool,cache,log,run,tmp,bin/backend}
chmod 0755 "$service"
chmod 0700 "$service/run"
chmod 1777 "$service/tmp" # filters run as lp and need TempDir
# cupsd runs its helpers (cups-exec above all) from ServerBin; a raw queue needs no filters.
for d in daemon notifier filter driver monitor cgi-bin; do
    [ -d "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$service/bin/$d"
done

# The backend: mode 0700 makes cupsd run it as root, so the output folder
# needs no write access for anyone else. Its folder is written into it.
backend=quorvelpdf
{
    echo '#!/bin/sh'
    printf 'out=%q\n' "$QUORVEL_PDF_DIR"
    cat <<'EOF'
# Writes a job's document to $out as "<title>-job_<id>.pdf".
if [ $# -eq 0 ]; then
    echo 'file quorvelpdf "Unknown" "Quorvel test PDF folder"'
    exit 0
fi
if [ $# -lt 5 ] || [ $# -gt 6 ]; then
    echo "ERROR: usage: $0 job-id user title copies options [file]" >&2
    exit 1
fi
case $1 in
    '' | *[!0-9]*)
        echo "ERROR: bad job id" >&2
        exit 1
        ;;
esac
# The title is whatever the printing program chose: keep it readable (Japanese
# included) but make it one harmless file name: no control characters, no
# slash, no leading dot, and short enough for the file system.
name=$(printf '%s' "$3" | LC_ALL=C tr -d '\000-\037\177' | LC_ALL=C tr '/' '_' |
    LC_ALL=C sed 's/^\.*//' | head -c 200 | iconv -f UTF-8 -t UTF-8 -c 2>/dev/null)
[ -n "$name" ] || name=untitled
part="$out/.job_$1.part"
if [ $# -eq 6 ]; then
    cat -- "$6" >"$part"
else
    cat >"$part"
fi || {
    rm -f -- "$part"
    echo "ERROR: cannot write $part" >&2
    exit 1
}
chmod 0644 -- "$part"
# Readers never see a half-written file.
mv -f -- "$part" "$out/$name-job_$1.pdf"
EOF
} >"$service/bin/backend/$backend"
chmod 0700 "$service/bin/backend/$backend"

cat >"$service/conf/cupsd.conf" <<EOF
Listen $service/run/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
MaxLogSize 0
MaxJobs 0
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
cat >"$service/conf/cups-files.conf" <<EOF
ServerRoot $service/conf
ServerBin $service/bin
RequestRoot $service/spool
CacheDir $service/cache
StateDir $service/run
TempDir $service/tmp
ErrorLog $service/log/error_log
AccessLog $service/log/access_log
PageLog $service/log/page_log
# The machine's /run/cups/printcap belongs to its own print service.
Printcap $service/run/printcap
SystemGroup root
EOF

# Every job in a process group of its own: a signal to the run reaches the
# whole command, and the terminal's Ctrl-C does not reach cupsd by accident.
set -m
/usr/sbin/cupsd -f -c "$service/conf/cupsd.conf" -s "$service/conf/cups-files.conf" 9>&- &
cupsd_pid=$!
export QUORVEL_CUPSD_PID=$cupsd_pid
export CUPS_SERVER=$service/run/cups.sock
# The private service alone decides the default printer.
unset LPDEST PRINTER

ready=
for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    # Its answer is read in the C locale: a Japanese desktop would have it in Japanese.
    if LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'; then
        ready=1
        break
    fi
    sleep 0.1
done
if [ -z "$ready" ]; then
    echo "with-cups: the private cupsd did not start" >&2
    cat "$service/log/error_log" >&2 2>/dev/null
    exit 1
fi

# "Raw queues are deprecated" is only a warning.
if ! lpadmin -p PDF -v "$backend:/" -m raw -E 2>"$service/log/lpadmin" || ! lpadmin -d PDF; then
    cat "$service/log/lpadmin" >&2
    echo "with-cups: cannot set up the PDF queue" >&2
    exit 1
fi

forward() {
    [ -n "$child" ] && kill "-$1" -- "-$child" 2>/dev/null
}
trap 'forward INT' INT
trap 'forward TERM' TERM
trap 'forward HUP' HUP

"$@" 9>&- &
child=$!
set +m # the groups stay; only the shell's job notices go
status=0
while :; do
    wait "$child"
    status=$?
    kill -0 "$child" 2>/dev/null || break
done
exit "$status"
