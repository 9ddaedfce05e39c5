/*
 * Streams a Qt Linguist catalogue as XML, opening an entry at each message element and filling its
 * source, translation and state from the elements after it; each entry takes the last name element
 * read as its context.
 */
#include "tscatalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

std::vector<CEntry> ReadCatalogue(const QString& strPath) {
    std::vector<CEntry> aEntries;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return aEntries;
    QXmlStreamReader xml(&file);
    QString strContext;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            strContext = xml.readElementText();
        } else if (xml.name() == u"message") {
            aEntries.push_back({strContext, {}, {}, {}});
        } else if (xml.name() == u"source" && !aEntries.empty()) {
            aEntries.back().strSource = xml.readElementText();
        } else if (xml.name() == u"translation" && !aEntries.empty()) {
            aEntries.back().strType = xml.attributes().value(QLatin1String("type")).toString();
            // Text inside child elements, such as plural forms, is joined rather than raising an
            // error.
            aEntries.back().strTranslation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // A parse error fails the test, yet the entries read before it are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return aEntries;
}
