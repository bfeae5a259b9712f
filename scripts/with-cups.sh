#!/usr/bin/env bash
# Runs a command with a print service that has a PDF queue "PDF" as the default
# printer, writing each job to $QUORVEL_PDF_DIR as <job title>-job_<n>.pdf.
# Starts cupsd when none runs and stops what it started, whatever happens.
set -uo pipefail

export QUORVEL_PDF_DIR=${QUORVEL_PDF_DIR:-$PWD/pdf-out}
mkdir -p "$QUORVEL_PDF_DIR"
chmod 0777 "$QUORVEL_PDF_DIR"

sed -i "s|^#\?Out .*|Out $QUORVEL_PDF_DIR|" /etc/cups/cups-pdf.conf

running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

cupsd_pid=
if ! running; then
    /usr/sbin/cupsd -f &
    cupsd_pid=$!
    trap 'kill $cupsd_pid 2>/dev/null; wait $cupsd_pid 2>/dev/null' EXIT
    for _ in $(seq 100); do
        running && break
        sleep 0.1
    done
fi

lpadmin -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o TitlePref=1 2>/dev/null
lpadmin -d PDF
cupsenable PDF
cupsaccept PDF

"$@"
