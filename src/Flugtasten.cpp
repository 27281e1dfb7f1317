#include "Flugtasten.h"

#include "Ansager.h"
#include "Sound.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShortcut>

namespace {

// Letters named after what they do (Düse, Fallschirm, Höhe...), none that
// the focused control already uses (Space, Return and the arrows keep their
// meaning on buttons, the check box and the sliders).
const std::vector<Flugtaste> tabelle = {
    {{QKeySequence(Qt::Key_D)},
     QStringLiteral("Düsenschub an oder aus"),
     [](TForm1& f) -> QWidget* { return f.treibstoffBox; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.treibstoffBox->click();
         k.sagen(f.treibstoffBox->checked() ? QStringLiteral("Düsenschub an") : QStringLiteral("Düsenschub aus"));
     }},
    {{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
     QStringLiteral("Schub eine Stufe höher"),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         k.sagen(QStringLiteral("Schub ") + f.Schubregulierung->accessibleText());
     }},
    {{QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
     QStringLiteral("Schub eine Stufe niedriger"),
     [](TForm1& f) -> QWidget* { return f.Schubregulierung; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.Schubregulierung->triggerAction(QAbstractSlider::SliderSingleStepSub);
         k.sagen(QStringLiteral("Schub ") + f.Schubregulierung->accessibleText());
     }},
    {{QKeySequence(Qt::Key_F)},
     QStringLiteral("Fallschirm auslösen (unter 100 m/s)"),
     [](TForm1& f) -> QWidget* { return f.FallschirmKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.FallschirmKnopf->click();
         k.sagen(f.Fallschirmlabel->caption());
     }},
    {{QKeySequence(Qt::Key_S)},
     QStringLiteral("Start"),
     [](TForm1& f) -> QWidget* { return f.startKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.startKnopf->click();
         k.sagen(f.startKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_P)},
     QStringLiteral("Stop (Pause)"),
     [](TForm1& f) -> QWidget* { return f.abbrechenKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.abbrechenKnopf->click();
         k.sagen(f.abbrechenKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_R)},
     QStringLiteral("Reset"),
     [](TForm1& f) -> QWidget* { return f.resetKnopf; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         f.resetKnopf->click();
         k.sagen(f.resetKnopf->caption());
     }},
    {{QKeySequence(Qt::Key_H)},
     QStringLiteral("Höhe ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeHoehe; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeHoehe->caption()); }},
    {{QKeySequence(Qt::Key_G)},
     QStringLiteral("Geschwindigkeit ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeGeschwindigkeit; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeGeschwindigkeit->caption()); }},
    {{QKeySequence(Qt::Key_T)},
     QStringLiteral("Treibstoff ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeTreibstoff; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeTreibstoff->caption()); }},
    {{QKeySequence(Qt::Key_Z)},
     QStringLiteral("Zeit ansagen"),
     [](TForm1& f) -> QWidget* { return f.ausgabeZeit; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeZeit->caption()); }},
    {{QKeySequence(Qt::Key_A)},
     QStringLiteral("Höhe, Geschwindigkeit, Treibstoff und Zeit ansagen"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         TForm1& f = k.form;
         k.sagen(QStringList{f.ausgabeHoehe->caption(), f.ausgabeGeschwindigkeit->caption(),
                             f.ausgabeTreibstoff->caption(), f.ausgabeZeit->caption()}
                     .join(QStringLiteral(", ")));
     }},
    {{QKeySequence(Qt::Key_L)},
     QCoreApplication::translate("Flugtasten", "Vorhergesagte Aufsetzgeschwindigkeit ansagen (Übung)"),
     [](TForm1& f) -> QWidget* { return f.ausgabeVorhersage; },
     [](Flugtasten& k) { k.sagen(k.form.ausgabeVorhersage->caption()); }},
    {{QKeySequence(Qt::Key_N)},
     QStringLiteral("Ansagen im Sinkflug an oder aus (mit Bildschirmleser)"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         k.ansager.setAn(!k.ansager.an());
         k.sagen(k.ansager.an() ? QStringLiteral("Ansagen an") : QStringLiteral("Ansagen aus"));
     }},
    {{QKeySequence(Qt::Key_M)},
     QStringLiteral("Ton aus oder an"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         if (k.ton) {
             k.ton->setStumm(!k.ton->stumm());
             k.sagen(k.ton->stumm() ? QCoreApplication::translate("Tasten", "Ton aus")
                                    : QCoreApplication::translate("Tasten", "Ton an"));
         }
     }},
    {{QKeySequence(Qt::Key_V)},
     QStringLiteral("Sinkton an oder aus"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) {
         if (k.ton) {
             k.ton->setSinkton(!k.ton->sinkton());
             k.sagen(k.ton->sinkton() ? QCoreApplication::translate("Tasten", "Sinkton an")
                                      : QCoreApplication::translate("Tasten", "Sinkton aus"));
         }
     }},
    {{QKeySequence(Qt::Key_B)},
     QStringLiteral("Flugbericht der letzten Landung zeigen"),
     [](TForm1&) -> QWidget* { return nullptr; },
     [](Flugtasten& k) { emit k.berichtGewuenscht(); }},
    {{QKeySequence(Qt::Key_F1)},
     QStringLiteral("Diese Tastenübersicht"),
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

QMessageBox* tastenuebersichtZeigen(QWidget& fenster)
{
    const QString name = QStringLiteral("Tastenuebersicht");
    auto* box = fenster.findChild<QMessageBox*>(name);
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tastenübersicht"), tastenuebersicht(),
                              QMessageBox::Ok, &fenster);
        box->setObjectName(name);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        // Escape closes it, as Ok does, and the keys go back to the window.
        box->setEscapeButton(QMessageBox::Ok);
        QObject::connect(box, &QDialog::finished, &fenster, [&fenster] { fenster.activateWindow(); });
    }
    box->open();
    box->raise();
    box->activateWindow();
    return box;
}

Menuetasten::Menuetasten(QWidget& menue) : QObject(&menue)
{
    auto taste = [&menue, this](Qt::Key key, std::function<void()> aktion) {
        auto* shortcut = new QShortcut(QKeySequence(key), &menue);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, this, [aktion] { vcl::dispatch(aktion); });
    };
    taste(Qt::Key_F1, [&menue] { tastenuebersichtZeigen(menue); });
    taste(Qt::Key_B, [this] { emit berichtGewuenscht(); });
}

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

Flugtasten::Flugtasten(TForm1& form, ansagen::Ansager& ansager, sound::Sound* ton)
    : QObject(&form), form(form), ansager(ansager), ton(ton)
{
    for (const Flugtaste& taste : tabelle) {
        for (const QKeySequence& sequenz : taste.tasten) {
            auto* shortcut = new QShortcut(sequenz, &form);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            QObject::connect(shortcut, &QShortcut::activated, this, [this, &taste] {
                QWidget* steuerelement = taste.steuerelement(this->form);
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
