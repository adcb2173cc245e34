// The info ribbon on the window: the pop-up picinfo with its label lblinfo, the hover timer
// timinfo that drives the ribbon's state, and the comment watch timGeneralInfo that closes a
// comment view once the pointer leaves it. The pointer is read through pointerSource, which tests
// replace.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "varigram/mainwindow/logic/info_ribbon.h"

class QFrame;
class QLabel;
class QTimer;

namespace vg {

class FrmInput;

class FrmInputInfoRibbon : public QObject, public InfoRibbonHost {
    Q_OBJECT
public:
    explicit FrmInputInfoRibbon(FrmInput& window, ButtonInfoTable& table);

    void build();

    // The ribbon's entry for the picture buttons (the toolbar, the split, trend and lock buttons,
    // the undo and redo arrows): the pointer rests on a button, x and y its place in the
    // button's hover rectangle (pixels).
    void showButtonInfo(int id, int x, int y) { ribbon_.showButtonInfo(id, x, y); }
    void switchOff() { ribbon_.switchOff(); }
    void noteClick(int id) { ribbon_.noteClick(id); }
    void noteKeyPress() { ribbon_.noteKeyPress(); }
    const InfoRibbon& state() const { return ribbon_; }

    // The comment watch: a command word for the timer ("comment,..." starts it; "offcomment" and
    // "offtabs" act at its next tick).
    void watchComment(int left, int top, int width, int height);
    void setWatchTag(const std::string& tag);
    const CommentWatch& watch() const { return watch_; }

    // The global pointer position (QCursor::pos() unless a test puts its own).
    std::function<QPoint()> pointerSource;

    // The two timers' ticks.
    void timinfo_Timer();
    void timGeneralInfo_Timer();

    QTimer* infoTimer() const { return timinfo_; }
    QTimer* watchTimer() const { return timGeneralInfo_; }
    QFrame* popup() const { return picinfo_; }

    // InfoRibbonHost
    PixelPoint pointer() const override;
    int ribbonWidth() const override;
    int ribbonHeight() const override;
    void showPopup(int id, const std::string& title, int x, int y) override;
    void hidePopup() override;
    void setStatusText(const std::string& text) override;
    std::string statusTag() const override;
    void restoreChartInfo() override;
    void startTimer(int milliseconds) override;
    void stopTimer() override;
    // The undo controls' step positions, which the service word "undoredo" switches on.
    bool undoDiagnostics() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmInput& w_;
    InfoRibbon ribbon_;
    CommentWatch watch_;
    QFrame* picinfo_ = nullptr;
    QLabel* lblinfo_ = nullptr;
    QTimer* timinfo_ = nullptr;
    QTimer* timGeneralInfo_ = nullptr;
};

}  // namespace vg
