/*
 * Builds the two season month lists offered for the begin months. With SS 4 and FW 10,
 * spring/summer offers months 1 to 9 and fall/winter months 5 to 12. Entry 5 of the second list is
 * October.
 */
#include "people/management_agreement_seasons.h"

int ManagementAgreementSeasons::effectiveMonth(int storedMonth, int programDefault) {
    return storedMonth == 0 ? programDefault : storedMonth;
}

ManagementAgreementSeasons::ManagementAgreementSeasons(int ssBeginMonth, int fwBeginMonth)
    : m_ss(ssBeginMonth), m_fw(fwBeginMonth) {}

QList<int> ManagementAgreementSeasons::springSummerMonths() const {
    QList<int> months;
    for (int month = 1; month < m_fw && month <= 12; ++month)
        months << month;
    return months;
}

QList<int> ManagementAgreementSeasons::fallWinterMonths() const {
    QList<int> months;
    for (int month = qMax(1, m_ss + 1); month <= 12; ++month)
        months << month;
    return months;
}
