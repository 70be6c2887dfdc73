// SPDX-License-Identifier: GPL-3.0-or-later
#include "standarddrucker.h"

#include "core/fehler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QTimer>

#include <cups/cups.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace {

// The pieces in which the page goes to the scheduler; the window handles its events between two.
constexpr qsizetype StueckGroesse = 4096;

struct ZielFreigabe {
    void operator()(cups_dest_t* ziel) const { cupsFreeDests(1, ziel); }
};
struct InfoFreigabe {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Ziel = std::unique_ptr<cups_dest_t, ZielFreigabe>;
using Zielinfo = std::unique_ptr<cups_dinfo_t, InfoFreigabe>;

// The platform's form of a system error: its status, and its description on the next line.
Laufzeitfehler Systemfehler(ipp_status_t status, const std::string& beschreibung)
{
    return Laufzeitfehler("Systemfehler.  Code: " + std::to_string(static_cast<int>(status)) + ".\n" + beschreibung);
}

// CUPS's description of its last error; none where no call has failed yet.
std::string LetzteBeschreibung()
{
    const char* text = cupsLastErrorString();
    return text ? text : "";
}

// The error of CUPS's last call.
Laufzeitfehler LetzterFehler() { return Systemfehler(cupsLastError(), LetzteBeschreibung()); }

// IPP's successful statuses are 0x0000 to 0x00FF (successful-ok and its variants).
bool Gelungen(ipp_status_t status) { return static_cast<int>(status) < 0x0100; }

// The destination `lp` would print on: the user's choice (LPDEST, PRINTER, lpoptions), else
// the scheduler's default.
Ziel Standardziel()
{
    Ziel ziel(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (ziel)
        return ziel;
    const ipp_status_t status = cupsLastError();
    const std::string beschreibung = LetzteBeschreibung();
    // An unreachable scheduler reads as "no default destination" too; asking the scheduler
    // itself tells the two apart, and its answer carries the real error.
    ipp_t* antwort = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!antwort)
        throw LetzterFehler();
    ippDelete(antwort);
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        throw Laufzeitfehler("Zur Zeit ist kein Standarddrucker gewählt");
    throw Systemfehler(status, beschreibung);
}

struct Medium {
    Seitenmass seite;
    // The user's media for this destination (lpoptions), which the scheduler does not know of
    // and the job therefore names; empty for the printer's own default.
    std::string gewaehlt;
};

Medium Standardmedium(cups_dest_t* ziel, cups_dinfo_t* info)
{
    Medium medium;
    // cupsGetDestMediaDefault reads the user's choice but not the printer's default (in CUPS
    // 2.4 it answers US Letter for an A4 printer), so the default's name comes from the
    // destination's information, and the size and printable area for it from CUPS.
    const char* name = cupsGetOption("media", ziel->num_options, ziel->options);
    if (name)
        medium.gewaehlt = name;
    else if (ipp_attribute_t* standard = cupsFindDestDefault(CUPS_HTTP_DEFAULT, ziel, info, "media"))
        name = ippGetString(standard, 0, nullptr);
    // A media name outside CUPS's table of sizes, as the scheduler makes up for many PPD
    // sizes ("oe_letter_8.5x11in"), lives in a buffer that building the destination's media
    // list overwrites, and the lookup then finds another size. Built first, the list is kept.
    cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT);
    cups_size_t groesse{};
    if (!name || !cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, ziel, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)) {
        medium.gewaehlt.clear();
        if (!cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, ziel, info, CUPS_MEDIA_FLAGS_DEFAULT, &groesse))
            throw LetzterFehler();
    }
    // CUPS measures in hundredths of a millimetre.
    medium.seite = {groesse.width / 100.0, groesse.length / 100.0, groesse.left / 100.0, groesse.top / 100.0};
    return medium;
}

// Creates the job, writes the document in pieces and closes it. The pieces are written from a
// timer of the event loop, so that the page goes on in whichever loop handles events: also
// while a modal box that an event opened meanwhile waits for the user. A failure on the way
// cancels the job and is raised, with CUPS's own status and description where CUPS failed.
void Uebergib(cups_dest_t* ziel, cups_dinfo_t* info, const Medium& medium, const QByteArray& pdf,
              const std::function<void()>& nachJedemStueck)
{
    cups_option_t* optionen = nullptr;
    int anzahl = cupsAddOption("copies", "1", 0, &optionen);
    // The page is the whole sheet with the picture placed in its printable area already. By
    // default CUPS shrinks such a page into the printable area of a printer with margins, and
    // the picture would no longer be 161.0 mm by 120.2 mm.
    anzahl = cupsAddOption("print-scaling", "none", anzahl, &optionen);
    if (!medium.gewaehlt.empty())
        anzahl = cupsAddOption("media", medium.gewaehlt.c_str(), anzahl, &optionen);
    int auftrag = 0;
    const ipp_status_t angelegt = cupsCreateDestJob(CUPS_HTTP_DEFAULT, ziel, info, &auftrag, "", anzahl, optionen);
    cupsFreeOptions(anzahl, optionen);
    if (!Gelungen(angelegt) || auftrag <= 0)
        throw LetzterFehler();

    // Whatever stops the document, the job goes with it at once, also while a box opened
    // meanwhile still waits for the user: it is never left half-sent.
    std::exception_ptr fehler;
    const auto brichAb = [&](std::exception_ptr grund) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, ziel, auftrag);
        fehler = std::move(grund);
    };
    bool fertig = false;
    qsizetype geschrieben = 0;
    QTimer pumpe;
    pumpe.setInterval(0);
    QObject::connect(&pumpe, &QTimer::timeout, [&] {
        try {
            if (geschrieben < pdf.size()) {
                const auto laenge = static_cast<size_t>(std::min(StueckGroesse, pdf.size() - geschrieben));
                if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + geschrieben, laenge)
                    != HTTP_STATUS_CONTINUE)
                    throw LetzterFehler();
                geschrieben += static_cast<qsizetype>(laenge);
                if (nachJedemStueck)
                    nachJedemStueck();
                return;
            }
            pumpe.stop();
            if (!Gelungen(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, ziel, info)))
                throw LetzterFehler();
        } catch (...) {
            pumpe.stop();
            brichAb(std::current_exception());
        }
        fertig = true;
    });
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, ziel, info, auftrag, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1)
        == HTTP_STATUS_CONTINUE) {
        pumpe.start();
        while (!fertig)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
        brichAb(std::make_exception_ptr(LetzterFehler()));
    }
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace

QByteArray SeiteAlsPdf(const QImage& bild, const QRect& ziel, const Seitenmass& seite)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QString());
        schreiber.setPageLayout(QPageLayout(
            QPageSize(QSizeF(seite.breite, seite.hoehe), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QPainter maler(&schreiber);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Qt would otherwise embed the picture as JPEG, which alters its pixels.
        maler.setRenderHint(QPainter::LosslessImageRendering, true);
        const double punkteJeMm = schreiber.resolution() / 25.4;
        const QRectF zielPunkte((seite.links + ziel.x() / 10.0) * punkteJeMm, (seite.oben + ziel.y() / 10.0) * punkteJeMm,
                                ziel.width() / 10.0 * punkteJeMm, ziel.height() / 10.0 * punkteJeMm);
        maler.drawImage(zielPunkte, bild);
    }
    return pdf;
}

void DruckeAufStandarddrucker(const QImage& bild, const QRect& ziel, const std::function<void()>& nachJedemStueck)
{
    // The page is taken here, before any event is handled: what runs meanwhile cannot change it.
    const QImage seite = bild.copy();
    // Asking the scheduler takes about as long as rendering the page; the window answers
    // between the steps too.
    const auto zwischendurch = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    const Ziel standard = Standardziel();
    zwischendurch();
    const Zielinfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, standard.get()));
    if (!info)
        throw LetzterFehler();
    const Medium medium = Standardmedium(standard.get(), info.get());
    zwischendurch();
    const QByteArray pdf = SeiteAlsPdf(seite, ziel, medium.seite);
    zwischendurch();
    Uebergib(standard.get(), info.get(), medium, pdf, nachJedemStueck);
}
