/*
 * Builds the tenant pane's widgets and keeps its two drop-downs in step with the settings and with
 * the rental list. The constructor fills the view list with texts labelled by the current "Display
 * Days" and records that count in m_labelledDays, so PopulateTenantComboBox can later tell whether
 * relabelling changed a day count. PopulateRentalComboBox replaces the rental entries and
 * m_rentalUnitIds together, because combo entry i stands for m_rentalUnitIds[i - 1], and
 * selectedRentalUnit reads the two as a pair. The four buttons are built disabled.
 */
#include "app/tenant_pane.h"

#include "app/tenant_grid.h"

#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TenantPane::TenantPane(TenantDatasets* tenants, QWidget* parent) : QWidget(parent), m_tenants(tenants) {
    setObjectName(QStringLiteral("pnlMain"));

    cboTenantList = new QComboBox(this);
    cboTenantList->setObjectName(QStringLiteral("cboTenantList"));
    // Recorded together with the first texts, so the first PopulateTenantComboBox call signals
    // only if the setting changed after construction.
    m_labelledDays = programSettings().DisplayDays;
    cboTenantList->addItems(TenantViews::viewTexts(m_labelledDays));
    cboRental = new QComboBox(this);
    cboRental->setObjectName(QStringLiteral("cboRental"));
    // Only "All Rentals" exists at first and m_rentalUnitIds is empty, so selectedRentalUnit
    // returns 0 until PopulateRentalComboBox runs.
    cboRental->addItem(TenantViews::AllRentals);
    // A compact font, so that the longest view ("... that Began in the Last 60 Days") shows whole at 330
    // pixels.
    for (QComboBox* selector : {cboTenantList, cboRental}) {
        QFont compact = selector->font();
        // Scales whatever size the widget already has; a 10-point font becomes 8.5 points.
        compact.setPointSizeF(compact.pointSizeF() * 0.85);
        selector->setFont(compact);
    }

    grdTenant = new TenantGrid(tenants->sqlTenant, this);

    auto pendingButton = [this](const QString& caption, const QString& name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setEnabled(false); // enabled by the tenant commands when they connect
        return button;
    };
    btnExportTenants = pendingButton(QStringLiteral("Export"), QStringLiteral("btnExportTenants"));
    btnNewTenant = pendingButton(QStringLiteral("New"), QStringLiteral("btnNewTenant"));
    btnEditTenant = pendingButton(QStringLiteral("Edit"), QStringLiteral("btnEditTenant"));
    btnDeleteTenant = pendingButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteTenant"));

    auto* selectors = new QGridLayout;
    selectors->addWidget(new QLabel(QStringLiteral("Tenants"), this), 0, 0);
    selectors->addWidget(cboTenantList, 0, 1, Qt::AlignLeft);
    selectors->addWidget(new QLabel(QStringLiteral("Rental"), this), 1, 0);
    selectors->addWidget(cboRental, 1, 1, Qt::AlignLeft);
    selectors->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnExportTenants, btnNewTenant, btnEditTenant, btnDeleteTenant})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 0, 4);
    layout->addLayout(selectors);
    // Stretch factor 1 gives the grid all spare height; the selector rows and the button row keep
    // their natural heights.
    layout->addWidget(grdTenant, 1);
    layout->addLayout(buttons);
    // Both drop-downs start at 330 pixels, the width the compact font above is sized for.
    setSelectorWidth(330);
    // Like the rest of the pane, the drop-downs are cut off rather than keep the splitter from moving.
    setMinimumWidth(MinimumWidth);
}

void TenantPane::PopulateTenantComboBox() {
    const int days = programSettings().DisplayDays;
    // Starts at BeginInNextDays, so the views before it keep the texts set by the constructor.
    // setItemText leaves the current index alone, which is how the selected view is kept.
    for (int view = TenantViews::BeginInNextDays; view < TenantViews::ViewCount; ++view)
        cboTenantList->setItemText(view, TenantViews::viewText(view, days));
    // Compared before m_labelledDays is updated, so a second call with the same setting does not
    // signal again.
    const bool changed = days != m_labelledDays;
    m_labelledDays = days;
    // With Display Days changed from 30 to 60 and a day-count view selected, the signal is
    // emitted; the same change with view 0 selected only rewrites the texts.
    if (changed && cboTenantList->currentIndex() >= TenantViews::BeginInNextDays)
        emit dayCountViewRelabelled();
}

void TenantPane::PopulateRentalComboBox() {
    // Both are read before clear(), because clear drops the selection and the id list is replaced
    // further down.
    const qint64 previousUnit = selectedRentalUnit();
    const int previous = cboRental->currentIndex();
    const TenantViews::RentalFilter filter = TenantViews::rentalFilter();
    {
        // Blocks cboRental's own signals while it is cleared, refilled and reselected, so
        // listeners see none of the passing index changes; the only notice is rentalUnitChanged
        // below.
        const QSignalBlocker blocker(cboRental);
        cboRental->clear();
        cboRental->addItems(filter.entries);
        m_rentalUnitIds = filter.unitIds;
        cboRental->setCurrentIndex(TenantViews::rentalIndexToSelect(previous, filter));
    }
    // Compares unit ids rather than indexes, so only a different unit emits; an unchanged unit at
    // a new index stays silent.
    if (selectedRentalUnit() != previousUnit)
        emit rentalUnitChanged();
}

qint64 TenantPane::selectedRentalUnit() const {
    const int index = cboRental->currentIndex();
    // Entry 0 ("All Rentals"), -1 (nothing selected) and any index past the id list all give 0;
    // for example, index 3 gives m_rentalUnitIds[2].
    return index >= 1 && index <= m_rentalUnitIds.size() ? m_rentalUnitIds[index - 1] : 0;
}

void TenantPane::selectTenantView(int view) {
    // Any out-of-range value, including -1, falls back to view 0 instead of leaving the list
    // without a selection.
    cboTenantList->setCurrentIndex(view >= 0 && view < cboTenantList->count() ? view : 0);
}

void TenantPane::selectRental(int index) {
    cboRental->setCurrentIndex(index >= 0 && index < cboRental->count() ? index : 0);
}

void TenantPane::setSelectorWidth(int width) {
    cboTenantList->setFixedWidth(width);
    cboRental->setFixedWidth(width);
}
