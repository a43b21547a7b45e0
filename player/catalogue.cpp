/*
 * Turns a reciter's and a sura's name into a stream address by searching the fixed lists. The
 * callback form does the search, and the other one feeds it fixed texts and keeps the entry it is
 * handed, or returns nothing if there was none.
 */
#include "catalogue.h"

#include "platform/build_settings.h"

const std::array<Reciter, 5> reciterList{{
    {u"Darvelo", archiveHost, u"qorvat"},
    {u"Tembrine", archiveHost, u"pelmi"},
    {u"Voskaru", archiveSecondServer, u"zandor"},
    {u"Lunderic", secondArchiveHost, u"media/quran/ostrivel"},
    {u"Fenwarda", archiveHost, u"kemlun"},
}};

namespace {

std::optional<int> findSuraNumber(const TextSource& suraText)
{
    int number = 0;
    for (const QStringView name : suraList) {
        ++number;
        if (suraText() == name)
            return number;
    }
    return std::nullopt;
}

QString streamAddress(const Reciter& reciter, int suraNumber)
{
    // The number is padded to three digits: sura 7 gives 007.mp3.
    return QString("http://%1/%2/%3.mp3").arg(reciter.host, reciter.path).arg(suraNumber, 3, 10, QChar('0'));
}

} // namespace

void lookUpRecitation(const TextSource& reciterText, const TextSource& suraText,
                      const std::function<void(const CatalogueEntry&)>& found)
{
    int reciterNumber = 0;
    for (const Reciter& reciter : reciterList) {
        ++reciterNumber;
        if (reciterText() != reciter.name)
            continue;
        // The loop goes on after a match and reads the reciter's text again, so a text that
        // changes meanwhile can match once more.
        if (const auto suraNumber = findSuraNumber(suraText))
            found({reciterNumber, *suraNumber, streamAddress(reciter, *suraNumber)});
    }
}

std::optional<CatalogueEntry> lookUpRecitation(const QString& reciterText, const QString& suraText)
{
    std::optional<CatalogueEntry> result;
    lookUpRecitation([&] { return reciterText; }, [&] { return suraText; },
                     [&](const CatalogueEntry& entry) { result = entry; });
    return result;
}
