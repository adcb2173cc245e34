// A link to a 32,000-row, 3-column .xlsx fetched into a block (LibreOffice shows the sheet as
// text, the workbook's XML gives its range), and the second fetch of the unchanged file, which
// the file-date check answers without reading it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/settings/user_settings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/block_reader.h"
#include "tapline/workbooks/libreoffice_workbooks.h"

namespace {

using namespace vg;
using namespace vg::tapline;

constexpr int kRows = 32000;

// The workbook, made by LibreOffice from a CSV text once for the run.
const std::string& workbook() {
    static QTemporaryDir folder;
    static const std::string made = [] {
        QFile csv(folder.filePath(QStringLiteral("rows.csv")));
        if (!csv.open(QIODevice::WriteOnly)) std::abort();
        csv.write("Sample,Value,Operator\n");
        for (int r = 1; r <= kRows; ++r)
            csv.write(QStringLiteral("%1,%2,op%3\n").arg(r).arg(10.0 + (r % 97) * 0.125).arg(r % 7).toUtf8());
        csv.close();
        QDir(folder.path()).mkpath(QStringLiteral("out"));
        const QStringList written =
            ConvertWithOffice(csv.fileName(), QStringLiteral("xlsx"), folder.filePath(QStringLiteral("out")), {});
        return written.first().toStdString();
    }();
    return made;
}

void setUp() {
    static const bool done = [] {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SetAddOnMessageBox([](const std::string&, int, const std::string&) -> int { std::abort(); });
        InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>());
        attachmentServices().readBlock = ReadBlock;
        workbook();
        return true;
    }();
    (void)done;
}

clsData link() {
    clsData d;
    d.ExDataFileType = kSourceExcel;
    d.ExDataFileName = workbook();
    d.ExDataTable = "rows";
    d.ExDataLabelField = "C";
    d.ExDataChartFields.at(0) = "B";
    return d;
}

void FirstFetchOfTheWorkbook(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        clsData d = link();
        const Value block = d.GetArray("2", 0);
        if (d.noMoreDataToGet() || block.array().upper(2) != kRows - 1) std::abort();
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(FirstFetchOfTheWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

void SecondFetchOfTheUnchangedWorkbook(benchmark::State& state) {
    setUp();
    clsData d = link();
    d.GetArray("2", 0);
    for (auto _ : state) {
        const Value nothing = d.GetArray("2", 0);
        if (!d.noMoreDataToGet() || d.cancelled()) std::abort();
        benchmark::DoNotOptimize(nothing);
    }
}
BENCHMARK(SecondFetchOfTheUnchangedWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
