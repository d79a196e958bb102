#pragma once

#include "templates/TemplateTypes.h"

#include <QGroupBox>

class QToolButton;

namespace orvel::ui {

class TEditExNQ;

// Three horizontal and three vertical alignment buttons with two margins.
class TFRalign : public QGroupBox {
    Q_OBJECT
public:
    explicit TFRalign(QWidget* parent = nullptr);

    TAlignment LeftAlign() const;
    // Presses the matching button without a notification.
    void SetLeftAlign(TAlignment align);
    TAlignmentTop TopAlign() const;
    void SetTopAlign(TAlignmentTop align);
    int MarginLeft() const;
    int MarginTop() const;
    // Sets both margin edits without a notification.
    void SetMargins(int left, int top);
    // Raises the notification again with the current state.
    void Notify();

    QToolButton *SBHL, *SBHM, *SBHR, *SBVT, *SBVM, *SBVB;
    TEditExNQ *SPMleft, *SPMTop;

signals:
    void ParamsChanged(TFRalign* sender, TAlignment leftAlign, TAlignmentTop topAlign, int marginLeft, int marginTop);

private:
    bool FQuiet = false;
};

} // namespace orvel::ui
