// SPDX-License-Identifier: GPL-3.0-or-later
#include "ippdrucker.h"

#include "loopback.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {


// Runs a private D-Bus daemon and an IPP printer as child processes, and asks printers and queues
// for their media through libcups. The constructor starts the bus first, hands its socket to the
// printer through the environment, then probes the port until the printer accepts a connection.
// Only then is the URI set; each earlier exit leaves it empty and fills the error text.
// MediumVon() and KenntMedien() need no such object: they open connections of their own from a URI
// or a queue name.
bool Antwortet(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A completed connection shows that something listens; no request is sent. Only the IPv4
    // loopback address is tried.
    const bool verbunden = connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    close(fd);
    return verbunden;
}

// Asks politely first and kills after 5 s, so a stubborn process holds up the caller for about 10
// s at most. A process that was never started, as after an early exit of the constructor, is left
// alone.
void Beende(QProcess& prozess)
{
    if (prozess.state() == QProcess::NotRunning)
        return;
    prozess.terminate();
    if (!prozess.waitForFinished(5000)) {
        prozess.kill();
        prozess.waitForFinished(5000);
    }
}

} // namespace

IppDrucker::IppDrucker()
{
    // With directories given, the search looks only there and not in PATH, which often lacks
    // /usr/sbin for ordinary users.
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("ippeveprinter"), {"/usr/sbin", "/usr/bin"});
    const QString busProgramm = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (programm.isEmpty() || busProgramm.isEmpty() || !ordner_.isValid()) {
        fehler_ = QStringLiteral("ippeveprinter (cups-ipp-utils) or dbus-daemon missing");
        return;
    }
    // Has to exist before the printer starts, as it is passed as the folder for job documents.
    QDir(ordner_.path()).mkdir(QStringLiteral("ablage"));
    const QString busSocket = ordner_.filePath(QStringLiteral("bus.sock"));
    QFile konfiguration(ordner_.filePath(QStringLiteral("bus.conf")));
    // The policy lets every user connect, own any name and exchange any message, so no service
    // needs rules of its own. The %1 becomes the socket path inside the temporary folder.
    const QByteArray busKonfiguration = QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
)").arg(busSocket).toUtf8();
    // The flush pushes Qt's buffer out now, so that a failed write shows here and not as a daemon
    // that cannot read its configuration.
    if (!konfiguration.open(QIODevice::WriteOnly) || konfiguration.write(busKonfiguration) != busKonfiguration.size() ||
        !konfiguration.flush()) {
        fehler_ = QStringLiteral("cannot write ") + konfiguration.fileName() + QStringLiteral(": ") + konfiguration.errorString();
        return;
    }
    konfiguration.close();
    // It complains that it may not raise its limit of open files, which does not matter here.
    bus_.setStandardErrorFile(QProcess::nullDevice());
    // With --nofork the daemon stays the direct child, so ending the QProcess ends the bus. The
    // printed address serves as the sign that it is up, which the wait below relies on.
    bus_.start(busProgramm, {QStringLiteral("--config-file=") + konfiguration.fileName(), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address")});
    if (!bus_.waitForReadyRead(10000)) {
        fehler_ = QStringLiteral("dbus-daemon did not start");
        return;
    }

    const int port = FreierLoopbackPort();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Must name the same socket as the listen element of the configuration, or the printer would
    // look for another system bus.
    umgebung.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + busSocket);
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    drucker_.setProcessEnvironment(umgebung);
    // Puts error output into the same stream, so that one readAll() covers both for the failure
    // text.
    drucker_.setProcessChannelMode(QProcess::MergedChannels);
    // -n localhost: it listens on every address of the name, IPv4 and IPv6 alike. Without a
    // command of its own it takes 5 to 15 s to "print" each job; true does it at once.
    const QString fertig = QStandardPaths::findExecutable(QStringLiteral("true"));
    drucker_.start(programm, {"-p", QString::number(port), "-n", "localhost", "-r", "off", "-f", "application/pdf",
                              "-c", fertig, "-k", "-d", Ablage(), "QuirlbahnEve"});
    // Up to 100 probes with 100 ms between them, so roughly 10 s before giving up.
    for (int versuch = 0; versuch < 100 && drucker_.state() != QProcess::NotRunning; ++versuch) {
        if (Antwortet(port)) {
            uri_ = QStringLiteral("ipp://localhost:%1/ipp/print").arg(port);
            return;
        }
        QThread::msleep(100);
    }
    fehler_ = QStringLiteral("ippeveprinter did not start: ") + QString::fromLocal8Bit(drucker_.readAll());
}

IppDrucker::~IppDrucker()
{
    // The printer goes before the bus it is a client of. The temporary folder, declared first, is
    // removed last, after both processes have been stopped.
    Beende(drucker_);
    Beende(bus_);
}

Druckermedium MediumVon(const QString& uri, const char* groesse)
{
    Druckermedium medium;
    char schema[32], nutzer[256], rechner[256], pfad[1024];
    int port = 0;
    httpSeparateURI(HTTP_URI_CODING_ALL, uri.toUtf8().constData(), schema, sizeof schema, nutzer, sizeof nutzer, rechner,
                    sizeof rechner, &port, pfad, sizeof pfad);
    http_t* http = httpConnect2(rechner, port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 10000, nullptr);
    if (!http)
        return medium;
    // Without a size name the first entry of the default is taken; with one, the first database
    // entry whose media-size-name equals it.
    const char* attribut = groesse ? "media-col-database" : "media-col-default";
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.toUtf8().constData());
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, attribut);
    // cupsDoRequest() frees the request itself, so only the answer is deleted below. A failed
    // request gives a null answer, for which the attribute lookup finds nothing and the count is
    // 0, leaving `gefunden` false.
    ipp_t* antwort = cupsDoRequest(http, anfrage, pfad);
    ipp_attribute_t* medien = ippFindAttribute(antwort, attribut, IPP_TAG_BEGIN_COLLECTION);
    for (int i = 0; i < ippGetCount(medien) && !medium.gefunden; ++i) {
        ipp_t* col = ippGetCollection(medien, i);
        const char* name = ippGetString(ippFindAttribute(col, "media-size-name", IPP_TAG_ZERO), 0, nullptr);
        if (groesse && (!name || std::strcmp(name, groesse) != 0))
            continue;
        ipp_t* mass = ippGetCollection(ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        // IPP gives these in hundredths of a millimetre: 21000 becomes 210.0 and a margin of 423
        // becomes 4.23. A missing attribute reads as 0.
        const auto wert = [](ipp_t* in, const char* was) {
            return ippGetInteger(ippFindAttribute(in, was, IPP_TAG_INTEGER), 0) / 100.0;
        };
        medium.blattMm = QSizeF(wert(mass, "x-dimension"), wert(mass, "y-dimension"));
        medium.raenderMm = QMarginsF(wert(col, "media-left-margin"), wert(col, "media-top-margin"),
                                     wert(col, "media-right-margin"), wert(col, "media-bottom-margin"));
        medium.gefunden = true;
    }
    // The collections and the name string belong to the answer, so it is freed only after the
    // values are copied out.
    ippDelete(antwort);
    httpClose(http);
    return medium;
}

bool KenntMedien(const QString& schlange)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        // Connection, destination and info are fetched anew in each round, because the info keeps
        // the attributes it was made with and would not show media that appear later.
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
        // Each step is skipped once an earlier one has failed, ending in a count of 0; the freeing
        // calls below accept the null pointers this leaves.
        cups_dest_t* ziel = http ? cupsGetNamedDest(http, schlange.toUtf8().constData(), nullptr) : nullptr;
        cups_dinfo_t* info = ziel ? cupsCopyDestInfo(http, ziel) : nullptr;
        const int medien = info ? cupsGetDestMediaCount(http, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT) : 0;
        cupsFreeDestInfo(info);
        cupsFreeDests(ziel ? 1 : 0, ziel);
        httpClose(http);
        if (medien > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}
