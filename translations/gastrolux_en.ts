<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdvertisingPanel</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvertisingScreen</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QLabel#Label9, QLabel#Label10 { color: black; }
QListWidget { background: rgb(30, 20, 22); color: rgb(255, 221, 0); border: none; outline: none; }
QListWidget::item:selected { background: rgb(110, 44, 52); color: white; }
QListWidget:disabled { color: rgb(128, 108, 60); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für alle Filialen werben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für eine bestimmte Filiale werben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werbekampagne starten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Arbeitsmarkt</name>
    <message>
        <source>QLabel { color: rgb(248, 236, 210); } QPushButton { color: rgb(52, 18, 26); font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(252, 226, 150), stop:1 rgb(200, 150, 64)); border: 2px solid rgb(140, 96, 38); border-radius: 6px; } QPushButton:hover { background: rgb(255, 236, 170); } QPushButton:pressed { background: rgb(200, 150, 64); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(252, 226, 150);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anstellen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankPanel</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QWidget#Aktienlisten { background: rgb(40, 24, 26); }
QListWidget { font-size: 9pt; background: rgb(30, 20, 22); color: rgb(255, 221, 0); border: none; outline: none; }
QListWidget::item:selected { background: rgb(110, 44, 52); color: white; }
QListWidget:disabled { color: rgb(128, 108, 60); }
QListWidget::item { height: 14px; }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festgeld anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kredit aufnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktien in ihrem Besitz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Aktien:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankScreen</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QStackedWidget, QWidget#Festgeld, QWidget#Kredit, QWidget#Aktien { background: transparent; }
QPushButton { color: rgb(255, 221, 0); border: 1px solid rgb(224, 176, 82); border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(146, 46, 54), stop:1 rgb(82, 22, 32)); }
QPushButton:hover { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(186, 70, 72), stop:1 rgb(120, 34, 44)); }
QPushButton:pressed { background: rgb(60, 16, 24); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festgeld anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kredit aufnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kredit zurückzahen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kursverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktien kaufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktien verkaufen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheatDialog</name>
    <message>
        <source>Geben Sie den Cheat ein:</source>
        <translation>Enter the cheat:</translation>
    </message>
    <message>
        <source>Cheat ausführen</source>
        <translation>Run cheat</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CreditsScreen</name>
    <message>
        <source>Impressum</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Programmierung: Jonas Brenner</source>
        <translation>Programming: Jonas Brenner</translation>
    </message>
    <message>
        <source>Graphik &amp; Design: Mara Lindqvist</source>
        <translation>Graphics &amp; design: Mara Lindqvist</translation>
    </message>
    <message>
        <source>Anregungen &amp; Vorschläge: Theo Albrecht, Ina Vogt</source>
        <translation>Ideas &amp; suggestions: Theo Albrecht, Ina Vogt</translation>
    </message>
    <message>
        <source>Betatester:</source>
        <translation>Beta testers:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Firmenerfolg</source>
        <translation>Company success</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>QLabel { color: rgb(248, 236, 210); } QComboBox { background: rgb(34, 22, 22); color: rgb(248, 236, 210); border: 1px solid rgb(140, 96, 38); border-radius: 3px; padding: 0px 6px; } QComboBox QAbstractItemView { background: rgb(34, 22, 22); color: rgb(248, 236, 210); selection-background-color: rgb(224, 176, 82); selection-color: rgb(52, 18, 26); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemietete/gekaufte Lager:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(252, 226, 150);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben bisher noch kein Lager gemietet oder gekauft!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>QLabel { color: rgb(248, 236, 210); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(60, 22, 26);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachträglich Kaufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(252, 226, 150);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufriedenheit mit dem Personal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufriedenheit mit der Einrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufriedenheit mit den Preisen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>QLabel { color: rgb(248, 236, 210); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhandene Möbelstücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(60, 22, 26);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung                                  Zustand      Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(252, 226, 150);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reparieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Hilfe zu Gastrolux</source>
        <translation>Gastrolux help</translation>
    </message>
</context>
<context>
    <name>HousePanel</name>
    <message>
        <source>Zu vermietendes/ verkaufendes Haus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Filiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Lager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filiale mieten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filiale kaufen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Laden</name>
    <message>
        <source>QRadioButton { color: rgb(248, 236, 210); spacing: 8px; } QRadioButton::indicator { width: 14px; height: 14px; border-radius: 8px; border: 2px solid rgb(224, 176, 82); background: rgb(34, 22, 22); } QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 rgb(255, 236, 150), stop:0.55 rgb(224, 176, 82), stop:0.6 rgb(34, 22, 22)); } QListWidget { background: rgb(34, 22, 22); color: rgb(248, 236, 210); border: 2px solid rgb(140, 96, 38); } QListWidget::item { padding: 3px 2px; } QListWidget::item:selected { background: rgb(224, 176, 82); color: rgb(52, 18, 26); } QLabel { color: rgb(252, 226, 150); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Sterne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Sterne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Sterne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tische</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stühle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaufen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDialog</name>
    <message>
        <source>Spielstand laden</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei aus, die Sie laden wollen:</source>
        <translation>Choose the file you want to load:</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QPushButton { color: rgb(255, 221, 0); border: 1px solid rgb(224, 176, 82); border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(146, 46, 54), stop:1 rgb(82, 22, 32)); }
QPushButton:hover { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(186, 70, 72), stop:1 rgb(120, 34, 44)); }
QPushButton:pressed { background: rgb(60, 16, 24); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einkaufskosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkaufspreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezept löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speisekarte bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MessagesListDialog</name>
    <message>
        <source>Meldungen/ Tips</source>
        <translation>Messages / Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MonthlyReportDialog</name>
    <message>
        <source>Tagesübersicht</source>
        <translation>Monthly report</translation>
    </message>
    <message>
        <source>Anzahl Gäste im Letzen Monat:</source>
        <translation>Guests last month:</translation>
    </message>
    <message>
        <source>Einnahmen:</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>Zufriedenheit der Gäste:</source>
        <translation>Guest satisfaction:</translation>
    </message>
    <message>
        <source>Miete/Personalkosten/Sonstiges:</source>
        <translation>Rent/staff/other costs:</translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben:</source>
        <translation>Income/expenses:</translation>
    </message>
    <message>
        <source>Diese Angaben beziehen sich auf alle Filialen zusammen</source>
        <translation>These figures cover all branches together</translation>
    </message>
    <message>
        <source>Wichtige Meldungen</source>
        <translation>Important messages</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Geben Sie einen Namen für ihr neues Restaurant an:</source>
        <translation>Enter a name for your new restaurant:</translation>
    </message>
    <message>
        <source>Geben Sie einen Namen für das neue Lager ein:</source>
        <translation>Enter a name for the new warehouse:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sie haben zuwenig Geld!</source>
        <translation>You don&apos;t have enough money!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OptionsScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Spiel speichern</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Spiel laden</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Impressum</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Zurücktreten</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Personal</name>
    <message>
        <source>QLabel { color: rgb(248, 236, 210); } QPushButton { color: rgb(52, 18, 26); font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(252, 226, 150), stop:1 rgb(200, 150, 64)); border: 2px solid rgb(140, 96, 38); border-radius: 6px; } QPushButton:hover { background: rgb(255, 236, 170); } QPushButton:pressed { background: rgb(200, 150, 64); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angestellte dieser Filiale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(60, 22, 26);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(252, 226, 150);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuantityDialog</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QLineEdit { background: rgb(250, 244, 228); color: black; border: 1px solid rgb(255, 221, 0); padding-left: 4px; }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieviele Aktien der Firma möchten Sie kaufen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktien kaufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>RecipeChooser</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); padding-left: 4px; }
QWidget#Sicht { background: rgb(10, 18, 45); border: 1px solid rgb(255, 221, 0); }
QWidget#Liste { background: transparent; }
QPushButton { color: rgb(255, 221, 0); border: 1px solid rgb(224, 176, 82); border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(146, 46, 54), stop:1 rgb(82, 22, 32)); }
QPushButton:hover { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(186, 70, 72), stop:1 rgb(120, 34, 44)); }
QPushButton:pressed { background: rgb(60, 16, 24); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Rezepte aus die Sie auf ihre Speisekarte setzen wollen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Spielstand speichern</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Geben Sie den Dateinamen ein:</source>
        <translation>Enter the file name:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Als erstes müssen Sie ein Restaurant mieten. Um eines zu suchen und zu mieten klicken Sie bitte auf &apos;Suchen&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Töne abspielen</source>
        <translation>Play sounds</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Im Vollbild spielen (sonst im Fenster)</source>
        <translation>Play full screen (otherwise in a window)</translation>
    </message>
    <message>
        <source>Scharfe Pixel (nur ganze Vergrößerungen)</source>
        <translation>Sharp pixels (whole-number scaling only)</translation>
    </message>
    <message>
        <source>Scharfe Pixel gelten ab dem nächsten Start des Spiels.</source>
        <translation>Sharp pixels take effect the next time the game starts.</translation>
    </message>
    <message>
        <source>Nach jedem Monat automatisch speichern</source>
        <translation>Save automatically after every month</translation>
    </message>
    <message>
        <source>Als „Autosave“; der Monat davor bleibt als „Autosave (vorher)“.</source>
        <translation>As “Autosave”; the month before is kept as “Autosave (vorher)”.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Wie der Desktop</source>
        <translation>As the desktop</translation>
    </message>
    <message>
        <source>Die Sprache gilt ab dem nächsten Start des Spiels.</source>
        <translation>The language takes effect the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Hilfe zu Gastrolux</source>
        <translation>Gastrolux help</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Neues Spiel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Spiel laden</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Impressum</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>TrendsScreen</name>
    <message>
        <source>QLabel { color: rgb(255, 221, 0); }
QLabel#Label3, QLabel#Label4, QLabel#Label5, QLabel#Label6 { color: rgb(110, 230, 100); }
QLabel#Label8, QLabel#Label9, QLabel#Label10, QLabel#Label11 { color: rgb(255, 104, 86); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Trends der Gäste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezepte die &apos;In&apos; sind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezepte die &apos;Out&apos; sind:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerlaufDialog</name>
    <message>
        <source>&lt; Zurück</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Willkommen beim Gastrolux!</source>
        <translation>Welcome to Gastrolux!</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tutorial starten</source>
        <translation>Start tutorial</translation>
    </message>
</context>
<context>
    <name>gastrolux::Anzeige</name>
    <message>
        <source>Gastrolux findet keinen Bildschirm: Bitte starten Sie das Spiel in einer grafischen Sitzung.</source>
        <translation>Gastrolux cannot find a screen: please start the game in a graphical session.</translation>
    </message>
    <message>
        <source>Das automatische Umstellen der Bildschirmauflösung ist fehlgeschlagen. Bitte stellen Sie die Auflösung manuell auf 800x600 Pixel bei 24-Bit Farbtiefe ein!</source>
        <translation>Switching the screen resolution automatically has failed. Please set the resolution to 800x600 pixels at 24-bit color depth yourself!</translation>
    </message>
</context>
<context>
    <name>gastrolux::Autosave</name>
    <message>
        <source>Autosave fehlgeschlagen: %1</source>
        <translation>Autosave failed: %1</translation>
    </message>
</context>
<context>
    <name>gastrolux::GameStart</name>
    <message>
        <source>Es ist ein DirectX7-Fehler aufgetreten. Sub:14_Load. Fehler:%1 Bitte benachrichtigen Sie mich (%2)</source>
        <translation>A DirectX7 error has occurred. Sub:14_Load. Error:%1 Please let me know (%2)</translation>
    </message>
    <message>
        <source>Das Hilfeprogramm konnte nicht gestartet werden. Es wird unter &quot;%1&quot; erwartet.</source>
        <translation>The help program could not be started. It is expected at &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ein neues Spiel wird gestartet. Bitte warten...</source>
        <translation>Starting a new game. Please wait...</translation>
    </message>
</context>
<context>
    <name>gastrolux::MainWindow</name>
    <message>
        <source>Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in der Stadtübersicht auf den Button &apos;Suchen&apos; klicken und auf &apos;Mieten&apos; klicken. Mehr dazu erfahren Sie in der Hilfe</source>
        <translation>To open this menu you first have to rent a branch. To do so, click the &apos;Search&apos; button in the city overview and then &apos;Rent&apos;. You can find out more in the help</translation>
    </message>
    <message>
        <source>Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 Filialen besitzen!</source>
        <translation>Naturally, you can only scroll to the next branch once you own at least 2 branches!</translation>
    </message>
    <message>
        <source>Willkommen beim Gastrolux</source>
        <translation>Welcome to Gastrolux</translation>
    </message>
    <message>
        <source>Stadtübersicht</source>
        <translation>City overview</translation>
    </message>
</context>
<context>
    <name>gastrolux::MenuStrip</name>
    <message>
        <source>Stadtübersicht</source>
        <translation>City overview</translation>
    </message>
    <message>
        <source>Arbeitsmarkt</source>
        <translation>Job market</translation>
    </message>
    <message>
        <source>Personalübersicht</source>
        <translation>Staff overview</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Furnishing</translation>
    </message>
    <message>
        <source>Speisekarte</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Bugetübersicht</source>
        <translation>Budget overview</translation>
    </message>
    <message>
        <source>Filialenübersicht</source>
        <translation>Branch overview</translation>
    </message>
    <message>
        <source>Werbung</source>
        <translation>Advertising</translation>
    </message>
    <message>
        <source>Kredite, Aktien und Festgelder</source>
        <translation>Loans, shares and fixed deposits</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>gastrolux::TextViewer</name>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>gastrolux::TopBar</name>
    <message>
        <source>Onlinehilfe starten</source>
        <translation>Open the online help</translation>
    </message>
    <message>
        <source>Monat beenden</source>
        <translation>End month</translation>
    </message>
</context>
<context>
    <name>gastrolux::WelcomeScreen</name>
    <message>
        <source>In diesem Spiel geht es darum möglichst viele Filialen zu besitzen und so ein großes Restaurantimperium zu schaffen um viel Geld zu verdienen. Um dies zu erreichen müssen Sie ihre Filialen mit Möbeln einrichten, Personal anstellen, Speisekarten erstellen, die Preise bestimmen, sich mit unzufriedenen Gästen ärgern und viel mehr. Am Anfang sollten Sie erst ein Restaurant mieten und dann, um an Gäste zu kommen, Rezepte aufstellen, Personal anstellen und Möbel kaufen. Damit die Gästezahl steigt, sollten Sie eine hohe Zufriedenheit erreichen. Je zufriedener die Gäste desto mehr steigt die Zahl der Gäste pro Monat. Falls die Zufriedenheit gar unter 30% fällt sinkt die Zahl auch. Achten Sie auch auf den Button ‚Meldungen‘ im Abrechnungsmenü. Wenn Sie bei einem Menüpunkt nicht weiterkommen klicken Sie auf das ?-Symbol in der oberen Leiste und die Onlinehilfe wird aufgerufen. </source>
        <translation>This game is about owning as many branches as you can and building a great restaurant empire that earns lots of money. To get there, you furnish your branches, hire staff, put together menus, set the prices, get cross with unhappy guests and much more. Start by renting a restaurant; then, to bring in guests, set up recipes, hire staff and buy furniture. To make the number of guests grow, aim for high satisfaction: the happier the guests, the more of them come each month. Should satisfaction ever drop below 30%, the number falls too. Keep an eye on the ‘Important messages’ button in the monthly report as well. If you get stuck anywhere, click the ? symbol in the top bar and the online help opens. </translation>
    </message>
    <message>
        <source> Viel Spass mit dem Gastrolux!</source>
        <translation> Have fun with Gastrolux!</translation>
    </message>
</context>
</TS>
