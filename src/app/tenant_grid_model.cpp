#include "app/tenant_grid_model.h"

#include "data/dataset.h"
#include "property/field_columns_model.h"

TenantGridModel::TenantGridModel(Dataset* tenantList, QObject* parent)
    : QSortFilterProxyModel(parent),
      m_columns(new FieldColumnsModel(tenantList,
                                      {{QStringLiteral("LastName"), QStringLiteral("Last Name")},
                                       {QStringLiteral("FirstName"), QStringLiteral("First Name")},
                                       {QStringLiteral("MiddleName"), QStringLiteral("Middle Name")},
                                       {QStringLiteral("StudentID"), QStringLiteral("Student ID")}},
                                      this)) {
    setSourceModel(m_columns);
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(Qt::DisplayRole);
    setDynamicSortFilter(true);
    // The sort is stable: tenants of the same last name keep the list's order
    // (first name, middle name).
    sort(LastName, Qt::AscendingOrder);
}

int TenantGridModel::tenantRow(int gridRow) const {
    if (gridRow < 0 || gridRow >= rowCount())
        return -1;
    return mapToSource(index(gridRow, 0)).row();
}

int TenantGridModel::gridRow(int tenantRow) const {
    if (tenantRow < 0 || tenantRow >= m_columns->rowCount())
        return -1;
    return mapFromSource(m_columns->index(tenantRow, 0)).row();
}

QString TenantGridModel::searchForm(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    return plain.toCaseFolded();
}

QModelIndexList TenantGridModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                       Qt::MatchFlags flags) const {
    const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
    if (role != Qt::DisplayRole || !startsWith || (flags & Qt::MatchCaseSensitive) ||
        start.parent().isValid())
        return QSortFilterProxyModel::match(start, role, value, hits, flags);
    const QString wanted = searchForm(value.toString());
    const int rows = rowCount();
    QModelIndexList found;
    const int first = qMax(0, start.row());
    const int passes = (flags & Qt::MatchWrap) ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int from = pass == 0 ? first : 0;
        const int to = pass == 0 ? rows : first;
        for (int row = from; row < to && (hits < 0 || found.size() < hits); ++row) {
            const QModelIndex candidate = index(row, start.column());
            if (searchForm(candidate.data(Qt::DisplayRole).toString()).startsWith(wanted))
                found << candidate;
        }
    }
    return found;
}
