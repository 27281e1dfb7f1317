/*
 * Gives the flight window and the main menu their keyboard shortcuts and builds the text that
 * lists the flight keys. One table drives the flight side: flugtastenEinrichten makes a shortcut
 * for each key sequence in it, and tastenuebersicht turns the same entries into lines, so a new
 * entry appears in both. A key press first checks the entry's control, if it names one, then runs
 * its action, which typically clicks that control or reads its caption and has the window's
 * Ansager say the outcome.
 */
#include "Keys.h"

#include "Callouts.h"
#include "Flugschreiber.h"
#include "Sound.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShortcut>

namespace {

void sagen(TForm1& f, const QString& text)
{
    ansagen::Ansager::von(f)->sagen(text);
}

// Letters named after what they do (Düse, Fallschirm, Höhe...), none that
// the focused control already uses (Space, Return and the arrows keep their
// meaning on buttons, the check box and the sliders).
const std::vector<Flugtaste> tabelle = {
    {{QKeySequence(Qt::Key_D)},
     QStringLiteral("Düsenschub an oder aus"),
     [](TForm1& f) -> QWidget* { return f.treibstoffBox; },
     [](TForm1& f) {
         // The click comes first because checked() is read afterwards: the spoken text names the
         // state the switch has now.
         f.treibstoffBox->click();
         sagen(f, f.treibstoffBox->checked() ? QStringLiteral("Düsenschub an") : QStringLiteral("Düsenschub aus"));
     }},
    {{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
     QStringLiteral("Schub eine Stufe höher"),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](TForm1& f) {
         // Moves the slider by one single step, as its own arrow keys do; Qt stops it at the end
         // of its range, so a further press there only repeats the position.
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         sagen(f, QStringLiteral("Schub ") + f.Schubregulierung->accessibleText());
     }},
    {{QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
     QStringLiteral("Schub eine Stufe niedriger"),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](TForm1& f) {
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepSub);
         sagen(f, QStringLiteral("Schub ") + f.Schubregulierung->accessibleText());
     }},
    {{QKeySequence(Qt::Key_F)},
     QStringLiteral("Fallschirm auslösen (unter 100 m/s)"),
     [](TForm1& f) -> QWidget* { return f.FallschirmKnopf; },
     [](TForm1& f) {
         f.FallschirmKnopf->click();
         // The key tests no speed itself. The label is read out after the click whether or not the
         // parachute came out, so a press made too fast is answered too.
         sagen(f, f.Fallschirmlabel->caption());
     }},
    {{QKeySequence(Qt::Key_S)},
     QStringLiteral("Start"),
     [](TForm1& f) -> QWidget* { return f.startKnopf; },
     [](TForm1& f) {
         f.startKnopf->click();
         sagen(f, f.startKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_P)},
     QStringLiteral("Stop (Pause)"),
     [](TForm1& f) -> QWidget* { return f.abbrechenKnopf; },
     [](TForm1& f) {
         f.abbrechenKnopf->click();
         sagen(f, f.abbrechenKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_R)},
     QStringLiteral("Reset"),
     [](TForm1& f) -> QWidget* { return f.resetKnopf; },
     [](TForm1& f) {
         f.resetKnopf->click();
         sagen(f, f.resetKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_H)},
     QStringLiteral("Höhe ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeHoehe; },
     [](TForm1& f) { sagen(f, f.ausgabeHoehe->caption()); }},
    {{QKeySequence(Qt::Key_G)},
     QStringLiteral("Geschwindigkeit ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeGeschwindigkeit; },
     [](TForm1& f) { sagen(f, f.ausgabeGeschwindigkeit->caption()); }},
    {{QKeySequence(Qt::Key_T)},
     QStringLiteral("Treibstoff ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeTreibstoff; },
     [](TForm1& f) { sagen(f, f.ausgabeTreibstoff->caption()); }},
    {{QKeySequence(Qt::Key_Z)},
     QStringLiteral("Zeit ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeZeit; },
     [](TForm1& f) { sagen(f, f.ausgabeZeit->caption()); }},
    {{QKeySequence(Qt::Key_A)},
     QStringLiteral("Höhe, Geschwindigkeit, Treibstoff und Zeit ansagen"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1& f) {
         // Joined into one text, so that the four values go out as a single announcement.
         sagen(f, QStringList{f.ausgabeHoehe->caption(), f.ausgabeGeschwindigkeit->caption(),
                              f.ausgabeTreibstoff->caption(), f.ausgabeZeit->caption()}
                      .join(QStringLiteral(", ")));
     }},
    {{QKeySequence(Qt::Key_N)},
     QStringLiteral("Ansagen im Sinkflug an oder aus (mit Bildschirmleser)"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1& f) {
         ansagen::Ansager* ansager = ansagen::Ansager::von(f);
         ansager->setAn(!ansager->an());
         sagen(f, ansager->an() ? QStringLiteral("Ansagen an") : QStringLiteral("Ansagen aus"));
     }},
    {{QKeySequence(Qt::Key_M)},
     QStringLiteral("Ton aus oder an"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1& f) {
         // Without a sound instance the key does nothing and says nothing.
         if (sound::Sound* ton = sound::Sound::instance()) {
             ton->setStumm(!ton->stumm());
             sagen(f, ton->stumm() ? QCoreApplication::translate("Tasten", "Ton aus")
                                   : QCoreApplication::translate("Tasten", "Ton an"));
         }
     }},
    {{QKeySequence(Qt::Key_V)},
     QStringLiteral("Sinkton an oder aus"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1& f) {
         if (sound::Sound* ton = sound::Sound::instance()) {
             ton->setSinkton(!ton->sinkton());
             sagen(f, ton->sinkton() ? QCoreApplication::translate("Tasten", "Sinkton an")
                                     : QCoreApplication::translate("Tasten", "Sinkton aus"));
         }
     }},
    {{QKeySequence(Qt::Key_B)},
     QStringLiteral("Flugbericht der letzten Landung zeigen"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1&) { flugschreiber().berichtWunsch(); }},
    {{QKeySequence(Qt::Key_F1)},
     QStringLiteral("Diese Tastenübersicht"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](TForm1& f) {
         // A flight does not go on unheard while the player reads: it rests
         // until the overview is closed.
         const bool flog = f.Timer1->enabled();
         // Only a flight that was running is stopped here and resumed later; one already paused
         // stays paused after the overview closes.
         if (flog)
             f.abbrechenKnopf->click();
         QMessageBox* box = tastenuebersichtZeigen(f);
         if (flog)
             QObject::connect(box, &QDialog::finished, &f, [&f] {
                 // Asked again on closing, because a timer that already runs needs no second
                 // start. The form is the connection's context, so nothing is called once it is
                 // gone.
                 if (!f.Timer1->enabled())
                     f.startKnopf->click();
             });
     }},
};

}  // namespace

const std::vector<Flugtaste>& flugtasten()
{
    return tabelle;
}

// At most one overview per window: an open one is found among the window's children by its object
// name and brought to the front. open() returns at once, so a caller that must wait for the player
// connects to finished(), and the box deletes itself on closing, so the pointer must not be kept
// beyond that.
QMessageBox* tastenuebersichtZeigen(QWidget& fenster)
{
    const QString name = QStringLiteral("Tastenuebersicht");
    auto* box = fenster.findChild<QMessageBox*>(name);
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tastenübersicht"), tastenuebersicht(),
                              QMessageBox::Ok, &fenster);
        box->setObjectName(name);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Plain text keeps the tabs and line breaks of the list; Qt would otherwise guess whether
        // the text is rich text.
        box->setTextFormat(Qt::PlainText);
        // Escape closes it, as Ok does.
        box->setEscapeButton(QMessageBox::Ok);
    }
    box->open();
    box->raise();
    box->activateWindow();
    return box;
}

// The menu has its own short list because the actions in the flight table need a TForm1. The
// lambdas capture nothing and so become plain function pointers, which the connection copies; the
// local array may end with this call.
void menuetastenEinrichten(QWidget& menue)
{
    const std::pair<QKeySequence, void (*)(QWidget&)> tasten[] = {
        {QKeySequence(Qt::Key_F1), [](QWidget& m) { tastenuebersichtZeigen(m); }},
        {QKeySequence(Qt::Key_B), [](QWidget&) { flugschreiber().berichtWunsch(); }},
    };
    for (const auto& [sequenz, aktion] : tasten) {
        auto* shortcut = new QShortcut(sequenz, &menue);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &menue,
                         [&menue, aktion] { vcl::dispatch([&menue, aktion] { aktion(menue); }); });
    }
}

// Names just the first sequence, so the entry for more thrust shows the ordinary plus key and not
// the keypad's. Every entry therefore needs at least one sequence.
QString tastenname(const Flugtaste& taste)
{
    return taste.tasten.first().toString(QKeySequence::NativeText);
}

QString tastenuebersicht()
{
    QStringList zeilen;
    for (const Flugtaste& taste : tabelle)
        zeilen << tastenname(taste) + QStringLiteral("\t") + taste.beschreibung;
    return zeilen.join(QLatin1Char('\n'));
}

void flugtastenEinrichten(TForm1& form)
{
    for (const Flugtaste& taste : tabelle) {
        for (const QKeySequence& sequenz : taste.tasten) {
            auto* shortcut = new QShortcut(sequenz, &form);
            shortcut->setContext(Qt::WindowShortcut);
            // A key held down acts once; with repeats, holding D would keep switching the thruster
            // on and off.
            shortcut->setAutoRepeat(false);
            // Capturing the entry by reference is sound because the table is constant and lives as
            // long as the program.
            QObject::connect(shortcut, &QShortcut::activated, &form, [&form, &taste] {
                // Looked up at each press, since the control's state changes with the flight and
                // the body: on Europa the parachute button is hidden, so F does nothing. Entries
                // that return nullptr skip the test and work at any time.
                QWidget* steuerelement = taste.steuerelement(form);
                if (steuerelement && !(steuerelement->isVisibleTo(&form) && steuerelement->isEnabled()))
                    return;
                vcl::dispatch([&form, &taste] { taste.aktion(form); });
            });
        }
    }
}
