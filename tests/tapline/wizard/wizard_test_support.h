// What the data wizard window's tests share: the window opened on a link and shown, its
// controls found by name, and the texts of the boxes it showed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "promptkit/preset_answers.h"
#include "tapline/wizard/frm_tapline.h"

namespace vg::tapline::testing {

// The window loaded on the link and shown (at the size, when one is given); its first
// activation, and with it the connection step, has run.
inline std::unique_ptr<frmTapline> OpenWizardOn(clsData& link, QSize size = {}) {
    auto w = std::make_unique<frmTapline>();
    w->clsD = &link;
    w->FormLoad();
    if (size.isValid()) w->resize(size);
    w->show();
    QApplication::processEvents();
    return w;
}

template <class W>
W* FindControl(QWidget& w, const char* name) {
    W* found = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The texts of the boxes shown since the last call.
inline std::vector<std::string> TakeShownBoxTexts() {
    std::vector<std::string> texts;
    for (const promptkit::ShownBox& box : promptkit::shownBoxes()) texts.push_back(box.text);
    promptkit::clearShownBoxes();
    return texts;
}

}  // namespace vg::tapline::testing
