// A web picture for tests: every picture prepared and written is recorded, nothing is encoded,
// and the paths in failing are refused as a full or read-only disk would refuse them; those in
// failingLater once the write that began is waited for, as a disk that fills meanwhile.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "runtime/errors.h"
#include "varigram/web/logic/web_picture.h"

namespace vg::testing {

struct PreparedPicture {
    Long width, height, background;
};
struct ExportedPicture {
    std::string path;
    Long quality;
    Long width;
    Long height;
};

class RecordingPicture : public WebPicture {
public:
    DrawingTarget& Prepare(Long width, Long height, Long background) override {
        if (width < 1 || height < 1) raiseError(errnum::kInvalidProcedureCall);
        prepared.push_back({width, height, background});
        targets.push_back(std::make_unique<RecordingTarget>(width, height));
        targets.back()->SetScaleMode(kScalePixels);
        return *targets.back();
    }
    void ExportJpeg(const std::string& path, Long quality) override {
        if (failing.count(path)) raiseError(errnum::kPathFileAccessError);
        exported.push_back({path, quality, prepared.back().width, prepared.back().height});
    }
    ExportWait StartExportJpeg(const std::string& path, Long quality) override {
        ExportJpeg(path, quality);
        if (failingLater.count(path) == 0) return [] {};
        return [] { raiseError(errnum::kDiskFull); };
    }
    std::vector<std::string> exportedPaths() const {
        std::vector<std::string> paths;
        for (const ExportedPicture& e : exported) paths.push_back(e.path);
        return paths;
    }
    std::vector<PreparedPicture> prepared;
    std::vector<ExportedPicture> exported;
    std::set<std::string> failing;
    std::set<std::string> failingLater;
    // Every picture drawn, in the order prepared.
    std::vector<std::unique_ptr<RecordingTarget>> targets;
};

}  // namespace vg::testing
