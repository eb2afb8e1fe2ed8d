#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dataset;
class QAbstractItemModel;
class QIODevice;

// Writes grids and queries as delimited text for a spreadsheet program:
// every field, the last of a line included, is followed by the delimiter, and
// every line ends with CR LF. The text is UTF-8. Each writer returns false
// when the file or device cannot be written; it reports nothing to the user.
// The file versions create or overwrite the file as a whole (it is replaced
// only when everything was written).
class DelimitedWriter {
public:
    // A plain grid of texts, row by row.
    static bool writeGrid(QIODevice& device, const QList<QStringList>& rows, const QString& delimiter);
    static bool writeGrid(const QString& path, const QList<QStringList>& rows, const QString& delimiter);

    // A data grid: a line of the column titles, then every row of the model
    // with each column's text as the grid shows it.
    static bool writeDataGrid(QIODevice& device, QAbstractItemModel& model, const QString& delimiter);
    static bool writeDataGrid(const QString& path, QAbstractItemModel& model, const QString& delimiter);

    // A query: a line of the field names, then every row, each value as the
    // dataset shows it, enclosed in double quotes after every double quote
    // inside it became a single quote. fieldPositions picks and orders the
    // columns; an empty list means all of them in query order.
    static bool writeQuery(QIODevice& device, const Dataset& query, const QList<int>& fieldPositions,
                           const QString& delimiter);
    static bool writeQuery(const Dataset& query, const QList<int>& fieldPositions, const QString& delimiter,
                           const QString& path);

    // The text of one value in a query line: "say \"hi\"" becomes "\"say 'hi'\"".
    static QString quotedValue(const QString& value);
};
