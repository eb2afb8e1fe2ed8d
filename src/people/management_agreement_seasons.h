#pragma once

#include <QList>

// The two season begin months of a management agreement and the months that
// each of its two lists offers: Spring/Summer may begin in any month before
// Fall/Winter, Fall/Winter in any month after Spring/Summer, so the
// spring/summer season always begins first.
class ManagementAgreementSeasons {
public:
    // A stored month of 0 stands for the program default.
    static int effectiveMonth(int storedMonth, int programDefault);

    ManagementAgreementSeasons(int ssBeginMonth, int fwBeginMonth);

    int ssBeginMonth() const { return m_ss; }
    int fwBeginMonth() const { return m_fw; }

    // Months 1 to FW - 1, and the entry of SS among them.
    QList<int> springSummerMonths() const;
    int springSummerIndex() const { return m_ss - 1; }
    // Months SS + 1 to 12, and the entry of FW among them.
    QList<int> fallWinterMonths() const;
    int fallWinterIndex() const { return m_fw - m_ss - 1; }

    // The month that an entry of each list stands for.
    static int ssMonthOfEntry(int index) { return index + 1; }
    int fwMonthOfEntry(int index) const { return index + m_ss + 1; }

private:
    int m_ss;
    int m_fw;
};
