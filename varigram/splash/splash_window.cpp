/*
 * Builds the frameless splash dialog and runs it in two ways: modeless at start-up, and modal from
 * ShowContactSplash. The constructor lays out the labels, some of them still empty, and ends with
 * load(), which fills those from LoadSplashTexts. The creator sets blnShowCloseButton after
 * construction, and the first showEvent reads it. The start-up window lives on the heap, deletes
 * itself on closing and is tracked by one static guarded pointer; the modal one lives on the stack
 * and leaves that pointer alone.
 */
#include "varigram/splash/splash_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/splash/logic/splash_texts.h"

namespace vg {

namespace {

// Returned by reference so that callers can replace the pointer. QPointer turns null by itself
// when the window is destroyed, so a splash already closed by a key leaves no dangling pointer
// here.
QPointer<frmSplash>& startupSplash() {
    static QPointer<frmSplash> window;
    return window;
}

// The product picture: a small control chart, its points inside the limits but one.
QPixmap productPicture() {
    QPixmap picture(120, 84);
    picture.fill(QColor(0xF4, 0xF1, 0xE6));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 1.5, Qt::DashLine));
    p.drawLine(8, 18, 112, 18);
    p.drawLine(8, 66, 112, 66);
    p.setPen(QPen(QColor(0x30, 0x70, 0x30), 1.5));
    p.drawLine(8, 42, 112, 42);
    const int ys[] = {44, 36, 50, 40, 30, 47, 55, 38, 12, 41, 49, 35};
    QPainterPath line;
    for (int i = 0; i < 12; ++i) {
        const QPointF point(10 + i * 9, ys[i]);
        // The path must start at the first point; a lineTo here would draw a stray line from the
        // picture's corner.
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // The line is drawn before any brush is set, since a brush would fill the shape under it. The
    // pen stays for the points, so the red one has a blue rim too.
    p.setPen(QPen(QColor(0x20, 0x40, 0x90), 2));
    p.drawPath(line);
    for (int i = 0; i < 12; ++i) {
        // Screen y grows downwards, so a value below 18 lies above the upper limit line. Only the
        // ninth point, at y 12 and x 10 + 8 * 9 = 82, turns red.
        p.setBrush(ys[i] < 18 ? QColor(0xD0, 0x20, 0x20) : QColor(0x20, 0x40, 0x90));
        p.drawEllipse(QPointF(10 + i * 9, ys[i]), 3, 3);
    }
    return picture;
}

QFrame* dividerLine(const char* name) {
    auto* line = named(new QFrame, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Made without a parent, as the divider lines are: the layout that takes the widget in gives it
// its owner.
QLabel* label(const char* name, const QString& text = {}) { return named(new QLabel(text), name); }

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());

    auto* fraabout = named(new QFrame, "fraabout");
    fraabout->setFrameShape(QFrame::Box);
    auto* panimg = label("panimg");
    panimg->setPixmap(productPicture());

    auto* lblvg = label("lblvg", QStringLiteral("Varigram"));
    QFont big = lblvg->font();
    big.setPointSizeF(big.pointSizeF() * 2.4);
    big.setBold(true);
    lblvg->setFont(big);
    lblRegTrademark_ = label("lblRegTrademark");
    lblRegTrademark_->setAlignment(Qt::AlignTop);
    auto* Label2 = label("Label2", QStringLiteral("...for Statistical Process Control"));
    QFont slanted = Label2->font();
    slanted.setItalic(true);
    Label2->setFont(slanted);
    lblver_ = label("lblver");
    lblInternal_ = label("lblInternal");
    auto* lblDispCo1 = label("lblDispCo1", QString::fromLatin1(kSplashMakerName1));
    auto* lblDispCo2 = label("lblDispCo2", QString::fromLatin1(kSplashMakerName2));
    QFont maker = lblDispCo1->font();
    maker.setBold(true);
    lblDispCo1->setFont(maker);
    lblDispCo2->setFont(maker);
    auto* Label3 = label("Label3", QString::fromLatin1(kSplashLegalNotice));
    Label3->setWordWrap(true);
    auto* lbltechsup = label("lbltechsup", QString::fromLatin1(kSplashSupportLine));
    lblWeb_ = label("lblWeb");
    lbladdr_ = label("lbladdr");
    lbladdr_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Line1_ = dividerLine("Line1");
    auto* Line2 = dividerLine("Line2");
    cmdclose_ = named(new QPushButton(QStringLiteral("Close")), "cmdclose");
    connect(cmdclose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* title = new QHBoxLayout;
    title->setSpacing(0);
    title->addWidget(lblvg);
    title->addWidget(lblRegTrademark_);
    title->addStretch();
    auto* product = new QVBoxLayout;
    product->addLayout(title);
    product->addWidget(Label2);
    product->addSpacing(8);
    product->addWidget(lblver_);
    product->addWidget(lblInternal_);
    product->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(panimg, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(product, 1);

    auto* makerRow = new QHBoxLayout;
    makerRow->addWidget(lblDispCo1);
    makerRow->addWidget(lblDispCo2);
    makerRow->addStretch();
    auto* contactLeft = new QVBoxLayout;
    contactLeft->addLayout(makerRow);
    contactLeft->addWidget(lbltechsup);
    contactLeft->addWidget(lblWeb_);
    contactLeft->addStretch();
    auto* contact = new QHBoxLayout;
    contact->addLayout(contactLeft, 1);
    contact->addWidget(lbladdr_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdclose_);

    auto* inside = new QVBoxLayout(fraabout);
    inside->setContentsMargins(16, 16, 16, 12);
    inside->addLayout(top);
    inside->addWidget(Line1_);
    inside->addWidget(Line2);
    inside->addLayout(contact);
    inside->addWidget(Label3);
    inside->addLayout(buttons);

    // The window has no system frame, so with zero margins the box of fraabout forms its visible
    // edge.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fraabout);
    setMinimumWidth(560);
    // Must come last, because it writes to the labels and to Line1_ created above.
    load();
}

// The texts are loaded with the window; the Close button follows the creator's choice when the
// window is first shown. A step that fails leaves what the window shows from its design.
void frmSplash::load() {
    // applicationDirPath gives no closing slash, and LoadSplashTexts joins folder and file name as
    // they stand.
    const SplashTexts texts = LoadSplashTexts(ss(QCoreApplication::applicationDirPath()) + "/");
    lblRegTrademark_->setText(qs(texts.registeredTrademark));
    lblver_->setText(qs(texts.version));
    lblInternal_->setText(qs(texts.build));
    lblWeb_->setText(qs(texts.web));
    // A size that is absent, zero, negative or 2048 and above is ignored and the label keeps its
    // own font; 9.5, for example, is applied.
    if (texts.contactFontSize && *texts.contactFontSize > 0 && *texts.contactFontSize < 2048) {
        QFont font = lbladdr_->font();
        font.setPointSizeF(*texts.contactFontSize);
        lbladdr_->setFont(font);
    }
    // The block's lines end in CR LF; the label breaks at the LF.
    lbladdr_->setText(qs(texts.contactBlock).remove(QLatin1Char('\r')).trimmed());
    // A hidden widget takes no room in the layout, so Line2 alone divides the product from the
    // contact details.
    Line1_->hide();
}

void frmSplash::showEvent(QShowEvent* event) {
    // Done at the first show only, so a later show neither centres the window again nor takes up a
    // changed blnShowCloseButton.
    if (!shown_) {
        shown_ = true;
        cmdclose_->setVisible(blnShowCloseButton);
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys that give no text, such as Shift or an arrow, go to QDialog and do not reach
    // SplashKeyCloses. Escape does give text, so it takes the path below.
    if (text.isEmpty()) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QChar key = text.at(0);
    event->accept();
    // Only ASCII fits the char parameter unchanged; any other character is passed as a null and so
    // closes the window.
    if (SplashKeyCloses(key.unicode() < 128 ? static_cast<char>(key.unicode()) : '\0')) close();
}

void ShowStartupSplash() {
    // Closes an earlier splash first, since the static pointer can track only one.
    CloseStartupSplash();
    auto* window = new frmSplash;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->blnShowCloseButton = false;
    startupSplash() = window;
    window->show();
    // The splash appears while start-up is still busy and no event loop is running yet, so pending
    // events are handled and the window is painted here.
    QCoreApplication::processEvents();
    window->repaint();
}

void CloseStartupSplash() {
    if (frmSplash* window = startupSplash()) window->close();
    // Deletion on close can wait for the event loop, so the pointer is cleared at once and
    // StartupSplashWindow reports null straight away.
    startupSplash() = nullptr;
}

frmSplash* StartupSplashWindow() { return startupSplash(); }

void ShowContactSplash(QWidget* parent) {
    // On the stack, so it must not get WA_DeleteOnClose; exec returns only after the window has
    // closed.
    frmSplash window(parent);
    window.blnShowCloseButton = true;
    window.exec();
}

}  // namespace vg
