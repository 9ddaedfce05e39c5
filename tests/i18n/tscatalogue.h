#pragma once

#include <QString>

#include <vector>

// One entry of a Qt Linguist catalogue.
struct CEntry {
    QString strContext;
    QString strSource;
    QString strTranslation;
    QString strType; // "unfinished", "vanished", "obsolete" or empty when done
};

// The entries of a Qt Linguist catalogue, in file order; empty when the file
// cannot be read. A malformed file fails the running test.
std::vector<CEntry> ReadCatalogue(const QString& strPath);
