#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QStringList>

class QTableWidget;
class QTabWidget;
class QToolButton;

// A detail window of the cash flow: the records behind one line in a
// read-only grid (or several grids on pages), with a "  &Close  " button.
// It shows the texts it is given. Created for one opening and shown modally.
class CashFlowDetailDialog : public QDialog {
    Q_OBJECT
public:
    struct Page {
        QString title; // the page's tab; unused with a single page
        QString gridName;
        QStringList columns;
        QList<QStringList> rows;
        QSet<int> rightAligned; // columns of amounts
    };

    // Some of the windows close on Escape, the others only by "  &Close  ".
    CashFlowDetailDialog(const QString& objectName, const QString& caption, const QList<Page>& pages,
                         bool closesOnEscape, QWidget* parent = nullptr);

    QTableWidget* grid(int page = 0) const { return m_grids.value(page); }

    QToolButton* tlbtnClose;
    QTabWidget* pgcPages = nullptr; // with more than one page

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidget* buildGrid(const Page& page);

    QList<QTableWidget*> m_grids;
    bool m_closesOnEscape;
};
