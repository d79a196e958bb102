#pragma once

// The looks the starter packages are made of, and the packages themselves.

#include "Paint.h"
#include "StarterContent.h"
#include "TemplateBuilder.h"

#include <QDateTime>

namespace orvel::starter {

inline const QString kTahoma = QStringLiteral("Tahoma");
inline const QString kSans = QStringLiteral("DejaVu Sans");
inline const QString kSerif = QStringLiteral("DejaVu Serif");

// 0xRRGGBB as written in colour pickers.
QColor Hex(unsigned rgb);
TCaption Caption(const QColor& color, TFontEfect effect = feNormal, int size = 9,
                 const QString& face = kTahoma, uint8_t style = fsBold);

// A glossy glass button with a border a shade darker than its body.
TLook Glass(const QColor& top, const QColor& bottom, TShape shape = TShape::RoundRect, double radius = 6);
// Glass with a soft body, a rim light below and a drop shadow.
TLook Gel(const QColor& top, const QColor& bottom, TShape shape = TShape::Pill);
TLook Metal(const QColor& light, const QColor& dark, TShape shape = TShape::RoundRect, double radius = 4,
            bool brushed = false);
TLook Flat(const QColor& color, TShape shape = TShape::RoundRect, double radius = 3);
TLook Outline(const QColor& color, TShape shape = TShape::RoundRect, double radius = 4);
// A tab standing on a bar of `bar` colour.
TLook Tab(const QColor& top, const QColor& bottom, const QColor& border, const QColor& bar,
          TShape shape = TShape::Tab, double radius = 5);
// Variations for the mouse-over stage.
TLook Lit(TLook look, double amount);
TLook Glowing(TLook look, const QColor& glow);
TLook PushedIn(TLook look);

TButtonSpec Button(const QString& name, const QString& description, const QString& text, int width,
                   int height);

// Each package has its own day; templates within it a minute apart.
class TPackageMaker {
public:
    TPackageMaker(const QString& description, QDate day) : FPackage(std::make_unique<TPackage>()), FDay(day) {
        FPackage->SetDescription(description);
        FPackage->SetAuthor(QStringLiteral("Orvel team"));
        FPackage->SetContact(QStringLiteral("https://orvel.example.org/packages"));
    }
    void Add(const TButtonSpec& spec) {
        const QDateTime when(FDay, QTime(9, 0).addSecs(60 * FPackage->Count()));
        FPackage->AddTemplate(BuildTemplate(spec, TDateTimeFromDateTime(when)));
    }
    std::unique_ptr<TPackage> Take(TPackageTag tag) {
        FPackage->SetTag(tag);
        return std::move(FPackage);
    }

private:
    std::unique_ptr<TPackage> FPackage;
    QDate FDay;
};

// The packages, in the order StarterPackages lists them.
std::unique_ptr<TPackage> Miravo();
std::unique_ptr<TPackage> GlassAndGel();
std::unique_ptr<TPackage> MetalAndChrome();
std::unique_ptr<TPackage> FlatAndModern();
std::unique_ptr<TPackage> TabsAndBars();
std::unique_ptr<TPackage> ArrowsAndIcons();
std::unique_ptr<TPackage> ClassicAndRetro();

} // namespace orvel::starter
