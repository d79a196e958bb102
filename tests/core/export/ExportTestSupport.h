#pragma once

#include "base/CodePage.h"
#include "TestSupport.h"
#include "export/HTMLFunc.h"
#include "shell/Configuration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvel::test {

using orvel::test::ReadAll;
using orvel::test::WriteAll;

// A page or script request with the configured credits: `templ` into `out`,
// Count copies, no prefixes, attributes or support files.
inline TMenuPageRequest PageRequest(const QString& out, const QString& templ, int count = 2,
                                    const QString& menuId = QStringLiteral("m")) {
    TMenuPageRequest request = ConfiguredMenuPageRequest();
    request.OutFile = out;
    request.TemplateFile = templ;
    request.Count = count;
    request.MenuId = menuId;
    return request;
}

inline TMenuPageRequest WithLinks(TMenuPageRequest request, const TURLAtributes& links) {
    request.Links = links;
    return request;
}

// An application folder of its own (with ovcfg.ini for the region) and a
// template written from text; Run fills it and gives back the page's lines.
class TemplateRun : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORVEL_APP_DIR", dir.path().toUtf8());
        AppSettings() = TAppSettings();
        AppSettings().ProductAddress = QStringLiteral("https://orvel.example.org/");
    }
    void TearDown() override {
        qunsetenv("ORVEL_APP_DIR");
        AppSettings() = TAppSettings();
    }

    void SetRegion(const char* region) {
        WriteAll(dir.filePath(QStringLiteral("ovcfg.ini")), QByteArray("[URL]\r\nREGION=") + region + "\r\n");
    }

    // Fills `templateText` for `buttons` buttons (Count = 2 x buttons) into `outName`.
    QStringList Run(const QString& templateText, int buttons, const TURLAtributes& links = {},
                    const TInspectorItemList* attributes = nullptr,
                    const QString& outName = QStringLiteral("Sample.html"),
                    const QString& menuId = QStringLiteral("m01_")) {
        const QString templateFile = dir.filePath(QStringLiteral("template.htm"));
        WriteAll(templateFile, ToAnsi(templateText));
        out = dir.filePath(outName);
        QFile::remove(out);
        TMenuPageRequest request = PageRequest(out, templateFile, 2 * buttons, menuId);
        request.PassivePrefix = QStringLiteral("p_menubutton");
        request.ActivePrefix = QStringLiteral("a_menubutton");
        request.Extension = QStringLiteral(".gif");
        request.Has2x = has2x;
        request.Attributes = attributes;
        request.Links = links;
        written = ProcessHtmlTemplate(request);
        bytes = ReadAll(out);
        QString text = FromAnsi(bytes);
        if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
        return text.isEmpty() && bytes.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
    }

    QTemporaryDir dir;
    QString out;
    bool has2x = false; // Run's pages name twice-as-large images
    bool written = false;
    QByteArray bytes;
};

} // namespace orvel::test
