#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private CUPS scheduler with a PDF queue, for the print tests.
#
# Usage:
#   scripts/print-queue.sh start DIR [--no-default]
#   scripts/print-queue.sh stop DIR
#   scripts/print-queue.sh pause DIR
#   scripts/print-queue.sh resume DIR
#
# start runs a scheduler of its own whose configuration, spool, logs and socket all live
# under DIR; the system's cupsd and /etc/cups stay as they are. Unless --no-default is
# given it adds the queue QuirlbahnPDF (Debian's cups-pdf driver, A4, the whole sheet
# printable) and makes it the default, and beside it the queue QuirlbahnLetter (the same
# driver, US Letter by default, with margins of 1/4 inch left and right and 1/2 inch at
# top and bottom), which is not the default, and the queue QuirlbahnPasswort (the A4 driver),
# which takes jobs only with a user's name and password (HTTP Basic authentication) and knows
# none, as an office's queue that asks for a password; with --no-default the scheduler has no queue
# at all, so no default printer either. (For a queue that is not the default, start with
# --no-default and add one with lpadmin without -d.) On success stdout holds nothing but
# lines of the form
#   export CUPS_SERVER=DIR/cups.sock
#   export QUIRLBAHN_PDF_DIR=DIR/pdf
#   export QUIRLBAHN_CUPS_TCP=127.0.0.1:PORT
# so a caller can run  eval "$(scripts/print-queue.sh start DIR)". Every client of libcups,
# the lp tools and the program among them, then talks to this scheduler only. Each job
# printed to any queue arrives as one PDF file in DIR/pdf. QUIRLBAHN_CUPS_TCP is the same
# scheduler on a loopback port, where even root is asked for a password by
# QuirlbahnPasswort (on the socket the scheduler knows its clients' users without one).
# The scheduler's pid is in DIR/cupsd.pid; stop ends it, waits for it and removes what
# start left outside DIR. DIR itself stays for the caller to delete. pause only ends the
# scheduler, as when the print service is down, and resume starts it again with its queues,
# settings and socket as they were.
#
# Exit status 3: this machine cannot run it (not root, or CUPS / cups-pdf missing).
#
# Where the PDFs go: the cups-pdf backend reads its settings from /etc/cups only. start
# runs the scheduler in a mount namespace of its own in which DIR/cups-pdf.conf is
# bind-mounted over /etc/cups/cups-pdf.conf, so only this scheduler's backend sees it.
# Where no mount namespace can be made, start writes the queue's own settings file
# /etc/cups/cups-pdf-<queue device name>.conf instead (cups-pdf reads that for the device
# URI cups-pdf:/<name>) and stop removes it again.
set -euo pipefail

queue=QuirlbahnPDF
letter_queue=QuirlbahnLetter
password_queue=QuirlbahnPasswort
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
backend=/usr/lib/cups/backend/cups-pdf
system_pdf_conf=/etc/cups/cups-pdf.conf

usage() {
    echo "usage: $0 start DIR [--no-default] | stop DIR | pause DIR | resume DIR" >&2
    exit 2
}

cannot_run() {
    echo "print-queue.sh: $*" >&2
    exit 3
}

# Succeeds while PID is a running cupsd.
is_cupsd() {
    local pid=$1 comm
    comm=$(ps -o comm= -p "$pid" 2>/dev/null) || return 1
    [ "$comm" = cupsd ]
}

# Runs the scheduler configured under DIR and waits until it answers; on failure it shows
# the scheduler's log, stops what start set up and exits.
launch() {
    local dir=$1 root=$1/cups namespace server
    namespace=$(cat "$root/namespace")
    server=$(cat "$root/server")
    PATH=$PATH:/usr/sbin
    local cupsd_bin
    cupsd_bin=$(command -v cupsd)
    if [ "$namespace" = yes ]; then
        # No fork: unshare and sh exec in turn, so $! is the scheduler itself.
        # shellcheck disable=SC2016 # the inner shell expands its own arguments
        unshare --mount --propagation private \
            sh -c 'mount --bind "$1" "$2" && exec "$3" -f -c "$4" -s "$5"' sh \
            "$dir/cups-pdf.conf" "$system_pdf_conf" "$cupsd_bin" \
            "$root/etc/cupsd.conf" "$root/etc/cups-files.conf" \
            </dev/null >>"$root/log/cupsd.out" 2>&1 &
    else
        "$cupsd_bin" -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" \
            </dev/null >>"$root/log/cupsd.out" 2>&1 &
    fi
    local pid=$!
    echo "$pid" >"$dir/cupsd.pid"

    export CUPS_SERVER=$server
    local i
    for i in $(seq 100); do
        # lpstat -r exits with 0 either way; only its words tell, and those only in English.
        [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
        if ! kill -0 "$pid" 2>/dev/null || [ "$i" -eq 100 ]; then
            echo "print-queue.sh: the scheduler did not come up; its log:" >&2
            cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
            stop "$dir"
            exit 1
        fi
        sleep 0.1
    done
}

start() {
    local dir=$1 with_queue=$2

    [ "$(id -u)" -eq 0 ] || cannot_run "needs root to run a CUPS scheduler of its own"
    local tool
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
            cannot_run "$tool not found (Debian package cups)"
    done
    if [ "$with_queue" = yes ]; then
        [ -x "$backend" ] || cannot_run "$backend not found (Debian package printer-driver-cups-pdf)"
        [ -r "$ppd" ] || cannot_run "$ppd not found (Debian package printer-driver-cups-pdf)"
        command -v gs >/dev/null 2>&1 || cannot_run "gs not found (Debian package ghostscript)"
    fi
    PATH=$PATH:/usr/sbin

    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    if [ -s "$dir/cupsd.pid" ] && is_cupsd "$(cat "$dir/cupsd.pid")"; then
        echo "print-queue.sh: a scheduler is already running for $dir" >&2
        exit 1
    fi

    local root=$dir/cups
    rm -rf "$root"
    mkdir -p "$root"/{etc,spool,cache,state,log} "$dir/pdf" "$dir/cups-pdf-spool" "$dir/cups-pdf-tmp"
    : >"$root/outside"
    # The filters run as lp and have to reach the spool files under DIR.
    chmod a+x "$dir"
    chmod 0755 "$root" "$dir/pdf"

    # A unix socket's path has at most 107 bytes; past that the scheduler listens on a
    # free loopback port instead.
    # The scheduler also listens on a loopback port, where a client's user is known only by
    # what it sends: on the socket the scheduler knows it from the socket itself, and root
    # never needs a password there.
    local listen server port
    for port in $(seq $((20000 + $(printf %s "$dir" | cksum | cut -d' ' -f1) % 20000)) 1 40999) ''; do
        [ -n "$port" ] || { echo "print-queue.sh: no free loopback port" >&2; exit 1; }
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
    done
    local tcp=127.0.0.1:$port
    if [ "${#dir}" -le 96 ]; then
        listen="$dir/cups.sock
Listen $tcp"
        server=$dir/cups.sock
    else
        listen=$tcp
        server=$listen
    fi

    cat >"$root/etc/cupsd.conf" <<EOF
LogLevel info
MaxLogSize 0
Listen $listen
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
DefaultEncryption Never
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Policy passwort>
  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>
    AuthType Basic
    Require valid-user
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$root/etc/cups-files.conf" <<EOF
ServerRoot $root/etc
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
Printcap $root/printcap
LogFileGroup root
SystemGroup root
User lp
Group lp
FileDevice No
Sandboxing Relaxed
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
EOF
    # The file names are the job's title with "-job_N" appended (Label 2), so jobs with the
    # same title do not overwrite each other. The queues' PPDs say so too (lpadmin below):
    # a PPD's default goes with every job and overrides this file, and cups-pdf's own default
    # changed (from 2 to 0 in 3.0.3).
    cat >"$dir/cups-pdf.conf" <<EOF
Label 2
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
GSTmp $dir/cups-pdf-tmp
Log $root/log
LogType 3
Grp root
DecodeHexStrings 1
EOF

    # In the namespace every cups-pdf queue of this scheduler writes to DIR/pdf, also one
    # that a caller adds later with the device URI cups-pdf:/.
    local uri=cups-pdf:/ namespace=no
    if [ -f "$system_pdf_conf" ] && unshare --mount --propagation private true 2>/dev/null; then
        namespace=yes
    elif [ "$with_queue" = yes ]; then
        local name
        name=quirlbahn-$(printf %s "$dir" | md5sum | cut -c1-12)
        uri=cups-pdf:/$name
        echo "/etc/cups/cups-pdf-$name.conf" >>"$root/outside"
        cp "$dir/cups-pdf.conf" "/etc/cups/cups-pdf-$name.conf"
    fi

    echo "$namespace" >"$root/namespace"
    echo "$server" >"$root/server"
    launch "$dir"
    if [ "$with_queue" = yes ]; then
        # lpadmin warns that PPD drivers are deprecated; they still work in CUPS 2.4.
        local out
        if ! out=$(lpadmin -p "$queue" -E -v "$uri" -P "$ppd" -o Label=2 -o printer-error-policy=abort-job 2>&1) ||
            ! out=$(lpadmin -d "$queue" 2>&1); then
            echo "print-queue.sh: lpadmin could not set up $queue: $out" >&2
            stop "$dir"
            exit 1
        fi
        if [ "$(LC_ALL=C lpstat -d 2>/dev/null)" != "system default destination: $queue" ]; then
            echo "print-queue.sh: $queue did not become the default printer" >&2
            stop "$dir"
            exit 1
        fi
        # The same driver with US Letter as its default size and an office printer's margins
        # on it, in PostScript points from the bottom-left corner.
        sed -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4$/*Default\1: Letter/' \
            -e 's|^\*ImageableArea Letter/US Letter: "0 0 612 792"|*ImageableArea Letter/US Letter: "18 36 594 756"|' \
            "$ppd" >"$root/letter.ppd"
        if [ "$(grep -c -e '^\*Default[A-Za-z]*: Letter$' -e '"18 36 594 756"' "$root/letter.ppd")" -ne 5 ]; then
            echo "print-queue.sh: $ppd is not the driver this script knows" >&2
            stop "$dir"
            exit 1
        fi
        if ! out=$(lpadmin -p "$letter_queue" -E -v "$uri" -P "$root/letter.ppd" -o Label=2 -o printer-error-policy=abort-job 2>&1); then
            echo "print-queue.sh: lpadmin could not set up $letter_queue: $out" >&2
            stop "$dir"
            exit 1
        fi
        if ! out=$(lpadmin -p "$password_queue" -E -v "$uri" -P "$ppd" -o Label=2 -o printer-error-policy=abort-job \
            -o printer-op-policy=passwort 2>&1); then
            echo "print-queue.sh: lpadmin could not set up $password_queue: $out" >&2
            stop "$dir"
            exit 1
        fi
        local name
        for name in "$queue" "$letter_queue" "$password_queue"; do
            if ! grep -qx '\*DefaultLabel: 2' "$root/etc/ppd/$name.ppd"; then
                echo "print-queue.sh: $name does not label its files with the job's number" >&2
                stop "$dir"
                exit 1
            fi
        done
    fi

    printf 'export CUPS_SERVER=%q\n' "$server"
    printf 'export QUIRLBAHN_PDF_DIR=%q\n' "$dir/pdf"
    printf 'export QUIRLBAHN_CUPS_TCP=%q\n' "$tcp"
}

# Ends the scheduler of DIR, if it runs, and waits for it.
halt() {
    local dir=$1
    if [ -s "$dir/cupsd.pid" ]; then
        local pid i
        pid=$(cat "$dir/cupsd.pid")
        if is_cupsd "$pid"; then
            kill -TERM "$pid" 2>/dev/null || true
            for i in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                [ "$i" -eq 100 ] && kill -KILL "$pid" 2>/dev/null
                sleep 0.1
            done
            # Reap it where this shell is its parent; elsewhere init does.
            wait "$pid" 2>/dev/null || true
        fi
        rm -f "$dir/cupsd.pid"
    fi
}

stop() {
    local dir=$1
    [ -d "$dir" ] || { echo "print-queue.sh: no such directory: $dir" >&2; exit 1; }
    dir=$(cd "$dir" && pwd)

    halt "$dir"
    if [ -f "$dir/cups/outside" ]; then
        local file
        while IFS= read -r file; do
            [ -n "$file" ] && rm -f -- "$file"
        done <"$dir/cups/outside"
        : >"$dir/cups/outside"
    fi
}

# The directory of a scheduler that start set up and stop has not taken down.
set_up() {
    local dir=$1
    [ -s "$dir/cups/server" ] || { echo "print-queue.sh: no scheduler set up in $dir" >&2; exit 1; }
    [ "$(id -u)" -eq 0 ] || cannot_run "needs root to run a CUPS scheduler of its own"
}

pause() {
    set_up "$1"
    halt "$(cd "$1" && pwd)"
}

resume() {
    set_up "$1"
    local dir
    dir=$(cd "$1" && pwd)
    if [ -s "$dir/cupsd.pid" ] && is_cupsd "$(cat "$dir/cupsd.pid")"; then
        echo "print-queue.sh: a scheduler is already running for $dir" >&2
        exit 1
    fi
    launch "$dir"
}

[ $# -ge 2 ] || usage
case $1 in
start)
    case ${3-} in
    '') start "$2" yes ;;
    --no-default) start "$2" no ;;
    *) usage ;;
    esac
    ;;
stop | pause | resume)
    [ $# -eq 2 ] || usage
    "$1" "$2"
    ;;
*) usage ;;
esac
