// SPDX-License-Identifier: GPL-3.0-or-later
#include "loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binds `fd` to a port the system picks on 127.0.0.1 and returns that port.
int BindeFreienPort(int fd)
{
    sockaddr_in adresse{};
    // The port stays 0 from the initialisation, which makes bind() choose a free one;
    // getsockname() then reads back which.
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    socklen_t laenge = sizeof adresse;
    getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    return ntohs(adresse.sin_port);
}

} // namespace

int FreierLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int port = BindeFreienPort(fd);
    close(fd);
    return port;
}

LoopbackLauscher::LoopbackLauscher(int warteschlange)
{
    lauscher_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    port_ = BindeFreienPort(lauscher_);
    // Listening starts in the constructor, so clients can connect before the serving thread first
    // polls; the kernel queues them.
    listen(lauscher_, warteschlange);
    if (pipe2(weckRohr_, O_CLOEXEC) != 0)
        weckRohr_[0] = weckRohr_[1] = -1;
}

LoopbackLauscher::~LoopbackLauscher()
{
    close(lauscher_);
    close(weckRohr_[0]);
    close(weckRohr_[1]);
}

// The byte stays in the pipe until someone reads it, so a wake sent before the thread reaches
// poll() is not lost.
void LoopbackLauscher::Wecke()
{
    const char ende = 0;
    [[maybe_unused]] const ssize_t n = write(weckRohr_[1], &ende, 1);
}
