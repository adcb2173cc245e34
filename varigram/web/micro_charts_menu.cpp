#include "varigram/web/micro_charts_menu.h"

#include <QAction>
#include <QMenu>

#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/micro_chart_images.h"
#include "varigram/web/micro_charts_dialog.h"

namespace vg {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void addSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

}  // namespace

void FillMicroChartsMenu(QMenu* menu, QWidget* parent) {
    QAction* withWebPages =
        addItem(menu, "mnuMicroChartsMakeWithWebPages", QStringLiteral("Make MicroCharts with &Web pages"));
    withWebPages->setCheckable(true);
    QObject::connect(withWebPages, &QAction::triggered, menu, [] { FlipMakeWithWebPages(); });
    addSeparator(menu, "mnuMicroChartsDash1");
    QAction* options = addItem(menu, "mnuMicroChartsOptions", QStringLiteral("O&ptions ..."));
    QObject::connect(options, &QAction::triggered, menu, [parent] { OpenMicroChartsDialog(parent); });
    addSeparator(menu, "mnuMicroChartsDash2");
    QAction* makeNow = addItem(menu, "mnuMicroChartsMakeNow", QStringLiteral("Make MicroChart N&ow"));
    QObject::connect(makeNow, &QAction::triggered, menu, [] {
        JpegPicture picture;
        MakeMicroChartNow(picture);
    });
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [withWebPages] { withWebPages->setChecked(MakeWithWebPagesTicked()); });
}

bool MakeMicroChartImages(bool showMessages, bool& blnError) {
    JpegPicture picture;
    return MakeMicroChartImages(picture, showMessages, blnError) == MicroChartOutcome::made;
}

}  // namespace vg
