#include "PackageTypes.h"

#include "base/BoundedRead.h"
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
    return FTemplateList[size_t(index)].get();
}

std::unique_ptr<TEasyButon> TPackage::ReplaceTemplate(int index, std::unique_ptr<TEasyButon> replacement) {
    if (index < 0 || index >= Count() || !replacement) return replacement;
    std::swap(FTemplateList[size_t(index)], replacement);
    return replacement;
}

bool TPackage::AddTemplate(std::unique_ptr<TEasyButon> templ) {
    if (!templ) return false;
    FTemplateList.push_back(std::move(templ));
    SyncTotal();
    return true;
}

bool TPackage::InsertTemplate(std::unique_ptr<TEasyButon> templ, int index) {
    if (!templ || index < 0 || index > Count()) return false;
    FTemplateList.insert(FTemplateList.begin() + index, std::move(templ));
    SyncTotal();
    return true;
}

bool TPackage::DeleteTemplateByIndex(int index) {
    if (index < 0 || index >= Count()) return false;
    FTemplateList.erase(FTemplateList.begin() + index);
    SyncTotal();
    return true;
}

bool TPackage::DeleteTemplateByObject(const TEasyButon* templ) {
    for (int i = 0; i < Count(); ++i)
        if (FTemplateList[size_t(i)].get() == templ) return DeleteTemplateByIndex(i);
    return false;
}

void TPackage::Clear() {
    while (!FTemplateList.empty())
        FTemplateList.pop_back();
    SyncTotal();
}

bool TPackage::Swap(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= Count() || toIndex < 0 || toIndex >= Count()) return false;
    std::swap(FTemplateList[size_t(fromIndex)], FTemplateList[size_t(toIndex)]);
    return true;
}

TDateTime TPackage::DateTimeUpdate() const {
    TDateTime latest = 0;
    for (const auto& templ : FTemplateList)
        if (templ->TimeUpdated() > latest) latest = templ->TimeUpdated();
    return latest;
}

double TPackage::Version() const {
    return ReadExtended(Header.FVersion);
}

TPackageTag TPackage::Tag() const {
    return (Header.Tag == ptNew || Header.Tag == ptFav) ? TPackageTag(Header.Tag) : ptNone;
}

bool TPackage::LoadPackageFromFile(const QString& fileName) {
    QByteArray bytes;
    if (ReadFileBounded(fileName, kMaxPackageFileBytes, bytes) != TBoundedRead::Read) return ReadFailed();
    if (bytes.size() < qsizetype(kHeaderSize)) return ReadFailed();
    std::memcpy(&Header, bytes.constData(), kHeaderSize);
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
    for (const auto& held : FTemplateList)
        pixels += PixelsOf(*held);
    while (offset < bytes.size()) {
        const qint64 left = bytes.size() - offset;
        if (left < 4) return ReadFailed();
        int32_t field;
        std::memcpy(&field, bytes.constData() + offset, 4);
        const int32_t length = TrueBlobLength(field);
        // Too short for a blob (0 included) or running past the end: the file is damaged.
        if (length < kBlobFixedSize || length > left) return ReadFailed();
        auto templ = std::make_unique<TEasyButon>();
        int32_t size = 0;
        // A blob whose parts do not decode still becomes a template with what was read.
        templ->DeserializeData(bytes.constData() + offset, length, size);
        pixels += PixelsOf(*templ);
        if (pixels > kMaxPackagePixels) return ReadFailed();
        AddTemplate(std::move(templ));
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
        if (!FTemplateList[size_t(i)]->SerializedData(blob, AntiHAckerFormat)) {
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
