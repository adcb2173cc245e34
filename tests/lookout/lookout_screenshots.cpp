// Shows the missing-file question (with and without a found file) and the rules dialog once
// each and saves a picture of them into the folder given (default /tmp/lookout-shots), for a
// look by eye: xvfb-run -a ./lookout_screenshots
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "lookout/frm_file_not_found_options.h"
#include "lookout/frm_msg_box.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"

using namespace vg::lookout;
using vg::promptkit::PresetAnswer;

namespace {

QString g_folder;

// The next window is saved as name.png and then answered with its default.
void shoot(const char* name) {
    const QString file = g_folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
    vg::promptkit::queuePresetAnswer(PresetAnswer::inspectOnly([file](QWidget& window) {
        QApplication::processEvents();
        if (!window.grab().save(file)) std::fprintf(stderr, "could not save %s\n", file.toLocal8Bit().constData());
        window.close();
    }));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/lookout-shots");
    QDir().mkpath(g_folder);
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    vg::promptkit::setUnattended(true);
    const CheckTexts texts{"Varigram",
                           "NOTE: to change these options in general, in Varigram click on the Options menu, choose "
                           "Customise, and then the 'File Not Found Options' button under the 'Data Access' tab",
                           "Varigram"};

    shoot("01-question-found");
    FrmMsgBox(texts).ShowMsgBox("/home/user/data/line3/readings.csv", "/home/user/charts/readings.csv");
    shoot("02-question-not-found");
    FrmMsgBox(texts).ShowMsgBox("/home/user/data/line3/readings.csv", "");
    shoot("03-rules");
    FrmFileNotFoundOptions(texts).ShowOptions();
    return 0;
}
