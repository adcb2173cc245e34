// A web page served by the test itself on the loopback: every request for any path gets the
// page (or no answer at all, while silent is set), and the requests are counted.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>

namespace vg::testing {

class LoopbackPage {
public:
    LoopbackPage() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n")) return;
                    ++requests;
                    lastRequest = request_.toStdString();
                    request_.clear();
                    if (silent) return;
                    const QByteArray body = QByteArray::fromStdString(page);
                    socket->write("HTTP/1.1 " + QByteArray::fromStdString(status) +
                                  "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // host:port, as the download page's host setting takes it.
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }

    std::string page;
    std::string status = "200 OK";
    bool silent = false;
    int requests = 0;
    std::string lastRequest;

private:
    QTcpServer server_;
    QByteArray request_;
};

}  // namespace vg::testing
