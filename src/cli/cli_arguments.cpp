/*
 * Parses the command-line arguments and checks them against a single table of command shapes.
 * parse walks the words once. Words without "--" build the command, and "document" takes one more
 * word as its kind. Each "--" word is looked up in the table to learn whether it is a flag or
 * takes a value, while data-dir and today are handled as global options outside the table. After
 * the walk, checkCommand compares the result with the command's shape. writes reads the same
 * table, and usage returns the help text.
 */
#include "cli_arguments.h"

namespace {

// One row per command; name is matched against the whole command string, including the second word
// of "document receipt".
struct CommandShape {
    const char* name;
    // Value options that must be present; each is also allowed, since checkCommand accepts
    // required or optional keys.
    QStringList required;
    // Options without a value; parse stores them in flags, not values.
    QStringList flags;
    QStringList optional = {}; // options with a value that may be left out
    bool writes = false;       // the command writes the main database
};

// The refund a deposit command settles with instead of the recorded one.
const QStringList DepositRefundOptions = {QStringLiteral("return-date"), QStringLiteral("return-amount"),
                                          QStringLiteral("check-number"), QStringLiteral("interest-rate")};

// The table is built on first use as a function-local static and shared by every lookup. Because
// findCommand returns the first match, a duplicated name would hide its later row.
const QList<CommandShape>& commands() {
    // Rows are initialised by position: name, required, flags, optional, writes. A row that stops
    // early keeps optional empty and writes false, so only pay, deposit-refund and qif, which
    // spell out true, are writing commands.
    static const QList<CommandShape> list = {
        {"rent", {QStringLiteral("tenant"), QStringLiteral("month"), QStringLiteral("year")}, {}},
        {"late-fee",
         {QStringLiteral("contract"), QStringLiteral("month"), QStringLiteral("year"),
          QStringLiteral("as-of")},
         {}},
        {"contract-total", {QStringLiteral("contract")}, {}},
        {"rent-due-cache",
         {QStringLiteral("tenant")},
         {QStringLiteral("include-all-months"), QStringLiteral("short-month-names")}},
        {"account", {QStringLiteral("tenant")}, {}},
        {"payments", {QStringLiteral("tenant")}, {}},
        {"no-contract-tenants", {}, {}},
        {"pay",
         {QStringLiteral("tenant"), QStringLiteral("month"), QStringLiteral("year"), QStringLiteral("amount"),
          QStringLiteral("date")},
         {QStringLiteral("partial")},
         {QStringLiteral("contract"), QStringLiteral("late-fee"), QStringLiteral("excess")},
         true},
        {"backup", {QStringLiteral("to")}, {QStringLiteral("replace")}},
        {"deposit", {QStringLiteral("contract")}, {}, DepositRefundOptions},
        {"deposit-statement",
         {QStringLiteral("contract")},
         {QStringLiteral("replace")},
         DepositRefundOptions + QStringList{QStringLiteral("to")}},
        {"deposit-refund",
         {QStringLiteral("contract"), QStringLiteral("return-date"), QStringLiteral("return-amount")},
         {},
         {QStringLiteral("check-number"), QStringLiteral("interest-rate")},
         true},
        {"check", {}, {}},
        {"occupancy", {QStringLiteral("unit")}, {}, {QStringLiteral("date")}},
        {"vacancy", {QStringLiteral("year")}, {}, {QStringLiteral("property")}},
        {"contracts-for-sale", {}, {}},
        {"cash-flow",
         {QStringLiteral("month"), QStringLiteral("year")},
         {},
         {QStringLiteral("property"), QStringLiteral("owner"), QStringLiteral("look-back"),
          QStringLiteral("look-forward")}},
        {"owner-income-report",
         {QStringLiteral("month"), QStringLiteral("year"), QStringLiteral("to")},
         {},
         {QStringLiteral("property"), QStringLiteral("owner"), QStringLiteral("look-back"),
          QStringLiteral("look-forward")}},
        {"document receipt", {QStringLiteral("payment"), QStringLiteral("out")}, {QStringLiteral("pdf")}},
        {"document statement",
         {QStringLiteral("tenant"), QStringLiteral("out")},
         {QStringLiteral("pdf")},
         {QStringLiteral("contract")}},
        {"document rent-history",
         {QStringLiteral("tenant"), QStringLiteral("out")},
         {QStringLiteral("pdf")},
         {QStringLiteral("contract")}},
        {"document account-report",
         {QStringLiteral("tenant"), QStringLiteral("out")},
         {QStringLiteral("pdf")},
         {QStringLiteral("contract")}},
        {"rent-due", {QStringLiteral("month"), QStringLiteral("year")}, {}},
        {"qif",
         {QStringLiteral("month"), QStringLiteral("year"), QStringLiteral("for"), QStringLiteral("out")},
         {},
         {QStringLiteral("property"), QStringLiteral("owner"), QStringLiteral("look-back"),
          QStringLiteral("look-forward")},
         true},
        {"copy-database", {QStringLiteral("from"), QStringLiteral("to")}, {}},
    };
    return list;
}

// A name counts as a flag if any command lists it, not just the command given. "--replace" with
// pay therefore parses, then checkCommand rejects it with "pay does not take --replace".
bool isKnownFlag(const QString& name) {
    for (const CommandShape& shape : commands())
        if (shape.flags.contains(name))
            return true;
    return false;
}

// The options that take a value: the global ones and those of any command.
bool isKnownValueOption(const QString& name) {
    // Global options accepted with every command; parse stores them in dataDir and today, never in
    // values.
    if (name == QLatin1String("data-dir") || name == QLatin1String("today"))
        return true;
    for (const CommandShape& shape : commands())
        if (shape.required.contains(name) || shape.optional.contains(name))
            return true;
    return false;
}

// A linear search over the table; an unknown or empty name gives nullptr.
const CommandShape* findCommand(const QString& name) {
    for (const CommandShape& shape : commands())
        if (name == QLatin1String(shape.name))
            return &shape;
    return nullptr;
}

// Splits "--name=value" and "--name value"; the value is empty for a flag.
bool takeOption(const QStringList& arguments, int* index, QString* name, QString* value, bool wantsValue) {
    const QString argument = arguments[*index];
    const auto equals = argument.indexOf(QLatin1Char('='));
    *name = argument.mid(2, equals < 0 ? -1 : equals - 2);
    // A value after '=' is taken even when the option is a flag; parse then stores only the flag's
    // name and drops the value.
    if (equals >= 0) {
        *value = argument.mid(equals + 1);
        return true;
    }
    // A flag never consumes the following word.
    if (!wantsValue)
        return true;
    // A value option as the last word gives false, which parse reports as "--name needs a value".
    if (*index + 1 >= arguments.size())
        return false;
    *value = arguments[++*index];
    return true;
}

QString checkCommand(const CliArguments& parsed) {
    const CommandShape* shape = findCommand(parsed.command);
    // "document" alone, or with a kind no row names, gets the list of kinds rather than "unknown
    // command".
    if (!shape && parsed.command.startsWith(QLatin1String("document")))
        return QStringLiteral("document needs one of receipt, statement, rent-history or account-report");
    if (!shape)
        return QStringLiteral("unknown command \"%1\"").arg(parsed.command);
    // The checks run in this order: a stray value option, then a stray flag, then a missing
    // required option. Only the first problem found is reported.
    for (auto it = parsed.values.begin(); it != parsed.values.end(); ++it)
        if (!shape->required.contains(it.key()) && !shape->optional.contains(it.key()))
            return QStringLiteral("%1 does not take --%2").arg(parsed.command, it.key());
    for (const QString& flag : parsed.flags)
        if (!shape->flags.contains(flag))
            return QStringLiteral("%1 does not take --%2").arg(parsed.command, flag);
    for (const QString& option : shape->required)
        if (!parsed.values.contains(option))
            return QStringLiteral("%1 needs --%2").arg(parsed.command, option);
    // An empty string means the command and its options fit the shape; parse stores it as the
    // error, so it stays empty.
    return QString();
}

} // namespace

// Unknown or empty commands give false, since there is no shape to read.
bool CliArguments::writes() const {
    const CommandShape* shape = findCommand(command);
    return shape && shape->writes;
}

CliArguments CliArguments::parse(const QStringList& arguments) {
    CliArguments parsed;
    // The loop stops at the first error, so later words are never examined and only one error is
    // reported.
    for (int i = 0; i < arguments.size() && parsed.error.isEmpty(); ++i) {
        const QString argument = arguments[i];
        // Help is noted and parsing goes on; showHelp later skips the command checks, so "--help"
        // alone is not an error.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.showHelp = true;
            continue;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            // "document" names its kind in a second word: "document receipt".
            if (parsed.command == QLatin1String("document"))
                parsed.command += QLatin1Char(' ') + argument;
            else if (!parsed.command.isEmpty())
                parsed.error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
            else
                parsed.command = argument;
            continue;
        }
        // The name before any '=' is used only for the lookups; takeOption works out the same name
        // again.
        const QString bare = argument.mid(2).section(QLatin1Char('='), 0, 0);
        const bool isFlag = isKnownFlag(bare);
        QString name;
        QString value;
        // An option no command knows is refused here, whatever the command. An option known only
        // to other commands passes until checkCommand.
        if (!isFlag && !isKnownValueOption(bare)) {
            parsed.error = QStringLiteral("unknown option --%1").arg(bare);
        } else if (!takeOption(arguments, &i, &name, &value, !isFlag)) {
            parsed.error = QStringLiteral("--%1 needs a value").arg(name);
        } else if (name == QLatin1String("data-dir")) {
            parsed.dataDir = value;
            // "--data-dir=" yields an empty value and is refused.
            if (value.isEmpty())
                parsed.error = QStringLiteral("--data-dir needs a folder");
        } else if (name == QLatin1String("today")) {
            // Only the ISO form is accepted; other layouts and impossible days leave the date
            // invalid and become the error.
            parsed.today = QDate::fromString(value, Qt::ISODate);
            if (!parsed.today.isValid())
                parsed.error = QStringLiteral("--today needs a date as YYYY-MM-DD, not \"%1\"").arg(value);
        } else if (isFlag) {
            parsed.flags.insert(name);
        } else {
            // A repeated value option keeps its last value, because insert replaces the earlier
            // one.
            parsed.values.insert(name, value);
        }
    }
    // The shape checks run only when parsing found no error and help was not asked for.
    if (parsed.error.isEmpty() && !parsed.showHelp) {
        if (parsed.command.isEmpty())
            parsed.error = QStringLiteral("no command given");
        else
            parsed.error = checkCommand(parsed);
    }
    return parsed;
}

// The text is written by hand, not generated from the command table, so a command or option added
// to the table also has to be described here.
QString CliArguments::usage() {
    return QStringLiteral(
        "Usage: marvane-cli [--data-dir DIR] [--today YYYY-MM-DD] COMMAND [OPTIONS]\n"
        "\n"
        "Reads the Marvane databases of the data root (DIR, or the default one) with the\n"
        "program's settings and prints JSON. Money is written as a decimal string with\n"
        "four decimals, dates as YYYY-MM-DD. --today fixes the date the commands take as\n"
        "today. Only pay, deposit-refund and qif write the main database, each time in\n"
        "one transaction; the other commands never write it (the documents,\n"
        "deposit-statement and backup write a file; copy-database writes a new\n"
        "database on a server).\n"
        "\n"
        "Commands:\n"
        "  rent --tenant ID --month M --year Y\n"
        "      The tenant's contracts in the rent period with occupancy, rent, payments\n"
        "      and rent due.\n"
        "  late-fee --contract ID --month M --year Y --as-of YYYY-MM-DD\n"
        "      The late fee of the contract for the month as of the day.\n"
        "  contract-total --contract ID\n"
        "      The contract's total rent over its term.\n"
        "  rent-due-cache --tenant ID [--include-all-months] [--short-month-names]\n"
        "      Empties the rent-due cache, fills it for the tenant as the program does\n"
        "      and prints its rows.\n"
        "  account --tenant ID\n"
        "      The tenant's account entries with the totals: charges, credits, paid and\n"
        "      the balance (charges - credits - paid; positive means the tenant owes).\n"
        "  payments --tenant ID\n"
        "      The tenant's rent payments in the order of the rent history.\n"
        "  no-contract-tenants\n"
        "      The tenants with rent payments or account entries and no contract.\n"
        "  pay --tenant ID --month M --year Y --amount X --date YYYY-MM-DD [--contract ID]\n"
        "      [--partial] [--late-fee record|waive] [--excess account|none]\n"
        "      WRITES the main database: records a rent payment for the month as the Rent\n"
        "      page does, with the answers to its questions given as options: --contract\n"
        "      when the tenant has several contracts in the month, --partial to record a\n"
        "      payment below the rent due as a partial payment, --excess for a payment\n"
        "      above the rent due (account: the excess is paid on the account; none: all\n"
        "      of it is rent), --late-fee for a late payment (record: charge the late fee;\n"
        "      waive: don't). A question without its answer is an error and nothing is\n"
        "      written; answers to questions that are not asked are ignored. The payment\n"
        "      and its account entries are written in one transaction and printed.\n"
        "  deposit --contract ID [--return-date YYYY-MM-DD] [--return-amount X]\n"
        "      [--check-number N] [--interest-rate R]\n"
        "      The settlement of the contract's deposit as the Deposit window shows it:\n"
        "      the credits (the deposit, interest at the contract's yearly rate in\n"
        "      percent, payments and credits), the debits (charges, unpaid rent and\n"
        "      late fees due today), the refund amount, the deposit refunded and what is\n"
        "      outstanding (negative: the tenant owes it). It settles the refund recorded\n"
        "      on the contract (returned today when none is recorded); the options settle\n"
        "      another one without recording it. Writes nothing.\n"
        "  deposit-statement --contract ID [--to FILE] [--replace] [the options of deposit]\n"
        "      WRITES a file: the deposit refund statement of that settlement (RTF), to\n"
        "      FILE or to the report folder under the Deposit window's caption. An\n"
        "      existing file is replaced only with --replace. Shipped templates missing\n"
        "      from the data root are copied in first. Writes no database.\n"
        "  deposit-refund --contract ID --return-date YYYY-MM-DD --return-amount X\n"
        "      [--check-number N] [--interest-rate R]\n"
        "      WRITES the main database: records the refund of the contract's deposit as\n"
        "      the Deposit window does when it closes (the return date, the amount paid\n"
        "      back, the check number and the deposit's yearly interest rate in percent,\n"
        "      0 for none; the recorded number and rate stay when they are left out), in\n"
        "      one transaction, and prints the settlement as deposit does.\n"
        "  occupancy --unit ID [--date YYYY-MM-DD]\n"
        "      Beds, occupied beds, vacant beds and the occupancy rate (null without\n"
        "      beds) of the unit and its property today, the unit's occupants on the\n"
        "      rent begin day of the current month and the eleven after it, and the\n"
        "      tenants living in the unit on the date (today by default).\n"
        "  vacancy --year Y [--property ID]\n"
        "      For each month of the year, the vacant beds of the active properties (or\n"
        "      the one property) on the month's rent begin day, the units with vacant\n"
        "      beds, and each vacant bed with its rents, since when it is vacant and\n"
        "      until when (null: undetermined, indefinite).\n"
        "  contracts-for-sale\n"
        "      The contracts offered for sale that run today.\n"
        "  cash-flow --month M --year Y [--property ID | --owner ID] [--look-back N]\n"
        "      [--look-forward N]\n"
        "      The cash flow of the month for the property, the owner's properties or all\n"
        "      properties: every line of the \"Total\" and the \"Remitted to Owner\" column\n"
        "      under the owner's management agreement, and the management fees with what\n"
        "      they are counted on. The window runs from N days before the first of the\n"
        "      month (0 by default) to N days after it (to the month's last day by default).\n"
        "  owner-income-report --month M --year Y [--property ID | --owner ID] --to FILE\n"
        "      [--look-back N] [--look-forward N]\n"
        "      Writes the owner's income report of that cash flow to FILE (an RTF document;\n"
        "      an existing FILE is replaced) and prints its owner and net.\n"
        "  qif --month M --year Y --for manager|owner [--property ID | --owner ID] --out FILE\n"
        "      [--look-back N] [--look-forward N]\n"
        "      WRITES the main database: exports that cash flow's money movements to FILE\n"
        "      (Quicken Interchange Format; an existing FILE is replaced) for the manager's\n"
        "      or the owner's bank account, with the QIF categories of the settings, adds\n"
        "      the export to the QIF export history and prints the counts. A FILE that\n"
        "      cannot be written is an error and adds no history.\n"
        "  backup --to FILE [--replace]\n"
        "      Writes FILE: a copy of the main database with every committed row, taken\n"
        "      safely while Marvane runs. An existing FILE is replaced only with\n"
        "      --replace, and only when it is itself a Marvane database.\n"
        "  check\n"
        "      The Database Utilities' analysis and SQLite's integrity check; exits with\n"
        "      status 3 when the database is damaged or a utility should be run.\n"
        "  document receipt --payment ID --out FILE [--pdf]\n"
        "  document statement --tenant ID [--contract ID] --out FILE [--pdf]\n"
        "  document rent-history --tenant ID [--contract ID] --out FILE [--pdf]\n"
        "  document account-report --tenant ID [--contract ID] --out FILE [--pdf]\n"
        "      WRITES FILE: the rent receipt of a payment, or the tenant statement, the\n"
        "      rent history or the account report of a tenant (all the tenant's\n"
        "      contracts, or the one --contract names), as the program prints them:\n"
        "      an RTF document, or with --pdf a PDF made by LibreOffice. FILE is\n"
        "      written whole or not at all (an existing FILE is replaced). The\n"
        "      statement, the rent history and the account report compute the\n"
        "      rent-due cache for the tenant first (the cache, never the main\n"
        "      database, is written). Prints the document's name, format and file.\n"
        "  rent-due --month M --year Y\n"
        "      The Rent Due window's monthly list: every tenant who owes rent in the\n"
        "      rent month, with the amount due, phones and rental.\n"
        "  copy-database --from FILE --to postgresql://USER@HOST:PORT/DATABASE\n"
        "      WRITES the server database: copies the main database FILE (the books of an\n"
        "      office) into a database on a PostgreSQL server, made there beforehand and\n"
        "      still without records, in one transaction. The password comes from the\n"
        "      server's password file (~/.pgpass), never from the address. Prints the\n"
        "      rows of each table counted in FILE and on the server; when a count\n"
        "      differs nothing is kept and the command fails. Then name the server in\n"
        "      marvane-dbconfig. The connections file is not read or changed.\n");
}
