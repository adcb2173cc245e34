#include "varigram/printing/printer_queue.h"

#include <cups/cups.h>

#include <cstring>

namespace vg {

namespace {

struct QueueName {
    std::string queue;
    std::string instance;
};

QueueName queueOf(const std::string& printerName) {
    const std::string::size_type slash = printerName.find('/');
    if (slash == std::string::npos) return {printerName, {}};
    return {printerName.substr(0, slash), printerName.substr(slash + 1)};
}

std::string lastReason() {
    const char* reason = cupsLastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : "The printing system did not answer.";
}

}  // namespace

std::optional<std::string> QueueRefusal(const std::string& printerName) {
    const QueueName name = queueOf(printerName);
    if (name.queue.empty()) return std::string("No printer is chosen.");
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.c_str(),
                                         name.instance.empty() ? nullptr : name.instance.c_str());
    if (dest == nullptr) return lastReason();
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting != nullptr && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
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
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.c_str(),
                                         name.instance.empty() ? nullptr : name.instance.c_str());
    if (dest == nullptr) return {};
    const char* device = cupsGetOption("device-uri", dest->num_options, dest->options);
    std::string found = device != nullptr ? DeviceWithoutCredentials(device) : std::string();
    cupsFreeDests(1, dest);
    return found;
}

std::optional<std::string> HandToQueue(const std::string& printerName, const std::string& file,
                                       const std::string& title, const JobOptions& options) {
    const QueueName name = queueOf(printerName);
    int count = 0;
    cups_option_t* cupsOptions = nullptr;
    for (const auto& [option, value] : options)
        count = cupsAddOption(option.c_str(), value.c_str(), count, &cupsOptions);
    // The job goes to the queue itself; an instance only names a set of options of it.
    const int job = cupsPrintFile(name.queue.c_str(), file.c_str(), title.c_str(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (job == 0) return lastReason();
    return std::nullopt;
}

}  // namespace vg
