// A dictionary file (DICT_*.LNG): byte-order marks, the 8-bit code page,
// entries, the character-set marker; then translating both ways with it.
#include "FuzzSupport.h"
#include "shell/Translate_NQ.h"

using namespace orvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Init(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // LoadFromFile takes a path, so the fuzzed bytes are first written to a scratch file with a
    // dictionary-style name.
    const QString path = fuzz::WriteScratchFile(QStringLiteral("DICT_FUZ.LNG"), fuzz::Bytes(data, size));
    TDictionary dictionary;
    // A dictionary that fails to load ends the run here, before any translating.
    if (!dictionary.LoadFromFile(path)) return 0;
    if (dictionary.charset() != kDefaultCharset && dictionary.charset() != kBalticCharset)
        fuzz::Fail("unknown character set");
    TTranslateNQ translator;
    translator.SetDictionary(dictionary);
    // Each pass toggles the translator: while active it is fed each entry's source text, while
    // inactive its target text.
    for (bool active : {true, false}) {
        translator.SetActive(active);
        translator.Translate(QStringLiteral("&File"));
        translator.Translate(QStringLiteral(" "));
        int n = 0;
        for (const TDictionary::Entry& entry : dictionary.entries()) {
            if (entry.target.size() > 1000) fuzz::Fail("translation longer than its limit");
            translator.Translate(active ? entry.source : entry.target);
            // Only the first 16 entries are translated per pass, which bounds the time one input
            // can take.
            if (++n == 16) break;
        }
    }
    return 0;
}
