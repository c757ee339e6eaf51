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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditsScreen</name>
    <message>
        <source>Impressum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmierung: Jonas Brenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphik &amp; Design: Mara Lindqvist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anregungen &amp; Vorschläge: Theo Albrecht, Ina Vogt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betatester:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Paul Krämer (paul.kraemer@example.org)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Svenja Holt (s.holt@example.org)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Deniz Aydin (deniz@example.net)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Lukas Weiß (lukas.weiss@example.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Firmenerfolg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hilfedokument</name>
    <message>
        <source>Sie fehlt.</source>
        <translation>It is missing.</translation>
    </message>
    <message>
        <source>Sie kann nicht geöffnet werden (%1).</source>
        <translation>It cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist mit %1 MB zu groß; ein Hilfedokument hat höchstens %2 MB.</source>
        <translation>At %1 MB it is too large; a help document has at most %2 MB.</translation>
    </message>
    <message>
        <source>Sie kann nicht gelesen werden (%1).</source>
        <translation>It cannot be read (%1).</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gezeigt werden</source>
        <translation>The document cannot be shown</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden. %2 Sie gehört in den Ordner „%3“. Bitte installieren Sie das Spiel neu, damit Hilfe und Tutorial wieder zur Verfügung stehen.</source>
        <translation>The file “%1” could not be read. %2 It belongs in the folder “%3”. Please reinstall the game to get the help and the tutorial back.</translation>
    </message>
    <message>
        <source>Sie ist kein RTF-Dokument.</source>
        <translation>It is not an RTF document.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Datei aus, die Sie laden wollen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagesListDialog</name>
    <message>
        <source>Meldungen/ Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthlyReportDialog</name>
    <message>
        <source>Tagesübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Gäste im Letzen Monat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufriedenheit der Gäste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miete/Personalkosten/Sonstiges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Angaben beziehen sich auf alle Filialen zusammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Geben Sie einen Namen für ihr neues Restaurant an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie einen Namen für das neue Lager ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Meldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben zuwenig Geld!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsScreen</name>
    <message>
        <source>V1.5  26.01.2001 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impressum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücktreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Spielstand speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie den Dateinamen ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Töne abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Vollbild spielen (sonst im Fenster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharfe Pixel (nur ganze Vergrößerungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharfe Pixel gelten ab dem nächsten Start des Spiels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach jedem Monat automatisch speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als „Autosave“; der Monat davor bleibt als „Autosave (vorher)“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Hilfe zu Gastrolux</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>Neues Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impressum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Willkommen beim Gastrolux!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial starten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
