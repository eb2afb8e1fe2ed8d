#pragma once

#include <QAbstractTableModel>
#include <QCollator>

#include <vector>

class Dataset;
class FieldColumnsModel;

// The rows of the tenant list as the tenant grid shows them: the columns
// "Last Name", "First Name", "Middle Name" and "Student ID" of the tenant
// list, sorted by last name in the user's language (so "de Souza" and
// "Ólafsson" sit among the D's and O's); a click on a heading sorts by that
// column. Rows of the same name keep the list's order (first name, middle
// name). Typing a name to jump to it ignores case and accents: "olaf" finds
// "Ólafsson". Row numbers of the tenant list are the tenant rows of this model.
//
// The list comes from the database mostly in order already: the grid checks
// that before it sorts, sorts by ranks of the distinct names, and places one
// changed row without sorting the others.
class TenantGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LastName = 0, FirstName, MiddleName, StudentID, ColumnCount };

    explicit TenantGridModel(Dataset* tenantList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // The tenant list's row of a grid row, -1 for none.
    int tenantRow(int gridRow) const;
    // The grid row of a tenant list's row, -1 for none.
    int gridRow(int tenantRow) const;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    // The text without accents and in folded case, as type-ahead compares it.
    static QString searchForm(const QString& text);

private:
    void followSource();
    // The text a tenant row is sorted by.
    QString sortText(int tenantRow) const;
    // Whether a tenant row comes before another in the grid's order (ties
    // in the list's order).
    bool comesBefore(int tenantRow, int otherTenantRow) const;
    // Puts every tenant row in order: as they are when the list is ordered
    // already, else sorted by the ranks of the distinct texts.
    void orderAll();
    bool inListOrder() const;
    void rankTexts();
    void forgetRanks();
    void indexGridRows();
    // After a row's text changed: moves it to its place among the others.
    void placeRow(int tenantRow);
    void insertTenantRows(int first, int last);
    void removeTenantRows(int first, int last);

    FieldColumnsModel* m_columns;
    QCollator m_collator; // the user's language, as the grid compares names
    int m_sortColumn = LastName;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_tenantRows; // by grid row
    std::vector<int> m_gridRows;   // by tenant row
    // The rank of each tenant row's text in the sort column (kept for the next
    // click on the same heading), empty when not known.
    std::vector<int> m_ranks;
    int m_rankedColumn = -1;
};
