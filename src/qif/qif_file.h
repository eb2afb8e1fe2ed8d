#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One bank-account register in the Quicken Interchange Format: a header and
// records of date, amount, number, payee, memo, category and splits, each
// closed by "^". Amounts are written with two decimals, a point and no
// grouping, and a negative amount with one minus sign, which is what bank
// account software reads back without doubt.
class QifFile {
public:
    struct Split {
        QString category; // an empty "S" line when empty
        QString memo;
        Money amount;
    };

    struct Record {
        QDate date;
        Money amount;
        bool hasNumber = false; // an "N" line, even when the number is empty
        QString number;
        QString payee;
        QString memo;
        QString category; // no "L" line when empty
        QList<Split> splits;
    };

    void append(const Record& record) { m_records.append(record); }
    const QList<Record>& records() const { return m_records; }

    // "!Type:Bank" and the records, one line each.
    QStringList lines() const;
    // The lines, each ended by CR LF, the last one too, in UTF-8.
    QByteArray content() const;

    // The short date with every "/" after the first replaced by "'"
    // ("3/31'2004").
    static QString date(const QDate& day);
    // Rounded to cents: "1234.50", "-75.00".
    static QString amount(Money value);

private:
    QList<Record> m_records;
};
