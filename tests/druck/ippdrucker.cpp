// SPDX-License-Identifier: GPL-3.0-or-later
#include "ippdrucker.h"

#include "loopback.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {


bool Antwortet(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool verbunden = connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    close(fd);
    return verbunden;
}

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
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("ippeveprinter"), {"/usr/sbin", "/usr/bin"});
    const QString busProgramm = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (programm.isEmpty() || busProgramm.isEmpty() || !ordner_.isValid()) {
        fehler_ = QStringLiteral("ippeveprinter (cups-ipp-utils) or dbus-daemon missing");
        return;
    }
    QDir(ordner_.path()).mkdir(QStringLiteral("ablage"));
    const QString busSocket = ordner_.filePath(QStringLiteral("bus.sock"));
    QFile konfiguration(ordner_.filePath(QStringLiteral("bus.conf")));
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
    if (!konfiguration.open(QIODevice::WriteOnly) || konfiguration.write(busKonfiguration) != busKonfiguration.size() ||
        !konfiguration.flush()) {
        fehler_ = QStringLiteral("cannot write ") + konfiguration.fileName() + QStringLiteral(": ") + konfiguration.errorString();
        return;
    }
    konfiguration.close();
    // It complains that it may not raise its limit of open files, which does not matter here.
    bus_.setStandardErrorFile(QProcess::nullDevice());
    bus_.start(busProgramm, {QStringLiteral("--config-file=") + konfiguration.fileName(), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address")});
    if (!bus_.waitForReadyRead(10000)) {
        fehler_ = QStringLiteral("dbus-daemon did not start");
        return;
    }

    const int port = FreierLoopbackPort();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + busSocket);
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    drucker_.setProcessEnvironment(umgebung);
    drucker_.setProcessChannelMode(QProcess::MergedChannels);
    // -n localhost: it listens on every address of the name, IPv4 and IPv6 alike. Without a
    // command of its own it takes 5 to 15 s to "print" each job; true does it at once.
    const QString fertig = QStandardPaths::findExecutable(QStringLiteral("true"));
    drucker_.start(programm, {"-p", QString::number(port), "-n", "localhost", "-r", "off", "-f", "application/pdf",
                              "-c", fertig, "-k", "-d", Ablage(), "QuirlbahnEve"});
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
    Beende(drucker_);
    Beende(bus_);
}
