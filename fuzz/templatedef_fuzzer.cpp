// TemplateDef.ini of the menu templates folder: the NORMAL and TAB groups,
// their template files, samples and support folders. Two template files lie
// beside it so that groups naming them read their declarations.
#include "FuzzSupport.h"
#include "export/HTMLFunc.h"
#include "export/HtmlLayer.h"

#include <QDir>

using namespace orvel;

namespace {
QString gFolder;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    QDir(fuzz::ScratchFolder()).mkpath(QStringLiteral("templates/files"));
    gFolder = fuzz::ScratchFolder() + QStringLiteral("/templates");
    fuzz::WriteScratchFile(QStringLiteral("templates/a.html"),
                           "<#XEL_RGB NAME=\"<#C>\" DEFAULT=\"#FF0000\">\r\n<#STARTCOPY>\r\n<img>\r\n<#STOPCOPY>\r\n");
    fuzz::WriteScratchFile(QStringLiteral("templates/b.js"), "<#XEL_LIST NAME=\"<#L>\" DEFAULT=\"x\" VALUES=\"x;y\">\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratchFile(QStringLiteral("templates/TemplateDef.ini"), fuzz::Bytes(data, size));
    const TTemplateDefinitions definitions = LoadTemplateDefinitions(gFolder);
    const QString inside = QDir::cleanPath(gFolder) + QLatin1Char('/');
    for (const THtmlLayers* layers : {&definitions.Normal, &definitions.Tab})
        for (const auto& layer : *layers) {
            if (layer->Name.isEmpty() || layer->FileName.isEmpty()) fuzz::Fail("a group without name or file");
            if (!layer->IncludeDir.isEmpty() && !QDir::cleanPath(layer->IncludeDir).startsWith(inside))
                fuzz::Fail("a support folder outside the templates folder");
            if (!IsSafeRelativeFolder(layer->TargetSubdir)) fuzz::Fail("a target folder that leaves the page's");
        }
    return 0;
}
