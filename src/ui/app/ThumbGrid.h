#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

class QScrollArea;
class QTimer;
class QWidget;

namespace orvel {
class TPackage;
}

namespace orvel::ui {

class TThumb;
class TThumbHost;

// The templates of a package as thumbnails in rows inside a scroll area.
// Up to a hundred templates every one has its thumbnail, all drawn. A bigger
// package has thumbnails only in and near the view: those that scroll far away
// are handed on to the templates coming into it, so the widgets and pictures
// kept follow the screen, not the package. The selected template keeps its
// thumbnail wherever it is, since commands act through it.
class TThumbGrid : public QObject {
public:
    // `newName` names each thumbnail made.
    TThumbGrid(TThumbHost* host, QScrollArea* scrollBox, QWidget* area, std::function<QString()> newName);
    ~TThumbGrid() override;

    // Shows the templates of `package` (nullptr: none) with thumbnails made anew, the first selected.
    void SetPackage(const TPackage* package);
    int Count() const { return int(FThumbs.size()); }
    // The thumbnail of each template in the package's order; null where none is made.
    const std::vector<TThumb*>& Thumbs() const { return FThumbs; }
    // The thumbnail of template `index`, made and drawn when it has none (nullptr when out of range).
    TThumb* Thumb(int index);
    // The selected template's index, -1 without one.
    int SelectedIndex() const;
    void Select(int index);
    // Places the thumbnails in as many whole columns as the view's width holds.
    void Layout();
    // Where template `index`'s thumbnail sits in the area.
    QRect Cell(int index) const;

private:
    bool AllMade() const;
    void Clear();
    // Gives the templates on screen their thumbnails now and those near it on the next turn.
    void FillView();
    // Hands on the thumbnails beyond `keepScreens` screens of the view and gives
    // every template within `fillScreens` screens above and below its thumbnail.
    void FillAround(double fillScreens, double keepScreens);
    // The first and last template whose row touches the band `screens` screens around the view.
    std::pair<int, int> TemplatesWithin(double screensAbove, double screensBelow) const;
    TThumb* Make(int index);

    TThumbHost* FHost;
    QScrollArea* FScrollBox;
    QWidget* FArea;
    std::function<QString()> FNewName;
    const TPackage* FPackage = nullptr;
    std::vector<TThumb*> FThumbs; // by template index
    std::vector<TThumb*> FSpare;  // made, hidden, waiting for a template
    int FColumns = 1;
    QTimer* FAhead;
};

} // namespace orvel::ui
