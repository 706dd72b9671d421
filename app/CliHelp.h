#pragma once

#include <QByteArray>

// The programs' help in one table: `gatewright-cli --help` prints it, and
// the build writes the manual pages gatewright-cli(1) and gatewright(1) from
// the same entries, so the pages cannot drift from the tool.
namespace CliHelp {

// What `gatewright-cli --help` prints.
QByteArray usage();

// The manual page of `program` ("gatewright-cli" or "gatewright") in roff,
// for the given version and date ("2026-12-13").
QByteArray manPage(const char *program, const char *version, const char *date);

} // namespace CliHelp
