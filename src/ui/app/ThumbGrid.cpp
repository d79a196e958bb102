/*
 * Lays out a package's template thumbnails as a grid in the scroll area's inner widget. FThumbs
 * has one slot per template, null where no widget exists, and FSpare holds hidden widgets ready to
 * reuse. A package of up to 100 templates has all its thumbnails made at once. In a bigger one,
 * each scroll runs FillView, which parks thumbnails beyond two screens (never the selected one),
 * makes those on screen now and, through a zero-interval single-shot timer, those one screen above
 * and below. Layout recomputes the columns and the area size after the view changes. The grid
 * deletes its thumbnails itself in Clear.
 */
#include "ThumbGrid.h"

#include "controls/Frame_thumb.h"
#include "controls/Sizes.h"
#include "packages/PackageTypes.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace orvel::ui {

namespace {
// Up to this many templates every one has its thumbnail, drawn as the package opens.
constexpr int kAllMadeThumbs = 100;
// A big package gives a screen above and below the view its thumbnails ahead of
// scrolling, and hands on those beyond two screens (a short scroll back draws nothing).
constexpr double kFillScreens = 1.0;
constexpr double kKeepScreens = 2.0;
} // namespace

TThumbGrid::TThumbGrid(TThumbHost* host, QScrollArea* scrollBox, QWidget* area, std::function<QString()> newName)
    : QObject(area), FHost(host), FScrollBox(scrollBox), FArea(area), FNewName(std::move(newName)),
      FAhead(new QTimer(this)) {
    FAhead->setSingleShot(true);
    // The zero interval runs the fill after the pending events; restarting the timer on each
    // scroll merges rapid scrolls into one pass.
    FAhead->setInterval(0);
    connect(FAhead, &QTimer::timeout, this, [this] { FillAround(kFillScreens, kKeepScreens); });
    connect(FScrollBox->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FillView(); });
}

TThumbGrid::~TThumbGrid() {
    // The grid deletes its thumbnails itself, both those in use and the spare ones.
    Clear();
}

void TThumbGrid::Clear() {
    // A pending fill must not run after the thumbnails are gone.
    FAhead->stop();
    for (TThumb* thumb : FThumbs)
        delete thumb;
    for (TThumb* thumb : FSpare)
        delete thumb;
    FThumbs.clear();
    FSpare.clear();
    FPackage = nullptr;
}

bool TThumbGrid::AllMade() const {
    return Count() <= kAllMadeThumbs;
}

void TThumbGrid::SetPackage(const TPackage* package) {
    Clear();
    FPackage = package;
    if (!package) return;
    // All slots start null; Make fills them.
    FThumbs.assign(size_t(package->Count()), nullptr);
    if (AllMade())
        for (int i = 0; i < Count(); ++i)
            Make(i);
    else
        Make(0);
    // The first slot is always made above, so it is selected whenever the package has templates.
    if (!FThumbs.empty()) FThumbs.front()->SetSelected(true);
}

TThumb* TThumbGrid::Make(int index) {
    TThumb* thumb;
    // A spare widget is reused before a new one is made, and it keeps the name it was given when
    // it was made.
    if (!FSpare.empty()) {
        thumb = FSpare.back();
        FSpare.pop_back();
    } else {
        thumb = new TThumb(FHost, FArea);
        thumb->setObjectName(FNewName());
    }
    thumb->SetPackageTemplate(FPackage, index, true);
    thumb->setGeometry(Cell(index));
    thumb->show();
    FThumbs[size_t(index)] = thumb;
    return thumb;
}

TThumb* TThumbGrid::Thumb(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    // A missing thumbnail is made on request, so callers may ask for any valid index.
    return FThumbs[size_t(index)] ? FThumbs[size_t(index)] : Make(index);
}

int TThumbGrid::SelectedIndex() const {
    const TThumb* selected = FHost->LastSelectedThumb;
    if (!selected) return -1;
    // The host's selection is looked up by pointer; a selected thumbnail that is not in this grid
    // gives -1.
    const auto at = std::find(FThumbs.begin(), FThumbs.end(), selected);
    return at == FThumbs.end() ? -1 : int(at - FThumbs.begin());
}

void TThumbGrid::Select(int index) {
    if (TThumb* thumb = Thumb(index)) thumb->SetSelected(true);
}

QRect TThumbGrid::Cell(int index) const {
    const int w = kThumbSize.width(), h = kThumbSize.height();
    // Row-major placement: with 3 columns, index 4 is in column 1 of row 1, each step being a
    // thumbnail plus a gap.
    return {kThumbGap + (index % FColumns) * (w + kThumbGap), kThumbGap + (index / FColumns) * (h + kThumbGap), w, h};
}

void TThumbGrid::Layout() {
    const int w = kThumbSize.width(), h = kThumbSize.height();
    const int count = Count();
    // As many whole columns as the width holds; when the rows need the
    // vertical scroll bar, the columns are counted again without its width.
    const QSize room = FScrollBox->maximumViewportSize();
    // A width of kThumbGap + n × (w + kThumbGap) holds n columns, and there is always at least
    // one.
    const auto columnsFor = [&](int width) { return std::max(1, (width - kThumbGap) / (w + kThumbGap)); };
    const auto rowsFor = [&](int columns) { return (count + columns - 1) / columns; };
    FColumns = columnsFor(room.width());
    if (kThumbGap + rowsFor(FColumns) * (h + kThumbGap) > room.height())
        FColumns = columnsFor(room.width() - FScrollBox->verticalScrollBar()->sizeHint().width());
    for (int i = 0; i < count; ++i)
        if (TThumb* thumb = FThumbs[size_t(i)]) thumb->setGeometry(Cell(i));
    // The area is only as wide as the columns in use: 2 templates in room for 5 columns give a
    // width of 2 columns, and an empty package gives 1.
    const int usedColumns = std::min(FColumns, std::max(count, 1));
    FArea->resize(kThumbGap + usedColumns * (w + kThumbGap), kThumbGap + rowsFor(FColumns) * (h + kThumbGap));
    FillView();
}

std::pair<int, int> TThumbGrid::TemplatesWithin(double screensAbove, double screensBelow) const {
    const int top = FScrollBox->verticalScrollBar()->value();
    const int screen = std::max(1, FScrollBox->viewport()->height());
    const int rowHeight = kThumbSize.height() + kThumbGap;
    // The band runs, in pixels, from the scroll position minus screensAbove screens to the view's
    // bottom plus screensBelow screens.
    const int from = top - int(screensAbove * screen), to = top + screen + int(screensBelow * screen);
    // A band that starts above the first row starts at row 0.
    const int firstRow = std::max(0, (from - kThumbGap) / rowHeight);
    const int lastRow = std::max(0, to / rowHeight);
    // Rows become template indexes, the last one capped at Count() − 1; for example, 4 columns and
    // rows 2 to 5 give 8 to 23.
    return {std::min(Count(), firstRow * FColumns), std::min(Count(), (lastRow + 1) * FColumns) - 1};
}

void TThumbGrid::FillView() {
    if (AllMade()) return;
    // Makes only what is on screen now, keeping two screens either side; the timer fills the
    // neighbouring screen afterwards.
    FillAround(0, kKeepScreens);
    FAhead->start();
}

void TThumbGrid::FillAround(double fillScreens, double keepScreens) {
    if (AllMade()) return;
    const auto [keepFrom, keepTo] = TemplatesWithin(keepScreens, keepScreens);
    const TThumb* selected = FHost->LastSelectedThumb;
    for (int i = 0; i < Count(); ++i) {
        TThumb*& thumb = FThumbs[size_t(i)];
        // Empty slots, the selected thumbnail and those inside the keep band stay as they are.
        if (!thumb || thumb == selected || (i >= keepFrom && i <= keepTo)) continue;
        // A parked thumbnail drops its picture and hides, so only widgets, not pictures, pile up
        // in FSpare.
        thumb->DropPicture();
        thumb->hide();
        FSpare.push_back(thumb);
        thumb = nullptr;
    }
    const auto [fillFrom, fillTo] = TemplatesWithin(fillScreens, fillScreens);
    // Thumb makes each missing thumbnail in the fill band, taking spare widgets first.
    for (int i = fillFrom; i <= fillTo; ++i)
        Thumb(i);
}

} // namespace orvel::ui
