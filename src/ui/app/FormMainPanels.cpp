// The main window's panels: the top panel with logo, hint frame and toolbar,
// the package list with its heading, the thumbnail area and the status bar.
#include "FormMain.h"
#include "PackageListDelegate.h"
#include "StatusPanels.h"
#include "controls/Artwork.h"
#include "controls/Btnimage.h"
#include "controls/GradientArea.h"
#include "controls/Label3D.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// The rounded frame behind the toolbar hint.
class THintFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The rectangle is pulled in by half a pixel on each side so the one-pixel antialiased border
    // lands on whole pixels and is not cut off at the widget's edge; the corners have a radius of
    // 8.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.setBrush(QColor(0xAA, 0xEF, 0xF2));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

// One toolbar button: left is its x in the top panel, and a negative value counts back from an
// 800-pixel width, so -66 places the button at 734.
struct ToolbarSpec {
    int left;
    const char* hint;
};

// Left edges and hints of the eight buttons; the last is anchored to the right edge.
const ToolbarSpec kToolbar[8] = {
    {250, "Create my button or buttons menu"},
    {335, "Preview button in www browser"},
    {395, "Open buttons collection"},
    {453, "Create new template"},
    {514, "Edit template"},
    {575, "Create new package"},
    {632, "Package Properties"},
    {-66, "Check web site for new packages"},
};

} // namespace

// Builds the window top to bottom: a 52-pixel gradient panel, then a row of a fixed 223-pixel
// package column and the thumbnail scroll area, which takes all remaining width through its
// stretch of 1. BuildToolbar runs last because its buttons are children of TopPanel, and the hint
// frame and label must exist before any hover calls ShowToolbarHint.
void TFormMain::BuildPanels() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    TopPanel = new TGradientArea(central);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(52);
    TopPanel->SetStartColor(RGB(0x8D, 0xB7, 0xE0));
    TopPanel->SetStopColor(RGB(0xFF, 0xFF, 0xFF));
    TopPanel->SetGradientStyle(geHorizontal);
    auto* logo = new QLabel(TopPanel);
    logo->setPixmap(ProductLogo());
    logo->move(8, 0);
    // The label sits 7 pixels right of and 3 below the frame's corner; created after the frame, it
    // stacks above it. Both stay hidden until ShowToolbarHint gets a non-empty hint.
    HintFrame = new THintFrame(TopPanel);
    HintFrame->setGeometry(89, 4, 148, 43);
    HintLabel = new QLabel(TopPanel);
    HintLabel->setGeometry(96, 7, 137, 35);
    HintLabel->setWordWrap(true);
    HintLabel->setFont(QFont(QStringLiteral("Tahoma"), 8));
    HintLabel->setStyleSheet(QStringLiteral("color: #004080; background: transparent;"));
    HintFrame->hide();
    HintLabel->hide();
    column->addWidget(TopPanel);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* left = new QWidget(central);
    left->setFixedWidth(223);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* header = new TGradientArea(left);
    header->setFixedHeight(25);
    header->SetStartColor(RGB(0x8D, 0xB7, 0xE0));
    header->SetStopColor(RGB(0xEC, 0xF9, 0xFF));
    header->SetGradientStyle(geRectangle);
    auto* heading = new TLabel3D(QStringLiteral("Installed Packages"), header);
    QFont headingFont(QStringLiteral("Arial"), 9, QFont::Bold);
    heading->setFont(headingFont);
    heading->SetTextStyle(tsRecessed);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0xC0));
    heading->setPalette(headingPalette);
    heading->SetText(QStringLiteral("Installed Packages"));
    heading->move(54, 6);
    heading->setObjectName(QStringLiteral("LInstalledPackages"));
    leftColumn->addWidget(header);

    LBPackages = new QListWidget(left);
    LBPackages->setObjectName(QStringLiteral("LBPackages"));
    LBPackages->setProperty(kUserEntriesProperty, true); // file names, never translated
    LBPackages->setItemDelegate(new TPackageListDelegate(LBPackages));
    LBPackages->setFrameShape(QFrame::NoFrame);
    LBPackages->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    // Right clicks emit customContextMenuRequested instead of opening a default menu.
    LBPackages->setContextMenuPolicy(Qt::CustomContextMenu);
    LBPackages->setUniformItemSizes(true);
    leftColumn->addWidget(LBPackages);
    row->addWidget(left);

    ScrollBox = new QScrollArea(central);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // ThumbArea keeps whatever size is set on it, starting at 0 by 0, and the vertical scroll
    // range follows that size rather than the viewport's.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setFrameShape(QFrame::StyledPanel);
    // The grid takes as many whole columns as fit: it never scrolls sideways.
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ThumbArea = new QWidget;
    ThumbArea->setObjectName(QStringLiteral("ThumbArea"));
    QPalette white = ScrollBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    // Both the viewport and ThumbArea fill white, so the part of the viewport a smaller ThumbArea
    // leaves uncovered matches the grid.
    ScrollBox->viewport()->setPalette(white);
    ScrollBox->viewport()->setAutoFillBackground(true);
    ThumbArea->setPalette(white);
    ThumbArea->setAutoFillBackground(true);
    ThumbArea->resize(0, 0);
    ScrollBox->setWidget(ThumbArea);
    // The main window's eventFilter receives the viewport's events before the viewport does.
    ScrollBox->viewport()->installEventFilter(this);
    row->addWidget(ScrollBox, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    StatusPanels = new TStatusPanels(this);
    statusBar()->addWidget(StatusPanels, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { background: #E9E7E0; } QStatusBar::item { border: none; }"));
    statusBar()->setFixedHeight(19);
    statusBar()->setContentsMargins(0, 0, 0, 0);
    BuildToolbar();
}

// Index i ties together kToolbar[i], kToolbarCommands[i], TToolbarPicture(i), ToolbarButtons[i]
// and the member in named[i], so all of these must list the buttons in the same order.
void TFormMain::BuildToolbar() {
    TBtnimage** named[8] = {&IMBNewButton, &IMBPreview, &IMBOpenMenu, &BNewTemplate,
                            &BEditTemplate, &IMBNewPackage, &IMBPackageInfo, &BCheckWeb};
    for (int i = 0; i < 8; ++i) {
        auto* button = new TBtnimage(TopPanel);
        button->setFixedSize(48, 48);
        // A negative left is taken from an 800-pixel panel: -66 gives 734 here, and resizeEvent
        // later moves that button to the real width minus 66.
        button->move(kToolbar[i].left >= 0 ? kToolbar[i].left : 800 + kToolbar[i].left, 2);
        button->setPixmap(ToolbarPicture(TToolbarPicture(i), false));
        const QString hint = QString::fromLatin1(kToolbar[i].hint);
        button->setProperty("hint", hint);
        button->setCursor(Qt::PointingHandCursor);
        const TMainCommand command = kToolbarCommands[i];
        // The handlers capture the index, not the button, and look the button up in
        // ToolbarButtons, which is filled below before any mouse event can arrive.
        button->OnMouseEnter = [this, i](TBtnimage*) {
            ShowToolbarPicture(i, true);
            ShowToolbarHint(ToolbarButtons[size_t(i)]->property("hint").toString());
        };
        button->OnMouseLeave = [this, i](TBtnimage*) {
            ShowToolbarPicture(i, false);
            ShowToolbarHint(QString());
        };
        // Every toolbar click first checks the busy flag.
        button->OnClick = [this, command](TBtnimage*) {
            if (!StartPackageLoaded) RunCommand(command);
        };
        ToolbarButtons[size_t(i)] = button;
        *named[i] = button;
    }
}

// When the command is unavailable the normal picture is drawn in QIcon's disabled mode at 48 by
// 48, whatever mouseOver says, so the button never lights up.
void TFormMain::ShowToolbarPicture(int index, bool mouseOver) {
    const TToolbarPicture picture = TToolbarPicture(index);
    // A command that is not available yet shows greyed out and does not light up.
    if (!HasCommand(kToolbarCommands[index]))
        ToolbarButtons[size_t(index)]->setPixmap(QIcon(ToolbarPicture(picture, false)).pixmap(48, 48, QIcon::Disabled));
    else
        ToolbarButtons[size_t(index)]->setPixmap(ToolbarPicture(picture, mouseOver));
}

void TFormMain::ShowToolbarHint(const QString& hint) {
    const QString shown = hint.isEmpty() ? QString() : QLatin1Char(' ') + hint; // the walker keeps the hint translated
    HintLabel->setText(shown);
    // An empty string sorts below a single space and any space-prefixed hint above it: an empty
    // hint hides both widgets, while 'Edit template' becomes ' Edit template' and shows them.
    const bool visible = shown > QLatin1String(" ");
    HintLabel->setVisible(visible);
    HintFrame->setVisible(visible);
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The check covers resizes that arrive before BuildToolbar has set BCheckWeb; afterwards it
    // keeps that button 66 pixels from the right edge.
    if (BCheckWeb) BCheckWeb->move(TopPanel->width() - 66, 2);
}

} // namespace orvel::ui
