// A contact sheet of caption type: every caption effect, regular and bold,
// smoothed and not, each with a line of every interface language and of the
// scripts the caption faces lack, drawn by the renderer itself. Marks cut off,
// empty boxes, a bold that is not bold or a line read the wrong way show here.
#include "SampleContent.h"
#include "base/Fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

using namespace orvel;

struct TSample {
    const char* language;
    const char16_t* text;
};
// One line per interface language, then the other scripts.
constexpr TSample kSamples[] = {
    {"English", u"Quick brown fox, gjpqy"}, {"Czech", u"Žluťoučký kůň ŠČŘŽ ÁÉÍ Ů"},
    {"Polish", u"Zażółć gęślą jaźń ŻŹĆ"},   {"Hungarian", u"Árvíztűrő tükörfúrógép ŐŰ"},
    {"Latvian", u"Glāžšķūņu rūķīši ĢĶĻŅ"},  {"Turkish", u"Pijamalı hasta yağız İĞŞ"},
    {"German", u"Größe Übermaß ÄÖÜ"},       {"Italian", u"Perché più città È"},
    {"Portuguese", u"Ação, coração ÃÕÇ"},   {"Vietnamese", u"Tiếng Việt ẤỄỢ"},
    {"Cyrillic", u"Съешь же ещё ЙЁЩ"},      {"Greek", u"Ζαφείρι δέξου ΏΪ"},
    {"CJK", u"中文 日本語 한국어"},         {"Arabic", u"مرحبا بالعالم 123"},
};
constexpr const char* kEffects[] = {"Normal",         "Blur",          "Light shadow",      "Dark shadow",
                                    "Light border",   "Dark border",   "Gradient elliptic", "Gradient horiz.",
                                    "Gradient vert.", "Elliptic swap", "Horiz. swap",       "Vert. swap"};

// One caption line on a small button with the given effect and style.
Bitmap Line(const QString& text, TFontEfect effect, bool bold, bool smooth, int width, int height) {
    auto t = sample::MakeSampleTemplate(QStringLiteral("Type"), text, RGB(240, 244, 252), RGB(175, 190, 215),
                                        RGB(240, 244, 252), RGB(175, 190, 215));
    // A material of the line's own size: stretched, a small one's rim would
    // smear into bars.
    t->BitmapPasive = sample::ShadedMaterial(width, height, RGB(240, 244, 252), RGB(175, 190, 215),
                                             RGB(150, 165, 190));
    t->FontPasive.Name = QStringLiteral("Tahoma");
    t->FontPasive.Size = 9;
    t->FontPasive.Style = bold ? fsBold : 0;
    t->FontPasive.Color = RGB(40, 90, 170);
    t->SetFontEfectPasive(effect);
    t->SetFontNonAntiAliasPasive(!smooth);
    t->SetTextPasiveLeftAlign(taLeftJustify);
    t->SetTextPasiveMargin({6, 0});
    t->SetWidth(width);
    t->SetHeight(height);
    Bitmap b(width, height);
    t->DrawMeAt(0, 0, b, stPasive);
    return b;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterBundledFonts();
    const QStringList args = QCoreApplication::arguments();
    const int scale = args.size() == 4 && args[2] == QLatin1String("--scale") ? args[3].toInt() : 1;
    if ((args.size() != 2 && args.size() != 4) || scale < 1 || scale > 4) {
        std::fputs("Usage: orvel-type-sheet OUT.png [--scale 1..4]\n", stderr);
        return 1;
    }

    const int lineW = 230, lineH = 20, labelW = 110, headerH = 22, gap = 8;
    const int lines = int(std::size(kSamples));
    const int cellW = lineW + gap, cellH = lines * lineH + gap + headerH;
    const int columns = 4, rows = int(std::size(kEffects));
    QImage sheet(labelW + columns * cellW + gap, rows * cellH + gap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    QFont label(DefaultFontFace());
    label.setPixelSize(12);
    painter.setFont(label);
    painter.setPen(Qt::white);
    for (int effect = 0; effect < rows; ++effect) {
        const int y0 = gap + effect * cellH;
        painter.drawText(gap, y0 + headerH - 6,
                         QString::number(effect) + QLatin1String("  ") + QLatin1String(kEffects[effect]));
        for (int i = 0; i < lines; ++i)
            painter.drawText(gap, y0 + headerH + i * lineH + 14, QLatin1String(kSamples[i].language));
        for (int column = 0; column < columns; ++column) {
            const bool bold = column >= 2, smooth = column % 2 == 0;
            const int x0 = labelW + column * cellW;
            painter.drawText(x0, y0 + headerH - 6,
                             QLatin1String(bold ? "bold" : "regular") +
                                 QLatin1String(smooth ? ", smoothed" : ", not smoothed"));
            for (int i = 0; i < lines; ++i)
                painter.drawImage(
                    x0, y0 + headerH + i * lineH,
                    Line(QString::fromUtf16(kSamples[i].text), TFontEfect(effect), bold, smooth, lineW, lineH)
                        .view());
        }
    }
    painter.end();
    const QImage out = scale == 1 ? sheet : sheet.scaled(sheet.size() * scale);
    if (!out.save(args[1], "PNG")) {
        std::fprintf(stderr, "orvel-type-sheet: %s: can not write\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("%s\n", qPrintable(args[1]));
    return 0;
}
