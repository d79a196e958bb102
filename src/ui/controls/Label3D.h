#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>
#include <functional>

namespace orvel::ui {

enum TTextStyle { tsNone, tsRaised, tsLightRaised, tsRecessed, tsHeavyRecessed, tsShadow };
enum TLabelStyle { lsDefault, lsWWWAddress, lsEMailAddress };
enum TBorderType { btDefault, btRecessed, btRaised };
enum TEllipsesStyle { esNone, esEnd, esPath };

// A label with raised, recessed or shadowed text, optional rotation, border
// and link behaviour (a web or e-mail address opened on click).
class TLabel3D : public QWidget {
    Q_OBJECT
public:
    explicit TLabel3D(const QString& text = QString(), QWidget* parent = nullptr);

    // Brings any angle into 0..360: negatives get 360 added until they are
    // not negative; angles above 360 lose 360 until they are at most 360.
    static int NormalizeEscapement(int degrees);

    QString Text() const { return FText; }
    void SetText(const QString& text);
    TTextStyle TextStyle() const { return FTextStyle; }
    void SetTextStyle(TTextStyle style);
    int Shift() const { return FShift; }
    void SetShift(int shift);
    void SetColorRR(const QColor& recess, const QColor& raise);
    int Escapement() const { return FEscapement; }
    void SetEscapement(int degrees);
    TLabelStyle LabelStyle() const { return FLabelStyle; }
    void SetLabelStyle(TLabelStyle style);
    QString Address;
    QColor ActiveColor = Qt::red;
    void SetBorder(bool on, TBorderType type = btDefault, const QPen& pen = QPen(Qt::red, 1));
    TEllipsesStyle EllipsesStyle() const { return FEllipses; }
    void SetEllipsesStyle(TEllipsesStyle style);
    void SetAlignment(Qt::Alignment alignment);
    void SetTransparent(bool transparent);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool on);

    std::function<void(TLabel3D*)> OnMouseEnter;
    std::function<void(TLabel3D*)> OnMouseExit;
    // Opens an address; the desktop's default program unless replaced (tests).
    std::function<bool(const QString& url)> OpenAddress;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString ShownText(const QFontMetrics& metrics, int available) const;
    void Adjust();

    QString FText;
    TTextStyle FTextStyle = tsRaised;
    int FShift = 1;
    QColor FRecess, FRaise;
    int FEscapement = 0;
    TLabelStyle FLabelStyle = lsDefault;
    bool FBorder = false;
    TBorderType FBorderType = btDefault;
    QPen FBorderPen = QPen(Qt::red, 1);
    TEllipsesStyle FEllipses = esNone;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignTop;
    bool FTransparent = true;
    bool FAutoSize = true;
    bool FHot = false;
};

} // namespace orvel::ui
