// The glossy starter packages: the house style (the default package), glass
// and gel, and metal.
#include "Styles.h"

namespace orvel::starter {

// --- Miravo buttons: the house style, glossy rounded glass in many colours ---

namespace {

// The Miravo glass buttons share this setup. The description names the colour, and the mouse-over
// stage is glass in the over colours with a glow of overTop at 0.55 alpha. Both captions are the
// same, so only the material changes under the mouse. Callers override fields afterwards wherever
// one button differs.
TButtonSpec MiravoGlass(const QString& name, const QString& colourName, const QColor& top,
                        const QColor& bottom, const QColor& overTop, const QColor& overBottom,
                        const QString& text) {
    // For example, colourName "orange" gives "Glossy orange glass with rounded corners; lights up
    // under the mouse."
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

} // namespace

std::unique_ptr<TPackage> Miravo() {
    TPackageMaker p(
        QStringLiteral("Miravo buttons: the Orvel house style. Glossy glass buttons that keep their "
                       "rounded corners at any width."),
        QDate(2025, 3, 3));
    // Each plain colour passes the base top and bottom colours, then the lighter over pair, then a
    // sample caption.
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
        // Graphite's over colours are those of the blue buttons, not grey ones. The generated
        // description names only graphite, so it is replaced.
        TButtonSpec s =
            MiravoGlass(QStringLiteral("Miravo Graphite"), QStringLiteral("graphite"), Hex(0x7A838D),
                        Hex(0x343A42), Hex(0x5E9EE0), Hex(0x1F5DA6), QStringLiteral("About us"));
        s.Description = QStringLiteral("Dark graphite glass that turns blue under the mouse.");
        p.Add(s);
    }
    {
        TButtonSpec s = MiravoGlass(QStringLiteral("Miravo Gold"), QStringLiteral("gold"), Hex(0xF6D67A),
                                    Hex(0xC8921E), Hex(0xFFE79E), Hex(0xDCA630), QStringLiteral("Premium"));
        // The gold body gets dark captions with feLightBorder in place of the white ones that
        // MiravoGlass sets. The over caption uses a different, darker colour.
        s.Font = Caption(Hex(0x4A3000), feLightBorder);
        s.FontOver = Caption(Hex(0x2E1C00), feLightBorder);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Miravo Teal Pill"),
                               QStringLiteral("A teal gel pill with a soft shadow; glows under the mouse."),
                               QStringLiteral("Download"), 140, 32);
        // This button is built from Gel rather than Glass, so it bypasses MiravoGlass and sets
        // every field itself. Its glow is a plain Hex colour, not a WithAlpha tint.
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
        // Neither stage glows. The change under the mouse is one gel swapped for another, and the
        // caption changes from feNormal to white with feDarkBorder.
        s.Base = Gel(Hex(0xD6ECFF), Hex(0x8CC2F0));
        s.Over = Gel(Hex(0x5AA8F0), Hex(0x1C68C0));
        s.Font = Caption(Hex(0x113F73), feNormal);
        s.FontOver = Caption(Qt::white, feDarkBorder);
        p.Add(s);
    }
    {
        // The colours are the same as Miravo Blue's; only the description, the "home" symbol and
        // the margin differ.
        TButtonSpec s = MiravoGlass(QStringLiteral("Miravo Home"), QStringLiteral("blue"), Hex(0x4C92DE),
                                    Hex(0x1657A8), Hex(0x72B4F5), Hex(0x2372CC), QStringLiteral("Home"));
        s.Description = QStringLiteral("Blue glass with a house symbol before the caption.");
        s.Symbol = QStringLiteral("home");
        s.Margin = {10, 0};
        p.Add(s);
    }
    {
        // The colours are those of Miravo Green, with the "mail" symbol and the same margin as
        // Miravo Home.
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
        // TShape::Circle is passed for both stages so the outline matches between them. For this
        // shape, CutColumn in Materials.cpp cuts at the middle column, w / 2.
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
        // The over stage is a darker glass passed through PushedIn. In this file, OverShift is set
        // only on this button, together with a FontOver that drops the border effect.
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
        // rsStretch with rcBoth and a MaterialWidth of 24 make this the only Miravo entry with its
        // own resize settings.
        s.Resize = rsStretch;
        s.Constraints = rcBoth;
        s.MaterialWidth = 24;
        TLook bar = Glass(Hex(0x5C9CE0), Hex(0x1D5CAA), TShape::Rect);
        // A default QColor is invalid, and BorderOf in Materials.cpp reads that as a width of 0.
        // So no border is drawn and the body fills the whole Rect. The over look is cleared the
        // same way after it is assigned.
        bar.Border = QColor();
        s.Base = bar;
        s.Over = Glass(Hex(0x3478C8), Hex(0x0C3A78), TShape::Rect);
        s.Over.Border = QColor();
        s.Font = Caption(Qt::white, feNormal);
        s.FontOver = Caption(Hex(0xFFF4B0), feNormal);
        p.Add(s);
    }
    // Miravo is taken with ptNone, as MetalAndChrome is, while GlassAndGel uses ptNew.
    return p.Take(ptNone);
}

// --- Glass and gel ---

std::unique_ptr<TPackage> GlassAndGel() {
    TPackageMaker p(
        QStringLiteral("Glass and gel: candy-like pills and clear glass bars with strong highlights."),
        QDate(2025, 3, 10));
    // Each row describes one gel pill: its name, its caption, then four colour values passed to
    // Hex for the base top and bottom and the over top and bottom.
    struct {
        const char* name;
        const char* text;
        unsigned top, bottom, overTop, overBottom;
    } gels[] = {{"Aqua Gel", "Welcome", 0x5ED0F5, 0x0A7FC0, 0x8EE4FF, 0x1898DA},
                {"Lime Gel", "Start", 0xB4E05A, 0x5A9E10, 0xCCF27A, 0x6EB818},
                {"Cherry Gel", "Shop now", 0xF26A7E, 0xB4102C, 0xFF8E9E, 0xD02040},
                {"Bubble Gum Gel", "Fun zone", 0xF59AD8, 0xC2409E, 0xFFB8E6, 0xDA58B6}};
    // Each row becomes one spec, with the lowercased name filled into the description. For
    // example, "Cherry Gel" gives "A round-ended cherry gel with a wet highlight; brighter and
    // glowing under the mouse." The glow uses overTop at 0.7 alpha, stronger than the 0.55 in
    // MiravoGlass.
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
        // Each stage is given its own explicit Border after Glass builds it. The captions use dark
        // colours rather than the white used elsewhere in this file.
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
        // The over stage is an unchanged copy of the base look. The change under the mouse comes
        // from RecolorOver set to csTonize, along with RecolorColorOver and BrightnessOver, not
        // from a second material.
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
        // As with Smoke Glass, the over look copies the base, and only BrightnessOver, 160 here,
        // tells the two stages apart. Both captions use feGradientElyptic.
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
        // This is the only spec in this file that sets Background, and it is given through RGB
        // rather than Hex. Both stages also get their own Border.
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
        // Unlike Gel Round Info, SymbolMargin is {1, 0} here and SymbolSize is 16.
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
        // Each stage pairs a caption colour with a body of a different hue, and the over stage
        // switches feGradientHorizontal to feGradientHorizontalSwap.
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
        // Base and over use the same shape and the same trailing Metal arguments, so they differ
        // only in their colours.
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
        // Only the over stage glows. LookPadding takes the larger room needed by either look, so a
        // glow on one stage alone still reserves 4 pixels for both.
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
        // Lit brightens the same metal by 0.2 for the over stage. Both captions pass kSerif and
        // use feGradientVertical.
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
        // Only colours change between the stages here; both captions keep feDarkBorder.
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
        // The over look is the identical metal wrapped in Glowing, so the glow and the caption
        // colour are the only differences under the mouse.
        s.Over = Glowing(Metal(Hex(0x78818A), Hex(0x2E3338), TShape::RoundRect, 4, true), Hex(0x5AD8FF));
        s.Font = Caption(Qt::white, feDarkShadow);
        s.FontOver = Caption(Hex(0x7FE6FF), feDarkShadow);
        p.Add(s);
    }
    {
        TButtonSpec s = Button(QStringLiteral("Steel Square Settings"),
                               QStringLiteral("A square steel key with a gear symbol."), QString(), 40, 40);
        // rsCopy with rcHorizontal replaces the rsStretch with rcBoth that the bars use. This is
        // the only spec in this file that sets SymbolColor and SymbolColorOver.
        s.Resize = rsCopy;
        s.Constraints = rcHorizontal;
        s.Base = Metal(Hex(0xE2E6EA), Hex(0x8C969F), TShape::RoundRect, 5);
        s.Over = Metal(Hex(0xEEF4FA), Hex(0x7C98B8), TShape::RoundRect, 5);
        // Caption receives only a colour here, so its remaining parameters keep their default
        // values.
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
        // No SymbolColor is set on this button, unlike Steel Square Settings; the red named in the
        // description is the colour given to FontOver.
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
        // As in Miravo Menu Bar, the border is cleared. Bevel is also switched off on both looks,
        // so DrawMaterial paints neither the border fill nor the bevel's light and dark inner
        // lines on this Rect.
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
        // TShape::Arrow gives a rounded left end and a pointed right end. RightExtent in
        // Materials.cpp reserves half the outline height plus one column for the point, so an
        // outline 28 high needs 15 columns.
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
        // Lit brightens the identical metal by 0.18 for the over stage. Both captions use
        // feDarkBorder with the same third argument, changing only their colour.
        s.Over = Lit(Metal(Hex(0x8E979F), Hex(0x40464C), TShape::RoundRect, 3, true), 0.18);
        s.Font = Caption(Hex(0xE8EEF4), feDarkBorder, 10);
        s.FontOver = Caption(Hex(0xFFE0A0), feDarkBorder, 10);
        p.Add(s);
    }
    // The package is taken with ptNone, like Miravo.
    return p.Take(ptNone);
}

} // namespace orvel::starter
