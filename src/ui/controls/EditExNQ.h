#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QLineEdit;
class QMenu;
class QToolButton;

namespace orvel::ui {

enum TEditExNQKind { ekText = 0, ekFloat = 1, ekInteger = 2 };

// An edit box for a number or a short text, with spin buttons, limits and a
// drop-down history of earlier values. It never shows a message: a refused
// value is replaced by the current one or reported through OnIncorectValue.
class TEditExNQ : public QWidget {
    Q_OBJECT
public:
    explicit TEditExNQ(QWidget* parent = nullptr);

    TEditExNQKind Kind() const { return FKind; }
    void SetKind(TEditExNQKind kind);
    QVariant Value() const { return FValue; }
    // Takes the value when it is valid; an invalid one is ignored silently.
    void SetValue(const QVariant& value);
    QVariant MinValue, MaxValue; // equal limits mean none
    QVariant StepValue = 1;
    int MaxLength = 0;           // for ekText; 0 or less means none
    QString FloatFormat;         // printf-style, e.g. "%.2f"; empty shows the plain value
    QStringList HistoryList;     // oldest first
    int MaxHistoryItems = 20;
    bool HistoryAutoAdd = true;
    bool StopAddValueToHistory = false;
    bool HistoryVisible() const { return FHistoryVisible; }
    void SetHistoryVisible(bool visible);
    void SetColor(const QColor& color);

    std::function<void(TEditExNQ* sender, const QVariant& value)> OnValueChanged;
    std::function<void(TEditExNQ* sender, const QVariant& value)> OnIncorectValue;
    std::function<void(TEditExNQ* sender)> OnExit;

    bool IsValueValid(const QVariant& candidate) const;
    void DisplayValue();
    void CommitText();
    void StepUp();
    void StepDown();
    // Rebuilds the history menu; `popup` false only builds it (tests choose from it).
    QMenu* HistoryMenu(bool popup = true);
    QSize sizeHint() const override { return {58, 21}; }
    QSize minimumSizeHint() const override { return {40, 21}; }

    QLineEdit* ED;
    QToolButton* SPUp;
    QToolButton* SPDown;
    QToolButton* SBHistory;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool AcceptsKey(const QString& typed) const;
    void Step(int direction);
    void ChooseHistory(const QString& entry);
    void LayoutParts();

    TEditExNQKind FKind = ekInteger;
    QVariant FValue = 1;
    bool FHistoryVisible = true;
    QMenu* FHistoryMenu;
};

} // namespace orvel::ui
