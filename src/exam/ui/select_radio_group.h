#pragma once
// A captioned frame holding a list of mutually exclusive options, one below
// the other, sharing its height evenly: the answer area of a single-choice
// question. Each option carries the number of the answer it stands for.

#include <QGroupBox>
#include <QRadioButton>
#include <vector>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

    // Removes every option; none is selected afterwards.
    void ClearItems();
    // Adds an option at the end, standing for answer `tag`.
    void AddItem(const QString& caption, int tag);
    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Item(int index) const { return buttons_.at(index); }
    int Tag(int index) const { return tags_.at(index); }

    // The selected option, -1 when none is.
    int ItemIndex() const;
    // Selects option `index`; -1 (or any number out of range) selects none.
    void SetItemIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    std::vector<int> tags_;
};
