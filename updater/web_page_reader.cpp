/*
 * Fetches one page at a time and keeps its text, or the reason it could not be had, until the next
 * start. Start sends the request and returns at once; Qt's signals then bring the bytes in through
 * takeArrived, and finished or fail closes the reading and sets ended_. Each signal handler first
 * compares its reply with reply_, the one current request, so signals from a dropped reply change
 * nothing.
 */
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
        // The 8 skips "charset=" itself; later parameters and quotes are cut off, so that
        // text/html; charset="utf-8"; x=1 gives utf-8.
        QString name = contentType.mid(charset + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        encoding = QStringConverter::encodingForName(name.toLatin1().constData());
    }
    if (!encoding) encoding = QStringConverter::encodingForHtml(body);
    // Bytes in an encoding that Qt cannot convert are passed on as they came.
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
    body_.clear();
    text_.clear();
    failureNumber_ = 0;
    failureDescription_.clear();
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A refused address is reported through the two out parameters alone: ended_ stays false and
    // failureNumber_ 0, since no request was made.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        errorNumber = errnum::kBadFileNameOrNumber;
        description = "The address of the web page is not a web address: " + address;
        return false;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        if (reply != reply_) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Stops on the announced length before the body is taken; where none is announced, the
        // count in takeArrived sets the limit.
        if (length.isValid() && length.toLongLong() > static_cast<qint64>(kLargestPageBytes))
            fail(errnum::kOutOfMemory, "the web page " + reply->url().toString().toStdString() + " is " +
                                           std::to_string(length.toLongLong() / (1024 * 1024)) +
                                           " MB, larger than a download page can be; it was not read");
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        if (reply == reply_) takeArrived(reply);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finished(reply); });
    return true;
}

// What has arrived so far, kept while the page stays within its bound.
void WebPageReader::takeArrived(QNetworkReply* reply) {
    if (failureNumber_ != 0) return;
    // Asks for at most one byte beyond the bound, enough to show an overrun: with a bound of 10
    // and 8 bytes held it asks for 3, and 11 held is too many.
    body_ += reply->read(static_cast<qint64>(kLargestPageBytes) + 1 - body_.size());
    if (body_.size() > static_cast<qsizetype>(kLargestPageBytes))
        fail(errnum::kOutOfMemory, "the web page " + reply->url().toString().toStdString() + " is larger than " +
                                       std::to_string(kLargestPageBytes / (1024 * 1024)) +
                                       " MB, more than a download page can be; it was not read");
}

// The reading stops; the reason stays for the check's report.
void WebPageReader::fail(int number, const std::string& description) {
    failureNumber_ = number;
    failureDescription_ = description;
    body_.clear();
    ended_ = true;
    // Clears reply_, so that the finished signal sent by the abort cannot overwrite the reason
    // just stored.
    Abort();
}

void WebPageReader::finished(QNetworkReply* reply) {
    if (reply != reply_) return;
    ended_ = true;
    // Cleared before the last bytes are taken, so that an overrun there finds nothing to abort and
    // the reply is released once, below.
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        takeArrived(reply);
        if (failureNumber_ == 0) {
            location_ = reply->url();
            text_ = pageText(body_, reply->header(QNetworkRequest::ContentTypeHeader).toString());
        }
    } else if (failureNumber_ == 0) {
        failureNumber_ = kPageNotRead;
        // A status of 0 beside an error means that no HTTP answer came, as when a connection is
        // refused; Qt's own error text is then the reason.
        if (reply->error() == QNetworkReply::NoError || status != 0)
            failureDescription_ = "the server answered " + std::to_string(status) + " " +
                                  reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        else
            failureDescription_ = reply->errorString().toStdString();
    }
    body_.clear();
    reply->deleteLater();
}

bool WebPageReader::Ended() { return ended_; }

std::string WebPageReader::Location() { return location_.toString().toStdString(); }

std::string WebPageReader::Text() { return text_; }

std::string WebPageReader::Resolve(const std::string& baseHref, const std::string& href) {
    if (href.empty()) return {};
    QUrl base = location_;
    // A relative base is itself resolved first: for a page at /a/page.html, base files/ and link
    // v2.zip give /a/files/v2.zip.
    if (!baseHref.empty()) base = base.resolved(QUrl(QString::fromStdString(baseHref)));
    return base.resolved(QUrl(QString::fromStdString(href))).toString().toStdString();
}

void WebPageReader::Abort() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    // Cleared before the abort, which emits finished at once: that handler must find the reply no
    // longer current.
    reply_ = nullptr;
    reply->abort();
    // Deleted later, not here, since fail can run inside one of this reply's own signals.
    reply->deleteLater();
}

int WebPageReader::FailureNumber() { return failureNumber_; }

std::string WebPageReader::FailureDescription() { return failureDescription_; }

}  // namespace vg
