/*
 * The unit dialog edits the row on the data module's unit cursor through a FieldBinding that its
 * three panes register into. showEvent loads that row; OK stores, posts and updates the counts;
 * every reject path cancels the edit. The notes window works directly on the same cursor row, so
 * its text is posted or dropped together with the rest of the unit.
 */
#include "property/new_unit_dialog.h"

#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "platform/platform.h"
#include "property/amenities_pane.h"
#include "property/general_pane.h"
#include "property/notes_window.h"
#include "property/rooms_pane.h"
#include "property/unit_counts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNewUnit::TfrmNewUnit(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmNewUnit"));
    setWindowTitle(QStringLiteral("Unit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_general = new GeneralPane(QStringLiteral("Unit Description"), this);
    // The rooms pane gets no caption here.
    auto* rooms = new RoomsPane(QString(), this);
    auto* amenities =
        new AmenitiesPane(QStringLiteral("This unit offers the following amenities:"),
                          QStringLiteral("The following utilities are typically paid by the tenant in "
                                         "this unit:"),
                          this);
    m_general->bind(m_binding);
    rooms->bind(m_binding);
    amenities->bind(m_binding);

    auto* btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* btnNotes = new QPushButton(QStringLiteral("&Notes"), this);
    btnNotes->setObjectName(QStringLiteral("btnNotes"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmNewUnit::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmNewUnit::reject);
    connect(btnNotes, &QPushButton::clicked, this, &TfrmNewUnit::btnNotesClick);

    auto* left = new QVBoxLayout;
    left->addWidget(m_general);
    left->addWidget(rooms);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(amenities, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNotes);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void TfrmNewUnit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_binding.load(*m_data.tblUnit);
    m_general->nameEdit()->setFocus();
}

void TfrmNewUnit::btnOKClick() {
    TableCursor& units = *m_data.tblUnit;
    // Storing, posting and updating the counts run as one DbAction step. UpdateCounts runs only
    // after the post, and the dialog stays open if run reports failure.
    if (!DbAction::run([&] {
            m_binding.store(units);
            units.post();
            UnitCounts::UpdateCounts(units, true);
        }))
        return;
    accept();
}

// Cancelling also drops any notes typed in the notes window, since they were written into the same
// pending row.
void TfrmNewUnit::reject() {
    m_data.tblUnit->cancel();
    QDialog::reject();
}

void TfrmNewUnit::btnNotesClick() {
    // The window is made on first use, parented to this dialog and reused afterwards. It reloads
    // the Notes field each time it is shown.
    if (!m_notes)
        m_notes = new TfrmNotes(*m_data.tblUnit, this);
    platform().showModal(m_notes);
}
