// The states the language tests put the game in, each by name: what the
// windows show there is what they look at.
#pragma once

#include "Bestwerte.h"
#include "Settings.h"
#include "Wiederholung.h"
#include "testsupport.h"

#include <QTest>

#include <functional>
#include <map>

namespace testsupport {

// What the game shows in each state the test puts it in.
inline const std::map<QString, std::function<void()>>& scenes()
{
    // In the language of the moment, as the list names it.
    auto flight = [](std::size_t body) {
        return [body] {
            testsupport::choose(anzeigename(katalog()[body]));
            Form3->Button2Click();
        };
    };
    static const auto touchdown = [](double velocity, const char* command) {
        return [velocity, command] {
            testsupport::choose(QStringLiteral("Mars"));
            Form3->Button2Click();
            Form2->konsoleBefehl = QString::fromLatin1(command);
            Form1->hoehe = 0.1;
            Form1->velocity = velocity;
            Form1->startKnopfClick();
            Form1->Timer1Timer();
        };
    };
    auto console = [](const char* command) {
        return [command] {
            Form2->show();
            Form2->KonsoleEingabe->setText(QString::fromLatin1(command));
            Form2->Button1Click();
        };
    };
    // A way to play chosen in the menu, then what is done in it.
    auto way = [](Spielart art, std::function<void()> then) {
        return [art, then] {
            Form3->SpielartAuswahl->setCurrentIndex(int(art));
            emit Form3->SpielartAuswahl->activated(int(art));
            then();
        };
    };
    static const std::map<QString, std::function<void()>> table = {
        {"main menu", [] {}},
        {"no body chosen", [] { Form3->Button2Click(); }},
        {"flight on the first body", flight(0)},
        {"flight on the last body", flight(katalog().size() - 1)},
        {"parachute usable and deployed",
         [] {
             testsupport::choose(QStringLiteral("Mars"));
             Form3->Button2Click();
             Form1->velocity = 90;
             Form1->Timer1Timer();
             Form1->FallschirmKnopfClick();
         }},
        {"safe landing", touchdown(5, "")},
        {"crash", touchdown(500, "")},
        {"console's miracle", touchdown(500, "win")},
        {"console accepts", console("fuel")},
        {"console does not know", console("WIN")},
        {"key overview",
         [] {
             testsupport::choose(QStringLiteral("Mars"));
             Form3->Button2Click();
             QVERIFY(QTest::qWaitForWindowActive(Form1));
             QTest::keyClick(Form1->resetKnopf, Qt::Key_F1);
         }},
        {"training flight", way(Spielart::Uebung, flight(0))},
        {"campaign's first stage", way(Spielart::Laufbahn, [] { Form3->Button2Click(); })},
        {"daily challenge's report", way(Spielart::Tagesaufgabe,
                                         [] {
                                             Form3->Button2Click();
                                             Form1->hoehe = 0.1;
                                             Form1->velocity = 1;
                                             Form1->startKnopfClick();
                                             Form1->Timer1Timer();
                                             Form1->Timer3Timer();
                                         })},
        {"report of a landing",
         [] {
             touchdown(5, "")();
             Form1->Timer3Timer();
         }},
        // The pilot's landing beside the short one it beats as the best: the
        // longest grades in both columns, the largest differences beside.
        {"report beside the best",
         [] {
             // Where the store is the registry (Windows), no path moves it:
             // a best an earlier scene left would stand in for the short one.
             settings::open()->remove(freieBestwerte);
             testsupport::choose(QStringLiteral("Mars"));
             Form3->Button2Click();
             Form1->hoehe = 10;
             Form1->velocity = 10;
             Form1->treibstoff = 0;
             Form1->startKnopfClick();
             while (Form1->Timer1->enabled())
                 Form1->Timer1Timer();
             Form1->Timer3Timer();
             Form3->Button2Click();
             QVERIFY(testsupport::flyAsThePilot(true));
             Form1->Timer3Timer();
             QVERIFY(Form4->vergleich());
         }},
        // The longest of the refusals: a replay that flies another landing.
        {"report's replay refused",
         [] {
             touchdown(5, "")();
             Form1->Timer3Timer();
             const QString key = QStringLiteral("Bestwerte/Mars/Wiederholung");
             auto replay = wiederholung::dekodieren(settings::open()->value(key).toString().toLatin1());
             QVERIFY(replay);
             replay->eingaben.start.velocity += 1;
             settings::open()->setValue(key, QString::fromLatin1(wiederholung::kodieren(*replay)));
             Form4->WiederholungKnopf->click();
             QVERIFY(!Form4->ausgabeWiederholung->caption().isEmpty());
         }},
    };
    return table;
}

}  // namespace testsupport
