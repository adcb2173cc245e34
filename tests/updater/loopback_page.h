// A web page served by the test itself on the loopback: every request for any path gets the
// page (or no answer at all, while silent is set), and the requests are counted. The page may
// come without its length, or with a length larger than what is sent; over TLS, with the
// certificate and key the test gives.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>
#include <string>

namespace vg::testing {

class LoopbackPage {
public:
    // Plain HTTP, or HTTPS with the given configuration (its certificate and private key).
    explicit LoopbackPage(std::optional<QSslConfiguration> tls = std::nullopt) {
        if (tls) {
            auto secure = std::make_unique<QSslServer>();
            secure->setSslConfiguration(*tls);
            server_ = std::move(secure);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        server_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n")) return;
                    ++requests;
                    lastRequest = request_.toStdString();
                    request_.clear();
                    if (silent) return;
                    const QByteArray body = QByteArray::fromStdString(page);
                    QByteArray head = "HTTP/1.1 " + QByteArray::fromStdString(status) +
                                      "\r\nContent-Type: text/html; charset=utf-8\r\n";
                    if (sendLength)
                        head += "Content-Length: " + QByteArray::number(claimedLength ? *claimedLength : body.size()) +
                                "\r\n";
                    socket->write(head + "Connection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // host:port, as the download page's host setting takes it.
    std::string host() const { return "127.0.0.1:" + std::to_string(server_->serverPort()); }

    std::string page;
    std::string status = "200 OK";
    bool silent = false;
    bool sendLength = true;                  // a Content-Length header
    std::optional<long long> claimedLength;  // the length it gives, when not the page's own
    int requests = 0;
    std::string lastRequest;

private:
    std::unique_ptr<QTcpServer> server_;
    QByteArray request_;
};

}  // namespace vg::testing
