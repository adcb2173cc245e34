// The desktop's printers are CUPS queues: whether a queue can take a document now, and the
// hand-over of a finished document to it as one job.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vg {

// A printer's name may name an instance of a queue ("queue/instance"). The reasons are sentences.

// Why the printer's queue cannot take a document now ("It no longer exists.", or it refuses
// jobs); nothing when it can.
std::optional<std::string> QueueRefusal(const std::string& printerName);

// What the printer's queue reaches the printer by: its device ("socket://printer.local:9100",
// "usb://Maker/Model"), without a user name or password the device may carry; empty when the
// printing system does not know the queue or its device.
std::string QueueDevice(const std::string& printerName);

// A device written without the user name and password between "//" and "@".
std::string DeviceWithoutCredentials(const std::string& device);

using JobOptions = std::vector<std::pair<std::string, std::string>>;

// Hands the file to the printer's queue as one job of the title; the queue's reason when it did
// not take it ("It no longer exists." when it was removed meanwhile), nothing when it did.
std::optional<std::string> HandToQueue(const std::string& printerName, const std::string& file,
                                       const std::string& title, const JobOptions& options);

}  // namespace vg
