// The plainer starter packages: flat, tabs and bars, icons, classic.
#include "Styles.h"

namespace orvel::starter {

// --- Flat and modern ---

namespace {

// Starts from Button at 120 by 32 and overrides Constraints, both looks and both captions. Base
// and Over both come from Flat and differ only in the colour passed, and the two captions are
// identical, so a spec made here changes only its fill between the two states.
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

} // namespace

// Adds eleven specs in this order and hands them over with ptFav; every other package in this file
// is taken with ptNone.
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
        // The spec goes in exactly as FlatButton built it; the block only names the copy before
        // adding it.
        TButtonSpec s = FlatButton(QStringLiteral("Flat Charcoal"),
                                   QStringLiteral("Charcoal that lights up orange under the mouse."),
                                   QStringLiteral("Blog"), Hex(0x343A40), Hex(0xF08C1E));
        p.Add(s);
    }
    {
        // Built from Button rather than FlatButton, so Constraints has to be set here. The Over
        // look is a filled round rectangle that also gets a border of the same colour at width 2,
        // and the caption colour switches to white for that state.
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
        // Unlike Outline Blue, no Constraints is set, so this spec keeps whatever Button gives it;
        // it is also 130 wide instead of 120, and both looks use the Pill shape.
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
        // Both looks set a Stripe colour as well as a fill. The Font call passes a trailing 0
        // where FontOver leaves that argument at its default, and left alignment with a 16
        // horizontal margin keeps the caption off the left edge.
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
        // The state change comes from three settings at once: the Over fill, the Over border and a
        // Shadow that grows from 0.5 to 0.9.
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
        // MaterialWidth equals the 64 width. The caption sits at the bottom with a vertical margin
        // of 7, and the centred 24-size symbol has a vertical margin of -7, the opposite sign, so
        // symbol and caption are pushed apart.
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
        // The same layout as Tile Home. SymbolColorOver is given the same colour as FontOver, so
        // the envelope and the caption change colour together.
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
        // Only the fill and the Shadow change between states: Shadow goes from 0.5 on Base to 1 on
        // Over, and both captions are white at size 10.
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
    // After this call the package owns the specs; p is not used again.
    return p.Take(ptFav);
}

// --- Tabs and bars ---

namespace {

// The Base tab uses three fixed neutral colours with the accent as its fourth argument. The Over
// tab is derived from the accent: its first colour is Lighten(accent, 0.2), which moves each
// channel a fifth of the way to 255, so a channel of 45 becomes 45 + 210 × 0.2 = 87. Margin {0,
// -1} and OverShift {0, 0} are shared by every tab made here.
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

} // namespace

// Adds eleven specs. The first four come straight from TabButton; the later tab variants replace
// most of its settings.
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
        // Base, Over, Font and FontOver are all overwritten below, so from TabButton only the
        // name, text, size, Margin and OverShift remain. The accent colours passed here reach only
        // the looks that get discarded.
        TButtonSpec s = TabButton(QStringLiteral("Tab Folder"),
                                  QStringLiteral("A manila folder tab that brightens under the mouse."),
                                  QStringLiteral("Documents"), TShape::Tab, Hex(0xE8B040), Hex(0xB88418));
        // These Tab calls pass TShape::Tab and a trailing 3 explicitly, where TabButton leaves
        // that argument at its default.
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
        // Background is set only on specs meant for dark pages, here and on Menu Item Dark and
        // Neon Night. The Tab calls after it leave out the shape argument.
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
        // Base and Over are built by separate Tab calls, so Finish and Gloss have to be set on
        // each look; setting them on one would not carry over to the other.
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
        // Uses the Arrow shape with a -6 horizontal Margin, the same pairing Arrow Next Green uses
        // below. Both looks set a border, and the Over border is a darker colour than the Over
        // fill.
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
        // Both looks carry a Border and a Stripe. The caption gains fsBold only in the Over state,
        // on top of its colour change.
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
        // The caption starts 32 from the left, while the 12-size chevron is placed with a
        // horizontal margin of 12; 12 + 12 = 24 still falls short of 32, so the symbol and the
        // text do not overlap.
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
        // Both looks use the Pill shape with a border, and the whole change between states is in
        // the colours.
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
    // The package now owns all eleven specs.
    return p.Take(ptNone);
}

// --- Arrows and icons ---

std::unique_ptr<TPackage> ArrowsAndIcons() {
    // Adds twelve specs. Most of the glass ones come from the iconButton lambda, and several of
    // those override the lambda's size or symbol afterwards.
    TPackageMaker p(
        QStringLiteral("Arrows and icons: buttons with symbol pictures, arrow buttons and a few that "
                       "move."),
        QDate(2025, 4, 7));
    // Puts what into the description, so "a magnifier" produces "Rounded glass with a magnifier
    // symbol.". Every spec made here is 140 by 32 with an 18-size symbol, a symbol margin of 9 and
    // a caption margin of 11.
    auto iconButton = [](const QString& name, const QString& what, const QString& text, const QString& symbol,
                         const QColor& top, const QColor& bottom) {
        TButtonSpec s =
            Button(name, QStringLiteral("Rounded glass with %1 symbol.").arg(what), text, 140, 32);
        s.Base = Glass(top, bottom, TShape::RoundRect, 5);
        // Over rebuilds the same Glass look as Base, brightens it through Lit by 0.15, and adds a
        // glow colour: the top colour lightened 30 % toward white with its alpha set to 0.7.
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
        // The caption contains a line break, so the lambda's 140 by 32 becomes 160 by 44. The
        // symbol and both margins also grow to match the larger button.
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
        // Uses Gel rather than Glass and turns on SymbolInColor. Shadow is 0.4 in both states, so
        // only the fill, the border and the caption colour change.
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
        // Over is the same Glass arrow passed through Lit by 0.25, a stronger step than the 0.15
        // the lambda uses, and no glow is added.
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
        // The text is empty, so the button shows only its centred chevron. The symbol margin of -1
        // moves it one unit left, and Shadow is set to 0 on both Gel looks.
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
        // Like Back Round it has no caption text. The question mark is drawn larger, at 22, with
        // SymbolInColor on and no offset from centre.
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
        // The lambda is given an empty symbol, so only AnimatedSymbol supplies the picture for
        // this spec.
        TButtonSpec s = iconButton(QStringLiteral("New Mail Blinking"), QStringLiteral("a blinking envelope"),
                                   QStringLiteral("Inbox"), QString(), Hex(0xE8625A), Hex(0xB0201F));
        s.AnimatedSymbol = QStringLiteral("mail-blink");
        p.Add(s);
    }
    {
        // Built the same way as New Mail Blinking: an empty static symbol and a named
        // AnimatedSymbol.
        TButtonSpec s = iconButton(QStringLiteral("Loading Spinner"), QStringLiteral("a turning spinner"),
                                   QStringLiteral("Please wait"), QString(), Hex(0x7A838D), Hex(0x343A42));
        s.AnimatedSymbol = QStringLiteral("spinner");
        p.Add(s);
    }
    {
        // SymbolColor and SymbolColorOver set the star's colour in each state apart from the
        // caption colours. Gel is called here without a shape argument.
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
    // Adds eight specs and hands them over with ptNone.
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
        // The raised and pushed looks share the same border colour and differ in fill and in the
        // Bevel and Pressed flags. OverShift {1, 1} then moves the caption by one unit on each
        // axis in the Over state.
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
        // Over starts as a full copy of Base, so the finish, border and shape carry over, and only
        // Top is changed afterwards.
        s.Over = s.Base;
        s.Over.Top = Hex(0xFFF6DE);
        s.Font = Caption(Hex(0x4A3418), feNormal, 11, kSerif, fsItalic);
        // The ink change uses a different caption colour plus a gradient effect, while the font,
        // the size and fsItalic stay as on Base.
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
        // Over is an exact copy of Base, so the whole state change comes from RecolorOver,
        // RecolorColorOver and BrightnessOver and from the caption settings.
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
        // Both looks are Pill outlines with a Glow colour, and both captions use feBlur at size
        // 11.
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
        // Names its font family with a literal string, where the other specs use the shared font
        // constants.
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
        // The caption style differs between states: a vertical gradient effect on Base and an
        // elliptic one on Over, at size 12 serif.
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
        // Base is an outline with a 3-wide border. Over is filled with that same colour and adds a
        // border of a different colour at the same width of 3.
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
        // Bevel is set on both looks. In the Over state the border gets a different colour and
        // widens to 2, and both captions use feLightBorder.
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
    // The package now owns all eight specs.
    return p.Take(ptNone);
}

} // namespace orvel::starter
