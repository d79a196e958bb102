// "info": the header and every template of a package, as text or JSON. The
// text form is printed from the same JSON description, so the two never differ.
#include "CliSupport.h"

#include "base/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace orvel::cli {

namespace {

// Any tag other than new or favourite is shown as "none".
QString TagName(TPackageTag tag) {
    switch (tag) {
    case ptNew: return QStringLiteral("new");
    case ptFav: return QStringLiteral("favourite");
    default: return QStringLiteral("none");
    }
}

QJsonObject SizeOf(const Bitmap& bitmap) {
    return {{"width", bitmap.width()}, {"height", bitmap.height()}};
}

// The byte size comes first in the pair, and the text output treats it as the sign that an
// animation exists.
QJsonObject AnimationOf(int32_t bytes, int frames) { return {{"bytes", bytes}, {"frames", frames}}; }

// timeUpdated is left empty when the stored time does not convert to a valid date. AsText reads
// these same keys back, so renaming a key here means renaming it there too.
QJsonObject Describe(const TEasyButon& t, int index) {
    const QDateTime updated = DateTimeFromTDateTime(t.TimeUpdated());
    return {
        {"index", index},
        {"name", t.ButtonName()},
        {"description", t.ButtonDesc()},
        {"timeUpdated", updated.isValid() ? updated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString()},
        {"width", t.Width()},
        {"height", t.Height()},
        {"captionBase", t.TextPasive()},
        {"captionMouseOver", t.TextActive()},
        {"materialBase", SizeOf(t.BitmapPasive)},
        {"materialMouseOver", SizeOf(t.BitmapActive)},
        {"pictureBase", SizeOf(t.PicturePasive)},
        {"pictureMouseOver", SizeOf(t.PictureActive)},
        {"animationBase", AnimationOf(t.PictureGIFSizePasive(), t.PictureGIFCountPasive())},
        {"animationMouseOver", AnimationOf(t.PictureGIFSizeActive(), t.PictureGIFCountActive())},
    };
}

// Describes the templates in index order 0..Count()-1. codePage reports the code page in effect,
// which RunInfo may have set from the option through ApplyCodePage.
QJsonObject Describe(const TPackage& package, const QString& fileName) {
    QJsonArray templates;
    for (int i = 0; i < package.Count(); ++i) templates.append(Describe(*package.Templates(i), i));
    return {
        {"file", fileName},
        {"version", FormatPackageVersion(package.Version())},
        {"versionSupported", TPackage::IsVersionSupported(package.Version())},
        {"templateCount", package.Count()},
        {"headerTemplateCount", package.StoredTemplateCount()}, // as stored, not as loading reset it
        {"description", package.Description()},
        {"author", package.Author()},
        {"contact", package.Contact()},
        {"tag", TagName(package.Tag())},
        {"collection", package.IsCollection()},
        {"codePage", int(AnsiCodePage())},
        {"templates", templates},
    };
}

// A zero width or height counts as no image; for example, a bitmap of 0 x 40 prints as "none".
QString Size(const QJsonObject& size) {
    if (size["width"].toInt() == 0 || size["height"].toInt() == 0) return QStringLiteral("none");
    return QStringLiteral("%1 x %2").arg(size["width"].toInt()).arg(size["height"].toInt());
}

// A byte size of zero or less means no animation, whatever the frame count says.
QString Animation(const QJsonObject& animation) {
    if (animation["bytes"].toInt() <= 0) return QStringLiteral("none");
    return QStringLiteral("%1 bytes, %2 frames").arg(animation["bytes"].toInt()).arg(animation["frames"].toInt());
}

// Line breaks become the two characters \n, so a caption stays on one line. \r\n is replaced
// first, so it yields one \n rather than two.
QString Quoted(const QJsonValue& text) {
    QString s = text.toString();
    s.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Builds the text only from Describe's JSON, so a value appears in the text output only if the
// JSON object holds it. A template's description line is left out when the description is empty.
QString AsText(const QJsonObject& d) {
    QString out;
    auto line = [&out](const QString& label, const QString& value) { out += label + value + QLatin1Char('\n'); };
    line(QStringLiteral("Package:      "), d["file"].toString());
    line(QStringLiteral("Version:      "), d["version"].toString() +
                                              (d["versionSupported"].toBool() ? QString() : QStringLiteral(" (newer than this program)")));
    line(QStringLiteral("Templates:    "), QString::number(d["templateCount"].toInt()) +
                                              QStringLiteral(" (header says %1)").arg(d["headerTemplateCount"].toInt()));
    line(QStringLiteral("Description:  "), d["description"].toString());
    line(QStringLiteral("Author:       "), d["author"].toString());
    line(QStringLiteral("Contact:      "), d["contact"].toString());
    line(QStringLiteral("Tag:          "), d["tag"].toString());
    line(QStringLiteral("Collection:   "), d["collection"].toBool() ? QStringLiteral("yes") : QStringLiteral("no"));
    for (const QJsonValue& value : d["templates"].toArray()) {
        const QJsonObject t = value.toObject();
        out += QStringLiteral("\n#%1 %2\n").arg(t["index"].toInt()).arg(Quoted(t["name"]));
        if (!t["description"].toString().isEmpty()) line(QStringLiteral("   "), t["description"].toString());
        line(QStringLiteral("   updated    "), t["timeUpdated"].toString());
        line(QStringLiteral("   size       "), QStringLiteral("%1 x %2").arg(t["width"].toInt()).arg(t["height"].toInt()));
        line(QStringLiteral("   captions   "), Quoted(t["captionBase"]) + QStringLiteral(" / ") + Quoted(t["captionMouseOver"]));
        line(QStringLiteral("   material   "), Size(t["materialBase"].toObject()) + QStringLiteral(" / ") +
                                                   Size(t["materialMouseOver"].toObject()));
        line(QStringLiteral("   picture    "), Size(t["pictureBase"].toObject()) + QStringLiteral(" / ") +
                                                   Size(t["pictureMouseOver"].toObject()));
        line(QStringLiteral("   animation  "), Animation(t["animationBase"].toObject()) + QStringLiteral(" / ") +
                                                   Animation(t["animationMouseOver"].toObject()));
    }
    return out;
}

// Writes the bytes as they are: JSON as indented UTF-8, text as UTF-8 with each line ending in a
// newline.
int RunInfo(const TArgs& args) {
    ApplyCodePage(args);
    if (args.Positional.size() != 1) throw CliError(QStringLiteral("info needs exactly one FILE"));
    const QString file = args.Positional.first();
    const bool json = args.Has(QStringLiteral("--json"));

    CliMessages messages;
    TPackage package;
    LoadPackage(package, file, messages);
    const QJsonObject description = Describe(package, file);
    const QByteArray out = json ? QJsonDocument(description).toJson(QJsonDocument::Indented)
                                : AsText(description).toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace

TCommandSpec InfoCommand() {
    return {"info",
            "FILE",
            "describe a package or collection list file",
            {{"--json", "", "as JSON"}, CodePageOption()},
            RunInfo};
}

} // namespace orvel::cli
