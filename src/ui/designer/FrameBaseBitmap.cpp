/*
 * Shows a loaded image centred on a fixed 200x120 panel with its pixel size, and keeps a
 * transparent colour that a click on the image picks. Loading goes through LoadFile, which rejects
 * bad formats and oversized images, sets Canceled false only on success and then emits
 * ParametersChanged; SetImage and SetTransparentColor update the view and picker without emitting.
 * An event filter on the image label turns mouse presses into PickColorAt calls. The label is
 * sized exactly to the image, so the click position is an image pixel.
 */
#include "FrameBaseBitmap.h"

#include "base/Translation.h"
#include "base/UserMessages.h"
#include "controls/AppCursors.h"
#include "controls/ColorPicker.h"
#include "controls/Sizes.h"
#include "shell/Configuration.h"
#include "templates/PictureFiles.h"

#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace orvel::ui {

namespace {

constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 120;

} // namespace

TFRBaseBitmap::TFRBaseBitmap(QWidget* parent) : QGroupBox(parent) {
    FPanel = new QWidget(this);
    FPanel->setFixedSize(kPanelWidth, kPanelHeight);
    FPanel->setAutoFillBackground(true);
    QPalette palette = FPanel->palette();
    palette.setColor(QPalette::Window, QColor(215, 239, 253));
    FPanel->setPalette(palette);
    IMBmp = new QLabel(FPanel);
    // The label has zero size until an image arrives, so clicks on the empty panel reach no label
    // and pick nothing.
    IMBmp->setGeometry(0, 0, 0, 0);
    IMBmp->installEventFilter(this);

    auto* sizeCaption = new QLabel(QStringLiteral("Size:"), this);
    LBSize = new QLabel(this);

    FCDialog1 = new TFCDialog(this);
    FCDialog1->SetCaption(QStringLiteral("Bck. transparent color"));
    // The colour is picked only from the image.
    FCDialog1->SetNasoskaVisible(false);
    // The picker's own dialog is disabled, and its colour starts from the default
    // SourceBmpTRColor.
    FCDialog1->SetDialogEnabled(false);
    FCDialog1->SetUserColor(SourceBmpTRColor);

    // The window wires "Load picture...": it runs SBloadBaseBitmapClick and then its own steps.
    SBloadBaseBitmap = new QPushButton(QStringLiteral("Load picture..."), this);
    SBExport = new QPushButton(QStringLiteral("Export..."), this);
    // Export is shown only when the kSModeValue setting is true.
    SBExport->setVisible(TUserSettings().ReadBool(kSModeValue, false));
    connect(SBExport, &QPushButton::clicked, this, &TFRBaseBitmap::SBExportClick);

    auto* layout = new QGridLayout(this);
    layout->addWidget(FPanel, 0, 0, 1, 3);
    layout->addWidget(sizeCaption, 1, 0);
    layout->addWidget(LBSize, 1, 1);
    layout->addWidget(FCDialog1, 0, 3, Qt::AlignTop);
    layout->addWidget(SBloadBaseBitmap, 2, 0, 1, 2);
    layout->addWidget(SBExport, 2, 3);
    layout->setColumnStretch(2, 1);
}

void TFRBaseBitmap::SetImage(const Bitmap& image) {
    FImage = image;
    ArangeComponents();
}

void TFRBaseBitmap::ClearBmp() {
    FImage.clear();
    IMBmp->clear();
    IMBmp->setGeometry(0, 0, 0, 0);
    LBSize->clear();
}

void TFRBaseBitmap::ArangeComponents() {
    const int w = FImage.width();
    const int h = FImage.height();
    // Centres the label on the panel. A 100x60 image gets (50, 30); an empty image gets a 0x0
    // label at the centre.
    IMBmp->setGeometry(kPanelWidth / 2 - w / 2, kPanelHeight / 2 - h / 2, w, h);
    if (FImage.isEmpty()) {
        IMBmp->clear();
        LBSize->clear();
    } else {
        IMBmp->setPixmap(QPixmap::fromImage(FImage.view().copy()));
        LBSize->setText(QStringLiteral("%1x%2").arg(w).arg(h));
        // Shorter side over longer side, so it stays at most 1: a 100x60 image gives 0.6. An empty
        // image leaves the old value.
        ScaleCoef = w < h ? double(w) / double(h) : double(h) / double(w);
    }
    // The picker is resynced to the held colour on every arrange, including SetImage.
    FCDialog1->SetUserColor(SourceBmpTRColor);
}

void TFRBaseBitmap::SetTransparentColor(TColor color) {
    SourceBmpTRColor = color;
    FCDialog1->SetUserColor(color);
}

void TFRBaseBitmap::SBloadBaseBitmapClick() {
    // Set before the dialog, so a cancelled dialog leaves Canceled true.
    Canceled = true;
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(Translate(QStringLiteral("Pictures")) +
                         QStringLiteral(" (*.bmp *.gif *.png *.jpg *.jpeg)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    LoadFile(dialog.selectedFiles().constFirst());
}

bool TFRBaseBitmap::LoadFile(const QString& fileName) {
    Canceled = true;
    TColor transparent = clWhite;
    bool animated = false;
    bool canBeTransparent = true;
    // LoadPictureFile writes into FImage directly. On failure ClearBmp empties whatever it left
    // there.
    if (!LoadPictureFile(FImage, transparent, fileName, animated, canBeTransparent)) {
        ClearBmp();
        Messages().showMessage(QStringLiteral("Error"), Translate(QStringLiteral("Incorrect file format!")),
                               UserMessages::Icon::Error);
        return false;
    }
    // An image over either limit is cleared rather than kept, and no notification is sent.
    if (FImage.width() > AppSettings().MaxButtonWidth || FImage.height() > kMaxButtonHeight) {
        ClearBmp();
        Messages().showMessage(QStringLiteral("Error"),
                               Translate(QStringLiteral("Max size of picture must be to 200x120 pixels!")),
                               UserMessages::Icon::Error);
        return false;
    }
    // The file's transparent colour replaces the held one only after both checks pass.
    SourceBmpTRColor = transparent;
    ArangeComponents();
    Canceled = false;
    emit ParametersChanged(this);
    return true;
}

void TFRBaseBitmap::PickColorAt(int x, int y) {
    // Clicks outside the image bounds leave the colour unchanged, but ParametersChanged is emitted
    // either way.
    if (!FImage.isEmpty() && x >= 0 && y >= 0 && x < FImage.width() && y < FImage.height())
        SetTransparentColor(FImage.pixel(x, y));
    emit ParametersChanged(this);
}

void TFRBaseBitmap::SetPipetteCursor(bool on) {
    if (on)
        IMBmp->setCursor(PipetteCursor());
    else
        IMBmp->unsetCursor();
}

void TFRBaseBitmap::SBExportClick() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Bmp (*.bmp)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString name = dialog.selectedFiles().constFirst();
    // The writer adds ".bmp"; a name typed with it must not end in ".bmp.bmp".
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) name.chop(4);
    QString written;
    SaveBitmapAs(FImage, name, pfrBMP, written, SourceBmpTRColor, false, 8, 9, 100);
}

bool TFRBaseBitmap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == IMBmp && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        PickColorAt(at.x(), at.y());
        // The press is consumed so the label does nothing else with it.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace orvel::ui
