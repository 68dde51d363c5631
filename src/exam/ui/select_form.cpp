#include "exam/ui/select_form.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "core/dm.h"
#include "exam/answer_text.h"
#include "exam/select_store.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_fonts.h"
#include "exam/ui/select_radio_group.h"
#include "exam/ui/select_wrap_button.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures_objective.h"
#include "platform/ui/window_placement.h"

TSelectForm* SelectForm = nullptr;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }
QString Q(const std::string& gbk) { return text::GbkToQString(gbk); }

// The exam's texts break lines with CR LF; the memo breaks at line feeds.
QString ForMemo(const std::string& gbk) {
    QString s = Q(gbk);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

const QString kHint = QStringLiteral("请在左边选择试题！");

// Asks the window for the image of every node it draws, selected or not.
class NodeImages : public QStyledItemDelegate {
public:
    NodeImages(const TSelectForm* form, QObject* parent)
        : QStyledItemDelegate(parent), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* record = static_cast<const node*>(index.data(Qt::UserRole).value<void*>());
        if (!record) return;
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        int image = TSelectForm::kSection;
        if (record->IsQuestion())
            image = selected
                        ? TSelectForm::kSelected
                        : (record->Answered ? TSelectForm::kAnswered : TSelectForm::kUnanswered);
        option->icon = QIcon(form_->ImageList1[image]);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
    }

private:
    const TSelectForm* form_;
};

}  // namespace

TSelectForm::TSelectForm(QWidget* parent) : QDialog(parent) {
    // No border icons: no system menu, hence no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("一级Windows无纸化考试－客观题"));
    setFixedSize(795, 561);  // the client area of an 803 x 588 window

    ImageList1 = {ui::BlankPagePicture(), ui::PencilPicture(), ui::TickedPagePicture(),
                  ui::FolderPicture()};

    Label1 = new QLabel(QStringLiteral("请在左边选择试题，在右下部答题：　　　　　　　"), this);
    Label1->setFont(ui::ExamFont(13));
    Label1->move(16, 16);
    Label1->adjustSize();

    TreeView1 = new QTreeWidget(this);
    TreeView1->setGeometry(0, 48, 193, 497);
    TreeView1->setFont(ui::ExamFont(16));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setIndentation(19);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Captions are never cut short: a caption wider than the tree scrolls.
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->setItemDelegate(new NodeImages(this, TreeView1));
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TSelectForm::OnCurrentItemChanged);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(200, 48, 585, 185);
    Memo1->setFont(objective::SongFont(16));
    Memo1->setReadOnly(true);  // shows the question; nothing typed there is kept
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(kHint);

    RadioGroup1 = new TRadioGroup(QStringLiteral("答题区："), this);
    RadioGroup1->setGeometry(200, 240, 585, 249);
    RadioGroup1->setFont(objective::SongFont(16));
    RadioGroup1->hide();

    GroupBox1 = new QGroupBox(QStringLiteral("答题区："), this);
    GroupBox1->setGeometry(200, 240, 585, 257);
    GroupBox1->setFont(objective::SongFont(16));
    GroupBox1->hide();
    // Four rows below the caption, which this style draws above the frame
    // rather than on it; each row holds two lines of option text.
    const int top = QFontMetrics(GroupBox1->font()).height() + 6;
    const int each = (GroupBox1->height() - top - 4) / 4;
    std::array<QCheckBox*, 4> boxes{};
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new objective::WrapCheckBox(GroupBox1);
        boxes[i]->setGeometry(24, top + i * each, 553, each);
        boxes[i]->setFont(objective::SongFont(16));
    }
    // The group box's boxes are taken in this order as options A to D.
    CheckBox1 = boxes[0];
    CheckBox2 = boxes[1];
    CheckBox3 = boxes[2];
    CheckBox4 = boxes[3];

    btReturn = new QPushButton(QIcon(ui::DoorArrowGlyph()), QStringLiteral("返回"), this);
    btReturn->setGeometry(688, 512, 81, 25);
    btReturn->setFont(ui::ExamFont(12));
    btReturn->setAutoDefault(false);
    connect(btReturn, &QPushButton::clicked, this, &TSelectForm::btnReturnClick);

    btnAnswer = new QPushButton(QIcon(ui::KeyGlyph()), QStringLiteral("答案"), this);
    btnAnswer->setGeometry(200, 512, 75, 25);
    btnAnswer->setFont(ui::ExamFont(12));
    btnAnswer->setAutoDefault(false);
    btnAnswer->hide();
    connect(btnAnswer, &QPushButton::clicked, this, &TSelectForm::btnAnswerClick);

    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

TSelectForm::~TSelectForm() {
    if (SelectForm == this) SelectForm = nullptr;
    EmptyTree();
}

std::array<QCheckBox*, 4> TSelectForm::CheckBoxes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
}

void TSelectForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TSelectForm::FormShow() {
    ui::CentreOnDesktop(this);
    LoadQuestions();
    RadioGroup1->hide();
    GroupBox1->hide();
    Memo1->setPlainText(kHint);
    if (dm && dm->ExamType == G("模拟考试") && dm->ScoreDisplay == G("客户端")) btnAnswer->show();
    TreeView1->setFocus();
}

void TSelectForm::LoadQuestions() {
    // A showing that ended without saving (the clock's time-out after No)
    // leaves its nodes behind; they are not shown twice.
    EmptyTree();
    if (!dm) throw DatabaseError("the data module is not there");
    QTreeWidgetItem* single =
        AddNode(nullptr, QStringLiteral("单项选择题(每题1分)"), SectionRecord(true));
    int n = 0;
    for (node& record : ReadSectionQuestions(*dm, 'A', true))
        AddNode(single, Q(QuestionCaption(++n)), std::move(record));

    QTreeWidgetItem* multiple =
        AddNode(nullptr, QStringLiteral("多项选择题(每题2分)"), SectionRecord(false));
    n = 0;
    for (node& record : ReadSectionQuestions(*dm, 'X', false))
        AddNode(multiple, Q(QuestionCaption(++n)), std::move(record));

    TreeView1->expandAll();
    // Nothing is selected until the examinee picks a node; this also keeps
    // the tree from making its first node current when it gets the focus.
    TreeView1->setCurrentItem(nullptr);
}

QTreeWidgetItem* TSelectForm::AddNode(QTreeWidgetItem* parent, const QString& caption,
                                      node record) {
    records_.push_back(std::make_unique<node>(std::move(record)));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
    item->setText(0, caption);
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(records_.back().get()));
    return item;
}

node* TSelectForm::NodeOf(QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    return static_cast<node*>(item->data(0, Qt::UserRole).value<void*>());
}

QTreeWidgetItem* TSelectForm::SectionNode(int index) const {
    return TreeView1->topLevelItem(index);
}

int TSelectForm::TreeView1GetImageIndex(QTreeWidgetItem* item) const {
    const node* record = NodeOf(item);
    if (!record || !record->IsQuestion()) return kSection;
    if (item->isSelected()) return kSelected;
    return record->Answered ? kAnswered : kUnanswered;
}

void TSelectForm::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (emptying_) return;
    TreeView1Changing(previous);
    if (current) TreeView1Change(current);
}

void TSelectForm::TreeView1Changing(QTreeWidgetItem* selected) {
    node* record = NodeOf(selected);
    // Section nodes carry no answer.
    if (!record || !record->IsQuestion()) return;
    if (record->IsSingle) {
        const int index = RadioGroup1->ItemIndex();
        if (index < 0) return;
        record->Answer = std::to_string(RadioGroup1->Tag(index));
        record->Answered = true;
        record->Cleared = false;
        return;
    }
    std::array<bool, 4> ticked{};
    const auto boxes = CheckBoxes();
    for (int i = 0; i < 4; ++i) ticked[i] = boxes[i]->isChecked();
    record->Answer = TicksToAnswer(ticked);
    if (!record->Answer.empty()) {
        record->Answered = true;
        record->Cleared = false;
    } else if (record->Answered) {
        // Every option unticked: the examinee took the answer back.
        record->Answered = false;
        record->Cleared = true;
    }
}

void TSelectForm::TreeView1Change(QTreeWidgetItem* item) {
    node* record = NodeOf(item);
    if (!record) return;
    Memo1->setPlainText(ForMemo(record->QuestionText));
    const std::string* items[] = {&record->Item1, &record->Item2, &record->Item3, &record->Item4};
    static const char* const kPrefixes[] = {" A. ", " B. ", " C. ", " D. "};

    if (record->IsSingle) {
        RadioGroup1->ClearItems();
        GroupBox1->hide();
        RadioGroup1->show();
        if (!record->IsQuestion()) return;
        for (int i = 0; i < 4; ++i)
            if (!items[i]->empty())
                RadioGroup1->AddItem(QString::fromLatin1(kPrefixes[i]) + Q(*items[i]), i + 1);
        if (record->Answered && !record->Answer.empty()) {
            // The option that stands for the stored number; none when the
            // answer names no option shown.
            const std::string answer(TrimControls(record->Answer));
            for (int i = 0; i < RadioGroup1->Count(); ++i)
                if (std::to_string(RadioGroup1->Tag(i)) == answer) RadioGroup1->SetItemIndex(i);
        }
        return;
    }

    GroupBox1->hide();
    RadioGroup1->hide();
    if (!record->IsQuestion()) return;
    GroupBox1->show();
    const auto boxes = CheckBoxes();
    for (int i = 0; i < 4; ++i) {
        // An option without text gets no box, so it cannot be ticked.
        boxes[i]->setVisible(!items[i]->empty());
        if (!items[i]->empty()) boxes[i]->setText(QString::fromLatin1(kPrefixes[i]) + Q(*items[i]));
        boxes[i]->setChecked(false);
    }
    if (record->Answered && !record->Answer.empty()) {
        const std::array<bool, 4> ticked = AnswerToTicks(record->Answer);
        for (int i = 0; i < 4; ++i)
            if (ticked[i] && !items[i]->empty()) boxes[i]->setChecked(true);
    }
}

void TSelectForm::ClearSelection() {
    // Moving the current node to none stores its shown answer first.
    TreeView1->setCurrentItem(nullptr);
    TreeView1->clearSelection();
    // Nothing selected: no answer area to type into that would not be kept.
    RadioGroup1->hide();
    GroupBox1->hide();
}

void TSelectForm::btnReturnClick() {
    ClearSelection();
    int unanswered = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const node* record = NodeOf(*it);
        if (record && record->IsQuestion() && record->Answer.empty()) ++unanswered;
    }
    if (unanswered > 0) {
        const QString text =
            QStringLiteral("你还有%1小题没有回答，真的要返回主界面吗？").arg(unanswered);
        if (ui::ShowMessage(text, QStringLiteral("提示："), ui::MessageButtons::YesNo) !=
            ui::MessageAnswer::Yes)
            return;
    }
    setResult(QDialog::Accepted);
    SaveAnswers();
    if (MainForm) MainForm->show();
    // Ends the modal showing, which runs FormClose; its save finds the tree empty.
    done(QDialog::Accepted);
}

void TSelectForm::FormClose() {
    ClearSelection();
    setResult(QDialog::Accepted);
    SaveAnswers();
    if (MainForm) MainForm->show();
}

void TSelectForm::SaveAnswers() {
    if (!records_.empty()) {
        // Read afresh: the table's rows are a snapshot taken when it was
        // opened, and a locate must see every question the tree shows.
        db::Table& table = dm->TbKsStk;
        table.open();
        std::vector<QTreeWidgetItem*> items;
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) items.push_back(*it);
        // From the last node to the first; a question without a row is passed over.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const node* record = NodeOf(*it);
            if (record && record->IsQuestion()) StoreQuestionAnswer(table, *record);
        }
    }
    EmptyTree();
}

void TSelectForm::EmptyTree() {
    emptying_ = true;
    TreeView1->clear();
    emptying_ = false;
    records_.clear();
}

void TSelectForm::btnAnswerClick() {
    QTreeWidgetItem* item = TreeView1->currentItem();
    const node* record = NodeOf(item);
    if (!record || !record->IsQuestion()) return;
    TfrmDispAnswer::ShowStandardAnswer(record->QuestionNo, record->StdAnswer);
}

void TSelectForm::reject() {}

void TSelectForm::closeEvent(QCloseEvent* event) {
    if (isVisible()) done(QDialog::Accepted);
    event->accept();
}
