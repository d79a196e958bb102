/*
 * Lets the user choose an HTML menu template and edit its extra attributes. LoadList reads the
 * template definitions into FLayers and fills two combos, one for classic menus and one for tab
 * bars, that share one grid cell so only the chosen type's list is shown. Each combo item stores
 * its index into its layer vector, and GetHtmlLayerProperty maps the visible list's current item
 * back to a layer, or to null. Radio clicks, combo changes and LoadList all end in
 * ShowSelectedTemplate, which shows the layer's description, sample picture and attribute items.
 */
#include "WebMenuParams.h"

#include "FlexiInspectorNQ.h"
#include "shell/AppFolders.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvel::ui {

namespace {

// The sample area is 200 by 130; the black panel around it is 4 pixels larger, leaving a 2-pixel
// border on each side.
constexpr int kSampleWidth = 200;
constexpr int kSampleHeight = 130;

// Small pictures of the two menu types: buttons in a column, and a row of tabs.
QPixmap MenuTypePicture(bool tabs) {
    QPixmap picture(28, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(40, 70, 130));
    painter.setBrush(QColor(120, 160, 220));
    if (tabs) {
        for (int i = 0; i < 3; ++i)
            painter.drawRoundedRect(1 + i * 9, 6, 8, 8, 2, 2);
        painter.drawLine(0, 14, 27, 14);
    } else {
        for (int i = 0; i < 3; ++i)
            painter.drawRect(6, 1 + i * 6, 16, 4);
    }
    return picture;
}

void PaintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
}

} // namespace

TFMenuParams::TFMenuParams(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFMenuParams"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GroupBox2 = new QGroupBox(QStringLiteral(" HTML menu templates "), this);
    outer->addWidget(GroupBox2);
    auto* columns = new QHBoxLayout(GroupBox2);

    auto* left = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral(" Menu type "), GroupBox2);
    auto* types = new QGridLayout(GroupBox1);
    RBNormal = new QRadioButton(QStringLiteral("Normal"), GroupBox1);
    RBTab = new QRadioButton(QStringLiteral("Navigation Bar"), GroupBox1);
    RBNormal->setObjectName(QStringLiteral("RBNormal"));
    RBTab->setObjectName(QStringLiteral("RBTab"));
    // Each button is unchecked by its partner's click, as the two lists are swapped.
    RBNormal->setAutoExclusive(false);
    RBTab->setAutoExclusive(false);
    RBNormal->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(GroupBox1);
        picture->setPixmap(MenuTypePicture(i == 1));
        types->addWidget(picture, i, 0);
        types->addWidget(i == 0 ? RBNormal : RBTab, i, 1);
    }
    types->setColumnStretch(2, 1);
    left->addWidget(GroupBox1);

    Label1 = new QLabel(QStringLiteral("HTML template:"), GroupBox2);
    left->addWidget(Label1);
    auto* lists = new QGridLayout;
    CBNormalList = new QComboBox(GroupBox2);
    CBTabList = new QComboBox(GroupBox2);
    CBNormalList->setObjectName(QStringLiteral("CBNormalList"));
    CBTabList->setObjectName(QStringLiteral("CBTabList"));
    lists->addWidget(CBNormalList, 0, 0);
    // Both combos occupy cell 0,0, and the tab list starts hidden to match RBNormal being checked.
    lists->addWidget(CBTabList, 0, 0);
    CBTabList->hide();
    left->addLayout(lists);

    Label5 = new QLabel(QStringLiteral("Additional template attributes:"), GroupBox2);
    left->addWidget(Label5);
    AttrInspector = new TFlexiInspectorNQ(GroupBox2);
    AttrInspector->setObjectName(QStringLiteral("AttrInspector"));
    AttrInspector->setMinimumSize(240, 150);
    left->addWidget(AttrInspector, 1);
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    Label3 = new QLabel(QStringLiteral("Sample of HTML template:"), GroupBox2);
    right->addWidget(Label3);
    auto* panel = new QFrame(GroupBox2);
    panel->setFixedSize(kSampleWidth + 4, kSampleHeight + 4);
    panel->setStyleSheet(QStringLiteral("background-color: black;"));
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    IMTemplatePreview = new QLabel(panel);
    IMTemplatePreview->setObjectName(QStringLiteral("IMTemplatePreview"));
    IMTemplatePreview->setFixedSize(kSampleWidth, kSampleHeight);
    IMTemplatePreview->setAlignment(Qt::AlignCenter);
    Label4 = new QLabel(QStringLiteral("Sample unavailable"), panel);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("color: gray; font-weight: bold; background: transparent;"));
    panelLayout->addWidget(IMTemplatePreview, 0, 0);
    // The "Sample unavailable" label overlays the picture in the same cell and is shown only while
    // there is no picture.
    panelLayout->addWidget(Label4, 0, 0);
    right->addWidget(panel);
    Label2 = new QLabel(QStringLiteral("Description"), GroupBox2);
    right->addWidget(Label2);
    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedWidth(kSampleWidth + 4);
    right->addWidget(Memo1, 1);
    columns->addLayout(right);

    connect(RBNormal, &QRadioButton::clicked, this, [this] { RBNormalClick(); });
    connect(RBTab, &QRadioButton::clicked, this, [this] { RBTabClick(); });
    connect(CBNormalList, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedTemplate(); });
    connect(CBTabList, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedTemplate(); });

    // LoadList runs after the connections are made; its own signal blocking keeps
    // ShowSelectedTemplate to a single call.
    LoadList();
    PaintBlack(RBNormal);
    PaintBlack(RBTab);
}

// FLayers is destroyed right after this body, while the inspector, a child widget, is only deleted
// later by the base class.
TFMenuParams::~TFMenuParams() {
    // The rows refer to items of our layers, which go first.
    AttrInspector->ClearAll();
}

void TFMenuParams::RBNormalClick() {
    // With auto-exclusive off, a click on the already checked button unchecks it; setting it again
    // keeps one type always chosen.
    RBNormal->setChecked(true);
    RBTab->setChecked(false);
    CBNormalList->show();
    CBTabList->hide();
    ShowSelectedTemplate();
}

void TFMenuParams::RBTabClick() {
    RBTab->setChecked(true);
    RBNormal->setChecked(false);
    CBTabList->show();
    CBNormalList->hide();
    ShowSelectedTemplate();
}

void TFMenuParams::LoadList() {
    // The inspector's rows point into the current layers, which the FLayers assignment below
    // destroys, so it is emptied first.
    AttrInspector->ClearAll();
    {
        // The blockers stop ShowSelectedTemplate from running on half-filled lists. An empty list
        // ends with index -1.
        const QSignalBlocker blockNormal(CBNormalList);
        const QSignalBlocker blockTab(CBTabList);
        CBNormalList->clear();
        CBTabList->clear();
        FLayers = LoadTemplateDefinitions(GetHtmlTemplatesFolder());
        for (size_t i = 0; i < FLayers.Normal.size(); ++i)
            CBNormalList->addItem(FLayers.Normal[i]->Name, int(i));
        for (size_t i = 0; i < FLayers.Tab.size(); ++i)
            CBTabList->addItem(FLayers.Tab[i]->Name, int(i));
        CBNormalList->setCurrentIndex(CBNormalList->count() > 0 ? 0 : -1);
        CBTabList->setCurrentIndex(CBTabList->count() > 0 ? 0 : -1);
    }
    ShowSelectedTemplate();
}

THtmlLayer* TFMenuParams::GetHtmlLayerProperty() const {
    const bool normal = RBNormal->isChecked();
    const QComboBox* list = normal ? CBNormalList : CBTabList;
    const THtmlLayers& layers = normal ? FLayers.Normal : FLayers.Tab;
    // The item data is the layer's index, not the row. For example, with Tab chosen and item data
    // 2 in a Tab vector of size 3, layer 2 comes back. An empty list or out-of-range data gives
    // null.
    const int index = list->currentIndex() < 0 ? -1 : list->currentData().toInt();
    return index >= 0 && size_t(index) < layers.size() ? layers[size_t(index)].get() : nullptr;
}

QString TFMenuParams::GetHtmlTemplateName() const {
    const THtmlLayer* layer = GetHtmlLayerProperty();
    // No layer gives an empty name.
    return layer ? TemplatePath(GetHtmlTemplatesFolder(), layer->FileName) : QString();
}

void TFMenuParams::ShowSelectedTemplate() {
    AttrInspector->ClearAll();
    THtmlLayer* layer = GetHtmlLayerProperty();
    // With no template of this type, nothing of the other type stays on show.
    Memo1->setPlainText(layer ? layer->Description : QString());
    QPixmap sample;
    // The sample is shrunk only when it is larger than the area, keeping its shape: 400 by 130
    // becomes 200 by 65. Smaller pictures stay at their size, centred. No layer, no sample name or
    // a failed load leaves a null picture and shows the placeholder.
    if (layer && !layer->SampleIMGName.isEmpty() &&
        sample.load(TemplatePath(GetHtmlTemplatesFolder(), layer->SampleIMGName)) &&
        (sample.width() > kSampleWidth || sample.height() > kSampleHeight))
        sample = sample.scaled(kSampleWidth, kSampleHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    IMTemplatePreview->setPixmap(sample);
    Label4->setVisible(sample.isNull());
    if (!layer) return;
    // The items stay with the layer, so edited values survive a switch of template.
    for (const auto& item : layer->Attributes)
        AttrInspector->AddItem(item.get());
}

} // namespace orvel::ui
