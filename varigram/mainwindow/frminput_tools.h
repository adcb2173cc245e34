// The main window's tools, each a part of its own that the window owns: the toolbar, the info
// ribbon, the grid's mouse and pop-up menu, the comment box, the label editor, the option and
// help commands, and the window's keys.
#pragma once

#include "varigram/mainwindow/frminput_comments.h"
#include "varigram/mainwindow/frminput_gridmouse.h"
#include "varigram/mainwindow/frminput_inforibbon.h"
#include "varigram/mainwindow/frminput_keys.h"
#include "varigram/mainwindow/frminput_labels.h"
#include "varigram/mainwindow/frminput_options.h"
#include "varigram/mainwindow/frminput_toolbar.h"

namespace vg {

class FrmInputTools {
public:
    explicit FrmInputTools(FrmInput& window);
    // The parts' controls, made once the window's panes and menus stand.
    void build();
    // The window was set up for another chart, or its ribbon was arranged.
    void chartSetUp();
    void ribbonArranged(Single dataRowTop, bool viewToolbar);

    FrmInputToolbar toolbar;
    FrmInputInfoRibbon ribbon;
    FrmInputGridMouse gridMouse;
    FrmInputComments comments;
    FrmInputLabels labels;
    FrmInputOptions options;
    FrmInputKeys keys;

private:
    FrmInput& w_;
};

}  // namespace vg
