#include "PackageTypes.h"

#include "base/Extended80.h"
#include "base/SafeFile.h"
#include "base/Translation.h"
#include "base/UserMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace orvel {

namespace {

int64_t PixelsOf(const TEasyButon& t) {
    int64_t pixels = 0;
    for (const Bitmap* b : {&t.BitmapPasive, &t.BitmapActive, &t.PicturePasive, &t.PictureActive})
        pixels += int64_t(b->width()) * b->height();
    return pixels;
}

bool ReadFailed() {
    ShowTranslatedError(QStringLiteral("Error read package file"),
                        QStringLiteral("Error!, can not read package file!"));
    return false;
}

bool WriteFailed() {
    ShowTranslatedError(QStringLiteral("Error write package file"),
                        QStringLiteral("Error!, can not write package file!"));
    return false;
}

} // namespace

TPackage::TPackage() {
    std::memset(&Header, 0, sizeof Header);
    WriteExtended(kPackageVersion, Header.FVersion);
    Header.FPackageDesc.setText(QStringLiteral("Created by Orvel web buttons ver ") +
                                QString::number(kPackageVersion));
}

TEasyButon* TPackage::Templates(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Decode(size_t(index));
}

TEasyButon* TPackage::Decode(size_t index) const {
    if (FTemplateList[index]) return FTemplateList[index].get();
    std::unique_ptr<TEasyButon> templ = DecodeStoredTemplate(FStored[index]);
    if (!templ) {
        // The file changed under the package: what it held there is gone, so
        // the package must not be written back over it.
        ReadFailed();
        FReadWhole = false;
        templ = std::make_unique<TEasyButon>();
    }
    FStored[index] = {};
    FTemplateList[index] = std::move(templ);
    return FTemplateList[index].get();
}

const TTemplateList& TPackage::TemplateList() const {
    for (size_t i = 0; i < FTemplateList.size(); ++i)
        Decode(i);
    return FTemplateList;
}

bool TPackage::LendTemplate(int index, const std::function<void(TEasyButon&)>& look) const {
    if (index < 0 || index >= Count()) return false;
    if (TEasyButon* held = FTemplateList[size_t(index)].get()) {
        look(*held);
        return true;
    }
    const std::unique_ptr<TEasyButon> templ = DecodeStoredTemplate(FStored[size_t(index)]);
    if (!templ) return false;
    look(*templ);
    return true;
}

bool TPackage::TemplateDecoded(int index) const {
    return index >= 0 && index < Count() && FTemplateList[size_t(index)];
}

TDateTime TPackage::TemplateTimeUpdated(int index) const {
    if (index < 0 || index >= Count()) return 0;
    const TEasyButon* held = FTemplateList[size_t(index)].get();
    return held ? held->TimeUpdated() : FStored[size_t(index)].TimeUpdated;
}

QString TPackage::TemplateDescription(int index) const {
    if (index < 0 || index >= Count()) return {};
    const TEasyButon* held = FTemplateList[size_t(index)].get();
    return held ? held->ButtonDesc() : FStored[size_t(index)].Description;
}

int TPackage::IndexOf(const TEasyButon* templ) const {
    if (!templ) return -1;
    for (size_t i = 0; i < FTemplateList.size(); ++i)
        if (FTemplateList[i].get() == templ) return int(i);
    return -1;
}

std::unique_ptr<TEasyButon> TPackage::ReplaceTemplate(int index, std::unique_ptr<TEasyButon> replacement) {
    if (index < 0 || index >= Count() || !replacement) return replacement;
    Decode(size_t(index)); // the caller gets the old template itself
    std::swap(FTemplateList[size_t(index)], replacement);
    return replacement;
}

bool TPackage::AddTemplate(std::unique_ptr<TEasyButon> templ) {
    if (!templ) return false;
    FTemplateList.push_back(std::move(templ));
    FStored.emplace_back();
    SyncTotal();
    return true;
}

bool TPackage::InsertTemplate(std::unique_ptr<TEasyButon> templ, int index) {
    if (!templ || index < 0 || index > Count()) return false;
    FTemplateList.insert(FTemplateList.begin() + index, std::move(templ));
    FStored.insert(FStored.begin() + index, TStoredTemplate());
    SyncTotal();
    return true;
}

bool TPackage::DeleteTemplateByIndex(int index) {
    if (index < 0 || index >= Count()) return false;
    FTemplateList.erase(FTemplateList.begin() + index);
    FStored.erase(FStored.begin() + index);
    SyncTotal();
    return true;
}

bool TPackage::DeleteTemplateByObject(const TEasyButon* templ) {
    return DeleteTemplateByIndex(IndexOf(templ));
}

void TPackage::Clear() {
    while (!FTemplateList.empty())
        FTemplateList.pop_back();
    FStored.clear();
    SyncTotal();
}

bool TPackage::Swap(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= Count() || toIndex < 0 || toIndex >= Count()) return false;
    std::swap(FTemplateList[size_t(fromIndex)], FTemplateList[size_t(toIndex)]);
    std::swap(FStored[size_t(fromIndex)], FStored[size_t(toIndex)]);
    return true;
}

TDateTime TPackage::DateTimeUpdate() const {
    TDateTime latest = 0;
    for (int i = 0; i < Count(); ++i)
        latest = std::max(latest, TemplateTimeUpdated(i));
    return latest;
}

double TPackage::Version() const {
    return ReadExtended(Header.FVersion);
}

TPackageTag TPackage::Tag() const {
    return (Header.Tag == ptNew || Header.Tag == ptFav) ? TPackageTag(Header.Tag) : ptNone;
}

bool TPackage::LoadPackageFromFile(const QString& fileName) {
    // The file is read blob by blob and stays open: a template is decoded
    // here to check it, then dropped until someone asks for it.
    auto source = std::make_shared<TPackageSource>();
    if (!source->Open(fileName)) return ReadFailed();
    QFile& file = source->File();
    const qint64 fileSize = file.size();
    if (fileSize > kMaxPackageFileBytes) return ReadFailed();
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < qsizetype(kHeaderSize)) return ReadFailed();
    std::memcpy(&Header, header.constData(), kHeaderSize);
    // From here on what is held is (part of) this file: until the last blob is
    // read the package is not whole.
    FLoadedFile = QFileInfo(fileName).absoluteFilePath();
    FReadWhole = false;
    FReadVersion = Version();
    std::memcpy(&FStoredTemplateCount, &Header.FTotalTemplates, sizeof FStoredTemplateCount);
    // Each append sets the header count to the list's, so the file's own
    // count is kept aside as the expected total for progress.
    const int expectedTotal = Count() + std::max(int32_t(Header.FTotalTemplates), 0);

    qint64 offset = kHeaderSize;
    int64_t pixels = 0;
    for (int i = 0; i < Count(); ++i)
        pixels += FTemplateList[size_t(i)] ? PixelsOf(*FTemplateList[size_t(i)]) : FStored[size_t(i)].Pixels;
    QByteArray blob;
    while (offset < fileSize) {
        const qint64 left = fileSize - offset;
        if (left < 4) return ReadFailed();
        int32_t field;
        if (file.read(reinterpret_cast<char*>(&field), 4) != 4) return ReadFailed();
        const int32_t length = TrueBlobLength(field);
        // Too short for a blob (0 included) or running past the end: the file is damaged.
        if (length < kBlobFixedSize || length > left) return ReadFailed();
        blob.resize(length);
        std::memcpy(blob.data(), &field, 4);
        if (file.read(blob.data() + 4, length - 4) != length - 4) return ReadFailed();
        TEasyButon templ;
        int32_t size = 0;
        // A blob whose parts do not decode still becomes a template with what was read.
        templ.DeserializeData(blob.constData(), length, size);
        const int64_t templatePixels = PixelsOf(templ);
        pixels += templatePixels;
        if (pixels > kMaxPackagePixels) return ReadFailed();
        FTemplateList.emplace_back();
        FStored.push_back({source, offset, length, BlobHash(blob), templatePixels, templ.TimeUpdated(),
                           templ.ButtonDesc()});
        SyncTotal();
        offset += length;
        if (OnProgress) OnProgress(*this, 0, Count(), std::max(expectedTotal, Count()));
    }
    FReadWhole = true;
    return true;
}

bool TPackage::IsLoadedFrom(const QString& fileName) const {
    if (FLoadedFile.isEmpty()) return false;
    const QFileInfo target(fileName), loaded(FLoadedFile);
    // The canonical form sees through links; a file not there yet cannot be the loaded one.
    const QString canonical = target.canonicalFilePath();
    return !canonical.isEmpty() ? canonical == loaded.canonicalFilePath()
                                : target.absoluteFilePath() == FLoadedFile;
}

bool TPackage::SavePackageToFile(const QString& fileName, bool AntiHAckerFormat) {
    const QString name = fileName.trimmed();
    if (!QFileInfo::exists(name)) Header.Tag = ptNew;
    return WritePackageFile(name, AntiHAckerFormat);
}

bool TPackage::WritePackageFile(const QString& name, bool AntiHAckerFormat) {
    // The last guard of every command that writes a package in place.
    if (!CanWriteInPlace() && IsLoadedFrom(name)) {
        ShowPackageNotWritable(name);
        return false;
    }
    // The new content goes to a temporary file that replaces the old one only
    // when complete, so a failed save never leaves a cut package behind.
    QSaveFile file(name);
    if (!OpenSafeFile(file)) return false;
    WriteExtended(kPackageVersion, Header.FVersion);
    if (file.write(reinterpret_cast<const char*>(&Header), kHeaderSize) != qint64(kHeaderSize)) {
        file.cancelWriting();
        return false;
    }
    for (int i = 0; i < Count(); ++i) {
        if (OnProgress) OnProgress(*this, 0, i, Count() - 1);
        QByteArray blob;
        // A template still stored is decoded for its write only; writing it
        // as decoded gives the bytes a package decoded whole would write.
        std::unique_ptr<TEasyButon> stored;
        TEasyButon* templ = FTemplateList[size_t(i)].get();
        if (!templ) {
            stored = DecodeStoredTemplate(FStored[size_t(i)]);
            templ = stored.get();
        }
        if (!templ || !templ->SerializedData(blob, AntiHAckerFormat)) {
            file.cancelWriting();
            return WriteFailed();
        }
        if (file.write(blob) != blob.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool TPackage::ReadHeader(const QString& fileName, THeader& header) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kHeaderSize);
    if (bytes.size() < qsizetype(kHeaderSize)) return false;
    std::memcpy(&header, bytes.constData(), kHeaderSize);
    return true;
}

double TPackage::GetPackageVersion(const QString& fileName) {
    THeader header;
    return ReadHeader(fileName, header) ? ReadExtended(header.FVersion) : 0;
}

bool TPackage::IsVersionSupported(double version) {
    return version - 0.000001 < 3.04;
}

QString FormatPackageVersion(double version) {
    return QString::number(version, 'f', 2);
}

void ShowPackageNotWritable(const QString& fileName) {
    // The dictionaries key on the whole text, so it stays one literal.
    // clang-format off
    const QString notReadWhole = Translate(QStringLiteral(" was not read whole (it is damaged or comes from a newer version of the program)."));
    // clang-format on
    Messages().showMessage(Translate(QStringLiteral("Package not changed")),
                           Translate(QStringLiteral("Package ")) + QFileInfo(fileName).fileName() +
                               notReadWhole + QLatin1Char('\r') +
                               Translate(QStringLiteral("Nothing was changed.")),
                           UserMessages::Icon::Error);
}

void ShowIncorrectPackageVersion(const QString& fileName, double packageVersion) {
    const QString text =
        Translate(QStringLiteral("Program is too old for package: ")) + QFileInfo(fileName).fileName() +
        QLatin1Char('\r') + Translate(QStringLiteral("Program version is: ")) +
        FormatPackageVersion(kPackageVersion) + Translate(QStringLiteral(" Package version is: ")) +
        FormatPackageVersion(packageVersion);
    Messages().showMessage(Translate(QStringLiteral("Incorrect package version")), text,
                           UserMessages::Icon::Error);
}

} // namespace orvel
