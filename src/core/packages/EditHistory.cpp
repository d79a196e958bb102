/*
 * Keeps undo and redo for the button designer. TTemplateRecord is a copy of one button's saved
 * state, and TDesignerState joins the edited button with the collection's records through shared
 * pointers, so states whose collection is unchanged share one copy. TEditHistory holds the current
 * state between an undo stack and a redo stack: Record pushes the old current state, Undo and Redo
 * move states between the stacks, and Reset empties both.
 */
#include "EditHistory.h"

#include <cstring>

namespace orvel {

TTemplateRecord TTemplateRecord::Of(const TEasyButon& button) {
    TTemplateRecord r;
    // SaveData is copied as raw bytes, and operator== compares it the same way.
    std::memcpy(&r.SaveData, &button.SaveData, sizeof r.SaveData);
    r.BitmapPasive = button.BitmapPasive;
    r.BitmapActive = button.BitmapActive;
    r.PicturePasive = button.PicturePasive;
    r.PictureActive = button.PictureActive;
    r.FontPasive = button.FontPasive;
    r.FontActive = button.FontActive;
    r.PictureFramesPasive = button.PictureFramesPasive;
    r.PictureFramesActive = button.PictureFramesActive;
    return r;
}

void TTemplateRecord::ApplyTo(TEasyButon& button) const {
    std::memcpy(&button.SaveData, &SaveData, sizeof SaveData);
    button.BitmapPasive = BitmapPasive;
    button.BitmapActive = BitmapActive;
    button.PicturePasive = PicturePasive;
    button.PictureActive = PictureActive;
    button.FontPasive = FontPasive;
    button.FontActive = FontActive;
    button.PictureFramesPasive = PictureFramesPasive;
    button.PictureFramesActive = PictureFramesActive;
    // The prepared previews belong to the state being left.
    button.PreviewAnimatedGifPasive.clear();
    button.PreviewAnimatedGifActive.clear();
}

std::unique_ptr<TEasyButon> TTemplateRecord::MakeButton() const {
    auto button = std::make_unique<TEasyButon>();
    ApplyTo(*button);
    return button;
}

bool TTemplateRecord::operator==(const TTemplateRecord& other) const {
    return std::memcmp(&SaveData, &other.SaveData, sizeof SaveData) == 0 &&
           BitmapPasive == other.BitmapPasive && BitmapActive == other.BitmapActive &&
           PicturePasive == other.PicturePasive && PictureActive == other.PictureActive &&
           FontPasive == other.FontPasive && FontActive == other.FontActive &&
           PictureFramesPasive == other.PictureFramesPasive &&
           PictureFramesActive == other.PictureFramesActive;
}

TDesignerState TDesignerState::Of(const TEasyButon& button, const TPackage& collection, int selected) {
    TDesignerState state;
    state.Button = std::make_shared<const TTemplateRecord>(TTemplateRecord::Of(button));
    auto list = std::make_shared<std::vector<TRecordPtr>>();
    for (const auto& element : collection.TemplateList())
        list->push_back(std::make_shared<const TTemplateRecord>(TTemplateRecord::Of(*element)));
    state.Collection = std::move(list);
    state.Selected = selected;
    return state;
}

// Shares the collection of `base` without copying its records; only the button is recorded anew.
TDesignerState TDesignerState::Of(const TEasyButon& button, const TDesignerState& base, int selected) {
    TDesignerState state;
    state.Button = std::make_shared<const TTemplateRecord>(TTemplateRecord::Of(button));
    state.Collection = base.Collection;
    state.Selected = selected;
    return state;
}

bool TDesignerState::SameCollection(const TDesignerState& other) const {
    // The same pointer is equal at once; otherwise the records are compared one by one, and a
    // record shared by both counts as equal without being read.
    if (Collection == other.Collection) return true;
    if (!Collection || !other.Collection || Collection->size() != other.Collection->size()) return false;
    for (size_t i = 0; i < Collection->size(); ++i)
        if ((*Collection)[i] != (*other.Collection)[i] && !(*(*Collection)[i] == *(*other.Collection)[i]))
            return false;
    return true;
}

bool TDesignerState::operator==(const TDesignerState& other) const {
    // Selected and Stage take no part, so a change of selection alone is not an edit.
    const bool sameButton = Button == other.Button || (Button && other.Button && *Button == *other.Button);
    return sameButton && SameCollection(other);
}

void TEditHistory::Reset(TDesignerState current) {
    FCurrent = std::move(current);
    FUndo.clear();
    FRedo.clear();
    FLastKind.clear();
}

bool TEditHistory::Record(TDesignerState now, const QString& kind) {
    // An unchanged collection keeps sharing the copy already held.
    if (now.Collection && FCurrent.Collection && now.SameCollection(FCurrent))
        now.Collection = FCurrent.Collection;
    // An unchanged design only updates selection and stage in place; nothing is pushed and the
    // redo stack is kept.
    if (now == FCurrent) {
        FCurrent.Selected = now.Selected;
        FCurrent.Stage = now.Stage;
        return false;
    }
    const Clock::time_point time = Now();
    // Repeated edits of the same non-empty kind within kMergeWindow fold into one undo step: the
    // earlier state stays on the undo stack and only the current state is replaced. Any pending
    // redo, or an undo or redo in between, breaks the run.
    const bool merge = !kind.isEmpty() && kind == FLastKind && !FUndo.empty() && FRedo.empty() &&
                       time - FLastTime <= kMergeWindow;
    if (!merge) {
        FUndo.push_back(std::move(FCurrent));
        // The oldest steps are dropped once more than FLimit are held.
        while (int(FUndo.size()) > FLimit)
            FUndo.pop_front();
    }
    // A recorded change discards the redo branch.
    FRedo.clear();
    FCurrent = std::move(now);
    FLastKind = kind;
    FLastTime = time;
    return true;
}

const TDesignerState& TEditHistory::Undo() {
    // After an undo or redo, the next edit does not merge with the one before it.
    FLastKind.clear();
    // With nothing to undo, the current state is returned unchanged.
    if (FUndo.empty()) return FCurrent;
    FRedo.push_back(std::move(FCurrent));
    FCurrent = std::move(FUndo.back());
    FUndo.pop_back();
    return FCurrent;
}

const TDesignerState& TEditHistory::Redo() {
    FLastKind.clear();
    if (FRedo.empty()) return FCurrent;
    FUndo.push_back(std::move(FCurrent));
    FCurrent = std::move(FRedo.back());
    FRedo.pop_back();
    return FCurrent;
}

} // namespace orvel
