<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdvertisingScreen</name>
    <message>
        <source>Für alle Filialen werben</source>
        <translation>Advertise for all branches</translation>
    </message>
    <message>
        <source>Für eine bestimmte Filiale werben:</source>
        <translation>Advertise for one branch:</translation>
    </message>
    <message>
        <source>Werbekampagne starten</source>
        <translation>Start campaign</translation>
    </message>
</context>
<context>
    <name>Arbeitsmarkt</name>
    <message>
        <source>Anstellen</source>
        <translation>Hire</translation>
    </message>
</context>
<context>
    <name>BankPanel</name>
    <message>
        <source>Festgeld anlegen</source>
        <translation>Fixed deposit</translation>
    </message>
    <message>
        <source>Kredit aufnehmen</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Aktien</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>Aktien in ihrem Besitz:</source>
        <translation>Shares you own:</translation>
    </message>
    <message>
        <source>Sonstige Aktien:</source>
        <translation>Other shares:</translation>
    </message>
</context>
<context>
    <name>BankScreen</name>
    <message>
        <source>Festgeld anlegen</source>
        <translation>Make a deposit</translation>
    </message>
    <message>
        <source>Kredit aufnehmen</source>
        <translation>Take out a loan</translation>
    </message>
    <message>
        <source>Kredit zurückzahen</source>
        <translation>Repay the loan</translation>
    </message>
    <message>
        <source>Kursverlauf</source>
        <translation>Price history</translation>
    </message>
    <message>
        <source>Aktien kaufen</source>
        <translation>Buy shares</translation>
    </message>
    <message>
        <source>Aktien verkaufen</source>
        <translation>Sell shares</translation>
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
        <source>Gemietete/gekaufte Lager:</source>
        <translation>Rented/bought warehouses:</translation>
    </message>
    <message>
        <source>Sie haben bisher noch kein Lager gemietet oder gekauft!</source>
        <translation>You have not rented or bought a warehouse yet!</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>Nachträglich Kaufen</source>
        <translation>Buy the building</translation>
    </message>
    <message>
        <source>Zufriedenheit mit dem Personal:</source>
        <translation>Satisfaction with the staff:</translation>
    </message>
    <message>
        <source>Zufriedenheit mit der Einrichtung:</source>
        <translation>Satisfaction with the furnishing:</translation>
    </message>
    <message>
        <source>Zufriedenheit mit den Preisen:</source>
        <translation>Satisfaction with the prices:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Overall:</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Vorhandene Möbelstücke</source>
        <translation>Your furniture</translation>
    </message>
    <message>
        <source>Beschreibung                                  Zustand      Qualität</source>
        <translation>Description                                     Condition    Quality</translation>
    </message>
    <message>
        <source>Reparieren</source>
        <translation>Repair</translation>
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
    <name>HousePanel</name>
    <message>
        <source>Zu vermietendes/ verkaufendes Haus</source>
        <translation>House to rent or buy</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Nutzung</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Als Filiale</source>
        <translation>As a branch</translation>
    </message>
    <message>
        <source>Als Lager</source>
        <translation>As a warehouse</translation>
    </message>
    <message>
        <source>Filiale mieten</source>
        <translation>Rent branch</translation>
    </message>
    <message>
        <source>Filiale kaufen</source>
        <translation>Buy branch</translation>
    </message>
</context>
<context>
    <name>Laden</name>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>1 Sterne</source>
        <translation>1 star</translation>
    </message>
    <message>
        <source>2 Sterne</source>
        <translation>2 stars</translation>
    </message>
    <message>
        <source>3 Sterne</source>
        <translation>3 stars</translation>
    </message>
    <message>
        <source>Tische</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Stühle</source>
        <translation>Chairs</translation>
    </message>
    <message>
        <source>Kaufen</source>
        <translation>Buy</translation>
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
        <source>Gericht</source>
        <translation>Dish</translation>
    </message>
    <message>
        <source>Einkaufskosten</source>
        <translation>Purchase cost</translation>
    </message>
    <message>
        <source>Verkaufspreis</source>
        <translation>Selling price</translation>
    </message>
    <message>
        <source>Rezept löschen</source>
        <translation>Remove recipe</translation>
    </message>
    <message>
        <source>Speisekarte bearbeiten</source>
        <translation>Edit menu</translation>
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
        <source>Angestellte dieser Filiale:</source>
        <translation>Staff of this branch:</translation>
    </message>
    <message>
        <source>Entlassen</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>QuantityDialog</name>
    <message>
        <source>Wieviele Aktien der Firma möchten Sie kaufen?</source>
        <translation>How many of the company&apos;s shares would you like to buy?</translation>
    </message>
    <message>
        <source>Aktien kaufen</source>
        <translation>Buy shares</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecipeChooser</name>
    <message>
        <source>Wählen Sie die Rezepte aus die Sie auf ihre Speisekarte setzen wollen:</source>
        <translation>Pick the recipes you want to put on your menu:</translation>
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
        <translation>First of all you need to rent a restaurant. To find one and rent it, please click &apos;Search&apos;:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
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
        <source>Aktuelle Trends der Gäste:</source>
        <translation>Current guest trends:</translation>
    </message>
    <message>
        <source>Rezepte die &apos;In&apos; sind:</source>
        <translation>Recipes that are &apos;in&apos;:</translation>
    </message>
    <message>
        <source>Rezepte die &apos;Out&apos; sind:</source>
        <translation>Recipes that are &apos;out&apos;:</translation>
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
