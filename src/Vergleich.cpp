/*
 * Flies the stored best landing again from its inputs and tells how another flight differs from
 * it, as signed figures or as a sentence. laden takes a replay only once wiederholung::lesen has
 * accepted it; worte afterwards needs just the two sets of figures. Equality is judged on the
 * formatted text, so a difference too small to show counts as none.
 */
#include "Vergleich.h"

#include "Bestwerte.h"
#include "Wiederholung.h"
#include "vcl/Format.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The texts are marked for the catalogue where they are written.
QString wort(const char* text)
{
    return QCoreApplication::translate("Vergleich", text);
}

}  // namespace

std::optional<Vergleich> Vergleich::laden(const QString& koerper, const QString& ablage)
{
    if (koerper.isEmpty() || ablage.isEmpty())
        return std::nullopt;
    const wiederholung::Gelesen gelesen = wiederholung::lesen(koerper, ablage);
    if (!gelesen.wiederholung)
        return std::nullopt;
    // lesen hands back inputs and figures but no flight, so the record for the chart is flown
    // here. bisherige stays false; a caller whose flight has replaced this best must set it.
    return Vergleich{wiederholung::nachfliegen(gelesen.wiederholung->eingaben), gelesen.wiederholung->zahlen};
}

QString Vergleich::differenz(double wert, const QString& muster)
{
    // As the figure is shown: what rounds to nought is no difference.
    QString text = vcl::FormatFloat(muster, std::abs(wert));
    // With "##0.0", -0.04 formats like nought and gets no sign, while -12.0 is formatted as 12.0
    // and gets U+2212 in front.
    if (text != vcl::FormatFloat(muster, 0.0))
        text.prepend(wert < 0 ? QChar(0x2212) : u'+');
    return text;
}

QString Vergleich::worte(const Auswertung& flug) const
{
    const QString zeit = QStringLiteral("##0.0");
    const QString liter = QStringLiteral("##,##0");
    // Negative means faster: 88.0 s against a best of 100.0 s gives -12.0. The words carry the
    // sign, so only the magnitude goes into them.
    const double dt = flug.landezeit - best.landezeit;
    const double dl = flug.verbraucht - best.verbraucht;
    const QString sekunden = vcl::FormatFloat(zeit, std::abs(dt));
    const QString menge = vcl::FormatFloat(liter, std::abs(dl));
    QString schnell, treibstoff;
    if (sekunden == vcl::FormatFloat(zeit, 0.0))
        schnell = bisherige ? wort(QT_TRANSLATE_NOOP("Vergleich", "genauso schnell wie die bisherige Bestlandung"))
                            : wort(QT_TRANSLATE_NOOP("Vergleich", "genauso schnell wie die Bestlandung"));
    else if (dt < 0)
        //: %1 is a number of seconds.
        schnell = (bisherige ? wort(QT_TRANSLATE_NOOP("Vergleich", "%1 s schneller als die bisherige Bestlandung"))
                             : wort(QT_TRANSLATE_NOOP("Vergleich", "%1 s schneller als die Bestlandung")))
                      .arg(sekunden);
    else
        //: %1 is a number of seconds.
        schnell = (bisherige ? wort(QT_TRANSLATE_NOOP("Vergleich", "%1 s langsamer als die bisherige Bestlandung"))
                             : wort(QT_TRANSLATE_NOOP("Vergleich", "%1 s langsamer als die Bestlandung")))
                      .arg(sekunden);
    if (menge == vcl::FormatFloat(liter, 0.0))
        treibstoff = wort(QT_TRANSLATE_NOOP("Vergleich", "gleich viel verbraucht"));
    else if (dl > 0)
        //: %1 is a number of litres.
        treibstoff = wort(QT_TRANSLATE_NOOP("Vergleich", "%1 l mehr verbraucht")).arg(menge);
    else
        //: %1 is a number of litres.
        treibstoff = wort(QT_TRANSLATE_NOOP("Vergleich", "%1 l weniger verbraucht")).arg(menge);
    return schnell + QStringLiteral(", ") + treibstoff;
}
