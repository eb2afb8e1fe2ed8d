#pragma once

#include <QObject>

class TfrmMain;

// The Notes page at work: records, lists, edits, deletes and exports the
// selected tenant's notes.
class NotesController : public QObject {
    Q_OBJECT
public:
    explicit NotesController(TfrmMain& main);

private:
    TfrmMain& m_main;
};
