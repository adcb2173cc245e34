// The download page read over HTTP with Qt Network, without the cache, following redirections
// as a browser does (never from HTTPS down to HTTP).
#pragma once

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

private:
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    bool ended_ = false;
    QUrl location_;
    std::string text_;
};

}  // namespace vg
