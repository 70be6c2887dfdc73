// SPDX-License-Identifier: GPL-3.0-or-later
#include "stauvermittler.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// IPP operation ids, as they stand in bytes 2 and 3 of a request.
constexpr int GetPrinterAttributes = 0x000B;
constexpr int CreateJob = 0x0005;
constexpr int SendDocument = 0x0006;
// How much of the document passes before the forwarder stops.
constexpr std::size_t DokumentVorHalt = 1000;

int VerbindeMit(const QByteArray& ziel)
{
    if (ziel.startsWith('/')) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, ziel.constData(), sizeof adresse.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0)
            return fd;
        close(fd);
        return -1;
    }
    const int trenner = ziel.lastIndexOf(':');
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(ziel.mid(trenner + 1).toInt()));
    inet_pton(AF_INET, ziel.left(trenner).constData(), &adresse.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0)
        return fd;
    close(fd);
    return -1;
}

struct Paar {
    int programm = -1;
    int planer = -1;
    std::string offen;        // from the program, not passed on yet
    bool gestaut = false;
    std::size_t dokumentRest = 0; // with a document begun: how much of it still passes
    bool imDokument = false;
    bool antwortHalten = false;   // the scheduler's next answer is kept back
    bool umschreiben = false;     // the scheduler's next answer loses its job-id
    std::string antwort;          // from the scheduler, kept until it is rewritten
    ~Paar()
    {
        if (programm >= 0)
            close(programm);
        if (planer >= 0)
            close(planer);
    }
};

bool SendeAlles(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        const ssize_t n = send(fd, daten, laenge, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Stauvermittler::Stauvermittler(const QByteArray& ziel, Halt halt)
    : ziel_(ziel), halt_(halt), lauscher_(16), faden_([this] { Laufe(); })
{
}

Stauvermittler::~Stauvermittler()
{
    lauscher_.Wecke();
    faden_.join();
}

QByteArray Stauvermittler::Adresse() const { return "127.0.0.1:" + QByteArray::number(lauscher_.Port()); }

void Stauvermittler::Laufe()
{
    std::vector<std::unique_ptr<Paar>> paare;
    bool gestaut = false;
    // Passes on what the program sent, up to the chosen request; true while the pair goes on.
    const auto reiche = [&](Paar& paar) {
        std::string& offen = paar.offen;
        while (!paar.gestaut) {
            if (paar.imDokument) {
                const std::size_t n = std::min(paar.dokumentRest, offen.size());
                if (!SendeAlles(paar.planer, offen.data(), n))
                    return false;
                offen.erase(0, n);
                paar.dokumentRest -= n;
                // Held from here on, and only from here: a program that lets go before this
                // point is passed on as any other, and its close is not the held one's.
                if (paar.dokumentRest == 0)
                    paar.gestaut = gestaut = haelt_ = true;
                return true;
            }
            const std::size_t anfrage = offen.find("POST /");
            // Without a request's start, only an end that could begin one waits for more.
            std::size_t sicher = anfrage;
            if (anfrage == std::string::npos) {
                const std::string_view anfang = "POST /";
                sicher = offen.size();
                for (std::size_t n = std::min(offen.size(), anfang.size() - 1); n > 0; --n)
                    if (offen.compare(offen.size() - n, n, anfang.substr(0, n)) == 0) {
                        sicher = offen.size() - n;
                        break;
                    }
            }
            if (!SendeAlles(paar.planer, offen.data(), sicher))
                return false;
            offen.erase(0, sicher);
            if (anfrage == std::string::npos)
                return true;
            // The request's head, and the IPP header after it (behind a chunk's size line).
            const std::size_t kopfEnde = offen.find("\r\n\r\n");
            if (kopfEnde == std::string::npos)
                return true;
            std::size_t ipp = kopfEnde + 4;
            std::string kopf = offen.substr(0, kopfEnde);
            for (char& c : kopf)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (kopf.find("transfer-encoding: chunked") != std::string::npos) {
                const std::size_t zeile = offen.find("\r\n", ipp);
                if (zeile == std::string::npos)
                    return true;
                ipp = zeile + 2;
            }
            if (offen.size() < ipp + 4)
                return true;
            const int operation = (static_cast<unsigned char>(offen[ipp + 2]) << 8) | static_cast<unsigned char>(offen[ipp + 3]);
            const bool halt = !gestaut && (halt_ == Halt::ErsteAnfrage || (halt_ == Halt::JobAnlegen && operation == CreateJob));
            if (!gestaut && !paar.antwortHalten && !paar.umschreiben
                && ((halt_ == Halt::JobAngelegt && operation == CreateJob)
                    || (halt_ == Halt::LetzteAntwort && operation == SendDocument)))
                paar.antwortHalten = true;
            if (!gestaut && !paar.umschreiben && halt_ == Halt::OhneAuftragsnummer && operation == CreateJob)
                paar.umschreiben = true;
            if (halt) {
                paar.gestaut = gestaut = true;
                haelt_ = true;
                return true;
            }
            if (!gestaut && halt_ == Halt::AttributeVerweigert && operation == GetPrinterAttributes) {
                gestaut = true;
                haelt_ = true;
                const std::string_view nein = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                SendeAlles(paar.programm, nein.data(), nein.size());
                return false;
            }
            if (!gestaut && halt_ == Halt::DokumentMitte && operation == SendDocument) {
                paar.imDokument = true;
                paar.dokumentRest = ipp + DokumentVorHalt;
                continue;
            }
            if (!SendeAlles(paar.planer, offen.data(), ipp + 4))
                return false;
            offen.erase(0, ipp + 4);
        }
        return true;
    };

    for (;;) {
        std::vector<pollfd> warte{{lauscher_.Weckfd(), POLLIN, 0}, {lauscher_.Lauscher(), POLLIN, 0}};
        if (trennen_ && gestaut) {
            // A reset rather than a close: the program learns at once that the answer is lost.
            std::erase_if(paare, [](const std::unique_ptr<Paar>& paar) {
                if (!paar->gestaut && !paar->antwortHalten)
                    return false;
                const linger sofort{1, 0};
                setsockopt(paar->programm, SOL_SOCKET, SO_LINGER, &sofort, sizeof sofort);
                return true;
            });
            trennen_ = false;
            gestaut = false;
            weiter_ = true;
        }
        if (weiter_ && gestaut) {
            // Let go: the held connection goes on with what it has, and nothing stops again.
            for (const auto& paar : paare)
                if (paar->gestaut || paar->antwortHalten) {
                    paar->gestaut = paar->antwortHalten = paar->imDokument = false;
                    reiche(*paar);
                }
        }
        bool gehalten = false;
        for (const auto& paar : paare) {
            // A held connection is read no further, and its answers are kept back; only its
            // program's close is noticed.
            gehalten = gehalten || paar->gestaut;
            warte.push_back({paar->programm, paar->gestaut ? short{POLLRDHUP} : short{POLLIN}, 0});
            warte.push_back({paar->planer, paar->gestaut ? short{0} : short{POLLIN}, 0});
        }
        // While a connection is held, the forwarder looks now and then whether to let it go.
        if (poll(warte.data(), warte.size(), gehalten ? 50 : -1) < 0)
            continue;
        if (warte[0].revents)
            return;
        const std::size_t befragt = paare.size();
        if (warte[1].revents & POLLIN) {
            const int programm = accept4(lauscher_.Lauscher(), nullptr, nullptr, SOCK_CLOEXEC);
            const int planer = programm >= 0 ? VerbindeMit(ziel_) : -1;
            if (planer >= 0) {
                auto paar = std::make_unique<Paar>();
                paar->programm = programm;
                paar->planer = planer;
                paare.push_back(std::move(paar));
            } else if (programm >= 0) {
                close(programm);
            }
        }
        std::vector<std::unique_ptr<Paar>> weiter;
        for (std::size_t i = 0; i < paare.size(); ++i) {
            if (i >= befragt) {
                weiter.push_back(std::move(paare[i]));
                continue;
            }
            Paar& paar = *paare[i];
            const pollfd& vonProgramm = warte[2 + 2 * i];
            const pollfd& vomPlaner = warte[3 + 2 * i];
            bool lebt = true;
            char puffer[65536];
            if (paar.gestaut) {
                if (vonProgramm.revents & (POLLRDHUP | POLLHUP | POLLERR)) {
                    getrennt_ = true;
                    continue;
                }
                weiter.push_back(std::move(paare[i]));
                continue;
            }
            if (vonProgramm.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = recv(paar.programm, puffer, sizeof puffer, 0);
                if (n <= 0)
                    lebt = false;
                else {
                    paar.offen.append(puffer, static_cast<std::size_t>(n));
                    lebt = reiche(paar);
                }
            }
            if (lebt && !paar.gestaut && (vomPlaner.revents & (POLLIN | POLLHUP | POLLERR))) {
                if (paar.antwortHalten && !weiter_) {
                    // The scheduler's interim "100 Continue" passes; its answer is what the
                    // program waits for.
                    const ssize_t gesehen = recv(paar.planer, puffer, sizeof puffer, MSG_PEEK);
                    const std::string_view anfang(puffer, gesehen > 0 ? static_cast<std::size_t>(gesehen) : 0);
                    const std::size_t ende = anfang.find("\r\n\r\n");
                    if (anfang.substr(9, 4) == "100 " && ende != std::string_view::npos) {
                        const ssize_t n = recv(paar.planer, puffer, ende + 4, 0);
                        lebt = n > 0 && SendeAlles(paar.programm, puffer, static_cast<std::size_t>(n));
                    } else if (anfang.size() > 13 && anfang.substr(9, 4) != "100 ") {
                        paar.gestaut = gestaut = true;
                        haelt_ = true;
                    }
                    if (lebt)
                        weiter.push_back(std::move(paare[i]));
                    continue;
                }
                const ssize_t n = recv(paar.planer, puffer, sizeof puffer, 0);
                if (n > 0 && paar.umschreiben) {
                    paar.antwort.append(puffer, static_cast<std::size_t>(n));
                    // The attribute's tag (integer) and name length before its name.
                    const std::size_t wo = paar.antwort.find(std::string("\x21\x00\x06job-id", 9));
                    if (wo != std::string::npos) {
                        paar.antwort.replace(wo + 3, 6, "job-xx");
                        paar.umschreiben = false;
                        gestaut = true;
                        haelt_ = true;
                        lebt = SendeAlles(paar.programm, paar.antwort.data(), paar.antwort.size());
                        paar.antwort.clear();
                    }
                } else {
                    lebt = n > 0 && SendeAlles(paar.programm, puffer, static_cast<std::size_t>(n));
                }
            }
            if (lebt)
                weiter.push_back(std::move(paare[i]));
        }
        paare = std::move(weiter);
    }
}
