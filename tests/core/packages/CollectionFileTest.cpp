/*
 * Tests saving and loading menu lists as .bcx collection files, and building a button from one
 * button's style and another's content. The local Button helper makes a small template with solid
 * passive and active bitmaps and an active caption ending in "!", so texts from each side can be
 * told apart. Loading results are checked through TCollectionLoad and through the messages
 * collected by RecordingMessages.
 */
#include "packages/CollectionFile.h"
#include "TestSupport.h"
#include "templates/ButtonStyle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvel;
using orvel::test::RecordingMessages;

namespace {

std::unique_ptr<TEasyButon> Button(const QString& caption, TColor material) {
    auto t = std::make_unique<TEasyButon>();
    t->BitmapPasive = Bitmap(40, 16, material);
    t->BitmapActive = Bitmap(40, 16, material);
    t->SetWidth(40);
    t->SetHeight(16);
    t->SetTextPasive(caption);
    t->SetTextActive(caption + QStringLiteral("!"));
    return t;
}

using orvel::test::ReadAll;

} // namespace

// The chosen extension is replaced by .bcx or one is added; a dot in a folder name is not taken
// for an extension, and an existing .bcx stays.
TEST(CollectionFile, NameTakesTheBcxExtension) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {{"/d/menu.txt", "/d/menu.bcx"},
                 {"/d/menu", "/d/menu.bcx"},
                 {"/d/my.menu.bcx", "/d/my.menu.bcx"},
                 {"/d.x/menu", "/d.x/menu.bcx"}};
    for (const auto& c : cases)
        EXPECT_EQ(CollectionFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved));
}

TEST(CollectionFile, SavedListIsMarkedAndReadsBackInOrder) {
    QTemporaryDir dir;
    TPackage list;
    list.AddTemplate(Button(QStringLiteral("Home"), RGB(0, 0, 200)));
    list.AddTemplate(Button(QStringLiteral("About"), RGB(0, 200, 0)));
    // The chosen name ends in .txt, so the file must appear as menu.bcx.
    const QString file = CollectionFileName(dir.filePath(QStringLiteral("menu.txt")));
    ASSERT_TRUE(SaveCollectionFile(list, file));
    const QByteArray bytes = ReadAll(dir.filePath(QStringLiteral("menu.bcx")));
    // The file must be longer than its header, and the bytes at offsets 461 and 10 are checked
    // against expected values.
    ASSERT_GT(bytes.size(), int(kHeaderSize));
    EXPECT_EQ(bytes.mid(461, 4), QByteArray("\x7B\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(10, 4), QByteArray("\x02\x00\x00\x00", 4));

    // The stale entry shows that loading replaces the list's content rather than appending: two
    // entries remain, in saved order.
    TPackage read;
    read.AddTemplate(Button(QStringLiteral("stale"), 0));
    ASSERT_EQ(LoadCollectionFile(read, file), TCollectionLoad::Loaded);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Templates(0)->TextPasive(), QStringLiteral("Home"));
    EXPECT_EQ(read.Templates(1)->TextActive(), QStringLiteral("About!"));
}

TEST(CollectionFile, OrdinaryPackagesAndUnreadableFilesLeaveNoCollection) {
    QTemporaryDir dir;
    TPackage package;
    package.AddTemplate(Button(QStringLiteral("Home"), 0));
    const QString ordinary = dir.filePath(QStringLiteral("plain.bpk"));
    ASSERT_TRUE(package.WritePackageFile(ordinary, false));
    RecordingMessages messages;
    TPackage list;
    // A package written without the collection mark is reported as NotACollection, adds nothing
    // and shows no message.
    EXPECT_EQ(LoadCollectionFile(list, ordinary), TCollectionLoad::NotACollection);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(messages.entries.empty());

    QFile broken(dir.filePath(QStringLiteral("broken.bcx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a collection");
    broken.close();
    // A .bcx file with foreign content is Unreadable and reports a message naming the file without
    // its folder.
    EXPECT_EQ(LoadCollectionFile(list, broken.fileName()), TCollectionLoad::Unreadable);
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().caption, QStringLiteral("Can not load menu list!"));
    EXPECT_EQ(messages.entries.back().text, QStringLiteral("Can not open file broken.bcx"));

    // A folder in the file's place: the save fails with the menu list message.
    QDir().mkpath(dir.filePath(QStringLiteral("taken.bcx")));
    EXPECT_FALSE(SaveCollectionFile(list, dir.filePath(QStringLiteral("taken.bcx"))));
    // The caption and text differ from the load messages and likewise show only the file name.
    EXPECT_EQ(messages.entries.back().caption, QStringLiteral("Can not create menu list file"));
    EXPECT_EQ(messages.entries.back().text, QStringLiteral("Can not create file taken.bcx !"));
}

TEST(ButtonStyle, StyleComesFromOneButtonTextsLinksAndIconsStayWithTheOther) {
    auto style = Button(QStringLiteral("Style"), RGB(200, 0, 0));
    style->SetWidth(90);
    style->PicturePasive = Bitmap(8, 8, RGB(1, 2, 3));
    style->SetPicturePasiveWidth(8);
    auto element = Button(QStringLiteral("Contact"), RGB(0, 0, 200));
    element->SetURL(QStringLiteral("contact.html"));
    element->SetTargetURL(QStringLiteral("_top"));
    element->PictureActive = Bitmap(5, 5, RGB(9, 9, 9));
    element->PictureFramesActive = QByteArray("GIF89a...");
    element->SetPictureActiveWidth(5);
    element->SetPictureGIFCountActive(3);
    element->SetAnimatePictureActive(true);

    for (bool includeIcon : {false, true}) {
        SCOPED_TRACE(includeIcon);
        // Width and bitmaps come from the style button, and texts and links from the element; icon
        // pictures, frames, widths, counts and animation come from the style when includeIcon is
        // true and stay with the element otherwise.
        const auto made = ApplyButtonStyle(*style, *element, includeIcon);
        EXPECT_EQ(made->Width(), 90);
        EXPECT_EQ(made->BitmapPasive.pixel(0, 0), RGB(200, 0, 0));
        EXPECT_EQ(made->TextPasive(), QStringLiteral("Contact"));
        EXPECT_EQ(made->TextActive(), QStringLiteral("Contact!"));
        EXPECT_EQ(made->URL(), QStringLiteral("contact.html"));
        EXPECT_EQ(made->TargetURL(), QStringLiteral("_top"));
        const TEasyButon& icons = includeIcon ? *style : *element;
        EXPECT_EQ(made->PicturePasive.width(), icons.PicturePasive.width());
        EXPECT_EQ(made->PictureActive.width(), icons.PictureActive.width());
        EXPECT_EQ(made->PictureFramesActive, icons.PictureFramesActive);
        EXPECT_EQ(made->PictureActiveWidth(), icons.PictureActiveWidth());
        EXPECT_EQ(made->PictureGIFCountActive(), icons.PictureGIFCountActive());
        EXPECT_EQ(made->AnimatePictureActive(), icons.AnimatePictureActive());
    }
}
