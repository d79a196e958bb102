#pragma once

#include "base/Bitmap.h"
#include "templates/TemplateTypes.h"

#include <QFrame>
#include <array>
#include <functional>

class QLabel;
class QMenu;
class QMovie;
class QBuffer;

namespace orvel {
class TEasyButon;
class TPackage;
} // namespace orvel

namespace orvel::ui {

class TBtnimage;
class TGradientArea;

enum TThumbStyle { thsNormal = 0, thsSmall = 1 };

// Where a thumbnail lives: the window that keeps track of the selected one
// and (for the main window) offers the context menu and the double-click command.
class TThumbHost {
public:
    virtual ~TThumbHost() = default;
    class TThumb* LastSelectedThumb = nullptr;
    virtual QMenu* ThumbContextMenu() { return nullptr; }
    virtual void StartRunNewButtonTimer() {}
};

// A small framed panel showing one template: its button in the base stage
// (the mouse-over stage while the pointer is on it), the date of its last
// change and its description.
class TThumb : public QFrame {
    Q_OBJECT
public:
    TThumb(TThumbHost* host, QWidget* parent);
    ~TThumb() override;

    // The template shown; one of a package is decoded when first asked for.
    TEasyButon* Template() const;
    // Shows `templ`; with drawNow false only its texts, the button waiting for EnsurePicture
    // (a big package draws only the thumbnails in view).
    void SetTemplate(TEasyButon* templ, bool drawNow = true);
    // Shows template `index` of `package` the same way, without decoding it to
    // show its texts; its button is drawn from a template the package lends.
    void SetPackageTemplate(const TPackage* package, int index, bool drawNow);
    bool PictureDrawn() const { return FPictureDrawn; }
    // Draws the button when it is not drawn yet.
    void EnsurePicture();
    // Frees the drawn button (and its animations) of a thumbnail scrolled far away.
    void DropPicture();
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected);
    TThumbStyle Style() const { return FStyle; }
    void SetStyle(TThumbStyle style);
    bool MenuEnabled = true;
    bool CanDblClick = true;
    TStage LastStage = stPasive;

    std::function<void(TThumb*)> OnSelected;
    std::function<void(TThumb*, QWidget* part, int x, int y)> OnOtherPopupMenu;

    // Shows `text` in the description's lines, cut with "…" when longer; the whole text is the tooltip.
    void SetDescription(const QString& text);
    // Draws the button again in the stage shown (after the template changed).
    void FullRepaint();
    bool AnimatedActiveStagePrepared() const { return FAnimationPrepared[stActive]; }
    // How many times the button was drawn; lets tests see that moves draw nothing.
    int DrawCount() const { return FDrawCount; }

    TGradientArea* Gra;
    QWidget* PimgBack;
    TBtnimage* IMG;
    QLabel* LBChanged;
    QLabel* LBDesc;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Calls `use` with the template shown (the package's lent for the call); false without one.
    bool WithTemplate(const std::function<void(TEasyButon&)>& use) const;
    bool HasTemplate() const { return FTemplate || FPackage; }
    void DrawStage(TStage stage);
    void DrawStageOf(TEasyButon& templ, TStage stage);
    void StopMovie();
    void ShowStage(TStage stage);
    void ApplyColors();

    TThumbHost* FHost;
    TEasyButon* FTemplate = nullptr;
    const TPackage* FPackage = nullptr;
    int FIndex = -1;
    bool FSelected = false;
    TThumbStyle FStyle = thsNormal;
    int FDrawCount = 0;
    bool FPictureDrawn = false;
    // The animated previews of the two stages, prepared at most once each.
    std::array<QByteArray, 2> FAnimation;
    std::array<bool, 2> FAnimationPrepared{false, false};
    QMovie* FMovie = nullptr;
};

} // namespace orvel::ui
