#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

struct Reciter {
    QStringView name;
    QStringView host;
    QStringView path;
};

// A sura's or a reciter's number is its position in the list, counted from 1.
extern const std::array<QStringView, 114> suraList;
extern const std::array<Reciter, 5> reciterList;

struct CatalogueEntry {
    int reciterNumber;
    int suraNumber;
    QString streamAddress;
};

using TextSource = std::function<QString()>;

// Finds the entry whose names equal the two texts, code unit for code unit, and hands it over as soon as it is found.
// Each text is read afresh for every comparison; the sura's only once a reciter has matched.
void lookUpRecitation(const TextSource& reciterText, const TextSource& suraText,
                      const std::function<void(const CatalogueEntry&)>& found);

std::optional<CatalogueEntry> lookUpRecitation(const QString& reciterText, const QString& suraText);
