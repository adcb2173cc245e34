/*
 * Bundles the window's helpers for toolbar, ribbon, grid mouse, comments, labels, options and
 * keys. After construction, build() sets them all up once; later calls from the window are passed
 * on to the helpers concerned.
 */
#include "varigram/app/mainwindow/frminput_tools.h"

#include <QAction>

#include "varigram/app/mainwindow/frminput.h"

namespace vg {

// The ribbon takes the toolbar's info table, so toolbar must stay declared before ribbon in the
// class: members are initialised in declaration order.
FrmInputTools::FrmInputTools(FrmInput& window)
    : toolbar(window),
      ribbon(window, toolbar.infoTable()),
      gridMouse(window),
      comments(window),
      labels(window),
      options(window),
      keys(window),
      w_(window) {}

void FrmInputTools::build() {
    toolbar.build();
    ribbon.build();
    gridMouse.build();
    comments.build();
    labels.build();
    options.build();
    keys.build();
    for (const auto& [name, run] : {std::pair{"mnuComment", &FrmInputComments::mnuComment_Click},
                                    std::pair{"mnuDelComment", &FrmInputComments::mnuDelComment_Click}}) {
        // Both actions must already exist in the window under these names when build() runs.
        QAction* item = w_.findChild<QAction*>(QLatin1String(name));
        item->setEnabled(true);
        QObject::connect(item, &QAction::triggered, &comments, run);
    }
}

void FrmInputTools::chartSetUp() {
    toolbar.showChartFaces();
    labels.chartSetUp();
}

void FrmInputTools::ribbonArranged(Single dataRowTop, bool viewToolbar) {
    toolbar.arrangeRibbon(dataRowTop, viewToolbar);
}

void FrmInputTools::runFileMenuItem(Integer item) {
    QAction* action = w_.findChild<QAction*>(QStringLiteral("mnufileitem_%1").arg(item));
    // Runs whatever is connected to the action, as if the item had been chosen; an unknown item
    // number does nothing.
    if (action != nullptr) Q_EMIT action->triggered(false);
}

}  // namespace vg
