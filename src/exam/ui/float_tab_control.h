#pragma once
// A tab control in the classic sense: one row of tabs over a single page that
// all tabs share. Choosing a tab changes no widget; the owner reacts to
// currentChanged and refills the page. Children placed on the control (such
// as a button in the row beside the tabs) stay where they are put; the page
// widget set with setPage fills the page area.

#include <QWidget>

class QTabBar;

class FloatTabControl : public QWidget {
    Q_OBJECT

public:
    explicit FloatTabControl(QWidget* parent = nullptr);

    // Appends a tab with this caption, kept exactly (trailing blanks too).
    void addTab(const QString& caption);
    int count() const;
    QString tabText(int index) const;
    // The selected tab; choosing another emits currentChanged.
    int currentIndex() const;
    void setCurrentIndex(int index);

    // The widget that fills the page below the tabs.
    void setPage(QWidget* page);
    // The page area in the control's coordinates.
    QRect pageRect() const;
    QTabBar* tabBar() const { return bar_; }

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutChildren();

    QTabBar* bar_;
    QWidget* page_ = nullptr;
};
