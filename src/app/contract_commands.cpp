#include "app/contract_commands.h"

#include "app/main_window.h"

ContractCommands::ContractCommands(TfrmMain& main) : QObject(&main), m_main(main) {}

void ContractCommands::NewContract() {}
