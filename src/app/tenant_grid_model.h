#pragma once

#include <QSortFilterProxyModel>

class Dataset;
class FieldColumnsModel;

// The rows of the tenant list as the tenant grid shows them: the columns
// "Last Name", "First Name", "Middle Name" and "Student ID" of the tenant
// list, sorted by last name in the user's language (so "de Souza" and
// "Ólafsson" sit among the D's and O's). Typing a name to jump to it ignores
// case and accents: "olaf" finds "Ólafsson". Row numbers of the tenant list
// are the source rows of this model.
class TenantGridModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum Column { LastName = 0, FirstName, MiddleName, StudentID, ColumnCount };

    explicit TenantGridModel(Dataset* tenantList, QObject* parent = nullptr);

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
    FieldColumnsModel* m_columns;
};
