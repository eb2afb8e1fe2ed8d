/*
 * Presents the four tenant list columns of a FieldColumnsModel in the grid's sort order through
 * two maps: m_tenantRows gives the list row of each grid row, and m_gridRows is its inverse,
 * rebuilt by indexGridRows. Resets, inserts, removals and data changes in the list are forwarded
 * as a reset, single-row inserts and removals, and row moves, and each first drops the cached
 * ranks. A full ordering first checks whether the list is already in order and otherwise sorts
 * integer ranks from rankTexts; single rows are placed by binary search with comesBefore. match
 * handles type-ahead with accent- and case-blind prefix matching.
 */
#include "app/tenant_grid_model.h"

#include "data/dataset.h"
#include "property/field_columns_model.h"

#include <QHash>

#include <algorithm>
#include <numeric>

TenantGridModel::TenantGridModel(Dataset* tenantList, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(new FieldColumnsModel(tenantList,
                                      {{QStringLiteral("LastName"), QStringLiteral("Last Name")},
                                       {QStringLiteral("FirstName"), QStringLiteral("First Name")},
                                       {QStringLiteral("MiddleName"), QStringLiteral("Middle Name")},
                                       {QStringLiteral("StudentID"), QStringLiteral("Student ID")}},
                                      this)) {
    followSource();
    orderAll();
}

void TenantGridModel::followSource() {
    // The reset is forwarded on both sides: begin before the list resets, end only after the maps
    // are rebuilt.
    connect(m_columns, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(m_columns, &QAbstractItemModel::modelReset, this, [this] {
        forgetRanks();
        orderAll();
        endResetModel();
    });
    connect(m_columns, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                forgetRanks();
                insertTenantRows(first, last);
            });
    connect(m_columns, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                forgetRanks();
                removeTenantRows(first, last);
            });
    // Each changed row is moved to its new place first; its grid row after the move is then
    // reported across all columns.
    connect(m_columns, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                forgetRanks();
                for (int tenantRow = from.row(); tenantRow <= to.row(); ++tenantRow) {
                    placeRow(tenantRow);
                    const int row = m_gridRows[std::size_t(tenantRow)];
                    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
                }
            });
}

int TenantGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_tenantRows.size());
}

int TenantGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns->columnCount();
}

QVariant TenantGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // The grid row is mapped to its list row before the cell is read from the column model.
    return m_columns->index(m_tenantRows[std::size_t(index.row())], index.column()).data(role);
}

QVariant TenantGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return m_columns->headerData(section, orientation, role);
}

void TenantGridModel::sort(int column, Qt::SortOrder order) {
    // A column of -1, which Qt passes when sorting is cleared, passes this check; orderAll and
    // comesBefore skip negative sort columns, so the rows keep list order.
    if (column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are recorded as list rows before the reorder and mapped back to their new
    // grid rows, so the selection and current cell stay with their tenants.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> tenantRows;
    for (const QModelIndex& item : before)
        tenantRows.push_back(tenantRow(item.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    orderAll();
    QModelIndexList after;
    for (std::size_t i = 0; i < tenantRows.size(); ++i)
        after << index(gridRow(tenantRows[i]), before[int(i)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TenantGridModel::tenantRow(int gridRow) const {
    if (gridRow < 0 || gridRow >= rowCount())
        return -1;
    return m_tenantRows[std::size_t(gridRow)];
}

int TenantGridModel::gridRow(int tenantRow) const {
    if (tenantRow < 0 || std::size_t(tenantRow) >= m_gridRows.size())
        return -1;
    return m_gridRows[std::size_t(tenantRow)];
}

// ---------------------------------------------------------------------------
// The order

QString TenantGridModel::sortText(int tenantRow) const {
    return m_columns->index(tenantRow, m_sortColumn).data(Qt::DisplayRole).toString();
}

bool TenantGridModel::comesBefore(int tenantRow, int otherTenantRow) const {
    if (m_sortColumn >= 0) {
        const QString text = sortText(tenantRow);
        const QString other = sortText(otherTenantRow);
        // Equal strings skip the collator. Ties fall to the list row in both directions: with
        // descending order, two "Lee" rows at list rows 3 and 7 still show 3 first.
        const int order = text == other ? 0 : m_collator.compare(text, other);
        if (order != 0)
            return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    return tenantRow < otherTenantRow;
}

void TenantGridModel::orderAll() {
    const int rows = m_columns->rowCount();
    m_tenantRows.resize(std::size_t(rows));
    std::iota(m_tenantRows.begin(), m_tenantRows.end(), 0);
    // Most lists come from the database in order already: then nothing is sorted.
    if (m_sortColumn >= 0 && rows > 1 && !inListOrder()) {
        // Ranks cached for the same column are reused, as when the same heading is clicked again
        // to reverse the order.
        if (m_rankedColumn != m_sortColumn)
            rankTexts();
        const bool ascending = m_sortOrder == Qt::AscendingOrder;
        std::sort(m_tenantRows.begin(), m_tenantRows.end(), [this, ascending](int a, int b) {
            const int rankA = m_ranks[std::size_t(a)];
            const int rankB = m_ranks[std::size_t(b)];
            if (rankA != rankB)
                return ascending ? rankA < rankB : rankA > rankB;
            // Equal ranks are broken by list row, matching the tie rule of comesBefore.
            return a < b;
        });
    }
    indexGridRows();
}

bool TenantGridModel::inListOrder() const {
    const int rows = m_columns->rowCount();
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // With ranks cached for this column, adjacent ranks are compared and no text is read.
    if (m_rankedColumn == m_sortColumn) {
        for (int row = 1; row < rows; ++row) {
            const int previous = m_ranks[std::size_t(row - 1)];
            const int rank = m_ranks[std::size_t(row)];
            if (ascending ? previous > rank : previous < rank)
                return false;
        }
        return true;
    }
    QString previous = sortText(0);
    for (int row = 1; row < rows; ++row) {
        QString text = sortText(row);
        // Equal adjacent texts are skipped, since ties in list order are already correct.
        if (text != previous) {
            const int order = m_collator.compare(previous, text);
            if (ascending ? order > 0 : order < 0)
                return false;
        }
        previous = std::move(text);
    }
    return true;
}

// Many tenants share a name: the distinct texts are ordered once by their
// collation keys, and each row gets the rank of its text.
void TenantGridModel::rankTexts() {
    // Example: texts "Lee", "Adams", "Lee" give distinct indexes Lee 0 and Adams 1, keys sort as
    // Adams then Lee, so the rows get ranks 1, 0, 1.
    const int rows = m_columns->rowCount();
    QHash<QString, int> distinct;
    QStringList texts;
    std::vector<int> textOfRow(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QString text = sortText(row);
        auto known = distinct.constFind(text);
        if (known == distinct.constEnd()) {
            known = distinct.insert(text, int(texts.size()));
            texts << text;
        }
        textOfRow[std::size_t(row)] = *known;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(m_collator.sortKey(text));
    std::vector<int> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(),
              [&keys](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });
    std::vector<int> rankOfText(keys.size());
    for (std::size_t i = 0, rank = 0; i < byKey.size(); ++i) {
        // The rank rises only when a key differs from the one before it, so texts the collator
        // treats as equal share a rank.
        if (i > 0 && keys[std::size_t(byKey[i - 1])].compare(keys[std::size_t(byKey[i])]) != 0)
            ++rank;
        rankOfText[std::size_t(byKey[i])] = int(rank);
    }
    m_ranks.resize(std::size_t(rows));
    for (std::size_t row = 0; row < m_ranks.size(); ++row)
        m_ranks[row] = rankOfText[std::size_t(textOfRow[row])];
    m_rankedColumn = m_sortColumn;
}

void TenantGridModel::forgetRanks() {
    m_rankedColumn = -1;
    // Swapping with an empty vector frees the memory as well as clearing it.
    std::vector<int>().swap(m_ranks);
}

void TenantGridModel::indexGridRows() {
    // Relies on m_tenantRows holding each list row exactly once, so every slot of m_gridRows is
    // filled.
    m_gridRows.assign(m_tenantRows.size(), -1);
    for (std::size_t row = 0; row < m_tenantRows.size(); ++row)
        m_gridRows[std::size_t(m_tenantRows[row])] = int(row);
}

void TenantGridModel::placeRow(int tenantRow) {
    const int from = m_gridRows[std::size_t(tenantRow)];
    // The rows without this one are in order: its place is found by halving.
    auto otherAt = [&](int position) {
        // The row being placed is hidden from the search: positions at or after its old place read
        // one slot further along.
        return m_tenantRows[std::size_t(position < from ? position : position + 1)];
    };
    int low = 0;
    // The search covers n-1 other rows, so the result runs from 0 to n-1, where n-1 means after
    // all of them.
    int high = rowCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (comesBefore(otherAt(middle), tenantRow))
            low = middle + 1;
        else
            high = middle;
    }
    const int to = low;
    if (to == from)
        return;
    // Qt takes the destination in the old numbering, as the row before which the moved row lands,
    // so a move down needs to+1. Example: from 1 to 4 passes 5.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_tenantRows.erase(m_tenantRows.begin() + from);
    m_tenantRows.insert(m_tenantRows.begin() + to, tenantRow);
    // Only the rows between the old and new places change position, so only their entries in the
    // inverse map are rewritten.
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        m_gridRows[std::size_t(m_tenantRows[std::size_t(row)])] = row;
    endMoveRows();
}

void TenantGridModel::insertTenantRows(int first, int last) {
    const int count = last - first + 1;
    // List rows at or after first move up by count, freeing the numbers first..last for the new
    // rows.
    for (int& row : m_tenantRows)
        if (row >= first)
            row += count;
    for (int tenantRow = first; tenantRow <= last; ++tenantRow) {
        int low = 0;
        // The upper bound is rowCount() because a new row may go after every existing one;
        // m_gridRows stays stale until the rebuild below, and comesBefore does not use it.
        int high = rowCount();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (comesBefore(m_tenantRows[std::size_t(middle)], tenantRow))
                low = middle + 1;
            else
                high = middle;
        }
        beginInsertRows(QModelIndex(), low, low);
        m_tenantRows.insert(m_tenantRows.begin() + low, tenantRow);
        endInsertRows();
    }
    indexGridRows();
}

void TenantGridModel::removeTenantRows(int first, int last) {
    // The list has removed them already; the grid follows one row at a time.
    for (int tenantRow = last; tenantRow >= first; --tenantRow) {
        const int row = m_gridRows[std::size_t(tenantRow)];
        beginRemoveRows(QModelIndex(), row, row);
        m_tenantRows.erase(m_tenantRows.begin() + row);
        for (int& other : m_tenantRows)
            if (other > tenantRow)
                --other;
        // The inverse map is rebuilt before endRemoveRows, so receivers see both maps in step.
        indexGridRows();
        endRemoveRows();
    }
}

// ---------------------------------------------------------------------------
// Type-ahead

QString TenantGridModel::searchForm(const QString& text) {
    // NFKD splits an accented letter into its base letter and combining marks, and the nonspacing
    // marks are dropped. Example: "Ólafsson" becomes "Olafsson", then "olafsson" after case
    // folding.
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
    // Only display-role, case-insensitive prefix searches on top-level rows use this path; any
    // other search goes to the base class.
    const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
    if (role != Qt::DisplayRole || !startsWith || (flags & Qt::MatchCaseSensitive) ||
        start.parent().isValid())
        return QAbstractTableModel::match(start, role, value, hits, flags);
    const QString wanted = searchForm(value.toString());
    const int rows = rowCount();
    QModelIndexList found;
    const int first = qMax(0, start.row());
    // The first pass runs from the start row to the end; with MatchWrap, a second runs from row 0
    // up to the start. Example: start 5 of 8 scans rows 5–7, then 0–4. A negative hits value means
    // no limit.
    const int passes = (flags & Qt::MatchWrap) ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int from = pass == 0 ? first : 0;
        const int to = pass == 0 ? rows : first;
        for (int row = from; row < to && (hits < 0 || found.size() < hits); ++row) {
            // Candidates come from the start index's column, which TenantGrid sets to Last Name.
            const QModelIndex candidate = index(row, start.column());
            if (searchForm(candidate.data(Qt::DisplayRole).toString()).startsWith(wanted))
                found << candidate;
        }
    }
    return found;
}
