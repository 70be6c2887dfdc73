// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" names the real cause of a failure: a server that the program reached and that then
// failed on the connection, a server written in brackets, a destination that the user named
// and that does not exist. The texts stand here as a user sees them, in C and in German.
#include "fehlserver.h"
#include "fenster.h"
#include "loopback.h"
#include "umgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <clocale>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A port on the IPv6 loopback address on which nothing listens, or nothing where the system
// has no IPv6 loopback.
std::optional<int> FreierIpv6Port()
{
    const int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    sockaddr_in6 adresse{};
    adresse.sin6_family = AF_INET6;
    adresse.sin6_addr = in6addr_loopback;
    socklen_t laenge = sizeof adresse;
    std::optional<int> port;
    if (bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
        port = ntohs(adresse.sin6_port);
    close(fd);
    return port;
}

// What a case sets up, kept until the print has ended.
struct Aufbau {
    std::vector<std::unique_ptr<Umgebung>> umgebungen;
    std::unique_ptr<Fehlserver> server;
    std::unique_ptr<QTemporaryDir> heim;
    // Why the case cannot run here; empty where it can.
    QString fehlt;

    void Setze(const char* name, const QByteArray& wert) { umgebungen.push_back(std::make_unique<Umgebung>(name, wert)); }
    void Bediene(Fehlserver::Art art)
    {
        server = std::make_unique<Fehlserver>(art);
        Setze("CUPS_SERVER", server->Adresse());
    }
};

struct Grund {
    const char* wie;
    std::function<void(Aufbau&)> bereite;
    // The box's text in the C locale and in German.
    QString c;
    QString deutsch;
};

void PrintTo(const Grund& grund, std::ostream* aus) { *aus << grund.wie; }

class DruckgrundTest : public FensterTest, public testing::WithParamInterface<Grund> {};

// The test runner's scheduler (scripts/run-tests.sh), which knows the queue QuirlbahnPDF.
bool MitPlaner(Aufbau& aufbau)
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("QUIRLBAHN_PDF_DIR"))
        aufbau.fehlt = QStringLiteral("no test print queue (needs root and CUPS; scripts/run-tests.sh starts one)");
    return aufbau.fehlt.isEmpty();
}

// The user's own lpoptions naming `ziel` as the default, in a home and a server root of the
// case's own: a user's are in ~/.cups/lpoptions, root's in the server root's lpoptions, the
// only ones that libcups 2.4.18 and later read for root.
void Lpoptionen(Aufbau& aufbau, const QByteArray& ziel)
{
    aufbau.heim = std::make_unique<QTemporaryDir>();
    const QDir heim(aufbau.heim->path());
    heim.mkdir(QStringLiteral(".cups"));
    heim.mkdir(QStringLiteral("etc"));
    QFile optionen(heim.filePath(geteuid() == 0 ? QStringLiteral("etc/lpoptions") : QStringLiteral(".cups/lpoptions")));
    const QByteArray zeile = "Default " + ziel + "\n";
    if (!optionen.open(QIODevice::WriteOnly) || optionen.write(zeile) != zeile.size()) {
        aufbau.fehlt = QStringLiteral("cannot write lpoptions");
        return;
    }
    aufbau.Setze("HOME", QFile::encodeName(heim.path()));
    aufbau.Setze("CUPS_SERVERROOT", QFile::encodeName(heim.filePath(QStringLiteral("etc"))));
}

const QString Ungueltig = QStringLiteral("Ausgewählter Drucker ist ungültig");

} // namespace

TEST_P(DruckgrundTest, TheBoxNamesTheRealCauseAndNeverASuccess)
{
    const Grund& grund = GetParam();
    Aufbau aufbau;
    grund.bereite(aufbau);
    if (!aufbau.fehlt.isEmpty()) {
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << aufbau.fehlt.toStdString();
        GTEST_SKIP() << aufbau.fehlt.toStdString();
    }
    plattform.echtDrucken = true;
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_EQ(plattform.fehler.size(), 1) << plattform.fehler.join(u'\n').toStdString();
    const QString text = plattform.fehler.takeFirst();
    const bool deutsch = QByteArray(std::setlocale(LC_MESSAGES, nullptr)).startsWith("de");
    EXPECT_EQ(text.toStdString(), (deutsch ? grund.deutsch : grund.c).toStdString()) << grund.wie;
    for (const char* erfolg : {"successful-ok", "Erfolg", "Success"})
        EXPECT_FALSE(text.contains(QLatin1String(erfolg), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_TRUE(plattform.seiten.empty()) << "nothing was printed";
}

const Grund Gruende[] = {
    {"a bracketed IPv6 server on which nothing listens",
     [](Aufbau& aufbau) {
         const std::optional<int> port = FreierIpv6Port();
         if (!port)
             aufbau.fehlt = QStringLiteral("this system has no IPv6 loopback address");
         else
             aufbau.Setze("CUPS_SERVER", "[::1]:" + QByteArray::number(*port));
     },
     QStringLiteral("Systemfehler.  Code: 111.\nConnection refused"),
     QStringLiteral("Systemfehler.  Code: 111.\nVerbindungsaufbau abgelehnt")},
    {"a server that resets the connection", [](Aufbau& aufbau) { aufbau.Bediene(Fehlserver::Art::Zuruecksetzen); },
     QStringLiteral("Systemfehler.  Code: 104.\nConnection reset by peer"),
     QStringLiteral("Systemfehler.  Code: 104.\nDie Verbindung wurde vom Kommunikationspartner zurückgesetzt")},
    {"a server that cuts its reply short", [](Aufbau& aufbau) { aufbau.Bediene(Fehlserver::Art::Abschneiden); },
     QStringLiteral("Systemfehler.  Code: 104.\nConnection reset by peer"),
     QStringLiteral("Systemfehler.  Code: 104.\nDie Verbindung wurde vom Kommunikationspartner zurückgesetzt")},
    {"encryption required of a server without it",
     [](Aufbau& aufbau) {
         aufbau.Bediene(Fehlserver::Art::Klartext);
         aufbau.Setze("CUPS_ENCRYPTION", "Required");
     },
     // libcups's status for it (IPP_STATUS_ERROR_CUPS_PKI) and its own words.
     QStringLiteral("Systemfehler.  Code: 4097.\nEncryption is not supported."),
     QStringLiteral("Systemfehler.  Code: 4097.\nVerschlüsselung ist nicht unterstützt.")},
    {"PRINTER naming a queue that does not exist",
     [](Aufbau& aufbau) {
         if (MitPlaner(aufbau))
             aufbau.Setze("PRINTER", "QuirlbahnGibtEsNicht");
     },
     Ungueltig, Ungueltig},
    {"LPDEST naming a queue that does not exist",
     [](Aufbau& aufbau) {
         if (MitPlaner(aufbau))
             aufbau.Setze("LPDEST", "QuirlbahnGibtEsNicht");
     },
     Ungueltig, Ungueltig},
    {"the user's lpoptions naming a queue that does not exist",
     [](Aufbau& aufbau) {
         if (MitPlaner(aufbau))
             Lpoptionen(aufbau, "QuirlbahnGibtEsNicht");
     },
     Ungueltig, Ungueltig},
    {"no destination at all",
     [](Aufbau& aufbau) {
         const QByteArray ohne = qgetenv("QUIRLBAHN_CUPS_OHNE_STANDARD");
         if (ohne.isEmpty())
             aufbau.fehlt = QStringLiteral("no scheduler without a default printer (needs root and CUPS)");
         else
             aufbau.Setze("CUPS_SERVER", ohne);
     },
     QStringLiteral("Zur Zeit ist kein Standarddrucker gewählt"), QStringLiteral("Zur Zeit ist kein Standarddrucker gewählt")},
};

INSTANTIATE_TEST_SUITE_P(Grund, DruckgrundTest, testing::ValuesIn(Gruende),
                         [](const testing::TestParamInfo<Grund>& info) { return "Fall" + std::to_string(info.index); });
