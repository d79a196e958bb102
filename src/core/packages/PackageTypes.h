#pragma once

#include "StoredTemplate.h"
#include "base/DateTime.h"
#include "base/ShortString.h"
#include "templates/LayerTypes.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvel {

// Stored in THeader::Tag; other values are carried but mean no tag.
enum TPackageTag : int32_t { ptNone = 0, ptNew = 1, ptFav = 2 };

// The version this system writes into every package header.
inline constexpr double kPackageVersion = 3.0;
// A collection list file is a package whose header carries this flag.
inline constexpr int32_t kCollectionFlag = 123;

// A larger package file is refused unread.
inline constexpr qint64 kMaxPackageFileBytes = qint64(ProtectedSizeOffset);
// The pixels all templates of one loaded package may hold together (384 MiB
// at 24 bits). Stored sizes can claim far more than the file's bytes hold, so
// loading stops there as at damaged data.
inline constexpr int64_t kMaxPackagePixels = int64_t(1) << 27;

#pragma pack(push, 1)
// The package file header, byte for byte as stored. Reserved fields are
// written back exactly as they were read.
struct THeader {
    uint8_t FVersion[10]; // 80-bit extended
    int32_t FTotalTemplates;
    ShortString<256> FPackageDesc;
    ShortString<61> FAuthor;
    ShortString<129> FContact;
    uint8_t Reserved;
    int32_t CollctionFlag;
    int32_t Tag;
    int32_t Future_Int_2;
    int32_t Future_Int_3;
    int32_t Future_Int_4;
    int32_t Future_Float[5]; // integers despite the name
    ShortString<256> Future_SH_0;
    ShortString<256> Future_SH_1;
    ShortString<129> Future_SL_2;
    ShortString<129> Future_SL_3;
};
#pragma pack(pop)

inline constexpr size_t kHeaderSize = 1271;
static_assert(sizeof(THeader) == kHeaderSize);
static_assert(offsetof(THeader, FTotalTemplates) == 10 && offsetof(THeader, FPackageDesc) == 14 &&
              offsetof(THeader, FAuthor) == 270 && offsetof(THeader, FContact) == 331 &&
              offsetof(THeader, Reserved) == 460 && offsetof(THeader, CollctionFlag) == 461 &&
              offsetof(THeader, Tag) == 465 && offsetof(THeader, Future_Int_2) == 469 &&
              offsetof(THeader, Future_Float) == 481 && offsetof(THeader, Future_SH_0) == 501 &&
              offsetof(THeader, Future_SH_1) == 757 && offsetof(THeader, Future_SL_2) == 1013 &&
              offsetof(THeader, Future_SL_3) == 1142);

// The templates of a package, in file order; the list owns them.
using TTemplateList = std::vector<std::unique_ptr<TEasyButon>>;

// An ordered set of button templates kept in one .bpk file (or a collection
// list, which is the same format with a flag in the header). A loaded
// package decodes each template when it is first asked for; until then the
// template stays in its file (see TStoredTemplate).
class TPackage {
public:
    TPackage();

    THeader Header;
    // Called while loading with (package, 0, templates read, the count the
    // file's header announces, or more when the file holds more) and
    // while saving with (package, 0, index, count - 1).
    std::function<void(TPackage& sender, int min, int position, int max)> OnProgress;

    int Count() const { return int(FTemplateList.size()); }
    // The template at `index`, decoded now when it was not yet; it stays decoded.
    // When its blob can no longer be read (the file was changed in place since
    // it was loaded), the read error is shown, the template is empty and the
    // package counts as not read whole.
    TEasyButon* Templates(int index) const;
    // Puts `replacement` at `index` and hands the old template back to the caller.
    std::unique_ptr<TEasyButon> ReplaceTemplate(int index, std::unique_ptr<TEasyButon> replacement);
    // Every template, all decoded.
    const TTemplateList& TemplateList() const;
    // Lends template `index` to `look` without keeping it decoded: a decoded
    // template is lent as it is, a stored one is decoded for the call only.
    // False (and `look` not called) when there is no such template or its blob
    // can no longer be read.
    bool LendTemplate(int index, const std::function<void(TEasyButon&)>& look) const;
    bool TemplateDecoded(int index) const;
    // What a thumbnail shows, without decoding the template; 0 and empty for no template.
    TDateTime TemplateTimeUpdated(int index) const;
    QString TemplateDescription(int index) const;
    // The place of `templ` among this package's templates; -1 when it is not one of them.
    int IndexOf(const TEasyButon* templ) const;

    bool AddTemplate(std::unique_ptr<TEasyButon> templ);
    bool InsertTemplate(std::unique_ptr<TEasyButon> templ, int index);
    bool DeleteTemplateByIndex(int index);
    bool DeleteTemplateByObject(const TEasyButon* templ);
    void Clear();
    bool Swap(int fromIndex, int toIndex);
    // The latest TimeUpdated among the templates; 0 for an empty package.
    TDateTime DateTimeUpdate() const;

    // Appends the file's templates to this package. A failure shows the read
    // error message and returns false; what was read before it stays.
    bool LoadPackageFromFile(const QString& fileName);
    // Writes header and templates (marked blob form when AntiHAckerFormat) so
    // that a failed write leaves any old file whole. A new file gets the tag ptNew.
    bool SavePackageToFile(const QString& fileName, bool AntiHAckerFormat);
    // The writing part of SavePackageToFile, without its new-file tag rule:
    // the header goes out as it stands (its version set to this system's).
    bool WritePackageFile(const QString& fileName, bool AntiHAckerFormat);
    // Whether the last load read every template of its file, and the version
    // that file's header gave. A package not read whole, or from a newer
    // program, must never be written back over its file: what this program
    // could not read (the templates after the damage, a newer format) would be lost.
    bool ReadWhole() const { return FReadWhole; }
    double ReadVersion() const { return FReadVersion; }
    bool CanWriteInPlace() const { return FReadWhole && IsVersionSupported(FReadVersion); }
    // The template count the file's header stated when last loaded (loading
    // sets the header's own count to the templates held).
    int32_t StoredTemplateCount() const { return FStoredTemplateCount; }

    // The version in a file's header, or 0 when the header cannot be read.
    static double GetPackageVersion(const QString& fileName);
    // Reads only a file's header (the package list needs no more than its tag); false when too short.
    static bool ReadHeader(const QString& fileName, THeader& header);
    static bool IsVersionSupported(double version);

    // Header fields as text.
    double Version() const;
    QString Description() const { return Header.FPackageDesc.text(); }
    void SetDescription(const QString& value) { Header.FPackageDesc.setText(value); }
    QString Author() const { return Header.FAuthor.text(); }
    void SetAuthor(const QString& value) { Header.FAuthor.setText(value); }
    QString Contact() const { return Header.FContact.text(); }
    void SetContact(const QString& value) { Header.FContact.setText(value); }
    TPackageTag Tag() const;
    void SetTag(TPackageTag tag) { Header.Tag = tag; }
    bool IsCollection() const { return Header.CollctionFlag == kCollectionFlag; }

private:
    void SyncTotal() { Header.FTotalTemplates = Count(); }
    TEasyButon* Decode(size_t index) const;
    // True when `fileName` is the file this package was loaded from.
    bool IsLoadedFrom(const QString& fileName) const;
    // Two lists of the same length: a template is either decoded (held in
    // FTemplateList, its FStored entry empty) or still stored (null in
    // FTemplateList, its place in FStored).
    mutable TTemplateList FTemplateList;
    mutable std::vector<TStoredTemplate> FStored;
    mutable bool FReadWhole = true; // a package made in memory is whole
    double FReadVersion = kPackageVersion;
    int32_t FStoredTemplateCount = 0;
    QString FLoadedFile;
};

// A version as users see it: "0.00" with "." as decimal point (3.0 gives "3.00").
QString FormatPackageVersion(double version);
// The message shown when a command would write a package over its file although
// the package was not read whole or comes from a newer program; nothing was changed.
void ShowPackageNotWritable(const QString& fileName);
// The message box shown when a package comes from a newer program.
void ShowIncorrectPackageVersion(const QString& fileName, double packageVersion);

} // namespace orvel
