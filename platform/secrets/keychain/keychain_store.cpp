// QtKeychain's jobs answer through the event loop: each call waits in a loop of its own until
// its job has finished, which also lets the desktop ask the user to unlock the keyring.
#include "platform/secrets/keychain/keychain_store.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QString>
#include <cstdlib>
#include <filesystem>

namespace vg {

namespace {

const QString kService = QStringLiteral("Varigram");
const QString kSecretServiceName = QStringLiteral("org.freedesktop.secrets");

QString qs(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Runs the job to its end.
void runToEnd(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

[[noreturn]] void fail(const char* what, const QKeychain::Job& job) {
    throw SecretStoreError(std::string("The desktop's secret store could not ") + what +
                           " the password: " + job.errorString().toStdString());
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::shared_ptr<FileSecretStore> file) : file_(std::move(file)) {}

std::string KeychainSecretStore::description() const { return "the desktop's secret store"; }

std::optional<std::string> KeychainSecretStore::read(const std::string& key) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(qs(key));
    runToEnd(job);
    if (job.error() == QKeychain::NoError) {
        const QByteArray bytes = job.binaryData();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    if (job.error() != QKeychain::EntryNotFound) fail("read", job);
    if (!file_) return std::nullopt;
    std::optional<std::string> kept = file_->read(key);
    if (kept) {
        write(key, *kept);
        file_->remove(key);
    }
    return kept;
}

void KeychainSecretStore::write(const std::string& key, const std::string& secret) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(qs(key));
    job.setBinaryData(QByteArray(secret.data(), static_cast<qsizetype>(secret.size())));
    runToEnd(job);
    if (job.error() != QKeychain::NoError) fail("keep", job);
}

void KeychainSecretStore::remove(const std::string& key) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(qs(key));
    runToEnd(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) fail("remove", job);
    if (file_) file_->remove(key);
}

bool SecretServiceRuns() {
    // Only a session bus that is there already: asking for one where none runs would have one
    // started (by the X server's autolaunch), which a batch run must not do.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool busThere =
        (address != nullptr && *address != '\0') ||
        (runtime != nullptr && *runtime != '\0' && std::filesystem::exists(std::string(runtime) + "/bus"));
    if (!busThere) return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) return false;
    return bus.interface()->isServiceRegistered(kSecretServiceName).value();
}

namespace {

std::shared_ptr<SecretStore> desktopStore(std::shared_ptr<FileSecretStore> file) {
    if (!SecretServiceRuns()) return nullptr;
    return std::make_shared<KeychainSecretStore>(std::move(file));
}

}  // namespace

}  // namespace vg

const vg::KeychainLibrary* vg_keychain_library() {
    static const vg::KeychainLibrary library{vg::kKeychainLibraryVersion, vg::desktopStore};
    return &library;
}
