/*
 * Exercises the menu parameters frame against an HTML templates folder written in SetUp. The
 * folder holds a TemplateDef.ini listing two normal templates and one tab bar, their htm files,
 * and one sample picture. The XEL tags in each htm file become the inspector's rows. Each test
 * builds its own frame after SetUp, then switches between the normal and tab lists, edits a value,
 * or removes the ini to see the empty case. Messages shown to the user are recorded so a test can
 * check that none appeared.
 */
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "export/FlexiInspectorNQ.h"
#include "export/WebMenuParams.h"
#include "shell/AppFolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace orvel;
using namespace orvel::ui;

namespace {

// QFile does not create missing folders, so the file's folder is made first.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A templates folder with two normal templates (the first with a sample) and one tab bar.
class MenuParams : public ::testing::Test {
protected:
    void SetUp() override {
        const QString folder = GetHtmlTemplatesFolder();
        // The ini uses \r\n line ends; Plain has no Img key and the tab template names a picture
        // that is never written, giving the two cases where Label4 is shown.
        Write(
            folder + QStringLiteral("/TemplateDef.ini"),
            "[NORMAL]\r\nFile1=column.htm\r\nName1=Column\r\nDesc1=Buttons in a column\r\nImg1=column.png\r\n"
            "File2=plain.htm\r\nName2=Plain\r\nDesc2=No sample\r\n"
            "[TAB]\r\nFile1=tabs.htm\r\nName1=Tabs\r\nImg1=missing.png\r\n");
        // The NAME of each XEL tag becomes an inspector row in file order, here Back and Gap.
        Write(folder + QStringLiteral("/column.htm"),
              "<#XEL_RGB NAME=\"Back\" DEFAULT=\"#ffffff\"><#XEL_NUM NAME=\"Gap\" DEFAULT=\"4\">");
        Write(folder + QStringLiteral("/plain.htm"), "<#XEL_STRING NAME=\"Title\" DEFAULT=\"Menu\">");
        Write(folder + QStringLiteral("/tabs.htm"),
              "<#XEL_LIST NAME=\"Align\" DEFAULT=\"left\" VALUES=\"left;center\">");
        // The sample is 300 wide, larger than the preview, which shows it at most 200 wide.
        QImage sample(300, 100, QImage::Format_RGB32);
        sample.fill(Qt::darkBlue);
        ASSERT_TRUE(sample.save(folder + QStringLiteral("/column.png")));
    }

    // Column 0 holds the attribute names.
    static QStringList Names(const TFlexiInspectorNQ& inspector) {
        QStringList names;
        for (int row = 0; row < inspector.rowCount(); ++row)
            names << inspector.item(row, 0)->text();
        return names;
    }

    orvel::test::RecordingMessages messages;
    orvel::test::AppSandbox sandbox;
};

} // namespace

TEST_F(MenuParams, ShowsTheFirstNormalTemplateAtFirst) {
    TFMenuParams frame;
    frame.show();
    EXPECT_TRUE(frame.RBNormal->isChecked());
    EXPECT_FALSE(frame.RBTab->isChecked());
    EXPECT_EQ(frame.CBNormalList->count(), 2);
    EXPECT_EQ(frame.CBTabList->count(), 1);
    EXPECT_TRUE(frame.CBNormalList->isVisible());
    EXPECT_FALSE(frame.CBTabList->isVisible());
    EXPECT_EQ(frame.CBNormalList->currentText(), QStringLiteral("Column"));
    EXPECT_EQ(Names(*frame.AttrInspector), (QStringList{"Back", "Gap"}));
    EXPECT_EQ(frame.Memo1->toPlainText(), QStringLiteral("Buttons in a column"));
    // Label4 stays hidden because Column has its sample picture.
    EXPECT_FALSE(frame.Label4->isVisible());
    ASSERT_FALSE(frame.IMTemplatePreview->pixmap().isNull());
    EXPECT_LE(frame.IMTemplatePreview->pixmap().width(), 200);
    EXPECT_EQ(frame.GetHtmlTemplateName(), GetHtmlTemplatesFolder() + QStringLiteral("/column.htm"));
    EXPECT_EQ(frame.RBNormal->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(MenuParams, SwitchingTypeAndTemplateKeepsEditedValues) {
    TFMenuParams frame;
    frame.show();
    TFlexiInspectorNQ& inspector = *frame.AttrInspector;
    // Row 1, column 1 is the value of Gap, whose default is 4.
    inspector.setCurrentCell(1, 1);
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(inspector.EditList());
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits from the event loop
    // Attributes[1] is Gap, which now holds the typed 12.
    EXPECT_EQ(frame.GetHtmlLayerProperty()->Attributes[1]->GetPresentValue(), QStringLiteral("12"));

    frame.CBNormalList->setCurrentIndex(1);
    EXPECT_EQ(Names(inspector), QStringList{"Title"});
    EXPECT_TRUE(frame.Label4->isVisible());
    EXPECT_TRUE(frame.IMTemplatePreview->pixmap().isNull());
    EXPECT_EQ(frame.Memo1->toPlainText(), QStringLiteral("No sample"));

    // Clicking the radio button switches to the tab list and its only template.
    QTest::mouseClick(frame.RBTab, Qt::LeftButton);
    EXPECT_TRUE(frame.RBTab->isChecked());
    EXPECT_FALSE(frame.RBNormal->isChecked());
    EXPECT_TRUE(frame.CBTabList->isVisible());
    EXPECT_FALSE(frame.CBNormalList->isVisible());
    EXPECT_EQ(Names(inspector), QStringList{"Align"});
    EXPECT_EQ(frame.GetHtmlLayerProperty()->HTMLLayerType, hltTab);
    EXPECT_TRUE(frame.Label4->isVisible()); // its sample file is missing
    EXPECT_TRUE(frame.GetHtmlTemplateName().endsWith(QStringLiteral("/tabs.htm")));

    QTest::mouseClick(frame.RBNormal, Qt::LeftButton);
    frame.CBNormalList->setCurrentIndex(0);
    EXPECT_EQ(Names(inspector), (QStringList{"Back", "Gap"}));
    // Returning to Column keeps the 12 typed earlier instead of the default.
    EXPECT_EQ(inspector.item(1, 1)->text(), QStringLiteral("12"));
    // No message was shown along the way, not even for the missing picture.
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(MenuParams, NoTemplatesOfATypeShowNothingAndNameNoFile) {
    QFile::remove(GetHtmlTemplatesFolder() + QStringLiteral("/TemplateDef.ini"));
    TFMenuParams frame;
    EXPECT_EQ(frame.CBNormalList->count(), 0);
    EXPECT_EQ(frame.GetHtmlLayerProperty(), nullptr);
    EXPECT_TRUE(frame.GetHtmlTemplateName().isEmpty());
    EXPECT_EQ(frame.AttrInspector->rowCount(), 0);
    // isHidden is used because the frame is never shown, and isVisible would then be false for
    // every child.
    EXPECT_FALSE(frame.Label4->isHidden());
}
