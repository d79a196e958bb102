// The attribute declarations of a menu template (<#XEL_RGB, <#XEL_NUM,
// <#XEL_LIST, <#XEL_STRING with NAME, DEFAULT and VALUES) and the values a
// user then types into the inspector rows they become. The input is the
// template text, then after each NUL byte the value typed into the next row.
#include "FuzzInspectorHost.h"
#include "FuzzSupport.h"
#include "export/HtmlLayer.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = fuzz::SplitInput(data, size, 17);
    TInspectorItemList attributes;
    for (const QString& line : QString::fromUtf8(parts[0]).split(QLatin1Char('\n'))) {
        const size_t before = attributes.size();
        ParseAttributeDeclarations(line, attributes);
        if (attributes.size() > before + 4) fuzz::Fail("more than one declaration of a kind on a line");
        SplitDelimitedText(line);
    }
    fuzz::FuzzInspectorHost host;
    for (size_t i = 0; i < attributes.size(); ++i) {
        TInspectoredItems& item = *attributes[i];
        item.OwnerInspector = &host;
        if (qsizetype(i) + 1 < parts.size()) item.SetValueAsString(QString::fromUtf8(parts[qsizetype(i) + 1]));
        item.GetPresentValue();
        item.GetDocumentValue();
        item.ValueAsString();
        item.OwnerInspector = nullptr;
    }
    return 0;
}
