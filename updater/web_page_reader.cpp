#include "updater/web_page_reader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringConverter>
#include <QStringDecoder>

#include "runtime/errors.h"

namespace vg {

namespace {

// The page's text as UTF-8: in the character set its header or its own markup names, else
// UTF-8, as a browser reads it.
std::string pageText(const QByteArray& body, const QString& contentType) {
    std::optional<QStringConverter::Encoding> encoding;
    const qsizetype charset = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (charset >= 0) {
        QString name = contentType.mid(charset + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        encoding = QStringConverter::encodingForName(name.toLatin1().constData());
    }
    if (!encoding) encoding = QStringConverter::encodingForHtml(body);
    if (!encoding) return body.toStdString();
    QStringDecoder decode(*encoding);
    const QString text = decode(body);
    return text.toStdString();
}

}  // namespace

WebPageReader::WebPageReader() = default;

WebPageReader::~WebPageReader() { Abort(); }

bool WebPageReader::Start(const std::string& address, int& errorNumber, std::string& description) {
    Abort();
    ended_ = false;
    location_.clear();
    text_.clear();
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        errorNumber = errnum::kBadFileNameOrNumber;
        description = "The address of the web page is not a web address: " + address;
        return false;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    reply_ = network_.get(request);
    QObject::connect(reply_.data(), &QNetworkReply::finished, reply_.data(), [this, reply = reply_.data()] {
        if (reply != reply_) return;
        ended_ = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            location_ = reply->url();
            text_ = pageText(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
        }
        reply->deleteLater();
    });
    return true;
}

bool WebPageReader::Ended() { return ended_; }

std::string WebPageReader::Location() { return location_.toString().toStdString(); }

std::string WebPageReader::Text() { return text_; }

std::string WebPageReader::Resolve(const std::string& baseHref, const std::string& href) {
    if (href.empty()) return {};
    QUrl base = location_;
    if (!baseHref.empty()) base = base.resolved(QUrl(QString::fromStdString(baseHref)));
    return base.resolved(QUrl(QString::fromStdString(href))).toString().toStdString();
}

void WebPageReader::Abort() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->abort();
    reply->deleteLater();
}

}  // namespace vg
