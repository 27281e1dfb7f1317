<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ansagen</name>
    <message>
        <source>Höhe: %1 m</source>
        <translation>Altitude: %1 m</translation>
    </message>
    <message>
        <source>%1 m, %2 m/s</source>
        <translation>%1 m, %2 m/s</translation>
    </message>
    <message>
        <source>Treibstoff: %1 %</source>
        <translation>Fuel: %1 %</translation>
    </message>
    <message>
        <source>Fallschirm nutzbar</source>
        <translation>Parachute usable</translation>
    </message>
    <message>
        <source>Unter 100 m/s</source>
        <translation>Below 100 m/s</translation>
    </message>
    <message>
        <source>Unter 15 m/s</source>
        <translation>Below 15 m/s</translation>
    </message>
    <message>
        <source>Über 15 m/s</source>
        <translation>Above 15 m/s</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unbekannte Spielart „%1“ (erlaubt: %2)</source>
        <translation>unknown way to play “%1” (allowed: %2)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Datum der Form JJJJ-MM-TT</source>
        <translation>“%1” is not a date of the form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--challenge gilt nur für die Tagesaufgabe (--mode daily)</source>
        <translation>--challenge is for the daily challenge only (--mode daily)</translation>
    </message>
    <message>
        <source>unbekannter Himmelskörper „%1“ (erlaubt: %2)</source>
        <translation>unknown body “%1” (allowed: %2)</translation>
    </message>
    <message>
        <source>Aufruf: kraterfahrt [--mode free|training|campaign|daily] [--challenge JJJJ-MM-TT]
                   [--demo KÖRPER]

  --mode free        Freier Flug (so startet das Spiel sonst)
  --mode training    Übung: unbegrenzter Treibstoff, Vorhersage
  --mode campaign    Laufbahn durch die sieben Himmelskörper
  --mode daily       Tagesaufgabe von heute
  --challenge DATUM  Tagesaufgabe dieses Tages
  --demo KÖRPER      Vorführung: der Pilot landet auf diesem Himmelskörper
                     (%1)
  --help             diese Hilfe

Die Spielart gilt nur für diesen Start; im Hauptmenü gewählt, merkt das Spiel sie sich.
</source>
        <translation>Usage: kraterfahrt [--mode free|training|campaign|daily] [--challenge YYYY-MM-DD]
                   [--demo BODY]

  --mode free        Free flight (how the game starts otherwise)
  --mode training    Training: unlimited fuel, prediction
  --mode campaign    Campaign through the seven bodies
  --mode daily       Today&apos;s daily challenge
  --challenge DATE   The daily challenge of that day
  --demo BODY        Demonstration: the pilot lands on this body
                     (%1)
  --help             this help

The way to play holds for this start only; chosen in the main menu, the game remembers it.
</translation>
    </message>
</context>
<context>
    <name>Flugtasten</name>
    <message>
        <source>Schub %1</source>
        <extracomment>Said when a key moves the throttle: %1 is its step as the scale reads, 0.1 to 2.</extracomment>
        <translation>Throttle %1</translation>
    </message>
    <message>
        <source>Tastenübersicht</source>
        <translation>Key overview</translation>
    </message>
    <message>
        <source>Düsenschub an oder aus</source>
        <translation>Thruster on or off</translation>
    </message>
    <message>
        <source>Düsenschub an</source>
        <translation>Thruster on</translation>
    </message>
    <message>
        <source>Düsenschub aus</source>
        <translation>Thruster off</translation>
    </message>
    <message>
        <source>Schub eine Stufe höher</source>
        <translation>Throttle one step up</translation>
    </message>
    <message>
        <source>Schub eine Stufe niedriger</source>
        <translation>Throttle one step down</translation>
    </message>
    <message>
        <source>Fallschirm auslösen (unter 100 m/s)</source>
        <translation>Deploy the parachute (below 100 m/s)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop (Pause)</source>
        <translation>Stop (pause)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Höhe ansagen</source>
        <translation>Say the altitude</translation>
    </message>
    <message>
        <source>Geschwindigkeit ansagen</source>
        <translation>Say the speed</translation>
    </message>
    <message>
        <source>Treibstoff ansagen</source>
        <translation>Say the fuel</translation>
    </message>
    <message>
        <source>Zeit ansagen</source>
        <translation>Say the time</translation>
    </message>
    <message>
        <source>Höhe, Geschwindigkeit, Treibstoff und Zeit ansagen</source>
        <translation>Say altitude, speed, fuel and time</translation>
    </message>
    <message>
        <source>Ansagen im Sinkflug an oder aus (mit Bildschirmleser)</source>
        <translation>Call-outs during the descent on or off (with a screen reader)</translation>
    </message>
    <message>
        <source>Ansagen an</source>
        <translation>Call-outs on</translation>
    </message>
    <message>
        <source>Ansagen aus</source>
        <translation>Call-outs off</translation>
    </message>
    <message>
        <source>Ton aus oder an</source>
        <translation>Sound off or on</translation>
    </message>
    <message>
        <source>Sinkton an oder aus</source>
        <translation>Descent tone on or off</translation>
    </message>
    <message>
        <source>Flugbericht der letzten Landung zeigen</source>
        <translation>Show the flight report of the last landing</translation>
    </message>
    <message>
        <source>Diese Tastenübersicht</source>
        <translation>This key overview</translation>
    </message>
    <message>
        <source>Vorhergesagte Aufsetzgeschwindigkeit ansagen (Übung)</source>
        <translation>Say the predicted touchdown speed (training)</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Ton an</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Sinkton an</source>
        <translation>Descent tone on</translation>
    </message>
    <message>
        <source>Sinkton aus</source>
        <translation>Descent tone off</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>sehr gut</source>
        <translation>very good</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>good</translation>
    </message>
    <message>
        <source>befriedigend</source>
        <translation>satisfactory</translation>
    </message>
    <message>
        <source>ausreichend</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>mangelhaft</source>
        <translation>poor</translation>
    </message>
</context>
<context>
    <name>Spiel</name>
    <message>
        <source>Vorführung</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Vorführung: zählt nicht als Bestwert.</source>
        <translation>Demonstration: never counts as a best.</translation>
    </message>
    <message>
        <source>Der Pilot ist geflogen, bis du übernommen hast.</source>
        <translation>The pilot flew until you took over.</translation>
    </message>
    <message>
        <source>Der Pilot ist den ganzen Flug geflogen.</source>
        <translation>The pilot flew the whole flight.</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Wiederholung: zählt nicht als Bestwert.</source>
        <translation>Replay: never counts as a best.</translation>
    </message>
    <message>
        <source>Die Wiederholung lief, bis du übernommen hast.</source>
        <translation>The replay ran until you took over.</translation>
    </message>
    <message>
        <source>Dieselbe Landung wie die Bestlandung, Zahl für Zahl.</source>
        <translation>The same landing as the best one, figure for figure.</translation>
    </message>
    <message>
        <source>Die Wiederholung endete anders als die Bestlandung.</source>
        <translation>The replay ended otherwise than the best landing.</translation>
    </message>
</context>
<context>
    <name>Spielart</name>
    <message>
        <source>Freier Flug</source>
        <translation>Free flight</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Laufbahn</source>
        <translation>Campaign</translation>
    </message>
    <message>
        <source>Tagesaufgabe</source>
        <translation>Daily challenge</translation>
    </message>
</context>
<context>
    <name>Spielleitung</name>
    <message>
        <source>Stufe %1: %2, sicher bis %3 m/s</source>
        <translation>Stage %1: %2, safe up to %3 m/s</translation>
    </message>
    <message>
        <source>Beschädigter Spielstand verworfen: %1</source>
        <translation>Damaged saved game discarded: %1</translation>
    </message>
    <message>
        <source>Spielart</source>
        <translation>Way to play</translation>
    </message>
    <message>
        <source>Laufbahn zurücksetzen</source>
        <translation>Reset campaign</translation>
    </message>
    <message>
        <source>Sicher bis %1 m/s</source>
        <translation>Safe up to %1 m/s</translation>
    </message>
    <message>
        <source>Stufe %1 ist noch gesperrt.</source>
        <translation>Stage %1 is still locked.</translation>
    </message>
    <message>
        <source>Ziel der Aufgabe: %1</source>
        <translation>The challenge&apos;s target: %1</translation>
    </message>
    <message>
        <source>Laufbahn, Stufe %1 von %2</source>
        <translation>Campaign, stage %1 of %2</translation>
    </message>
    <message>
        <source>Tagesaufgabe %1</source>
        <translation>Daily challenge %1</translation>
    </message>
    <message>
        <source>Übung: unbegrenzter Treibstoff</source>
        <translation>Training: unlimited fuel</translation>
    </message>
    <message>
        <source>Vorhersage mit L; zählt nicht als Bestwert.</source>
        <translation>Prediction with L; does not count as a best.</translation>
    </message>
    <message>
        <source>Laufbahn: %1 von %2 Stufen geschafft</source>
        <translation>Campaign: %1 of %2 stages won</translation>
    </message>
    <message>
        <source>Stufe %1 geschafft – weiter: Stufe %2, %3</source>
        <translation>Stage %1 won – next: stage %2, %3</translation>
    </message>
    <message>
        <source>Alle %1 Stufen geschafft!</source>
        <translation>All %1 stages won!</translation>
    </message>
    <message>
        <source>Stufe %1 (%2) ist noch gesperrt.</source>
        <translation>Stage %1 (%2) is still locked.</translation>
    </message>
    <message>
        <source>Tagesaufgabe %1: %2</source>
        <translation>Daily challenge %1: %2</translation>
    </message>
    <message>
        <source>Vorhersage am Boden: %1 m/s</source>
        <translation>Predicted touchdown: %1 m/s</translation>
    </message>
    <message>
        <source>Vorhersage am Boden: kein Aufsetzen</source>
        <translation>Predicted touchdown: none</translation>
    </message>
    <message>
        <source>Alle geschafften Stufen vergessen und wieder bei Stufe 1 beginnen?</source>
        <translation>Forget every stage won and begin again at stage 1?</translation>
    </message>
    <message>
        <source>Übungsflug: zählt nicht als Bestwert.</source>
        <translation>Training flight: does not count as a best.</translation>
    </message>
    <message>
        <source>Übung mit unbegrenztem Treibstoff.</source>
        <translation>Training with unlimited fuel.</translation>
    </message>
    <message>
        <source>Keine offene Stufe der Laufbahn: zählt nicht.</source>
        <translation>No open stage of the campaign: does not count.</translation>
    </message>
    <message>
        <source>geschafft!</source>
        <translation>won!</translation>
    </message>
    <message>
        <source>mit der Konsole, zählt nicht.</source>
        <translation>with the console, does not count.</translation>
    </message>
    <message>
        <source>nicht geschafft.</source>
        <translation>not won.</translation>
    </message>
    <message>
        <source>Laufbahn, %1 – %2</source>
        <translation>Campaign, %1 – %2</translation>
    </message>
    <message>
        <source>Als Nächstes: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>Noch einmal: %1</source>
        <translation>Once more: %1</translation>
    </message>
    <message>
        <source>Tagesaufgabe %1: %2, %3</source>
        <translation>Daily challenge %1: %2, %3</translation>
    </message>
    <message>
        <source>Nicht der Himmelskörper der Aufgabe: zählt nicht.</source>
        <translation>Not the challenge&apos;s body: does not count.</translation>
    </message>
    <message>
        <source>Die Aufgabe eines künftigen Tages zählt noch nicht.</source>
        <translation>A future day&apos;s challenge does not count yet.</translation>
    </message>
    <message>
        <source> – Wiederholung</source>
        <translation> – repeat</translation>
    </message>
</context>
<context>
    <name>Spielstand</name>
    <message>
        <source>Bestwerte</source>
        <translation>best landings</translation>
    </message>
    <message>
        <source>Laufbahn</source>
        <translation>campaign</translation>
    </message>
    <message>
        <source>Tagesaufgaben</source>
        <translation>daily challenges</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of the language of this catalogue, in that language.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Kraterfahrtssimulation</source>
        <extracomment>Unit1.form: Form1 (TForm1), the window&apos;s title, Fixedsys 11 px: Caption</extracomment>
        <translation>Kraterfahrt simulation</translation>
    </message>
    <message>
        <source>Kraterfahrt</source>
        <extracomment>Unit1.form: Label1 (TLabel), sized to its text, Fixedsys 48 px: Caption</extracomment>
        <translation>Kraterfahrt</translation>
    </message>
    <message>
        <source>Zeit: 0,0 s</source>
        <extracomment>Unit1.form: ausgabeZeit (TLabel), sized to its text, Arial Narrow 16 px: Caption</extracomment>
        <translation>Time: 0.0 s</translation>
    </message>
    <message>
        <source>Höhe: 0,00 m</source>
        <extracomment>Unit1.form: ausgabeHoehe (TLabel), sized to its text, Arial Narrow 15 px: Caption</extracomment>
        <translation>Altitude: 0.00 m</translation>
    </message>
    <message>
        <source>Geschw.: 0,00 m/s</source>
        <extracomment>Unit1.form: ausgabeGeschwindigkeit (TLabel), sized to its text, Arial Narrow 11 px: Caption</extracomment>
        <translation>Speed: 0.00 m/s</translation>
    </message>
    <message>
        <source>Treibstoff: 0 l</source>
        <extracomment>Unit1.form: ausgabeTreibstoff (TLabel), sized to its text, Arial Narrow 16 px: Caption</extracomment>
        <translation>Fuel: 0 l</translation>
    </message>
    <message>
        <source>Viel Glück!</source>
        <extracomment>Unit1.form: Meldung (TLabel), sized to its text, Fixedsys 27 px: Caption</extracomment>
        <translation>Good luck!</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <extracomment>Unit1.form: GeschwindigkeitAnzeige (TMeter), 129 x 110 px, Tahoma 11 px: Caption</extracomment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Grenzwert überschritten</source>
        <extracomment>Unit1.form: GeschwindigkeitAnzeige (TMeter), 129 x 110 px, Tahoma 11 px: HighLampText</extracomment>
        <translation>Limit exceeded</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <extracomment>Unit1.form: GeschwindigkeitAnzeige (TMeter), 129 x 110 px, Tahoma 11 px: LowLampText</extracomment>
        <translation>Standstill</translation>
    </message>
    <message>
        <source>Geschwindigkeit in 100 m/s</source>
        <extracomment>Unit1.form: Label2 (TLabel), sized to its text, Arial Narrow 9 px: Caption</extracomment>
        <translation>Speed in 100 m/s</translation>
    </message>
    <message>
        <source>Fallschirm nicht ausgefahren</source>
        <extracomment>Unit1.form: Fallschirmlabel (TLabel), sized to its text, Arial Narrow 9 px: Caption</extracomment>
        <translation>Parachute not deployed</translation>
    </message>
    <message>
        <source>&lt;- Düsenschub aktivieren</source>
        <extracomment>Unit1.form: Label3 (TLabel), sized to its text, Fixedsys 11 px: Caption</extracomment>
        <translation>&lt;- Fire thruster</translation>
    </message>
    <message>
        <source>Fallschirm nicht nutzbar</source>
        <extracomment>Unit1.form: FallschirmNutzbarkeit (TLabel), sized to its text, Forte 11 px: Caption</extracomment>
        <translation>Parachute not usable</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Unit1.form: startKnopf (TButton), 83 x 25 px, Arial Narrow 11 px: Caption</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Düsenschub aktivieren</source>
        <extracomment>Unit1.form: treibstoffBox (TCheckBox), 129 x 17 px, Arial Narrow 11 px: AccessibleName</extracomment>
        <translation>Fire thruster</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Unit1.form: abbrechenKnopf (TButton), 83 x 25 px, Arial Narrow 11 px: Caption</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Treibstoff</source>
        <extracomment>Unit1.form: TreibstoffAnzeige (TProgressBar), 105 x 19 px, Fixedsys 11 px: AccessibleName</extracomment>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Höhe</source>
        <extracomment>Unit1.form: HoeheAnzeige (TTrackBar), 18 x 98 px, Fixedsys 11 px: AccessibleName</extracomment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Unit1.form: resetKnopf (TButton), 83 x 25 px, Arial Narrow 11 px: Caption</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fallschirm</source>
        <extracomment>Unit1.form: FallschirmKnopf (TButton), 83 x 25 px, Arial Narrow 11 px: Caption</extracomment>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>Schub</source>
        <extracomment>Unit1.form: Schubregulierung (TTrackBar), 150 x 28 px, Fixedsys 11 px: AccessibleName</extracomment>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Die Raumfähre ist sicher gelandet.</source>
        <extracomment>The verdict on a touchdown at 15 m/s or less.</extracomment>
        <translation>The lander landed safely.</translation>
    </message>
    <message>
        <source>Die Raumfähre ist abgestürzt.</source>
        <extracomment>The verdict on a touchdown above 15 m/s.</extracomment>
        <translation>The lander crashed.</translation>
    </message>
    <message>
        <source>Die Fähre ist auf wundersamer Weise sicher gelandet!</source>
        <extracomment>The verdict when the console&apos;s &quot;win&quot; has set the lander down.</extracomment>
        <translation>A miracle: landed safely!</translation>
    </message>
    <message>
        <source>Fallschirm ausgefahren</source>
        <translation>Parachute deployed</translation>
    </message>
    <message>
        <source>Fallschirm nutzbar</source>
        <extracomment>Also called out to a screen reader when it becomes so.</extracomment>
        <translation>Parachute usable</translation>
    </message>
    <message>
        <source>Zeit: %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Höhe: %1 m</source>
        <translation>Altitude: %1 m</translation>
    </message>
    <message>
        <source>Geschw.: %1 m/s</source>
        <extracomment>Arial Narrow 11 px, beside the dial: keep it short.</extracomment>
        <translation>Speed: %1 m/s</translation>
    </message>
    <message>
        <source>Treibstoff: %1 l</source>
        <translation>Fuel: %1 l</translation>
    </message>
    <message>
        <source>Treibstoff: unbegrenzt</source>
        <translation>Fuel: unlimited</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Konsole</source>
        <extracomment>Unit2.form: Form2 (TForm2), the window&apos;s title, Tahoma 11 px: Caption</extracomment>
        <translation>Console</translation>
    </message>
    <message>
        <source>Kommando eingeben!</source>
        <extracomment>Unit2.form: AusgabeLabel (TLabel), sized to its text, Tahoma 11 px: Caption</extracomment>
        <translation>Enter a command!</translation>
    </message>
    <message>
        <source>Kommando</source>
        <extracomment>Unit2.form: KonsoleEingabe (TEdit), 297 x 21 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Command</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <extracomment>Unit2.form: Button1 (TButton), 104 x 25 px, Tahoma 11 px: Caption</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Kommando akzeptiert!</source>
        <translation>Command accepted!</translation>
    </message>
    <message>
        <source>Kommando unbekannt!</source>
        <translation>Unknown command!</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Hauptmenü</source>
        <extracomment>Unit3.form: Form3 (TForm3), the window&apos;s title, Tahoma 11 px: Caption</extracomment>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>v1.0 experimental</source>
        <extracomment>Unit3.form: Label1 (TLabel), sized to its text, Tahoma 21 px: Caption</extracomment>
        <translation>v1.0 experimental</translation>
    </message>
    <message>
        <source>Landungssimulation</source>
        <extracomment>Unit3.form: Label2 (TLabel), sized to its text, Tahoma 21 px: Caption</extracomment>
        <translation>Landing simulation</translation>
    </message>
    <message>
        <source>Beenden</source>
        <extracomment>Unit3.form: Button1 (TButton), 113 x 61 px, Tahoma 11 px: Caption</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Starten</source>
        <extracomment>Unit3.form: Button2 (TButton), 233 x 74 px, Tahoma 11 px: Caption</extracomment>
        <translation>Start simulation</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Unit3.form: Button3 (TButton), 114 x 59 px, Tahoma 11 px: Caption</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Mond</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Merkur</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Venus</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Europa</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Kepler-186f</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Kepler-186f</translation>
    </message>
    <message>
        <source>Kepler-452b</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: Items.Strings</extracomment>
        <translation>Kepler-452b</translation>
    </message>
    <message>
        <source>Himmelskörper</source>
        <extracomment>Unit3.form: PlanetenAuswahl (TComboBox), 233 x 22 px, Arial Narrow 11 px: AccessibleName</extracomment>
        <translation>Celestial body</translation>
    </message>
    <message>
        <source>Programmablauf - benötigt PAPDesigner - WIP</source>
        <extracomment>Unit3.form: Button4 (TButton), 233 x 27 px, Tahoma 11 px: Caption</extracomment>
        <translation>Program flow - needs PAPDesigner - WIP</translation>
    </message>
    <message>
        <source>Ton</source>
        <extracomment>Unit3.form: TonBox (TCheckBox), 120 x 22 px, Tahoma 13 px: Caption</extracomment>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Ton an</source>
        <extracomment>Unit3.form: TonBox (TCheckBox), 120 x 22 px, Tahoma 13 px: AccessibleName</extracomment>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Simulationsprogramm gestartet</source>
        <translation>Simulation started</translation>
    </message>
    <message>
        <source>Kein gültiger Planet ausgewählt!</source>
        <translation>No valid planet chosen!</translation>
    </message>
    <message>
        <source>Programmhilfe.pdf</source>
        <extracomment>The help document&apos;s file name, in the run directory: the English one is ProgramHelp.pdf.</extracomment>
        <translation>ProgramHelp.pdf</translation>
    </message>
    <message>
        <source>%1-landungssimulation</source>
        <extracomment>The simulation window&apos;s title: %1 is the body as the list names it, even where it is none.</extracomment>
        <translation>%1 landing simulation</translation>
    </message>
    <message>
        <source>%1-landung</source>
        <extracomment>The simulation window&apos;s headline (Fixedsys 48 px, room for about 32 characters): %1 is the body.</extracomment>
        <translation>%1 landing</translation>
    </message>
    <message>
        <source>emblem.pixels</source>
        <extracomment>The main menu&apos;s emblem, drawn with its words in this language: the English one is emblem-en.pixels.</extracomment>
        <translation>emblem-en.pixels</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Unit3.form: Sprachlabel (TLabel), sized to its text, Tahoma 11 px: Caption
----------
Unit3.form: SprachAuswahl (TComboBox), 113 x 22 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Unit3.form: SprachAuswahl (TComboBox), 113 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <extracomment>Unit3.form: SprachAuswahl (TComboBox), 113 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Unit3.form: SprachAuswahl (TComboBox), 113 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Der Pilot landet auf dem gewählten Himmelskörper.</source>
        <translation>The pilot lands on the chosen body.</translation>
    </message>
    <message>
        <source>Vorführung gestartet</source>
        <translation>Demonstration started</translation>
    </message>
    <message>
        <source>Vorführung</source>
        <extracomment>Unit3.form: VorfuehrungKnopf (TButton), 114 x 22 px, Tahoma 11 px: Caption</extracomment>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Die Datei %1 fehlt.</source>
        <translation>The file %1 is missing.</translation>
    </message>
    <message>
        <source>Für %1 ist kein Programm eingerichtet.</source>
        <translation>No program is set up for %1.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Flugbericht</source>
        <extracomment>The report&apos;s title in a way to play: %1 names it.
----------
Unit4.form: Form4 (TForm4), the window&apos;s title, Tahoma 11 px: Caption
----------
Unit4.form: Label1 (TLabel), sized to its text, Fixedsys 27 px: Caption</extracomment>
        <translation>Flight report</translation>
    </message>
    <message>
        <source>Noch kein Flug gelandet.</source>
        <extracomment>Unit4.form: ausgabeUrteil (TLabel), sized to its text, Tahoma 13 px: Caption</extracomment>
        <translation>No flight has landed yet.</translation>
    </message>
    <message>
        <source>Zeit in s</source>
        <extracomment>Unit4.form: Diagramm (TChart), 696 x 264 px, Tahoma 11 px: TimeTitle</extracomment>
        <translation>Time in s</translation>
    </message>
    <message>
        <source>Diagramm des Flugverlaufs</source>
        <extracomment>Unit4.form: Diagramm (TChart), 696 x 264 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Chart of the flight</translation>
    </message>
    <message>
        <source>Kennzahlen des Flugs</source>
        <extracomment>Unit4.form: Kennzahlen (TStringGrid), 340 x 200 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Figures of the flight</translation>
    </message>
    <message>
        <source>Messwerte je Schritt</source>
        <extracomment>Unit4.form: Verlauf (TStringGrid), 344 x 200 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Readings per step</translation>
    </message>
    <message>
        <source>Diagramm speichern …</source>
        <extracomment>Unit4.form: BildKnopf (TButton), 128 x 25 px, Tahoma 11 px: Caption</extracomment>
        <translation>Save chart …</translation>
    </message>
    <message>
        <source>Daten speichern …</source>
        <extracomment>Unit4.form: DatenKnopf (TButton), 112 x 25 px, Tahoma 11 px: Caption</extracomment>
        <translation>Save data …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Unit4.form: SchliessenKnopf (TButton), 96 x 25 px, Tahoma 11 px: Caption</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source> (mit der Konsole)</source>
        <extracomment>Follows the verdict, after a flight the console changed.</extracomment>
        <translation> (with the console)</translation>
    </message>
    <message>
        <source>Neuer Bestwert auf %1!</source>
        <extracomment>%1 is the body.</extracomment>
        <translation>A new best on %1!</translation>
    </message>
    <message>
        <source>Mit der Konsole geflogen: zählt nicht als Bestwert.</source>
        <translation>Flown with the console: it does not count as a best.</translation>
    </message>
    <message>
        <source>Höhe in m (links)</source>
        <extracomment>The chart&apos;s legend: the altitude, on the left scale.</extracomment>
        <translation>Altitude in m (left)</translation>
    </message>
    <message>
        <source>Geschwindigkeit in m/s (rechts)</source>
        <extracomment>The chart&apos;s legend: the speed, on the right scale.</extracomment>
        <translation>Speed in m/s (right)</translation>
    </message>
    <message>
        <source>Treibstoff</source>
        <extracomment>The chart&apos;s legend.</extracomment>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Fallschirm</source>
        <extracomment>The chart&apos;s legend: the moment the parachute opened.</extracomment>
        <translation>Parachute</translation>
    </message>
    <message>
        <source>Aufsetzen</source>
        <extracomment>The chart&apos;s legend: the moment of the touchdown.
----------
The speed at the touchdown.</extracomment>
        <translation>Touchdown</translation>
    </message>
    <message>
        <source>Dieser Flug</source>
        <translation>This flight</translation>
    </message>
    <message>
        <source>Bestwert</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Himmelskörper</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Landezeit</source>
        <translation>Landing time</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit</source>
        <translation>Highest speed</translation>
    </message>
    <message>
        <source>Treibstoff verbraucht</source>
        <translation>Fuel used</translation>
    </message>
    <message>
        <source>Treibstoff übrig</source>
        <translation>Fuel left</translation>
    </message>
    <message>
        <source>Zeit am Fallschirm</source>
        <translation>Time on parachute</translation>
    </message>
    <message>
        <source>Zündungen</source>
        <extracomment>How often the engine was fired: the stretches of thrust.</extracomment>
        <translation>Burns</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The grade, 1 to 5 as German schools give them.</extracomment>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Zeit s</source>
        <translation>Time s</translation>
    </message>
    <message>
        <source>Höhe m</source>
        <translation>Alt. m</translation>
    </message>
    <message>
        <source>v m/s</source>
        <translation>v m/s</translation>
    </message>
    <message>
        <source>Tank l</source>
        <translation>Tank l</translation>
    </message>
    <message>
        <source>Schub</source>
        <translation>Thrust</translation>
    </message>
    <message>
        <source>Schirm</source>
        <extracomment>The column that tells whether the parachute is out.</extracomment>
        <translation>Chute</translation>
    </message>
    <message>
        <source>aus</source>
        <extracomment>The throttle column, while the engine is off.</extracomment>
        <translation>off</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <extracomment>The file name the save dialog offers for the chart.</extracomment>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Flugbericht.png</source>
        <translation>Flight report.png</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Das Diagramm ließ sich nicht speichern:</source>
        <extracomment>The file&apos;s name follows on the next line.</extracomment>
        <translation>The chart could not be saved:</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <extracomment>The file name the save dialog offers for the readings.</extracomment>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Flugbericht.csv</source>
        <translation>Flight report.csv</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Die Daten ließen sich nicht speichern:</source>
        <extracomment>The file&apos;s name follows on the next line.</extracomment>
        <translation>The data could not be saved:</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Flugbericht – %1</source>
        <translation>Flight report – %1</translation>
    </message>
    <message>
        <source>Flugbericht bereit</source>
        <translation>Flight report ready</translation>
    </message>
    <message>
        <source>Flugbericht bereit, B öffnet ihn</source>
        <translation>Flight report ready, B opens it</translation>
    </message>
    <message>
        <source>Kennzahl</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Zeit (s),Höhe (m),Geschwindigkeit (m/s),Treibstoff (l),Schub,Düse,Fallschirm,Uhrzeit</source>
        <extracomment>The CSV file&apos;s header: eight column names, separated by commas, none with a comma of its own.</extracomment>
        <translation>Time (s),Altitude (m),Speed (m/s),Fuel (l),Throttle,Engine,Parachute,Time of day</translation>
    </message>
    <message>
        <source>Diagramm gespeichert: %1</source>
        <extracomment>%1 is the name of the file saved.</extracomment>
        <translation>Chart saved: %1</translation>
    </message>
    <message>
        <source>Daten gespeichert: %1</source>
        <extracomment>%1 is the name of the file saved.</extracomment>
        <translation>Data saved: %1</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <extracomment>Unit4.form: WiederholungKnopf (TButton), 104 x 25 px, Tahoma 11 px: Caption</extracomment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>1-fach</source>
        <extracomment>Unit4.form: TempoAuswahl (TComboBox), 92 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>1×</translation>
    </message>
    <message>
        <source>2-fach</source>
        <extracomment>Unit4.form: TempoAuswahl (TComboBox), 92 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>2×</translation>
    </message>
    <message>
        <source>4-fach</source>
        <extracomment>Unit4.form: TempoAuswahl (TComboBox), 92 x 22 px, Tahoma 11 px: Items.Strings</extracomment>
        <translation>4×</translation>
    </message>
    <message>
        <source>Tempo der Wiederholung</source>
        <extracomment>Unit4.form: TempoAuswahl (TComboBox), 92 x 22 px, Tahoma 11 px: AccessibleName</extracomment>
        <translation>Replay speed</translation>
    </message>
    <message>
        <source>bisherige Bestlandung</source>
        <extracomment>The chart&apos;s legend: the best landing&apos;s altitude and speed, drawn faintly.</extracomment>
        <translation>previous best landing</translation>
    </message>
    <message>
        <source>Bestlandung</source>
        <translation>Best landing</translation>
    </message>
    <message>
        <source>Abstand</source>
        <extracomment>The figures&apos; column: this flight&apos;s less the best&apos;s. About 50 px (Tahoma 11 px).</extracomment>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>Tagesaufgabe</name>
    <message>
        <source>%1 km, %2 m/s, %3 l, sicher bis %4 m/s</source>
        <translation>%1 km, %2 m/s, %3 l, safe up to %4 m/s</translation>
    </message>
    <message>
        <source>gelandet mit %1 m/s · %2 l übrig · Note %3</source>
        <translation>landed at %1 m/s · %2 l left · grade %3</translation>
    </message>
    <message>
        <source>abgestürzt mit %1 m/s</source>
        <translation>crashed at %1 m/s</translation>
    </message>
    <message>
        <source> · mit der Konsole</source>
        <translation> · with the console</translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source>genauso schnell wie die bisherige Bestlandung</source>
        <translation>as fast as the previous best landing</translation>
    </message>
    <message>
        <source>genauso schnell wie die Bestlandung</source>
        <translation>as fast as the best landing</translation>
    </message>
    <message>
        <source>%1 s schneller als die bisherige Bestlandung</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>%1 s faster than the previous best landing</translation>
    </message>
    <message>
        <source>%1 s schneller als die Bestlandung</source>
        <translation>%1 s faster than the best landing</translation>
    </message>
    <message>
        <source>%1 s langsamer als die bisherige Bestlandung</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>%1 s slower than the previous best landing</translation>
    </message>
    <message>
        <source>%1 s langsamer als die Bestlandung</source>
        <translation>%1 s slower than the best landing</translation>
    </message>
    <message>
        <source>gleich viel verbraucht</source>
        <translation>as much used</translation>
    </message>
    <message>
        <source>%1 l mehr verbraucht</source>
        <extracomment>%1 is a number of litres.</extracomment>
        <translation>%1 l more used</translation>
    </message>
    <message>
        <source>%1 l weniger verbraucht</source>
        <extracomment>%1 is a number of litres.</extracomment>
        <translation>%1 l less used</translation>
    </message>
</context>
<context>
    <name>Vorfuehrung</name>
    <message>
        <source>Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt den Flug.</source>
        <translation>Demonstration: the pilot is flying. Any key or click takes the flight over.</translation>
    </message>
    <message>
        <source>Übernommen: Du fliegst.</source>
        <translation>Taken over: you are flying.</translation>
    </message>
    <message>
        <source>Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt.</source>
        <translation>Demonstration: the pilot is flying. Any key or click takes over.</translation>
    </message>
    <message>
        <source>Vorführung übernommen: Du fliegst.</source>
        <translation>Demonstration taken over: you are flying.</translation>
    </message>
    <message>
        <source>Vorführung: Der Pilot ist gelandet.</source>
        <translation>Demonstration: the pilot has landed.</translation>
    </message>
    <message>
        <source>Wiederholung der Bestlandung, %1-fach. Eine Taste oder ein Klick übernimmt den Flug.</source>
        <extracomment>%1 is the speed: 1, 2 or 4.</extracomment>
        <translation>Replay of the best landing, %1×. Any key or click takes the flight over.</translation>
    </message>
    <message>
        <source>Wiederholung (%1-fach): Eine Taste oder ein Klick übernimmt.</source>
        <translation>Replay (%1×): any key or click takes over.</translation>
    </message>
    <message>
        <source>Wiederholung übernommen: Du fliegst.</source>
        <translation>Replay taken over: you are flying.</translation>
    </message>
    <message>
        <source>Wiederholung: gelandet.</source>
        <translation>Replay: landed.</translation>
    </message>
</context>
<context>
    <name>Wiederholung</name>
    <message>
        <source>Keine Wiederholung gespeichert.</source>
        <translation>No replay stored.</translation>
    </message>
    <message>
        <source>Wiederholung beschädigt.</source>
        <translation>Replay damaged.</translation>
    </message>
    <message>
        <source>Wiederholung passt nicht mehr zur Bestlandung.</source>
        <extracomment>The stored inputs no longer fly the stored best landing (edited, or from an older version).</extracomment>
        <translation>Replay no longer flies the best landing.</translation>
    </message>
    <message>
        <source>Sie wird nicht abgespielt; die Bestwerte bleiben.</source>
        <translation>It is not played; the bests are kept.</translation>
    </message>
</context>
<context>
    <name>vcl</name>
    <message>
        <source>Unbekannter Fehler</source>
        <extracomment>An error box, for a fault that says nothing of itself.</extracomment>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Das Programm enthält kein solches Bild.</source>
        <extracomment>Why a picture cannot be shown: the program was built without it.</extracomment>
        <translation>The program holds no such picture.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <extracomment>Why a picture file cannot be loaded (the second sentence of an error box).</extracomment>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Unter diesem Namen liegt keine gewöhnliche Datei.</source>
        <extracomment>Why a picture file cannot be loaded: the name is a directory, a pipe or a device.</extracomment>
        <translation>There is no ordinary file of that name.</translation>
    </message>
    <message>
        <source>Die Datei darf nicht gelesen werden.</source>
        <extracomment>Why a picture file cannot be loaded.</extracomment>
        <translation>The file may not be read.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß, um angezeigt zu werden.</source>
        <extracomment>Why a picture file cannot be loaded.</extracomment>
        <translation>The picture is too large to be shown.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges PNG- oder GIF-Bild.</source>
        <extracomment>Why a picture file cannot be loaded.</extracomment>
        <translation>The file is not a valid PNG or GIF picture.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht geladen werden. %2</source>
        <extracomment>An error box: %1 is the picture&apos;s file name, %2 the reason.</extracomment>
        <translation>The picture “%1” cannot be loaded. %2</translation>
    </message>
</context>
</TS>
