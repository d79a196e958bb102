#pragma once

#include "packages/PackageTypes.h"
#include "templates/LayerTypes.h"

#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace orvel {

// Everything one template holds, copied by value: restoring it gives back the
// same record, pictures and animations without the blob form's rewriting of
// white pixels and font records.
struct TTemplateRecord {
    TSaveData SaveData{};
    Bitmap BitmapPasive, BitmapActive, PicturePasive, PictureActive;
    TButtonFont FontPasive, FontActive;
    QByteArray PictureFramesPasive, PictureFramesActive;

    static TTemplateRecord Of(const TEasyButon& button);
    void ApplyTo(TEasyButon& button) const;
    std::unique_ptr<TEasyButon> MakeButton() const;
    bool operator==(const TTemplateRecord& other) const;
};

using TRecordPtr = std::shared_ptr<const TTemplateRecord>;

// What the designer edits: the button and its collection with the selected index.
// Collections are shared between states until they change, so a long history of
// caption edits keeps one copy of a large collection.
struct TDesignerState {
    TRecordPtr Button;
    std::shared_ptr<const std::vector<TRecordPtr>> Collection;
    int Selected = -1;
    int Stage = 0; // the preview stage shown in this state; no part of the comparison

    static TDesignerState Of(const TEasyButon& button, const TPackage& collection, int selected);
    // The button changed; the collection is the one `base` holds.
    static TDesignerState Of(const TEasyButon& button, const TDesignerState& base, int selected);
    bool SameCollection(const TDesignerState& other) const;
    // The selection alone is no change worth a step.
    bool operator==(const TDesignerState& other) const;
};

// The designer's undo and redo: one linear history of states. A change of the
// same kind soon after the previous one (a burst of typing, a slider drag)
// extends that step instead of adding one.
class TEditHistory {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultLimit = 100;
    static constexpr std::chrono::milliseconds kMergeWindow{1000};

    explicit TEditHistory(int limit = kDefaultLimit) : FLimit(limit) {}

    // Forgets every step; `current` is where the new history starts.
    void Reset(TDesignerState current);
    // Records `now` as the state after a change of kind `kind` (empty: never
    // merged). Returns false when nothing changed.
    bool Record(TDesignerState now, const QString& kind);
    // Ends the open step, so that the next change starts a new one.
    void CloseStep() { FLastKind.clear(); }

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    int UndoCount() const { return int(FUndo.size()); }
    int RedoCount() const { return int(FRedo.size()); }
    // The state to show after undoing (redoing) one step; the current one when none.
    const TDesignerState& Undo();
    const TDesignerState& Redo();
    const TDesignerState& Current() const { return FCurrent; }
    // The preview now shows `stage`: what undoing back to this state shows again.
    void SetShownStage(int stage) { FCurrent.Stage = stage; }

    // Tests replace the clock to make bursts without waiting.
    std::function<Clock::time_point()> Now = [] { return Clock::now(); };

private:
    int FLimit;
    TDesignerState FCurrent;
    std::deque<TDesignerState> FUndo; // oldest first
    std::vector<TDesignerState> FRedo;
    QString FLastKind;
    Clock::time_point FLastTime{};
};

} // namespace orvel
