// The menu template engine: a template with its copy blocks, tags and
// attribute declarations, filled with typed attribute values and links as the
// export writes a page or a script. The input is the template text; after
// each NUL byte come the values of its attributes in order, then link
// address, target and caption triples. The input's last byte picks a page or
// a script, and whether the images have twice-the-size twins.
#include "FuzzInspectorHost.h"
#include "FuzzSupport.h"
#include "export/HTMLFunc.h"
#include "export/HtmlLayer.h"
#include "shell/Configuration.h"

#include <QFile>

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    AppSettings().ProductAddress = QStringLiteral("https://orvel.example.org/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool script = data[size - 1] & 1;
    const QList<QByteArray> parts = fuzz::SplitInput(data, size, 32);
    const QString templ = fuzz::WriteScratchFile(script ? QStringLiteral("menu.js") : QStringLiteral("menu.html"), parts[0]);

    THtmlLayer layer;
    layer.LoadAtributesToInspector(templ);
    fuzz::FuzzInspectorHost host;
    qsizetype next = 1;
    for (const auto& item : layer.Attributes) {
        if (next >= parts.size()) break;
        item->OwnerInspector = &host;
        item->SetValueAsString(QString::fromUtf8(parts[next++]));
        item->OwnerInspector = nullptr;
    }
    TURLAtributes links;
    while (next + 2 < parts.size() && links.size() < 8) {
        links.push_back({QString::fromUtf8(parts[next]), QString::fromUtf8(parts[next + 1]),
                         QString::fromUtf8(parts[next + 2])});
        next += 3;
    }

    const QString out = fuzz::ScratchFolder() + (script ? QStringLiteral("/out.js") : QStringLiteral("/out.html"));
    QFile::remove(out);
    const int count = 2 * std::max<int>(1, int(links.size()));
    TMenuPageRequest request = ConfiguredMenuPageRequest();
    request.OutFile = out;
    request.TemplateFile = templ;
    request.PassivePrefix = QStringLiteral("p_menu");
    request.ActivePrefix = QStringLiteral("a_menu");
    request.Extension = QStringLiteral(".gif");
    request.Count = count;
    request.Has2x = data[size - 1] & 2;
    request.Attributes = &layer.Attributes;
    request.Links = links;
    request.MenuId = QStringLiteral("menu");
    const bool written = ProcessHtmlTemplate(request);
    if (written != QFile::exists(out)) fuzz::Fail("result and output file disagree");
    return 0;
}
