#pragma once
// The objective question window: the single-choice and multiple-choice
// questions of the examinee database in a tree, the selected question's text
// and its answer area. Created once at start-up, shown modally from the main
// window; every showing rebuilds the tree from the database and leaving it
// writes the answers into ksda. The window only collects answers; they are
// graded at the end of the exam.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "exam/select_node.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRadioGroup;

class TSelectForm : public QDialog {
    Q_OBJECT

public:
    // Images of ImageList1, by index.
    enum Image { kUnanswered = 0, kSelected = 1, kAnswered = 2, kSection = 3 };

    explicit TSelectForm(QWidget* parent = nullptr);
    ~TSelectForm() override;

    // Runs at every showing: the tree from the database, both answer areas
    // hidden, the answer button for the pair "模拟考试" / "客户端".
    void FormShow();
    // Leaving the window by its end of the modal showing: stores the shown
    // answer, saves every answer and shows the main window again.
    void FormClose();

    // Builds the tree: the two section nodes with their questions (A%, X%).
    void LoadQuestions();
    // Writes the answers of the tree into ksda (the examinee's last choice:
    // an answer taken back is stored as Null), releases the node records and
    // empties the tree.
    void SaveAnswers();

    // Before the selection moves away from `selected` (may be null): the
    // answer shown in the answer area becomes that question's answer.
    void TreeView1Changing(QTreeWidgetItem* selected);
    // After the selection moved to `node`: its text and its answer area.
    void TreeView1Change(QTreeWidgetItem* node);
    // The image a node is drawn with: 3 for a section, 1 for the selected
    // question, otherwise 2 when answered and 0 when not.
    int TreeView1GetImageIndex(QTreeWidgetItem* node) const;

    // "返回" (also the exam clock's time-out): asks when questions are left
    // unanswered; on consent saves and goes back to the main window.
    void btnReturnClick();
    // "答案": the standard answer of the selected question.
    void btnAnswerClick();

    // The record of a node; null for an item that is not one of the tree's.
    node* NodeOf(QTreeWidgetItem* item) const;
    // The section node of single choice (0) or multiple choice (1); null
    // while the tree is empty.
    QTreeWidgetItem* SectionNode(int index) const;

    QLabel* Label1;
    QTreeWidget* TreeView1;
    QPlainTextEdit* Memo1;
    TRadioGroup* RadioGroup1;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QPushButton* btReturn;
    QPushButton* btnAnswer;
    std::array<QPixmap, 4> ImageList1;

public slots:
    // Escape does not leave the window: it has no cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // A close asked for from outside (the window manager) leaves the window
    // the ordinary way, saving the answers.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QCheckBox*, 4> CheckBoxes() const;
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& caption, node record);
    // Empties the tree and releases the node records.
    void EmptyTree();
    void ClearSelection();
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    std::vector<std::unique_ptr<node>> records_;
    bool emptying_ = false;
};

// The program-wide instance; null before start-up creates it.
extern TSelectForm* SelectForm;
