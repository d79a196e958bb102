// The starter packages: the house style first (the default package), then
// glass, metal, flat, tab and icon sets and a classic one, so that a first
// look at the main window finds a button for most kinds of site.
#include "Paint.h"
#include "StarterContent.h"
#include "TemplateBuilder.h"

#include <QDateTime>

namespace orvel::starter {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");

QColor Hex(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TCaption Caption(const QColor& color, TFontEfect effect = feNormal, int size = 9,
                 const QString& face = kTahoma, uint8_t style = fsBold) {
    return {face, size, style, color, effect};
}

// A glossy glass button with a border a shade darker than its body.
TLook Glass(const QColor& top, const QColor& bottom, TShape shape = TShape::RoundRect, double radius = 6) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Glass;
    look.Top = top;
    look.Bottom = bottom;
    look.Border = Darken(bottom, 0.3);
    look.Gloss = true;
    return look;
}

TLook Gel(const QColor& top, const QColor& bottom, TShape shape = TShape::Pill) {
    TLook look = Glass(top, bottom, shape);
    look.Finish = TFinish::Gel;
    look.Shadow = 0.6;
    return look;
}

TLook Metal(const QColor& light, const QColor& dark, TShape shape = TShape::RoundRect, double radius = 4,
            bool brushed = false) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = brushed ? TFinish::Brushed : TFinish::Metal;
    look.Top = light;
    look.Bottom = dark;
    look.Border = Darken(dark, 0.35);
    look.Bevel = true;
    return look;
}

TLook Flat(const QColor& color, TShape shape = TShape::RoundRect, double radius = 3) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Flat;
    look.Top = color;
    return look;
}

TLook Outline(const QColor& color, TShape shape = TShape::RoundRect, double radius = 4) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Outline;
    look.Border = color;
    look.BorderWidth = 2;
    return look;
}

TLook Tab(const QColor& top, const QColor& bottom, const QColor& border, const QColor& bar,
          TShape shape = TShape::Tab, double radius = 5) {
    TLook look;
    look.Shape = shape;
    look.Radius = radius;
    look.Finish = TFinish::Gradient;
    look.Top = top;
    look.Bottom = bottom;
    look.Border = border;
    look.Stripe = bar;
    return look;
}

TLook Lit(TLook look, double amount) {
    look.Top = Lighten(look.Top, amount);
    look.Bottom = Lighten(look.Bottom, amount);
    return look;
}

TLook Glowing(TLook look, const QColor& glow) {
    look.Glow = glow;
    return look;
}

TLook PushedIn(TLook look) {
    look.Pressed = true;
    look.Gloss = false;
    std::swap(look.Top, look.Bottom);
    return look;
}

TButtonSpec Button(const QString& name, const QString& description, const QString& text, int width,
                   int height) {
    TButtonSpec spec;
    spec.Name = name;
    spec.Description = description;
    spec.Text = text;
    spec.Width = width;
    spec.Height = height;
    return spec;
}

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

// --- Miravo buttons: the house style, glossy rounded glass in many colours ---

TButtonSpec MiravoGlass(const QString& name, const QString& colourName, const QColor& top,
                        const QColor& bottom, const QColor& overTop, const QColor& overBottom,
                        const QString& text) {
    TButtonSpec s = Button(
        name,
        QStringLiteral("Glossy %1 glass with rounded corners; lights up under the mouse.").arg(colourName),
        text, 130, 30);
    s.Base = Glass(top, bottom);
    s.Over = Glowing(Glass(overTop, overBottom), WithAlpha(overTop, 0.55));
    s.Font = Caption(Qt::white, feDarkBorder);
    s.FontOver = Caption(Qt::white, feDarkBorder);
    return s;
}

std::unique_ptr<TPackage> Miravo() {
    TPackageMaker p(
        QStringLiteral("Miravo buttons: the Orvel house style. Glossy glass buttons that keep their "
                       "rounded corners at any width."),
        QDate(2025, 3, 3));
    p.Add(MiravoGlass(QStringLiteral("Miravo Blue"), QStringLiteral("blue"), Hex(0x4C92DE), Hex(0x1657A8),
                      Hex(0x72B4F5), Hex(0x2372CC), QStringLiteral("Home")));
    p.Add(MiravoGlass(QStringLiteral("Miravo Green"), QStringLiteral("green"), Hex(0x5DBB63), Hex(0x22803A),
                      Hex(0x7FD783), Hex(0x2E9E4A), QStringLiteral("Products")));
    p.Add(MiravoGlass(QStringLiteral("Miravo Orange"), QStringLiteral("orange"), Hex(0xF5A142), Hex(0xD0600E),
                      Hex(0xFFBF66), Hex(0xE8741A), QStringLiteral("Services")));
    p.Add(MiravoGlass(QStringLiteral("Miravo Red"), QStringLiteral("red"), Hex(0xE8625A), Hex(0xB0201F),
                      Hex(0xF8847A), Hex(0xCC3030), QStringLiteral("News")));
    p.Add(MiravoGlass(QStringLiteral("Miravo Purple"), QStringLiteral("purple"), Hex(0x9B74E0), Hex(0x5B2FA8),
                      Hex(0xB597F0), Hex(0x7040C4), QStringLiteral("Gallery")));
    {
        TButtonSpec s =
            MiravoGlass(QStringLiteral("Miravo Graphite"), QStringLiteral("graphite"), Hex(0x7A838D),
                        Hex(0x343A42), Hex(0x5E9EE0), Hex(0x1F5DA6), QStringLiteral("About us"));
        s.Description = QStringLiteral("Dark graphite glass that turns blue under the mouse.");
        p.Add(s);
    }
    {
        TButtonSpec s = MiravoGlass(QStringLiteral("Miravo Gold"), QStringLiteral("gold"), Hex(0xF6D67A),
                                    Hex(0xC8921E), Hex(0xFFE79E), Hex(0xDCA630), QStringLiteral("Premium"));
        s.Font = Caption(Hex(0x4A3000), feLightBorder);
        s.FontOver = Caption(Hex(0x2E1C00), feLightBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Miravo Teal Pill"),
                               QStringLiteral("A teal gel pill with a soft shadow; glows under the mouse."),
                               QStringLiteral("Download"), 140, 32);
        s.Base = Gel(Hex(0x4CC4C0), Hex(0x12807E));
        s.Over = Glowing(Gel(Hex(0x6FE0DA), Hex(0x17A09C)), Hex(0x9FF2EE));
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Miravo Sky Pill"),
                               QStringLiteral("A light sky-blue pill with a navy caption that turns white."),
                               QStringLiteral("Sign up"), 130, 30);
        s.Base = Gel(Hex(0xD6ECFF), Hex(0x8CC2F0));
        s.Over = Gel(Hex(0x5AA8F0), Hex(0x1C68C0));
        s.Font = Caption(Hex(0x113F73), feNormal);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = MiravoGlass(QStringLiteral("Miravo Home"), QStringLiteral("blue"), Hex(0x4C92DE),
                                    Hex(0x1657A8), Hex(0x72B4F5), Hex(0x2372CC), QStringLiteral("Home"));
        s.Description = QStringLiteral("Blue glass with a house symbol before the caption.");
        s.Symbol = QStringLiteral("home");
        s.Margin = {10, 0};
        p.Add(s);
    }
    {
        TButtonSpec s = MiravoGlass(QStringLiteral("Miravo Contact"), QStringLiteral("green"), Hex(0x5DBB63),
                                    Hex(0x22803A), Hex(0x7FD783), Hex(0x2E9E4A), QStringLiteral("Contact"));
        s.Description = QStringLiteral("Green glass with an envelope symbol before the caption.");
        s.Symbol = QStringLiteral("mail");
        s.Margin = {10, 0};
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Miravo Round Go"),
                               QStringLiteral("A round glass button; widen it and it becomes a pill."),
                               QStringLiteral("Go"), 38, 38);
        s.Base = Glass(Hex(0xF07A5A), Hex(0xB8301A), TShape::Circle);
        s.Over = Glowing(Glass(Hex(0xFF9A78), Hex(0xD8452A), TShape::Circle), Hex(0xFFB49A));
        s.Font = Caption(Qt::white, feDarkShadow, 11);
        s.FontOver = Caption(Qt::white, feDarkShadow, 11);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Miravo Pressed Blue"),
                               QStringLiteral("Blue glass that looks pushed in under the mouse."),
                               QStringLiteral("Support"), 130, 30);
        s.Base = Glass(Hex(0x4C92DE), Hex(0x1657A8));
        s.Over = PushedIn(Glass(Hex(0x3A7CC8), Hex(0x1A5090)));
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Hex(0xE8F2FF), feNormal);
        s.OverShift = {1, 1};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Miravo Menu Bar"),
                   QStringLiteral("A plain blue glass bar for menus; any size stretches it smoothly."),
                   QStringLiteral("Our company"), 170, 28);
        s.Transparent = false; // it covers its whole rectangle
        s.Resize = rsStretch;
        s.Constraints = rcBoth;
        s.MaterialWidth = 24;
        TLook bar = Glass(Hex(0x5C9CE0), Hex(0x1D5CAA), TShape::Rect);
        bar.Border = QColor();
        s.Base = bar;
        s.Over = Glass(Hex(0x3478C8), Hex(0x0C3A78), TShape::Rect);
        s.Over.Border = QColor();
        s.Font = Caption(Qt::white, feNormal);
        s.FontOver = Caption(Hex(0xFFF4B0), feNormal);
        p.Add(s);
    }
    return p.Take(ptNone);
}

// --- Glass and gel ---

std::unique_ptr<TPackage> GlassAndGel() {
    TPackageMaker p(
        QStringLiteral("Glass and gel: candy-like pills and clear glass bars with strong highlights."),
        QDate(2025, 3, 10));
    struct {
        const char* name;
        const char* text;
        unsigned top, bottom, overTop, overBottom;
    } gels[] = {{"Aqua Gel", "Welcome", 0x5ED0F5, 0x0A7FC0, 0x8EE4FF, 0x1898DA},
                {"Lime Gel", "Start", 0xB4E05A, 0x5A9E10, 0xCCF27A, 0x6EB818},
                {"Cherry Gel", "Shop now", 0xF26A7E, 0xB4102C, 0xFF8E9E, 0xD02040},
                {"Bubble Gum Gel", "Fun zone", 0xF59AD8, 0xC2409E, 0xFFB8E6, 0xDA58B6}};
    for (const auto& g : gels) {
        TButtonSpec s = Button(
            QLatin1String(g.name),
            QStringLiteral("A round-ended %1 with a wet highlight; brighter and glowing under the mouse.")
                .arg(QString::fromLatin1(g.name).toLower()),
            QLatin1String(g.text), 130, 32);
        s.Base = Gel(Hex(g.top), Hex(g.bottom));
        s.Over = Glowing(Gel(Hex(g.overTop), Hex(g.overBottom)), WithAlpha(Hex(g.overTop), 0.7));
        s.Font = Caption(Qt::white, feDarkBorder, 10);
        s.FontOver = Caption(Qt::white, feDarkBorder, 10);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Ice Glass"), QStringLiteral("Clear, icy glass with a navy caption."),
                   QStringLiteral("Our team"), 130, 30);
        s.Base = Glass(Hex(0xF2F8FF), Hex(0xB9D6F0));
        s.Base.Border = Hex(0x86A9CC);
        s.Over = Glowing(Glass(Hex(0xE2F1FF), Hex(0x94C4F0)), Hex(0xA8D4FF));
        s.Over.Border = Hex(0x5E8FC4);
        s.Font = Caption(Hex(0x1E4A78), feNormal);
        s.FontOver = Caption(Hex(0x0B3460), feLightBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Smoke Glass"),
                               QStringLiteral("Smoky dark glass, tinted blue under the mouse."),
                               QStringLiteral("Portfolio"), 130, 30);
        s.Base = Glass(Hex(0x7C8794), Hex(0x2C333C));
        s.Over = s.Base;
        s.RecolorOver = csTonize;
        s.RecolorColorOver = Hex(0x8CC0FF);
        s.BrightnessOver = 150;
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Amber Glass"),
                               QStringLiteral("Warm amber glass; lighter under the mouse."),
                               QStringLiteral("Recipes"), 130, 30);
        s.Base = Glass(Hex(0xFFC25A), Hex(0xD67A00));
        s.Over = s.Base;
        s.BrightnessOver = 160;
        s.Font = Caption(Hex(0x5A2A00), feGradientElyptic, 11);
        s.FontOver = Caption(Hex(0x5A2A00), feGradientElyptic, 11);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Ocean Night Glass"),
                               QStringLiteral("Deep blue glass made for dark navy pages."),
                               QStringLiteral("Explore"), 130, 30);
        s.Background = RGB(0x0B, 0x23, 0x40);
        s.Base = Glass(Hex(0x3A78C0), Hex(0x0E3C78));
        s.Base.Border = Hex(0x6FA8E8);
        s.Over = Glowing(Glass(Hex(0x58A0F0), Hex(0x1658A8)), Hex(0x40A0FF));
        s.Over.Border = Hex(0xA8D4FF);
        s.Font = Caption(Hex(0xDDEEFF), feLightShadow, 10);
        s.FontOver = Caption(Qt::white, feDarkBorder, 10);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Gel Round Info"),
                   QStringLiteral("A round blue gel button with an info symbol."), QString(), 36, 36);
        s.Base = Gel(Hex(0x6AB4F5), Hex(0x1160B8), TShape::Circle);
        s.Over = Glowing(Gel(Hex(0x8CCBFF), Hex(0x1C78D8), TShape::Circle), Hex(0x9CD2FF));
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        s.Symbol = QStringLiteral("info");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {0, 0};
        s.SymbolSize = 18;
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Gel Round Play"),
                   QStringLiteral("A round green gel button with a play symbol."), QString(), 36, 36);
        s.Base = Gel(Hex(0x7CD67A), Hex(0x1E8A2A), TShape::Circle);
        s.Over = Glowing(Gel(Hex(0x9CEE96), Hex(0x26A836), TShape::Circle), Hex(0xB0F4AA));
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        s.Symbol = QStringLiteral("play");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {1, 0};
        s.SymbolSize = 16;
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Candy Stripe Glass"),
                               QStringLiteral("Mint glass with a violet caption gradient."),
                               QStringLiteral("Candy shop"), 140, 32);
        s.Base = Glass(Hex(0xD8FFF0), Hex(0x7ED8B8));
        s.Over = Glass(Hex(0xF0E0FF), Hex(0xB890F0));
        s.Font = Caption(Hex(0x6A2CA8), feGradientHorizontal, 12);
        s.FontOver = Caption(Hex(0x146A4A), feGradientHorizontalSwap, 12);
        p.Add(s);
    }
    return p.Take(ptNew);
}

// --- Metal and chrome ---

std::unique_ptr<TPackage> MetalAndChrome() {
    TPackageMaker p(
        QStringLiteral("Metal and chrome: brushed steel, chrome, gold and bronze with bevelled edges."),
        QDate(2025, 3, 17));
    {
        TButtonSpec s =
            Button(QStringLiteral("Brushed Steel"),
                   QStringLiteral("Brushed steel with an engraved caption; turns bluish under the mouse."),
                   QStringLiteral("Products"), 130, 30);
        s.Base = Metal(Hex(0xDCE2E8), Hex(0x8A949E), TShape::RoundRect, 4, true);
        s.Over = Metal(Hex(0xE4EEF8), Hex(0x7F9AB8), TShape::RoundRect, 4, true);
        s.Font = Caption(Hex(0x24313E), feLightBorder);
        s.FontOver = Caption(Hex(0x0E3560), feLightBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Chrome Pill"),
                               QStringLiteral("A mirror-chrome pill with a soft blue glow under the mouse."),
                               QStringLiteral("Features"), 130, 30);
        s.Base = Metal(Hex(0xF4F6F8), Hex(0x6E7884), TShape::Pill);
        s.Over = Glowing(Metal(Hex(0xFFFFFF), Hex(0x7C8A9A), TShape::Pill), Hex(0x8CC8FF));
        s.Font = Caption(Hex(0x1E2A36), feNormal);
        s.FontOver = Caption(Hex(0x003C80), feNormal);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Gold Plate"),
                               QStringLiteral("Polished gold with a gold-gradient caption."),
                               QStringLiteral("VIP area"), 140, 34);
        s.Base = Metal(Hex(0xF7DE8A), Hex(0xB8862B));
        s.Over = Lit(Metal(Hex(0xF7DE8A), Hex(0xB8862B)), 0.2);
        s.Font = Caption(Hex(0x6A4A0A), feGradientVertical, 12, kSerif);
        s.FontOver = Caption(Hex(0x8A2A0A), feGradientVertical, 12, kSerif);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Bronze"), QStringLiteral("Warm bronze; lighter copper under the mouse."),
                   QStringLiteral("History"), 130, 30);
        s.Base = Metal(Hex(0xE6AE7A), Hex(0x8A4F24));
        s.Over = Metal(Hex(0xF8C89A), Hex(0xA8622C));
        s.Font = Caption(Hex(0xFFF2E0), feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Titanium Dark"),
                   QStringLiteral("Dark brushed titanium; the caption turns cyan and the edge glows."),
                   QStringLiteral("Downloads"), 130, 30);
        s.Base = Metal(Hex(0x78818A), Hex(0x2E3338), TShape::RoundRect, 4, true);
        s.Over = Glowing(Metal(Hex(0x78818A), Hex(0x2E3338), TShape::RoundRect, 4, true), Hex(0x5AD8FF));
        s.Font = Caption(Qt::white, feDarkShadow);
        s.FontOver = Caption(Hex(0x7FE6FF), feDarkShadow);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Steel Square Settings"),
                               QStringLiteral("A square steel key with a gear symbol."), QString(), 40, 40);
        s.Resize = rsCopy;
        s.Constraints = rcHorizontal;
        s.Base = Metal(Hex(0xE2E6EA), Hex(0x8C969F), TShape::RoundRect, 5);
        s.Over = Metal(Hex(0xEEF4FA), Hex(0x7C98B8), TShape::RoundRect, 5);
        s.Font = Caption(Hex(0x24313E));
        s.FontOver = Caption(Hex(0x0E3560));
        s.Symbol = QStringLiteral("gear");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {0, 0};
        s.SymbolSize = 22;
        s.SymbolColor = Hex(0x3A4654);
        s.SymbolColorOver = Hex(0x1258A8);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Copper Round Power"),
                               QStringLiteral("A round copper knob with a power symbol that lights red."),
                               QString(), 38, 38);
        s.Base = Metal(Hex(0xF0B48A), Hex(0x9A5426), TShape::Circle);
        s.Over = Metal(Hex(0xFFC8A0), Hex(0xB0602C), TShape::Circle);
        s.Font = Caption(Hex(0x3A1A08));
        s.FontOver = Caption(Hex(0xC01010));
        s.Symbol = QStringLiteral("power");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {0, 0};
        s.SymbolSize = 20;
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Silver Bar"),
                   QStringLiteral("A plain silver bar for menus; stretches smoothly to any size."),
                   QStringLiteral("Catalogue"), 160, 26);
        s.Transparent = false; // it covers its whole rectangle
        s.Resize = rsStretch;
        s.Constraints = rcBoth;
        s.MaterialWidth = 24;
        TLook bar = Metal(Hex(0xF0F2F4), Hex(0x9AA4AE), TShape::Rect);
        bar.Border = QColor();
        bar.Bevel = false;
        s.Base = bar;
        s.Over = Metal(Hex(0xE8F2FF), Hex(0x8AA8CC), TShape::Rect);
        s.Over.Border = QColor();
        s.Over.Bevel = false;
        s.Font = Caption(Hex(0x303A44), feNormal);
        s.FontOver = Caption(Hex(0x0A3A78), feNormal);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Chrome Arrow Next"),
                               QStringLiteral("A chrome arrow pointing on; for the next page."),
                               QStringLiteral("Next"), 110, 30);
        s.Base = Metal(Hex(0xF4F6F8), Hex(0x7A8490), TShape::Arrow, 5);
        s.Over = Metal(Hex(0xE6F8E8), Hex(0x5E9A66), TShape::Arrow, 5);
        s.Font = Caption(Hex(0x1E2A36), feNormal);
        s.FontOver = Caption(Hex(0x0A4A14), feNormal);
        s.Margin = {-6, 0};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Gunmetal Engraved"),
                   QStringLiteral("Gunmetal with a steel-gradient caption; brighter under the mouse."),
                   QStringLiteral("Workshop"), 140, 34);
        s.Base = Metal(Hex(0x8E979F), Hex(0x40464C), TShape::RoundRect, 3, true);
        s.Over = Lit(Metal(Hex(0x8E979F), Hex(0x40464C), TShape::RoundRect, 3, true), 0.18);
        s.Font = Caption(Hex(0xE8EEF4), feDarkBorder, 10);
        s.FontOver = Caption(Hex(0xFFE0A0), feDarkBorder, 10);
        p.Add(s);
    }
    return p.Take(ptNone);
}

// --- Flat and modern ---

TButtonSpec FlatButton(const QString& name, const QString& description, const QString& text,
                       const QColor& color, const QColor& over) {
    TButtonSpec s = Button(name, description, text, 120, 32);
    s.Constraints = rcBoth;
    s.Base = Flat(color);
    s.Over = Flat(over);
    s.Font = Caption(Qt::white, feNormal, 9, kSans);
    s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
    return s;
}

std::unique_ptr<TPackage> FlatAndModern() {
    TPackageMaker p(
        QStringLiteral("Flat and modern: clean single-colour buttons, outlines, cards and tiles."),
        QDate(2025, 3, 24));
    p.Add(FlatButton(QStringLiteral("Flat Blue"),
                     QStringLiteral("A flat blue button; deeper blue under the mouse."),
                     QStringLiteral("Learn more"), Hex(0x2D7FD3), Hex(0x1A5FA8)));
    p.Add(FlatButton(QStringLiteral("Flat Green"),
                     QStringLiteral("A flat green button; deeper green under the mouse."),
                     QStringLiteral("Get started"), Hex(0x2EA35A), Hex(0x1D7A40)));
    p.Add(FlatButton(QStringLiteral("Flat Coral"),
                     QStringLiteral("A flat coral button; turns rose under the mouse."),
                     QStringLiteral("Subscribe"), Hex(0xF26B5B), Hex(0xD8405E)));
    {
        TButtonSpec s = FlatButton(QStringLiteral("Flat Charcoal"),
                                   QStringLiteral("Charcoal that lights up orange under the mouse."),
                                   QStringLiteral("Blog"), Hex(0x343A40), Hex(0xF08C1E));
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Outline Blue"),
                               QStringLiteral("A blue outline that fills with colour under the mouse."),
                               QStringLiteral("Details"), 120, 32);
        s.Constraints = rcBoth;
        s.Base = Outline(Hex(0x2D7FD3));
        s.Over = Flat(Hex(0x2D7FD3), TShape::RoundRect, 4);
        s.Over.Border = Hex(0x2D7FD3);
        s.Over.BorderWidth = 2;
        s.Font = Caption(Hex(0x2D7FD3), feNormal, 9, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Outline Pill Dark"),
                               QStringLiteral("A dark outlined pill that fills under the mouse."),
                               QStringLiteral("Read more"), 130, 32);
        s.Base = Outline(Hex(0x2B2F36), TShape::Pill);
        s.Over = Flat(Hex(0x2B2F36), TShape::Pill);
        s.Over.Border = Hex(0x2B2F36);
        s.Over.BorderWidth = 2;
        s.Font = Caption(Hex(0x2B2F36), feNormal, 9, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Accent Bar"),
                               QStringLiteral("A light item with an orange accent bar; for vertical menus."),
                               QStringLiteral("Our services"), 170, 30);
        s.Transparent = false; // it covers its whole rectangle
        s.Constraints = rcBoth;
        s.Base = Flat(Hex(0xF1F3F5), TShape::Rect);
        s.Base.Stripe = Hex(0xE07B24);
        s.Over = Flat(Hex(0xFFE8D2), TShape::Rect);
        s.Over.Stripe = Hex(0xC05A0A);
        s.Font = Caption(Hex(0x30363C), feNormal, 9, kSans, 0);
        s.FontOver = Caption(Hex(0x9A3E00), feNormal, 9, kSans);
        s.Align = taLeftJustify;
        s.Margin = {16, 0};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Card with Shadow"),
                   QStringLiteral("A white card lifted by a soft shadow; a blue edge under the mouse."),
                   QStringLiteral("Pricing"), 130, 36);
        s.Base = Flat(Hex(0xFFFFFF), TShape::RoundRect, 5);
        s.Base.Border = Hex(0xD4DAE0);
        s.Base.Shadow = 0.5;
        s.Over = Flat(Hex(0xF4F9FF), TShape::RoundRect, 5);
        s.Over.Border = Hex(0x2D7FD3);
        s.Over.Shadow = 0.9;
        s.Font = Caption(Hex(0x2B2F36), feNormal, 9, kSans);
        s.FontOver = Caption(Hex(0x1A5FA8), feNormal, 9, kSans);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Tile Home"),
                               QStringLiteral("A square tile with a house above its caption."),
                               QStringLiteral("Home"), 64, 64);
        s.Constraints = rcBoth;
        s.MaterialWidth = 64;
        s.Base = Flat(Hex(0x2D7FD3), TShape::RoundRect, 4);
        s.Over = Flat(Hex(0xF08C1E), TShape::RoundRect, 4);
        s.Font = Caption(Qt::white, feNormal, 8, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 8, kSans);
        s.VAlign = alBottom;
        s.Margin = {0, 7};
        s.Symbol = QStringLiteral("home");
        s.SymbolAlign = taCenter;
        s.SymbolSize = 24;
        s.SymbolMargin = {0, -7};
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Tile Mail"),
                               QStringLiteral("A square tile with an envelope above its caption."),
                               QStringLiteral("Mail"), 64, 64);
        s.Constraints = rcBoth;
        s.MaterialWidth = 64;
        s.Base = Flat(Hex(0x2EA35A), TShape::RoundRect, 4);
        s.Over = Flat(Hex(0x1D7A40), TShape::RoundRect, 4);
        s.Font = Caption(Qt::white, feNormal, 8, kSans);
        s.FontOver = Caption(Hex(0xFFF0A0), feNormal, 8, kSans);
        s.VAlign = alBottom;
        s.Margin = {0, 7};
        s.Symbol = QStringLiteral("mail");
        s.SymbolAlign = taCenter;
        s.SymbolSize = 24;
        s.SymbolMargin = {0, -7};
        s.SymbolColorOver = Hex(0xFFF0A0);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Raised Violet"),
                               QStringLiteral("A violet button on a soft shadow that rises under the mouse."),
                               QStringLiteral("Events"), 120, 34);
        s.Base = Flat(Hex(0x7B4FC9), TShape::RoundRect, 4);
        s.Base.Shadow = 0.5;
        s.Over = Flat(Hex(0x9468E0), TShape::RoundRect, 4);
        s.Over.Shadow = 1;
        s.Font = Caption(Qt::white, feNormal, 10, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 10, kSans);
        p.Add(s);
    }
    return p.Take(ptFav);
}

// --- Tabs and bars ---

TButtonSpec TabButton(const QString& name, const QString& description, const QString& text, TShape shape,
                      const QColor& accent, const QColor& accentDark) {
    TButtonSpec s = Button(name, description, text, 110, 30);
    s.Base = Tab(Hex(0xF6F8FA), Hex(0xDCE2E8), Hex(0xA4AEB8), accent, shape);
    s.Over = Tab(Lighten(accent, 0.2), accent, accentDark, accent, shape);
    s.Font = Caption(Hex(0x3A4450), feNormal);
    s.FontOver = Caption(Qt::white, feDarkBorder);
    s.Margin = {0, -1};
    s.OverShift = {0, 0};
    return s;
}

std::unique_ptr<TPackage> TabsAndBars() {
    TPackageMaker p(
        QStringLiteral("Tabs and bars: tabs for tab-bar menus, breadcrumbs and menu bar items. Tabs "
                       "stand on a coloured bar that joins them side by side."),
        QDate(2025, 3, 31));
    p.Add(TabButton(QStringLiteral("Tab Classic Blue"),
                    QStringLiteral("A grey tab on a blue bar; the tab under the mouse turns blue."),
                    QStringLiteral("Overview"), TShape::Tab, Hex(0x2D7FD3), Hex(0x1A5FA8)));
    p.Add(TabButton(QStringLiteral("Tab Classic Green"),
                    QStringLiteral("A grey tab on a green bar; the tab under the mouse turns green."),
                    QStringLiteral("Features"), TShape::Tab, Hex(0x2EA35A), Hex(0x1D7A40)));
    p.Add(TabButton(QStringLiteral("Tab Slant Orange"), QStringLiteral("A trapezoid tab on an orange bar."),
                    QStringLiteral("Pricing"), TShape::SlantTab, Hex(0xE8781E), Hex(0xB85A0A)));
    p.Add(TabButton(QStringLiteral("Tab Slant Slate"), QStringLiteral("A trapezoid tab on a slate bar."),
                    QStringLiteral("Support"), TShape::SlantTab, Hex(0x4B5563), Hex(0x2E3640)));
    {
        TButtonSpec s = TabButton(QStringLiteral("Tab Folder"),
                                  QStringLiteral("A manila folder tab that brightens under the mouse."),
                                  QStringLiteral("Documents"), TShape::Tab, Hex(0xE8B040), Hex(0xB88418));
        s.Base = Tab(Hex(0xFBE6B0), Hex(0xF0CC78), Hex(0xC09040), Hex(0xE8B040), TShape::Tab, 3);
        s.Over = Tab(Hex(0xFFFCF0), Hex(0xFBE6AE), Hex(0xA87410), Hex(0xE8B040), TShape::Tab, 3);
        s.Font = Caption(Hex(0x5A3A00), feNormal, 9, kTahoma, 0);
        s.FontOver = Caption(Hex(0x5A3A00), feNormal);
        p.Add(s);
    }
    {
        TButtonSpec s = TabButton(QStringLiteral("Tab Night"),
                                  QStringLiteral("A dark tab for dark pages; cyan under the mouse."),
                                  QStringLiteral("Music"), TShape::Tab, Hex(0x20B8D8), Hex(0x1090B0));
        s.Background = RGB(0x1C, 0x20, 0x26);
        s.Base = Tab(Hex(0x4A525C), Hex(0x30363E), Hex(0x5C6670), Hex(0x20B8D8));
        s.Over = Tab(Hex(0x40D0EE), Hex(0x1A9AB8), Hex(0x60E0FF), Hex(0x20B8D8));
        s.Font = Caption(Hex(0xD0D8E0), feNormal);
        s.FontOver = Caption(Hex(0x052A36), feLightBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = TabButton(QStringLiteral("Tab Glass Purple"),
                                  QStringLiteral("A glossy purple tab; lighter and glowing under the mouse."),
                                  QStringLiteral("Photos"), TShape::Tab, Hex(0x7B4FC9), Hex(0x5A34A0));
        s.Base = Tab(Hex(0xA584E8), Hex(0x6A40B8), Hex(0x4A2A88), Hex(0x4A2A88), TShape::Tab, 7);
        s.Base.Finish = TFinish::Glass;
        s.Base.Gloss = true;
        s.Over = Tab(Hex(0xC2A8FF), Hex(0x8458D8), Hex(0x4A2A88), Hex(0x4A2A88), TShape::Tab, 7);
        s.Over.Finish = TFinish::Glass;
        s.Over.Gloss = true;
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Hex(0xFFF6B0), feDarkBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Breadcrumb Step"),
                               QStringLiteral("An arrow-shaped step for breadcrumb trails and wizards."),
                               QStringLiteral("Step 1"), 110, 28);
        s.Base = Flat(Hex(0xE4E9EE), TShape::Arrow, 3);
        s.Base.Border = Hex(0xB4BEC8);
        s.Over = Flat(Hex(0x2D7FD3), TShape::Arrow, 3);
        s.Over.Border = Hex(0x1A5FA8);
        s.Font = Caption(Hex(0x3A4450), feNormal, 9, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
        s.Margin = {-6, 0};
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Menu Item Light"),
                               QStringLiteral("A vertical menu item; a blue marker appears under the mouse."),
                               QStringLiteral("Company profile"), 180, 28);
        s.Transparent = false; // it covers its whole rectangle
        s.Constraints = rcBoth;
        s.Base = Flat(Hex(0xF7F8FA), TShape::Rect);
        s.Base.Border = Hex(0xE0E4E8);
        s.Base.Stripe = Hex(0xC8D0D8);
        s.Over = Flat(Hex(0xE6F0FB), TShape::Rect);
        s.Over.Border = Hex(0xC0D4EA);
        s.Over.Stripe = Hex(0x2D7FD3);
        s.Font = Caption(Hex(0x30363C), feNormal, 9, kTahoma, 0);
        s.FontOver = Caption(Hex(0x1A5FA8), feNormal, 9, kTahoma, fsBold);
        s.Align = taLeftJustify;
        s.Margin = {16, 0};
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Menu Item Dark"),
                               QStringLiteral("A dark sidebar item with an arrow; green under the mouse."),
                               QStringLiteral("Dashboard"), 180, 30);
        s.Transparent = false; // it covers its whole rectangle
        s.Constraints = rcBoth;
        s.Background = RGB(0x23, 0x28, 0x30);
        s.Base = Flat(Hex(0x2E343D), TShape::Rect);
        s.Over = Flat(Hex(0x2EA35A), TShape::Rect);
        s.Font = Caption(Hex(0xD8DEE4), feNormal, 9, kSans, 0);
        s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
        s.Align = taLeftJustify;
        s.Margin = {32, 0};
        s.Symbol = QStringLiteral("chevron-right");
        s.SymbolSize = 12;
        s.SymbolMargin = {12, 0};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Segment Pill"),
                   QStringLiteral("A pill for horizontal menus of pills; filled under the mouse."),
                   QStringLiteral("Latest"), 100, 28);
        s.Base = Flat(Hex(0xEEF1F4), TShape::Pill);
        s.Base.Border = Hex(0xCBD3DB);
        s.Over = Flat(Hex(0x7B4FC9), TShape::Pill);
        s.Over.Border = Hex(0x5A34A0);
        s.Font = Caption(Hex(0x4A5560), feNormal, 9, kSans);
        s.FontOver = Caption(Qt::white, feNormal, 9, kSans);
        p.Add(s);
    }
    return p.Take(ptNone);
}

// --- Arrows and icons ---

std::unique_ptr<TPackage> ArrowsAndIcons() {
    TPackageMaker p(
        QStringLiteral("Arrows and icons: buttons with symbol pictures, arrow buttons and a few that "
                       "move."),
        QDate(2025, 4, 7));
    auto iconButton = [](const QString& name, const QString& what, const QString& text, const QString& symbol,
                         const QColor& top, const QColor& bottom) {
        TButtonSpec s =
            Button(name, QStringLiteral("Rounded glass with %1 symbol.").arg(what), text, 140, 32);
        s.Base = Glass(top, bottom, TShape::RoundRect, 5);
        s.Over =
            Glowing(Lit(Glass(top, bottom, TShape::RoundRect, 5), 0.15), WithAlpha(Lighten(top, 0.3), 0.7));
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        s.Symbol = symbol;
        s.SymbolSize = 18;
        s.SymbolMargin = {9, 0};
        s.Margin = {11, 0};
        return s;
    };
    p.Add(iconButton(QStringLiteral("Search Button"), QStringLiteral("a magnifier"), QStringLiteral("Search"),
                     QStringLiteral("search"), Hex(0x4C92DE), Hex(0x1657A8)));
    p.Add(iconButton(QStringLiteral("Cart Button"), QStringLiteral("a shopping cart"),
                     QStringLiteral("Add to cart"), QStringLiteral("cart"), Hex(0xF5A142), Hex(0xD0600E)));
    p.Add(iconButton(QStringLiteral("Print Button"), QStringLiteral("a printer"),
                     QStringLiteral("Print page"), QStringLiteral("print"), Hex(0x7A838D), Hex(0x343A42)));
    p.Add(iconButton(QStringLiteral("Sign In Button"), QStringLiteral("a person"), QStringLiteral("Sign in"),
                     QStringLiteral("user"), Hex(0x9B74E0), Hex(0x5B2FA8)));
    {
        TButtonSpec s = iconButton(
            QStringLiteral("Download Big"), QStringLiteral("a download arrow and two lines"),
            QStringLiteral("Download\nfree trial"), QStringLiteral("download"), Hex(0x5DBB63), Hex(0x22803A));
        s.Width = 160;
        s.Height = 44;
        s.SymbolSize = 24;
        s.SymbolMargin = {12, 0};
        s.Margin = {14, 0};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Home Light"), QStringLiteral("A light button with a colour house symbol."),
                   QStringLiteral("Home page"), 140, 32);
        s.Base = Gel(Hex(0xFFFFFF), Hex(0xE2E8EE), TShape::RoundRect);
        s.Base.Border = Hex(0xB0BCC8);
        s.Base.Shadow = 0.4;
        s.Over = Gel(Hex(0xFFFDF0), Hex(0xFFE8A8), TShape::RoundRect);
        s.Over.Border = Hex(0xE0A820);
        s.Over.Shadow = 0.4;
        s.Font = Caption(Hex(0x2B3440), feNormal);
        s.FontOver = Caption(Hex(0x6A4000), feNormal);
        s.Symbol = QStringLiteral("home");
        s.SymbolInColor = true;
        s.SymbolSize = 20;
        s.SymbolMargin = {9, 0};
        s.Margin = {12, 0};
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Arrow Next Green"),
                               QStringLiteral("A green arrow for the next page; lighter under the mouse."),
                               QStringLiteral("Next"), 100, 30);
        s.Base = Glass(Hex(0x5DBB63), Hex(0x22803A), TShape::Arrow, 5);
        s.Over = Lit(Glass(Hex(0x5DBB63), Hex(0x22803A), TShape::Arrow, 5), 0.25);
        s.Font = Caption(Qt::white, feDarkBorder);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        s.Margin = {-6, 0};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Back Round"),
                   QStringLiteral("A round blue button with a chevron pointing back."), QString(), 32, 32);
        s.Base = Gel(Hex(0x6AB4F5), Hex(0x1160B8), TShape::Circle);
        s.Base.Shadow = 0;
        s.Over = Gel(Hex(0xFFB060), Hex(0xE06A00), TShape::Circle);
        s.Over.Shadow = 0;
        s.Font = Caption(Qt::white);
        s.FontOver = Caption(Qt::white);
        s.Symbol = QStringLiteral("chevron-left");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {-1, 0};
        s.SymbolSize = 16;
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Help Round"), QStringLiteral("A round help button with a question mark."),
                   QString(), 32, 32);
        s.Base = Gel(Hex(0xF6D67A), Hex(0xC8921E), TShape::Circle);
        s.Base.Shadow = 0;
        s.Over = Gel(Hex(0xFFE9A8), Hex(0xE0A828), TShape::Circle);
        s.Over.Shadow = 0;
        s.Font = Caption(Hex(0x4A3000));
        s.FontOver = Caption(Hex(0x4A3000));
        s.Symbol = QStringLiteral("help");
        s.SymbolAlign = taCenter;
        s.SymbolMargin = {0, 0};
        s.SymbolSize = 22;
        s.SymbolInColor = true;
        p.Add(s);
    }
    {
        TButtonSpec s = iconButton(QStringLiteral("New Mail Blinking"), QStringLiteral("a blinking envelope"),
                                   QStringLiteral("Inbox"), QString(), Hex(0xE8625A), Hex(0xB0201F));
        s.AnimatedSymbol = QStringLiteral("mail-blink");
        p.Add(s);
    }
    {
        TButtonSpec s = iconButton(QStringLiteral("Loading Spinner"), QStringLiteral("a turning spinner"),
                                   QStringLiteral("Please wait"), QString(), Hex(0x7A838D), Hex(0x343A42));
        s.AnimatedSymbol = QStringLiteral("spinner");
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Star Rating"),
                   QStringLiteral("A navy pill with a star that fills with gold under the mouse."),
                   QStringLiteral("Favourites"), 140, 30);
        s.Base = Gel(Hex(0x3C4A78), Hex(0x1A2448));
        s.Over = Gel(Hex(0x4A5C98), Hex(0x22305C));
        s.Font = Caption(Hex(0xE8ECFF), feNormal, 10);
        s.FontOver = Caption(Hex(0xFFE07A), feDarkBorder, 10);
        s.Symbol = QStringLiteral("star");
        s.SymbolColor = Hex(0xB8C4E8);
        s.SymbolColorOver = Hex(0xFFD23A);
        s.SymbolMargin = {12, 0};
        s.Margin = {10, 0};
        p.Add(s);
    }
    return p.Take(ptNone);
}

// --- Classic and retro ---

std::unique_ptr<TPackage> ClassicAndRetro() {
    TPackageMaker p(
        QStringLiteral("Classic and retro: bevelled desktop buttons, paper, wood, neon and blueprint."),
        QDate(2025, 4, 14));
    {
        TButtonSpec s =
            Button(QStringLiteral("Classic Raised"),
                   QStringLiteral("A grey bevelled desktop button that is pushed in under the mouse."),
                   QStringLiteral("OK"), 90, 26);
        s.Transparent = false; // it covers its whole rectangle
        s.Constraints = rcBoth;
        TLook raised = Flat(Hex(0xD8D4CC), TShape::Rect);
        raised.Border = Hex(0x404040);
        raised.Bevel = true;
        s.Base = raised;
        TLook pushed = Flat(Hex(0xC8C4BC), TShape::Rect);
        pushed.Border = Hex(0x404040);
        pushed.Pressed = true;
        s.Over = pushed;
        s.Font = Caption(Qt::black, feNormal, 8, kTahoma, 0);
        s.FontOver = Caption(Qt::black, feNormal, 8, kTahoma, 0);
        s.OverShift = {1, 1};
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Parchment"),
                   QStringLiteral("Old paper with a serif caption; the ink turns red under the mouse."),
                   QStringLiteral("Chronicle"), 140, 34);
        s.Base = Metal(Hex(0xFBF0D2), Hex(0xE2CC98), TShape::RoundRect, 2);
        s.Base.Finish = TFinish::Gradient;
        s.Base.Border = Hex(0xA88A50);
        s.Over = s.Base;
        s.Over.Top = Hex(0xFFF6DE);
        s.Font = Caption(Hex(0x4A3418), feNormal, 11, kSerif, fsItalic);
        s.FontOver = Caption(Hex(0x8A1A10), feGradientElypticSwap, 11, kSerif, fsItalic);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Walnut"),
                   QStringLiteral("Dark walnut with a cream serif caption; warmer under the mouse."),
                   QStringLiteral("Library"), 130, 32);
        s.Base = Metal(Hex(0xA0683C), Hex(0x5A3418), TShape::RoundRect, 4, true);
        s.Base.Grain = 0.3;
        s.Over = s.Base;
        s.RecolorOver = csTonize;
        s.RecolorColorOver = Hex(0xFFD8A0);
        s.BrightnessOver = 170;
        s.Font = Caption(Hex(0xFFF0D0), feLightShadow, 10, kSerif, fsBold);
        s.FontOver = Caption(Qt::white, feDarkShadow, 10, kSerif, fsBold);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Neon Night"),
                   QStringLiteral("A neon outline on a black page that lights up under the mouse."),
                   QStringLiteral("Live music"), 140, 36);
        s.Background = RGB(0x10, 0x10, 0x14);
        s.Base = Outline(Hex(0xC03CA8), TShape::Pill);
        s.Base.Glow = Hex(0x601858);
        s.Over = Outline(Hex(0xFF7AE8), TShape::Pill);
        s.Over.Glow = Hex(0xFF40D0);
        s.Font = Caption(Hex(0xE070D0), feBlur, 11, kSans);
        s.FontOver = Caption(Hex(0xFFE0FA), feBlur, 11, kSans);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Blueprint"), QStringLiteral("Blueprint paper with a white drawn frame."),
                   QStringLiteral("Projects"), 130, 32);
        s.Transparent = false; // it covers its whole rectangle
        s.Constraints = rcBoth;
        s.Base = Flat(Hex(0x1E5C9E), TShape::Rect);
        s.Base.Border = Hex(0xD8E8F8);
        s.Over = Flat(Hex(0x2A74C0), TShape::Rect);
        s.Over.Border = Qt::white;
        s.Over.BorderWidth = 2;
        s.Font = Caption(Hex(0xD8E8F8), feNormal, 9, QStringLiteral("DejaVu Sans Mono"));
        s.FontOver = Caption(Qt::white, feDarkBorder, 9, QStringLiteral("DejaVu Sans Mono"));
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Retro Sunset Pill"),
                               QStringLiteral("A seventies sunset pill with a cream caption gradient."),
                               QStringLiteral("Groovy"), 130, 32);
        s.Base = Glass(Hex(0xFFB347), Hex(0xE8503A), TShape::Pill);
        s.Over = Glass(Hex(0xFFD070), Hex(0xF06A30), TShape::Pill);
        s.Font = Caption(Hex(0x5A1A08), feGradientVerticalSwap, 12, kSerif);
        s.FontOver = Caption(Hex(0x6A1A08), feGradientElyptic, 12, kSerif);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Stamp"),
                               QStringLiteral("A red rubber-stamp frame that fills in under the mouse."),
                               QStringLiteral("APPROVED"), 130, 34);
        s.Base = Outline(Hex(0xC0282A), TShape::RoundRect, 3);
        s.Base.BorderWidth = 3;
        s.Over = Flat(Hex(0xC0282A), TShape::RoundRect, 3);
        s.Over.Border = Hex(0x901A1C);
        s.Over.BorderWidth = 3;
        s.Font = Caption(Hex(0xC0282A), feNormal, 11, kSerif);
        s.FontOver = Caption(Hex(0xFFF0E8), feNormal, 11, kSerif);
        p.Add(s);
    }
    {
        TButtonSpec s =
            Button(QStringLiteral("Embossed Cream"),
                   QStringLiteral("Cream with an embossed caption; a brass edge under the mouse."),
                   QStringLiteral("Guest book"), 130, 30);
        s.Base = Flat(Hex(0xF4ECDC), TShape::RoundRect, 5);
        s.Base.Border = Hex(0xCDBE9E);
        s.Base.Bevel = true;
        s.Over = Flat(Hex(0xFAF4E6), TShape::RoundRect, 5);
        s.Over.Border = Hex(0xB8862B);
        s.Over.BorderWidth = 2;
        s.Over.Bevel = true;
        s.Font = Caption(Hex(0x6A5A3A), feLightBorder, 10, kSerif);
        s.FontOver = Caption(Hex(0x6A4A0A), feLightBorder, 10, kSerif);
        p.Add(s);
    }
    return p.Take(ptNone);
}

} // namespace

std::vector<TStarterPackage> StarterPackages() {
    std::vector<TStarterPackage> packages;
    packages.push_back({QLatin1String(kDefaultPackageName), Miravo()});
    packages.push_back({QStringLiteral("Glass and gel"), GlassAndGel()});
    packages.push_back({QStringLiteral("Metal and chrome"), MetalAndChrome()});
    packages.push_back({QStringLiteral("Flat and modern"), FlatAndModern()});
    packages.push_back({QStringLiteral("Tabs and bars"), TabsAndBars()});
    packages.push_back({QStringLiteral("Arrows and icons"), ArrowsAndIcons()});
    packages.push_back({QStringLiteral("Classic and retro"), ClassicAndRetro()});
    return packages;
}

} // namespace orvel::starter
