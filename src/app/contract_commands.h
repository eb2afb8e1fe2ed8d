#pragma once

#include <QObject>

class TfrmMain;

// The contract commands of the main window and the Contract page at work:
// one tab per contract of the selected tenant, write, edit and delete a
// contract, and the contract chart.
class ContractCommands : public QObject {
    Q_OBJECT
public:
    explicit ContractCommands(TfrmMain& main);

public slots:
    // "Write a Contract" for the selected tenant.
    void NewContract();

private:
    TfrmMain& m_main;
};
