#include "varigram/mainwindow/frminput_tools.h"

#include <QAction>

#include "varigram/mainwindow/frminput.h"

namespace vg {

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
    // Edit > Comment and Delete Comment run the comment box's commands, as the grid's pop-up does;
    // the Edit menu enables them for the selection when it opens.
    for (const auto& [name, run] : {std::pair{"mnuComment", &FrmInputComments::mnuComment_Click},
                                    std::pair{"mnuDelComment", &FrmInputComments::mnuDelComment_Click}})
        QObject::connect(w_.findChild<QAction*>(QLatin1String(name)), &QAction::triggered, &comments, run);
}

void FrmInputTools::chartSetUp() {
    toolbar.showChartFaces();
    labels.chartSetUp();
}

void FrmInputTools::ribbonArranged(Single dataRowTop, bool viewToolbar) {
    toolbar.arrangeRibbon(dataRowTop, viewToolbar);
}

}  // namespace vg
