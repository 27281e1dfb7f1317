/*
 * Reads the game's options out of the argument list in one pass and gathers them in an Aufruf,
 * stopping at the first error. Values are checked as they are met, while the date and the way to
 * play are checked against each other only after the loop. The helpers above supply the translated
 * texts and the lists of allowed values that the error messages and the help show.
 */
#include "Befehlszeile.h"

#include "Katalog.h"
#include "Sprache.h"
#include "Tagesaufgabe.h"

#include <QCoreApplication>

namespace {

// The command line is read before the application is up.
QString uebersetzt(const char* text)
{
    // This context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // their translations.
    return sprache::vorab("Befehlszeile", text);
}

QStringList kennungen()
{
    QStringList alle;
    for (const SpielartEintrag& e : spielarten())
        alle << QLatin1String(e.kennung);
    return alle;
}

// A body as the menu lists it in the game's language, or by its German
// name, which every language knows.
QString koerperName(const Himmelskoerper& k)
{
    return sprache::vorab("TForm3", k.name.toUtf8().constData());
}

QStringList koerperNamen()
{
    QStringList namen;
    for (const Himmelskoerper& k : katalog())
        namen << koerperName(k);
    return namen;
}

// The match is exact, including upper and lower case; null when neither name fits.
const Himmelskoerper* koerperAusName(const QString& name)
{
    for (const Himmelskoerper& k : katalog())
        if (name == k.name || name == koerperName(k))
            return &k;
    return nullptr;
}

}  // namespace

Aufruf befehlszeileLesen(const QStringList& argumente)
{
    Aufruf aufruf;
    // Options read before the error stay set in the result, so a caller has to look at `fehler`
    // first.
    const auto fehler = [&](const QString& text) {
        aufruf.fehler = QStringLiteral("kraterfahrt: ") + text;
        return aufruf;
    };
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        // Reading goes on after this, so a later bad option can still set `fehler` beside `hilfe`.
        if (argument == u"--help" || argument == u"-h") {
            aufruf.hilfe = true;
            continue;
        }
        QString name = argument, wert;
        bool mitWert = false;
        // Splits at the first equals sign: --mode=daily gives the name --mode and the value daily.
        if (const qsizetype gleich = argument.indexOf(u'='); argument.startsWith(u"--") && gleich > 0) {
            name = argument.left(gleich);
            wert = argument.mid(gleich + 1);
            mitWert = true;
        }
        if (name != u"--mode" && name != u"--challenge" && name != u"--demo")
            continue;
        // An empty value after the equals sign still counts as given, so --mode= does not swallow
        // the next argument.
        if (!mitWert) {
            if (i + 1 >= argumente.size())
                return fehler(uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile", "%1 braucht einen Wert")).arg(name));
            // The next argument is taken whatever it looks like, and the loop then skips it: in
            // --mode --help, the second word is the value.
            wert = argumente[++i];
        }
        if (name == u"--mode") {
            aufruf.vorgabe.spielart = spielartAusKennung(wert);
            // Both texts go into one arg call, so a %2 typed by the player is shown as it is and
            // not replaced by the list.
            if (!aufruf.vorgabe.spielart)
                return fehler(uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile", "unbekannte Spielart „%1“ (erlaubt: %2)"))
                                  .arg(wert, kennungen().join(u'|')));
        } else if (name == u"--demo") {
            const Himmelskoerper* koerper = koerperAusName(wert);
            if (!koerper)
                return fehler(uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile",
                                                           "unbekannter Himmelskörper „%1“ (erlaubt: %2)"))
                                  .arg(wert, koerperNamen().join(u'|')));
            aufruf.vorfuehrung = koerper->name;
        } else {
            aufruf.vorgabe.aufgabe = datumLesen(wert);
            if (!aufruf.vorgabe.aufgabe)
                return fehler(
                    uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile", "„%1“ ist kein Datum der Form JJJJ-MM-TT")).arg(wert));
        }
    }
    // Checked after the loop so that the order of the options does not matter. A date with --mode
    // free is refused, a date with --mode daily passes, and a date alone selects the daily
    // challenge below. Of a repeated option the last value counts.
    if (aufruf.vorgabe.aufgabe && aufruf.vorgabe.spielart && *aufruf.vorgabe.spielart != Spielart::Tagesaufgabe)
        return fehler(
            uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile", "--challenge gilt nur für die Tagesaufgabe (--mode daily)")));
    // A challenge's date asks for the day's challenge.
    if (aufruf.vorgabe.aufgabe)
        aufruf.vorgabe.spielart = Spielart::Tagesaufgabe;
    return aufruf;
}

QString befehlszeileHilfe()
{
    return uebersetzt(
               QT_TRANSLATE_NOOP("Befehlszeile",
                                 "Aufruf: kraterfahrt [--mode free|training|campaign|daily] [--challenge JJJJ-MM-TT]\n"
                                 "                   [--demo KÖRPER]\n"
                                 "\n"
                                 "  --mode free        Freier Flug (so startet das Spiel sonst)\n"
                                 "  --mode training    Übung: unbegrenzter Treibstoff, Vorhersage\n"
                                 "  --mode campaign    Laufbahn durch die sieben Himmelskörper\n"
                                 "  --mode daily       Tagesaufgabe von heute\n"
                                 "  --challenge DATUM  Tagesaufgabe dieses Tages\n"
                                 "  --demo KÖRPER      Vorführung: der Pilot landet auf diesem Himmelskörper\n"
                                 "                     (%1)\n"
                                 "  --help             diese Hilfe\n"
                                 "\n"
                                 "Die Spielart gilt nur für diesen Start; im Hauptmenü gewählt, merkt das Spiel sie "
                                 "sich.\n"))
        .arg(koerperNamen().join(QStringLiteral(", ")));
}
