// The download page read over HTTP or HTTPS with Qt Network, without the cache, following
// redirections as a browser does (never from HTTPS down to HTTP), the server's certificate
// checked against the system's; at most kLargestPageBytes of it are taken.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include "updater/logic/update_check.h"

class QNetworkReply;

namespace vg {

class WebPageReader : public PageReader {
public:
    WebPageReader();
    ~WebPageReader() override;

    bool Start(const std::string& address, int& errorNumber, std::string& description) override;
    bool Ended() override;
    std::string Location() override;
    std::string Text() override;
    std::string Resolve(const std::string& baseHref, const std::string& href) override;
    void Abort() override;
    int FailureNumber() override;
    std::string FailureDescription() override;

private:
    void takeArrived(QNetworkReply* reply);
    void fail(int number, const std::string& description);
    void finished(QNetworkReply* reply);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    bool ended_ = false;
    QUrl location_;
    QByteArray body_;
    std::string text_;
    int failureNumber_ = 0;
    std::string failureDescription_;
};

}  // namespace vg
