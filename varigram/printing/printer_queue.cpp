// The printing system's library is loaded when a printer's queue is first asked about: it brings
// TLS, Kerberos and the printers' discovery on the network with it, which a run that prints
// nothing would otherwise load and set up at every start.
#include "varigram/printing/printer_queue.h"

#include <cups/cups.h>

#include <cstring>

#include "platform/components/library_on_first_use.h"

namespace vg {

namespace {

// The calls made into the printing system, resolved in its library; why names what failed
// when the library or a call is missing.
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    std::string why;
};

CupsCalls loadCups() {
    LibraryOnFirstUse library("libcups.so.2", "The printing system's library");
    CupsCalls calls;
    calls.getNamedDest = library.call<decltype(calls.getNamedDest)>("cupsGetNamedDest");
    calls.getOption = library.call<decltype(calls.getOption)>("cupsGetOption");
    calls.freeDests = library.call<decltype(calls.freeDests)>("cupsFreeDests");
    calls.addOption = library.call<decltype(calls.addOption)>("cupsAddOption");
    calls.freeOptions = library.call<decltype(calls.freeOptions)>("cupsFreeOptions");
    calls.printFile = library.call<decltype(calls.printFile)>("cupsPrintFile");
    calls.lastErrorString = library.call<decltype(calls.lastErrorString)>("cupsLastErrorString");
    calls.lastError = library.call<decltype(calls.lastError)>("cupsLastError");
    calls.why = library.why();
    return calls;
}

// The printing system, or nothing with why when its library or one of its calls is missing.
const CupsCalls* cups(std::string& why) {
    static const CupsCalls calls = loadCups();
    if (!calls.why.empty()) {
        why = calls.why;
        return nullptr;
    }
    return &calls;
}

struct QueueName {
    std::string queue;
    std::string instance;
};

QueueName queueOf(const std::string& printerName) {
    const std::string::size_type slash = printerName.find('/');
    if (slash == std::string::npos) return {printerName, {}};
    return {printerName.substr(0, slash), printerName.substr(slash + 1)};
}

std::string lastReason(const CupsCalls& calls) {
    const char* reason = calls.lastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : "The printing system did not answer.";
}

constexpr const char* kQueueGone = "It no longer exists.";

// The queue of the name as the printing system knows it, or nothing with why: it no longer exists,
// or the reason the printing system gives. The caller frees what it finds.
cups_dest_t* namedQueue(const CupsCalls& calls, const QueueName& name, std::string& why) {
    cups_dest_t* dest = calls.getNamedDest(CUPS_HTTP_DEFAULT, name.queue.c_str(),
                                           name.instance.empty() ? nullptr : name.instance.c_str());
    if (dest == nullptr) why = calls.lastError() == IPP_STATUS_ERROR_NOT_FOUND ? kQueueGone : lastReason(calls);
    return dest;
}

}  // namespace

std::optional<std::string> QueueRefusal(const std::string& printerName) {
    const QueueName name = queueOf(printerName);
    if (name.queue.empty()) return std::string("No printer is chosen.");
    std::string why;
    const CupsCalls* calls = cups(why);
    if (calls == nullptr) return why;
    cups_dest_t* dest = namedQueue(*calls, name, why);
    if (dest == nullptr) return why;
    const char* accepting = calls->getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting != nullptr && std::strcmp(accepting, "false") == 0;
    calls->freeDests(1, dest);
    if (refuses) return std::string("It is not accepting jobs.");
    return std::nullopt;
}

std::string DeviceWithoutCredentials(const std::string& device) {
    const std::string::size_type scheme = device.find("://");
    if (scheme == std::string::npos) return device;
    const std::string::size_type host = scheme + 3;
    const std::string::size_type path = device.find_first_of("/?#", host);
    const std::string::size_type at = device.rfind('@', path == std::string::npos ? device.size() : path);
    if (at == std::string::npos || at < host) return device;
    return device.substr(0, host) + device.substr(at + 1);
}

std::string QueueDevice(const std::string& printerName) {
    const QueueName name = queueOf(printerName);
    if (name.queue.empty()) return {};
    std::string why;
    const CupsCalls* calls = cups(why);
    if (calls == nullptr) return {};
    cups_dest_t* dest = namedQueue(*calls, name, why);
    if (dest == nullptr) return {};
    const char* device = calls->getOption("device-uri", dest->num_options, dest->options);
    std::string found = device != nullptr ? DeviceWithoutCredentials(device) : std::string();
    calls->freeDests(1, dest);
    return found;
}

std::optional<std::string> HandToQueue(const std::string& printerName, const std::string& file,
                                       const std::string& title, const JobOptions& options) {
    const QueueName name = queueOf(printerName);
    std::string why;
    const CupsCalls* calls = cups(why);
    if (calls == nullptr) return why;
    int count = 0;
    cups_option_t* cupsOptions = nullptr;
    for (const auto& [option, value] : options)
        count = calls->addOption(option.c_str(), value.c_str(), count, &cupsOptions);
    // The job goes to the queue itself; an instance only names a set of options of it.
    const int job = calls->printFile(name.queue.c_str(), file.c_str(), title.c_str(), count, cupsOptions);
    calls->freeOptions(count, cupsOptions);
    if (job == 0) {
        // A queue removed while the document was on its way: the printing system's code for what
        // failed then says nothing of it ("No such file or directory"), so the queue is asked after.
        const std::string reason = lastReason(*calls);
        std::string gone;
        cups_dest_t* dest = namedQueue(*calls, name, gone);
        if (dest == nullptr) return gone == kQueueGone ? gone : reason;
        calls->freeDests(1, dest);
        return reason;
    }
    return std::nullopt;
}

}  // namespace vg
