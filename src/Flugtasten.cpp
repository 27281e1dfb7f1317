/*
 * Drives the flight window's shortcuts and the key overview from one table, so the two cannot
 * drift apart. The Flugtasten constructor makes a shortcut for each key sequence of a row. A key
 * press first checks the row's control, then runs the row's action through vcl::dispatch. Actions
 * that operate a control click or step the real widget, then speak what it shows afterwards.
 * Menuetasten gives another window just F1 and B, sharing the overview box but not the table's
 * actions.
 */
#include "Flugtasten.h"

#include "Ansager.h"
#include "Sound.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShortcut>

namespace {

// The throttle, said as its scale reads.
QString schub(TForm1& f)
{
    //: Said when a key moves the throttle: %1 is its step as the scale reads, 0.1 to 2.
    return Flugtasten::tr("Schub %1").arg(f.Schubregulierung->accessibleText());
}

// The key overview, in the language of the moment, also while it is open.
class Uebersicht : public QMessageBox {
public:
    explicit Uebersicht(QWidget* parent) : QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok, parent)
    {
        // Plain text keeps the tabs and line breaks of the list and stops Qt from guessing whether
        // it is rich text.
        setTextFormat(Qt::PlainText);
        zeigen();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // The title and text were translated when they were set, so a language change needs them
        // built again. The event still goes on to the base class.
        if (event->type() == QEvent::LanguageChange)
            zeigen();
        QMessageBox::changeEvent(event);
    }

private:
    void zeigen()
    {
        setWindowTitle(Flugtasten::tr("Tastenübersicht"));
        setText(tastenuebersicht());
    }
};

// Letters named after what they do (Düse, Fallschirm, Höhe...), none that
// the focused control already uses (Space, Return and the arrows keep their
// meaning on buttons, the check box and the sliders).
const std::vector<Flugtaste> tabelle = {
    {{QKeySequence(Qt::Key_D)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Düsenschub an oder aus")),
     [](TForm1& f) -> QWidget* { return f.treibstoffBox; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.treibstoffBox->click();
         // The state is read after the click, so the words tell what came of it, not what was
         // intended.
         k.sagen(f.treibstoffBox->checked() ? Flugtasten::tr("Düsenschub an") : Flugtasten::tr("Düsenschub aus"));
     }},
    {{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Schub eine Stufe höher")),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         // The slider keeps its value within its range, so at the top of the scale the key changes
         // nothing and the same step is said again.
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         k.sagen(schub(f));
     }},
    {{QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Schub eine Stufe niedriger")),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepSub);
         k.sagen(schub(f));
     }},
    {{QKeySequence(Qt::Key_F)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Fallschirm auslösen (unter 100 m/s)")),
     [](TForm1& f) -> QWidget* { return f.FallschirmKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.FallschirmKnopf->click();
         // Says the label's text as it stands after the click, so the key itself makes no claim
         // that the parachute opened.
         k.sagen(f.Fallschirmlabel->caption());
     }},
    {{QKeySequence(Qt::Key_S)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Start")),
     [](TForm1& f) -> QWidget* { return f.startKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.startKnopf->click();
         k.sagen(f.startKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_P)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Stop (Pause)")),
     [](TForm1& f) -> QWidget* { return f.abbrechenKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.abbrechenKnopf->click();
         k.sagen(f.abbrechenKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_R)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Reset")),
     [](TForm1& f) -> QWidget* { return f.resetKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.resetKnopf->click();
         k.sagen(f.resetKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_H)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Höhe ansagen")),
     [](TForm1& f) -> QWidget* { return f.ausgabeHoehe; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeHoehe->caption()); }},
    {{QKeySequence(Qt::Key_G)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Geschwindigkeit ansagen")),
     [](TForm1& f) -> QWidget* { return f.ausgabeGeschwindigkeit; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeGeschwindigkeit->caption()); }},
    {{QKeySequence(Qt::Key_T)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Treibstoff ansagen")),
     [](TForm1& f) -> QWidget* { return f.ausgabeTreibstoff; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeTreibstoff->caption()); }},
    {{QKeySequence(Qt::Key_Z)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Zeit ansagen")),
     [](TForm1& f) -> QWidget* { return f.ausgabeZeit; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeZeit->caption()); }},
    {{QKeySequence(Qt::Key_A)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Höhe, Geschwindigkeit, Treibstoff und Zeit ansagen")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         // One text with commas, in a single call. The row names no control, so this key also
         // works while a display is hidden.
         k.sagen(QStringList{f.ausgabeHoehe->caption(), f.ausgabeGeschwindigkeit->caption(),
                             f.ausgabeTreibstoff->caption(), f.ausgabeZeit->caption()}
                     .join(QStringLiteral(", ")));
     }},
    {{QKeySequence(Qt::Key_L)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Vorhergesagte Aufsetzgeschwindigkeit ansagen (Übung)")),
     [](TForm1& f) -> QWidget* { return f.ausgabeVorhersage; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeVorhersage->caption()); }},
    {{QKeySequence(Qt::Key_N)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Ansagen im Sinkflug an oder aus (mit Bildschirmleser)")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         // Switches first and reads the state back, so the spoken text matches the new setting.
         k.ansager.setAn(!k.ansager.an());
         k.sagen(k.ansager.an() ? Flugtasten::tr("Ansagen an") : Flugtasten::tr("Ansagen aus"));
     }},
    {{QKeySequence(Qt::Key_M)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Ton aus oder an")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         if (k.ton) {
             k.ton->setStumm(!k.ton->stumm());
             k.sagen(k.ton->stumm() ? Flugtasten::tr("Ton aus") : Flugtasten::tr("Ton an"));
         }
     }},
    {{QKeySequence(Qt::Key_V)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Sinkton an oder aus")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         if (k.ton) {
             k.ton->setSinkton(!k.ton->sinkton());
             k.sagen(k.ton->sinkton() ? Flugtasten::tr("Sinkton an") : Flugtasten::tr("Sinkton aus"));
         }
     }},
    {{QKeySequence(Qt::Key_B)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Flugbericht der letzten Landung zeigen")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) { emit k.berichtGewuenscht(); }},
    {{QKeySequence(Qt::Key_F1)},
     QString::fromUtf8(QT_TRANSLATE_NOOP("Flugtasten", "Diese Tastenübersicht")),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         // A flight does not go on unheard while the player reads: it rests
         // until the overview is closed.
         const bool flog = f.Timer1->enabled();
         if (flog)
             f.abbrechenKnopf->click();
         QMessageBox* box = tastenuebersichtZeigen(f);
         if (flog)
             QObject::connect(box, &QDialog::finished, &f, [&f] {
                 // Start is clicked only if the timer is still off, in case the flight was resumed
                 // some other way in the meantime. The form is the connection's context, so the
                 // handler goes away with it.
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

QString beschreibung(const Flugtaste& taste)
{
    // The table holds the German source text, marked for translation but not yet translated.
    // Looking it up at each call follows the current language, and without a translation the
    // German text comes back.
    return Flugtasten::tr(taste.beschreibung.toUtf8().constData());
}

QMessageBox* tastenuebersichtZeigen(QWidget& fenster)
{
    const QString name = QStringLiteral("Tastenuebersicht");
    // The object name is how an open overview is found again, so a second request raises that box
    // instead of stacking another.
    auto* box = fenster.findChild<QMessageBox*>(name);
    if (!box) {
        box = new Uebersicht(&fenster);
        box->setObjectName(name);
        // Closing deletes the box, so the returned pointer must not be kept beyond that. The next
        // request builds a new one.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Escape closes it, as Ok does, and the keys go back to the window.
        box->setEscapeButton(QMessageBox::Ok);
        QObject::connect(box, &QDialog::finished, &fenster, [&fenster] { fenster.activateWindow(); });
    }
    // open() returns at once instead of waiting for the answer, which lets the caller still
    // connect to finished.
    box->open();
    box->raise();
    box->activateWindow();
    return box;
}

Menuetasten::Menuetasten(QWidget& menue) : QObject(&menue)
{
    // The action is copied into the connection, because this helper and its arguments are gone by
    // the time a key is pressed.
    auto taste = [&menue, this](Qt::Key key, std::function<void()> aktion) {
        auto* shortcut = new QShortcut(QKeySequence(key), &menue);
        shortcut->setContext(Qt::WindowShortcut);
        // Holding a key down triggers it once, not over and over.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, this, [aktion] { vcl::dispatch(aktion); });
    };
    taste(Qt::Key_F1, [&menue] { tastenuebersichtZeigen(menue); });
    taste(Qt::Key_B, [this] { emit berichtGewuenscht(); });
}

QString tastenname(const Flugtaste& taste)
{
    // Each row needs at least one sequence, since first() must not be called on an empty list. For
    // the throttle rows this picks the main key over the keypad one.
    return taste.tasten.first().toString(QKeySequence::NativeText);
}

QString tastenuebersicht()
{
    QStringList zeilen;
    // A row reads as key, tab, description, such as "H", a tab and "Höhe ansagen". Joining puts
    // line breaks only between rows, with none at the end.
    for (const Flugtaste& taste : tabelle)
        zeilen << tastenname(taste) + QStringLiteral("\t") + beschreibung(taste);
    return zeilen.join(QLatin1Char('\n'));
}

Flugtasten::Flugtasten(TForm1& form, ansagen::Ansager& ansager, sound::Sound* ton)
    : QObject(&form), form(form), ansager(ansager), ton(ton)
{
    for (const Flugtaste& taste : tabelle) {
        for (const QKeySequence& sequenz : taste.tasten) {
            auto* shortcut = new QShortcut(sequenz, &form);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            // The lambda keeps a reference to the table row, which holds because the table is
            // constant and outlives the window's shortcuts.
            QObject::connect(shortcut, &QShortcut::activated, this, [this, &taste] {
                // this->form is the member; plain form would name the constructor's parameter,
                // which the lambda does not capture.
                QWidget* steuerelement = taste.steuerelement(this->form);
                // Checked at each press, since controls can be hidden or disabled later.
                // isVisibleTo asks whether the control would show if the form did, so the form's
                // own visibility plays no part. A row without a control skips the check.
                if (steuerelement && !(steuerelement->isVisibleTo(&this->form) && steuerelement->isEnabled()))
                    return;
                vcl::dispatch([this, &taste] { taste.aktion(*this); });
            });
        }
    }
}

void Flugtasten::sagen(const QString& text)
{
    ansager.sagen(text);
}
