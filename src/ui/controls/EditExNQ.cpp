/*
 * Implements a line edit with optional spin buttons and a history drop-down, holding a text,
 * integer or float value in FValue. Typed keys are filtered one by one. The text is committed on
 * Enter, on focus loss or after a history pick. CommitText checks the text against
 * MinValue/MaxValue or MaxLength, stores it, fires OnValueChanged and appends it to HistoryList.
 * Spin buttons and the Up and Down keys step the stored value by StepValue. DisplayValue rewrites
 * the edit from FValue, so rejected text is replaced by the last accepted value.
 */
#include "EditExNQ.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <cmath>

namespace orvel::ui {

namespace {

// A string is tried in the current locale first and then in the C format. A non-finite result
// counts as a failure.
bool ToDouble(const QVariant& v, double& out) {
    bool ok = false;
    if (v.typeId() == QMetaType::QString) {
        // Typed text may use the locale's separator or a point.
        const QString text = v.toString().trimmed();
        out = QLocale().toDouble(text, &ok);
        if (!ok) out = text.toDouble(&ok);
    } else {
        out = v.toDouble(&ok);
    }
    return ok && std::isfinite(out);
}

// Halves go to the even neighbour, as the values in the templates were always rounded.
double RoundHalfEven(double v) { return std::nearbyint(v); }

} // namespace

TEditExNQ::TEditExNQ(QWidget* parent) : QWidget(parent) {
    resize(58, 21);
    ED = new QLineEdit(this);
    ED->installEventFilter(this);
    SPUp = new QToolButton(this);
    SPDown = new QToolButton(this);
    SPUp->setArrowType(Qt::UpArrow);
    SPDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {SPUp, SPDown}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(SPUp, &QToolButton::clicked, this, &TEditExNQ::StepUp);
    connect(SPDown, &QToolButton::clicked, this, &TEditExNQ::StepDown);
    SBHistory = new QToolButton(this);
    SBHistory->setArrowType(Qt::DownArrow);
    SBHistory->setFocusPolicy(Qt::NoFocus);
    SBHistory->setToolTip(QString());
    connect(SBHistory, &QToolButton::clicked, this, [this] { HistoryMenu(true); });
    FHistoryMenu = new QMenu(this);
    connect(ED, &QLineEdit::returnPressed, this, &TEditExNQ::CommitText);
    LayoutParts();
    DisplayValue();
}

void TEditExNQ::SetKind(TEditExNQKind kind) {
    FKind = kind;
    LayoutParts();
    DisplayValue();
}

void TEditExNQ::SetHistoryVisible(bool visible) {
    FHistoryVisible = visible;
    LayoutParts();
}

void TEditExNQ::SetColor(const QColor& color) {
    QPalette palette = ED->palette();
    palette.setColor(QPalette::Base, color);
    ED->setPalette(palette);
}

void TEditExNQ::LayoutParts() {
    // Parts are placed from the right. A 58-wide integer edit with history puts the spin buttons
    // at x 28 to 41 and the history button at 42 to 57, leaving 28 pixels for the text.
    const int historyWidth = FHistoryVisible ? 16 : 0;
    const int spinWidth = FKind == ekText ? 0 : 14;
    const int h = height();
    ED->setGeometry(0, 0, std::max(0, width() - historyWidth - spinWidth), h);
    SPUp->setGeometry(width() - historyWidth - spinWidth, 0, spinWidth, h / 2);
    SPDown->setGeometry(width() - historyWidth - spinWidth, h / 2, spinWidth, h - h / 2);
    SPUp->setVisible(spinWidth > 0);
    SPDown->setVisible(spinWidth > 0);
    SBHistory->setGeometry(width() - historyWidth, 0, historyWidth, h);
    SBHistory->setVisible(FHistoryVisible);
}

void TEditExNQ::resizeEvent(QResizeEvent*) { LayoutParts(); }

void TEditExNQ::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        ED->setEnabled(isEnabled());
        SPUp->setEnabled(isEnabled());
        SPDown->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

bool TEditExNQ::IsValueValid(const QVariant& candidate) const {
    switch (FKind) {
    // Length is counted in UTF-16 units, and a MaxLength of 0 or below means no limit.
    case ekText: return MaxLength <= 0 || candidate.toString().size() <= MaxLength;
    case ekInteger: {
        double v;
        if (!ToDouble(candidate, v)) return false;
        const double r = RoundHalfEven(v);
        // Equal bounds mean no range, so the value only has to parse. Rounding happens before the
        // range check, so 10.4 passes a 0 to 10 range as 10.
        if (MinValue == MaxValue) return true;
        double lo, hi;
        return ToDouble(MinValue, lo) && ToDouble(MaxValue, hi) && lo <= r && r <= hi;
    }
    case ekFloat: {
        double v, lo, hi;
        if (!ToDouble(candidate, v) || !ToDouble(MinValue, lo) || !ToDouble(MaxValue, hi)) return false;
        // Float values are checked without rounding. A bound that fails to parse makes every value
        // invalid, unless the bounds are equal.
        return lo == hi || (lo <= v && v <= hi);
    }
    }
    return false;
}

void TEditExNQ::SetValue(const QVariant& value) {
    // An invalid value is dropped silently, with no callback.
    if (!IsValueValid(value)) return;
    FValue = value;
    DisplayValue();
}

void TEditExNQ::DisplayValue() {
    double v;
    // FloatFormat is a printf-style format that must consume exactly one double; "%.2f" shows 1.5
    // as 1.50.
    if (FKind == ekFloat && !FloatFormat.isEmpty() && ToDouble(FValue, v))
        ED->setText(QString::asprintf(FloatFormat.toLatin1().constData(), v));
    else
        ED->setText(FValue.toString());
}

void TEditExNQ::CommitText() {
    const QString text = ED->text();
    if (IsValueValid(text)) {
        bool converted = true;
        QVariant taken = text;
        if (FKind == ekInteger) {
            // An integer must also parse with toInt after trimming. Text like "3.6" passes
            // IsValueValid by rounding but fails here, so it goes to OnIncorectValue.
            const int number = text.trimmed().toInt(&converted);
            taken = number;
        }
        if (converted) {
            FValue = taken;
            if (OnValueChanged) OnValueChanged(this, FValue);
            if (!StopAddValueToHistory && HistoryAutoAdd) {
                // Oldest entries are dropped until there is room, so the list never exceeds
                // MaxHistoryItems, or 1 if that is lower. The raw text is stored, and duplicates
                // are kept.
                while (!HistoryList.isEmpty() && HistoryList.size() >= std::max(MaxHistoryItems, 1))
                    HistoryList.removeFirst();
                HistoryList.append(text);
            }
        } else if (OnIncorectValue) {
            OnIncorectValue(this, FValue);
        }
    }
    // Runs even after a rejection, putting the last accepted value back in the edit.
    DisplayValue();
}

void TEditExNQ::Step(int direction) {
    if (FKind == ekText) return;
    QVariant candidate;
    if (FKind == ekInteger) {
        // The candidate is checked like typed input. A step past a bound leaves the value
        // unchanged and reports OnIncorectValue.
        candidate = FValue.toInt() + direction * StepValue.toInt();
    } else {
        double v = 0, step = 0;
        // A value or step that does not parse is read as 0, so an empty value steps from 0.
        ToDouble(FValue, v);
        ToDouble(StepValue, step);
        candidate = v + direction * step;
    }
    if (IsValueValid(candidate)) {
        FValue = candidate;
        DisplayValue();
        if (OnValueChanged) OnValueChanged(this, FValue);
    } else if (OnIncorectValue) {
        OnIncorectValue(this, FValue);
    }
}

void TEditExNQ::StepUp() { Step(+1); }
void TEditExNQ::StepDown() { Step(-1); }

QMenu* TEditExNQ::HistoryMenu(bool popup) {
    FHistoryMenu->clear();
    for (const QString& entry : HistoryList) {
        // "&" is doubled so that no entry grows a hot key.
        QAction* item = FHistoryMenu->addAction(QString(entry).replace(QLatin1Char('&'), QLatin1String("&&")));
        connect(item, &QAction::triggered, this, [this, entry] { ChooseHistory(entry); });
    }
    // The menu is rebuilt on each call so it matches HistoryList. It pops up under the widget only
    // when there are entries, and is returned either way.
    if (popup && !HistoryList.isEmpty()) FHistoryMenu->popup(mapToGlobal(QPoint(0, height())));
    return FHistoryMenu;
}

void TEditExNQ::ChooseHistory(const QString& entry) {
    // A valid entry is shown first so that CommitText commits it. StopAddValueToHistory keeps the
    // pick from being added to the history again.
    if (IsValueValid(entry)) {
        FValue = entry;
        DisplayValue();
    }
    StopAddValueToHistory = true;
    CommitText();
    StopAddValueToHistory = false;
}

bool TEditExNQ::AcceptsKey(const QString& typed) const {
    // Navigation, editing and Enter carry no printable text and always pass.
    if (typed.isEmpty() || !typed.front().isPrint()) return true;
    // A text edit refuses new characters only when full, unless a selection is about to be
    // replaced.
    if (FKind == ekText) return MaxLength <= 0 || ED->text().size() < MaxLength || ED->hasSelectedText();
    for (QChar c : typed) {
        const bool sign = c == QLatin1Char('-') || c == QLatin1Char('+');
        const bool decimal = FKind == ekFloat && QString(c) == QLocale().decimalPoint();
        // Digits, signs and, for floats, the locale's decimal point pass here. A sign's position
        // is not checked; a misplaced one fails later at commit.
        if (!c.isDigit() && !sign && !decimal && c != QChar(8)) return false;
    }
    return true;
}

bool TEditExNQ::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ED) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Backspace and Delete always go straight to the edit.
            if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return false;
            // Enter commits the value and ends there: it is no click on the window's default button.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                CommitText();
                key->accept();
                return true;
            }
            // Up and Down step the value and are consumed, so the edit never receives them.
            if (key->key() == Qt::Key_Up) {
                StepUp();
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                StepDown();
                return true;
            }
            if (!AcceptsKey(key->text())) return true; // dropped
        } else if (event->type() == QEvent::FocusOut) {
            // The typed text is committed before OnExit runs, so OnExit sees the updated value.
            CommitText();
            if (OnExit) OnExit(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvel::ui
