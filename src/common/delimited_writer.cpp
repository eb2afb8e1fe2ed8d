/*
 * Writes rows as delimited UTF-8 text, either to an open device or to a file. Every writer comes
 * down to writeLine for each row. Each path version wraps its device version in writeFile, which
 * drops the partial output after any failed line and commits only when every line went through. A
 * data grid's model is fully fetched before its rows are counted. A query takes its header from
 * the dataset's record and quotes each value.
 */
#include "common/delimited_writer.h"

#include "data/dataset.h"

#include <QAbstractItemModel>
#include <QIODevice>
#include <QSaveFile>
#include <QSqlRecord>

#include <functional>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The delimiter follows every field, the last one included: ["a","b"] with ";" becomes "a;b;\r\n".
// An empty field list still writes a bare line end. A write shorter than the line counts as
// failure.
bool writeLine(QIODevice& device, const QStringList& fields, const QString& delimiter) {
    QString line;
    for (const QString& field : fields)
        line += field + delimiter;
    const QByteArray bytes = line.toUtf8() + LineEnd;
    return device.write(bytes) == bytes.size();
}

// QSaveFile writes to a temporary file, and cancelWriting keeps the target from being replaced, so
// an existing file stays as it was after any failure.
bool writeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A lazily loading model reports only the rows fetched so far. Fetching until canFetchMore is
// false makes rowCount cover every row before anything is written.
void fetchAll(QAbstractItemModel& model) {
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
}

QStringList headerLine(const QAbstractItemModel& model, const QList<int>& columns) {
    QStringList titles;
    for (const int column : columns)
        titles << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

QStringList rowLine(const QAbstractItemModel& model, int row, const QList<int>& columns,
                    const std::function<QString(const QString&)>& shape) {
    QStringList values;
    for (const int column : columns)
        values << shape(model.data(model.index(row, column), Qt::DisplayRole).toString());
    return values;
}

QList<int> allColumns(const QAbstractItemModel& model) {
    QList<int> columns;
    for (int column = 0; column < model.columnCount(); ++column)
        columns << column;
    return columns;
}

bool writeModel(QIODevice& device, const QAbstractItemModel& model, const QStringList& header,
                const QList<int>& columns, const QString& delimiter,
                const std::function<QString(const QString&)>& shape) {
    if (!writeLine(device, header, delimiter))
        return false;
    for (int row = 0; row < model.rowCount(); ++row)
        if (!writeLine(device, rowLine(model, row, columns, shape), delimiter))
            return false;
    return true;
}

} // namespace

bool DelimitedWriter::writeGrid(QIODevice& device, const QList<QStringList>& rows, const QString& delimiter) {
    for (const QStringList& row : rows)
        if (!writeLine(device, row, delimiter))
            return false;
    return true;
}

bool DelimitedWriter::writeGrid(const QString& path, const QList<QStringList>& rows,
                                const QString& delimiter) {
    return writeFile(path, [&](QIODevice& device) { return writeGrid(device, rows, delimiter); });
}

bool DelimitedWriter::writeDataGrid(QIODevice& device, QAbstractItemModel& model, const QString& delimiter) {
    fetchAll(model);
    const QList<int> columns = allColumns(model);
    // Data-grid values pass through unchanged, exactly as the model displays them, without
    // quoting.
    return writeModel(device, model, headerLine(model, columns), columns, delimiter,
                      [](const QString& value) { return value; });
}

bool DelimitedWriter::writeDataGrid(const QString& path, QAbstractItemModel& model,
                                    const QString& delimiter) {
    return writeFile(path, [&](QIODevice& device) { return writeDataGrid(device, model, delimiter); });
}

bool DelimitedWriter::writeQuery(QIODevice& device, const Dataset& query, const QList<int>& fieldPositions,
                                 const QString& delimiter) {
    const QAbstractItemModel& model = *query.model();
    // A position outside the model's columns fails the whole write before the header line is
    // written.
    const QList<int> columns = fieldPositions.isEmpty() ? allColumns(model) : fieldPositions;
    for (const int column : columns)
        if (column < 0 || column >= model.columnCount())
            return false;
    // The statement's own field names (a grid may have retitled the columns),
    // then the names of calculated fields.
    const QSqlRecord fields = query.record(-1);
    QStringList names;
    for (const int column : columns)
        names << (column < fields.count()
                      ? fields.fieldName(column)
                      : model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // Only the row values get quotedValue; the header names are written without quotes.
    return writeModel(device, model, names, columns, delimiter, &DelimitedWriter::quotedValue);
}

bool DelimitedWriter::writeQuery(const Dataset& query, const QList<int>& fieldPositions,
                                 const QString& delimiter, const QString& path) {
    return writeFile(path,
                     [&](QIODevice& device) { return writeQuery(device, query, fieldPositions, delimiter); });
}

QString DelimitedWriter::quotedValue(const QString& value) {
    // The copy lets replace work without touching the caller's const string.
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QLatin1Char('\'')) + QLatin1Char('"');
}
