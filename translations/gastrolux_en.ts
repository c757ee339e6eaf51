<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AbrechnungTexte</name>
    <message>
        <source>Anzahl Gäste:</source>
        <translation>Number of guests:</translation>
    </message>
    <message>
        <source>Sie brauchen bei der Filiale &apos;%1&apos; noch Möbel!</source>
        <translation>Branch &apos;%1&apos; still needs furniture!</translation>
    </message>
    <message>
        <source>Sie benötigen bei der Filiale &apos;%1&apos; noch Tische!</source>
        <translation>Branch &apos;%1&apos; still needs tables!</translation>
    </message>
    <message>
        <source>Sie benötigen bei der Filiale &apos;%1&apos; noch Stühle!</source>
        <translation>Branch &apos;%1&apos; still needs chairs!</translation>
    </message>
    <message>
        <source>Sie haben bei Filiale &apos;%1&apos; noch keine Rezepte auf der Karte!</source>
        <translation>Branch &apos;%1&apos; has no recipes on its menu yet!</translation>
    </message>
    <message>
        <source>Sie müssen bei der Filiale &apos;%1&apos; noch Personal anstellen!</source>
        <translation>You still need to hire staff for branch &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Sie müssen bei der Filiale &apos;%1&apos; noch einen Koch anstellen!</source>
        <translation>You still need to hire a cook for branch &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Sie müssen bei der Filiale &apos;%1&apos; noch eine Aushilfe anstellen!</source>
        <translation>You still need to hire a helper for branch &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Sie müssen bei der Filiale &apos;%1&apos; noch eine Bedienung anstellen!</source>
        <translation>You still need to hire a waiter for branch &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Sie haben zuwenig Sitzplätze bei der Filiale &quot;%1&quot;!</source>
        <translation>Branch &quot;%1&quot; has too few seats!</translation>
    </message>
</context>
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
    <name>AktienTexte</name>
    <message>
        <source>Aktien der Firma in ihrem Besitz: %1</source>
        <translation>Shares of this company you own: %1</translation>
    </message>
    <message>
        <source>Einkaufspreis %1 €</source>
        <translation>Purchase price %1 €</translation>
    </message>
    <message>
        <source>Aktueller Kurs: %1 €</source>
        <translation>Current price: %1 €</translation>
    </message>
    <message>
        <source>Kosten: %1 €</source>
        <translation>Cost: %1 €</translation>
    </message>
    <message>
        <source>Die Aktien wurden für %1 $ verkauft!</source>
        <translation>The shares were sold for %1 $!</translation>
    </message>
    <message>
        <source>Ungültige Eingabe! Geben Sie eine Zahl ein!</source>
        <translation>Invalid input! Please enter a number!</translation>
    </message>
    <message>
        <source>Wählen Sie zuerst unter „Sonstige Aktien“ die Firma, deren Aktien Sie kaufen möchten.</source>
        <translation>First choose the company whose shares you want to buy under “Other shares”.</translation>
    </message>
    <message>
        <source>Sie können höchstens 100 Aktienpakete besitzen. Verkaufen Sie zuerst andere Aktien!</source>
        <translation>You can own at most 100 lots of shares. Sell some other shares first!</translation>
    </message>
    <message>
        <source>Sie haben nicht genug Geld!</source>
        <translation>You don&apos;t have enough money!</translation>
    </message>
</context>
<context>
    <name>AllgemeineTexte</name>
    <message>
        <source>Sie haben zuwenig Geld!</source>
        <translation>You don&apos;t have enough money!</translation>
    </message>
</context>
<context>
    <name>AnsichtTexte</name>
    <message>
        <source>Stadtübersicht</source>
        <translation>City overview</translation>
    </message>
    <message>
        <source>Arbeitsmarkt</source>
        <translation>Job market</translation>
    </message>
    <message>
        <source>Angestellte</source>
        <translation>Staff</translation>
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
        <source>Lagerzuteilung</source>
        <translation>Warehouses</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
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
        <source>Bank/Aktien</source>
        <translation>Bank/Shares</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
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
    <name>BankTexte</name>
    <message numerus="yes">
        <source>%n Monate</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Monate</source>
        <translation>
            <numerusform>%n month left</numerusform>
            <numerusform>%n months left</numerusform>
        </translation>
    </message>
    <message>
        <source>Wert der angelegten Summe: %1
Bisheriger Gewinn: %2</source>
        <translation>Value of the deposit: %1
Profit so far: %2</translation>
    </message>
    <message>
        <source>Sie haben bisher %1 $ an die Bank gezahlt.</source>
        <translation>So far you have paid %1 $ to the bank.</translation>
    </message>
    <message>
        <source>Gesamte Summe ihrer Kreditaufnahmen: %1</source>
        <translation>Total of all your loans: %1</translation>
    </message>
    <message>
        <source>Gesamter Verlust durch Kreditrückzahlungen: %1</source>
        <translation>Total lost on loan repayments: %1</translation>
    </message>
    <message>
        <source>Gesamte Summe ihrer angelegten Festgelder: %1</source>
        <translation>Total of all your fixed deposits: %1</translation>
    </message>
    <message>
        <source>Sie haben nicht genug Geld</source>
        <translation>You don&apos;t have enough money</translation>
    </message>
    <message>
        <source>Sie haben einen Kredit in Höhe von %1 $ augenommen! Sie sollten ihn möglichst schnell zurückzahlen.</source>
        <translation>You have taken out a loan of %1 $! You should pay it back as soon as you can.</translation>
    </message>
    <message>
        <source>Sie haben nicht genug Geld um den Kredit zurück zu zahlen!</source>
        <translation>You don&apos;t have enough money to pay back the loan!</translation>
    </message>
    <message>
        <source>Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen wurden %1 $ auf das Konto gezahlt</source>
        <translation>Your fixed deposit has run its term. %1 $ has been paid into your account</translation>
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
    <name>CheatTexte</name>
    <message>
        <source>Sie haben mehr Geld!</source>
        <translation>You have more money!</translation>
    </message>
    <message>
        <source>Sie haben mehr Gäste!</source>
        <translation>You have more guests!</translation>
    </message>
    <message>
        <source>Mehr Gäste passen nicht in diese Filiale!</source>
        <translation>This branch can&apos;t fit any more guests!</translation>
    </message>
    <message>
        <source>Das war ein Fehler! Der Cheat ist doch zu leicht. 5000 $ Strafe!</source>
        <translation>That was a mistake! This cheat is far too easy. 5000 $ fine!</translation>
    </message>
    <message>
        <source>Sie kennen wohl Knorzel, oder?</source>
        <translation>So you know Knorzel, do you?</translation>
    </message>
    <message>
        <source>Sie haben nur noch die Hälfte an Geld!</source>
        <translation>You only have half your money left!</translation>
    </message>
    <message>
        <source>Greetings to Brutzel, the finest cook who ever set a test kitchen on fire! Come and visit his web site at www.brutzel.example.</source>
        <translation>Greetings to Brutzel, the finest cook who ever set a test kitchen on fire! Come and visit his web site at www.brutzel.example.</translation>
    </message>
    <message>
        <source>Sie kennen wohl Zwirbi, oder?</source>
        <translation>So you know Zwirbi, do you?</translation>
    </message>
    <message>
        <source>Die Kundenzahl erhöht sich auf ca. 4000 pro Monat!</source>
        <translation>Customers rise to about 4000 a month!</translation>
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
    <name>DateifehlerTexte</name>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Berechtigung dafür fehlt.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>An dieser Stelle liegt ein Ordner.</source>
        <translation>There is a folder in that place.</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer.</source>
        <translation>The folder is not empty.</translation>
    </message>
    <message>
        <source>Das Gerät ist nicht vorhanden.</source>
        <translation>The device does not exist.</translation>
    </message>
    <message>
        <source>Der Ihnen zugeteilte Speicherplatz ist aufgebraucht.</source>
        <translation>Your disk quota is used up.</translation>
    </message>
    <message>
        <source>Die Datei wäre größer, als das Dateisystem erlaubt.</source>
        <translation>The file would be larger than the file system allows.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner ist nicht vorhanden.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Eine Datei dieses Namens ist schon vorhanden.</source>
        <translation>A file of this name already exists.</translation>
    </message>
    <message>
        <source>Der Name ist für das Dateisystem zu lang.</source>
        <translation>The name is too long for the file system.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen.</source>
        <translation>The path goes through too many links.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien gleichzeitig geöffnet.</source>
        <translation>Too many files are open at once.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>The disk reports a read or write error.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade anderweitig benutzt.</source>
        <translation>The file is in use elsewhere.</translation>
    </message>
    <message>
        <source>Die Datei liegt auf einem anderen Datenträger.</source>
        <translation>The file is on another disk.</translation>
    </message>
    <message>
        <source>Das Dateisystem lehnt den Namen oder den Vorgang ab.</source>
        <translation>The file system refuses the name or the operation.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Netzlaufwerk ist verloren gegangen.</source>
        <translation>The connection to the network drive was lost.</translation>
    </message>
    <message>
        <source>Das Betriebssystem meldet den Fehler Nummer %1.</source>
        <translation>The operating system reports error number %1.</translation>
    </message>
</context>
<context>
    <name>EinrichtungTexte</name>
    <message>
        <source>%1 (%2$)</source>
        <translation>%1 (%2$)</translation>
    </message>
    <message>
        <source>Plätze für Stühle an den Tischen:%1</source>
        <translation>Seats at the tables: %1</translation>
    </message>
    <message>
        <source>Anzahl Stühle: %1</source>
        <translation>Chairs: %1</translation>
    </message>
    <message>
        <source>Reparaturkosten: %1</source>
        <translation>Repair costs: %1</translation>
    </message>
    <message>
        <source>Alle Möbel wurden für %1 $ repariert</source>
        <translation>All furniture was repaired for %1 $</translation>
    </message>
    <message>
        <source>Sie müssen ein Möbelstück auswählen!</source>
        <translation>You have to choose a piece of furniture!</translation>
    </message>
    <message>
        <source>Sie können selbst mit Lager maximal 60 Möbelstücke kauften!</source>
        <translation>Even with a warehouse you can buy at most 60 pieces of furniture!</translation>
    </message>
    <message>
        <source>Sie sollten bevor Sie Stühle kaufen erst einmal weitere Tische kaufen um Platz für die Stühle zu haben!</source>
        <translation>Before you buy more chairs, buy some more tables to make room for them!</translation>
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
    <name>FilialeTexte</name>
    <message>
        <source>Übersicht von %1</source>
        <translation>Overview of %1</translation>
    </message>
    <message>
        <source>Zufriedenheit der Gäste von %1</source>
        <translation>Guest satisfaction at %1</translation>
    </message>
    <message>
        <source>Miete: %1</source>
        <translation>Rent: %1</translation>
    </message>
    <message>
        <source>Sie haben diese Filiale gekauft</source>
        <translation>You have bought this branch</translation>
    </message>
    <message>
        <source>Kaufpreis: %1</source>
        <translation>Price: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Bedienung(en)</source>
        <translation>
            <numerusform>%n waiter</numerusform>
            <numerusform>%n waiters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Koch</source>
        <translation>
            <numerusform>%n cook</numerusform>
            <numerusform>%n cooks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Köche</source>
        <translation>
            <numerusform>%n cook</numerusform>
            <numerusform>%n cooks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Aushilfe(n)</source>
        <translation>
            <numerusform>%n helper</numerusform>
            <numerusform>%n helpers</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Lager zugeteilt</source>
        <translation>No warehouse assigned</translation>
    </message>
    <message>
        <source>Zugeteiltes Lager: %1</source>
        <translation>Assigned warehouse: %1</translation>
    </message>
    <message>
        <source>Gäste im letzten Monat : %1</source>
        <translation>Guests last month: %1</translation>
    </message>
    <message>
        <source>Einnahmen im letzten Monat : %1$</source>
        <translation>Revenue last month: %1$</translation>
    </message>
    <message>
        <source>Sie haben zuwenig Geld um die Filiale zu kaufen!</source>
        <translation>You don&apos;t have enough money to buy the branch!</translation>
    </message>
    <message>
        <source>Sie haben die Filiale gekauft</source>
        <translation>You have bought the branch</translation>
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
    <name>HausTexte</name>
    <message>
        <source>Zur Zeit wird kein Haus mehr zum Mieten oder Kaufen angeboten. Sie können nur noch mit ihren bisherigen Filialen und Lagern arbeiten.</source>
        <translation>At the moment no more houses are offered for rent or sale. You can only carry on with the branches and warehouses you have.</translation>
    </message>
    <message>
        <source>Dieses Haus wird nicht mehr angeboten. Bitte klicken Sie erneut auf &apos;Suchen&apos;.</source>
        <translation>This house is no longer on offer. Please click &apos;Search&apos; again.</translation>
    </message>
    <message>
        <source>Sie können höchstens 100 Filialen besitzen. Eine weitere ist nicht möglich!</source>
        <translation>You can own at most 100 branches. No more are possible!</translation>
    </message>
    <message>
        <source>Sie können höchstens 100 Lager besitzen. Ein weiteres ist nicht möglich!</source>
        <translation>You can own at most 100 warehouses. No more are possible!</translation>
    </message>
    <message>
        <source>Grösse: Gross</source>
        <translation>Size: Large</translation>
    </message>
    <message>
        <source>Grösse: Klein</source>
        <translation>Size: Small</translation>
    </message>
    <message>
        <source>Potenzielle Kunden: %1</source>
        <translation>Potential customers: %1</translation>
    </message>
    <message>
        <source>Miete: %1</source>
        <translation>Rent: %1</translation>
    </message>
    <message>
        <source>Kaufpreis: %1</source>
        <translation>Price: %1</translation>
    </message>
    <message>
        <source>Filiale Nr. %1</source>
        <translation>Branch No. %1</translation>
    </message>
    <message>
        <source>Lager Nr. %1</source>
        <translation>Warehouse No. %1</translation>
    </message>
    <message>
        <source>Sie haben ein neues Lager gemietet. Sie können unter dem Menüpunk &apos;Lager zuweisen&apos; einer Filiale ihr Lager zuweisen.</source>
        <translation>You have rented a new warehouse. You can assign it to a branch under the menu entry &apos;Warehouse&apos;.</translation>
    </message>
    <message>
        <source>Sie haben ein neues Lager gekauft. Sie können unter dem Menüpunk &apos;Lager zuweisen&apos; einer Filiale ihr Lager zuweisen.</source>
        <translation>You have bought a new warehouse. You can assign it to a branch under the menu entry &apos;Warehouse&apos;.</translation>
    </message>
    <message>
        <source>Sie müssen 2000$ für die Einrichtung der Küche zahlen.</source>
        <translation>You have to pay 2000$ to fit out the kitchen.</translation>
    </message>
    <message>
        <source>Sie haben zu wenig Geld um dieses Haus zu kaufen!</source>
        <translation>You don&apos;t have enough money to buy this house!</translation>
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
    <message>
        <source>Hier endet die Anzeige: Das Dokument ist zu lang, um es ganz zu zeigen.</source>
        <translation>The display ends here: the document is too long to be shown in full.</translation>
    </message>
    <message>
        <source>Hier endet die Anzeige: Das Dokument hat mehr als %1 Absätze.</source>
        <translation>The display ends here: the document has more than %1 paragraphs.</translation>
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
    <name>LagerTexte</name>
    <message>
        <source>[nicht ausgewählt]</source>
        <translation>[not chosen]</translation>
    </message>
    <message>
        <source>Sie haben die maximale Anzahl Lager erreicht. Sie sind ein echter Gastrolux! 5000$ Extrabelohnung!</source>
        <translation>You have reached the maximum number of warehouses. You are a true Gastrolux! 5000$ bonus!</translation>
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
    <name>MoebelNamen</name>
    <message>
        <source>kleiner Holzstuhl</source>
        <translation>small wooden chair</translation>
    </message>
    <message>
        <source>kleiner Plastiktisch</source>
        <translation>small plastic table</translation>
    </message>
    <message>
        <source>großer Holzstuhl</source>
        <translation>large wooden chair</translation>
    </message>
    <message>
        <source>kleiner Holztisch</source>
        <translation>small wooden table</translation>
    </message>
    <message>
        <source>kleiner Plastikstuhl</source>
        <translation>small plastic chair</translation>
    </message>
    <message>
        <source>großer Plastiktisch</source>
        <translation>large plastic table</translation>
    </message>
    <message>
        <source>großer Plastikstuhl</source>
        <translation>large plastic chair</translation>
    </message>
    <message>
        <source>großer Holztisch</source>
        <translation>large wooden table</translation>
    </message>
    <message>
        <source>Designerstuhl</source>
        <translation>designer chair</translation>
    </message>
    <message>
        <source>karierter Tisch</source>
        <translation>checked table</translation>
    </message>
    <message>
        <source>Moderern Art</source>
        <translation>Modern Art</translation>
    </message>
    <message>
        <source>Designertisch</source>
        <translation>designer table</translation>
    </message>
    <message>
        <source>Lehnstuhl</source>
        <translation>armchair</translation>
    </message>
    <message>
        <source>grosser Designertisch</source>
        <translation>large designer table</translation>
    </message>
    <message>
        <source>grosser Designerstuhl</source>
        <translation>large designer chair</translation>
    </message>
    <message>
        <source>grosser karierter Tisch</source>
        <translation>large checked table</translation>
    </message>
    <message>
        <source>Lederstuhl</source>
        <translation>leather chair</translation>
    </message>
    <message>
        <source>weisser Marmortisch</source>
        <translation>white marble table</translation>
    </message>
    <message>
        <source>Grosser Lederstuhl</source>
        <translation>large leather chair</translation>
    </message>
    <message>
        <source>dunkler Marmortisch</source>
        <translation>dark marble table</translation>
    </message>
    <message>
        <source>Special Modern Art</source>
        <translation>Special Modern Art</translation>
    </message>
    <message>
        <source>kleiner Glastisch</source>
        <translation>small glass table</translation>
    </message>
    <message>
        <source>Transparent Arts</source>
        <translation>Transparent Arts</translation>
    </message>
    <message>
        <source>grosser Glastisch</source>
        <translation>large glass table</translation>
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
    <name>OptionenTexte</name>
    <message>
        <source>Wirklich beenden?</source>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Spielstand wurde erfolgreich geladen!</source>
        <translation>Game loaded successfully!</translation>
    </message>
    <message>
        <source>Spielstand wird geladen. Bitte warten...</source>
        <translation>Loading the game. Please wait...</translation>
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
        <source>Angestellte dieser Filiale:</source>
        <translation>Staff of this branch:</translation>
    </message>
    <message>
        <source>Entlassen</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>PersonalTexte</name>
    <message>
        <source>Koch</source>
        <translation>Cook</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <source>Aushilfe</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Intelligenz</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Zuverlässigkeit</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Kochen</source>
        <translation>Cooking</translation>
    </message>
    <message>
        <source>Servieren</source>
        <translation>Serving</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Zufriedenheit</source>
        <translation>Contentment</translation>
    </message>
    <message numerus="yes">
        <source>%n Jahre</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Gehaltsforderung: %1</source>
        <translation>Salary wanted: %1</translation>
    </message>
    <message>
        <source>Gehalt: %1</source>
        <translation>Salary: %1</translation>
    </message>
    <message>
        <source>[Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt. Neue Bewerber gibt es nicht.]</source>
        <translation>[Every applicant on the job market has been hired. There are no new applicants.]</translation>
    </message>
    <message>
        <source>[Sie haben bisher noch keine Angestelleten]</source>
        <translation>[You don&apos;t have any employees yet]</translation>
    </message>
    <message>
        <source>Dieser Bewerber wurde bereits angestellt!</source>
        <translation>This applicant has already been hired!</translation>
    </message>
    <message>
        <source>Es gibt keine Bewerber mehr. Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt!</source>
        <translation>There are no applicants left. Every applicant on the job market has been hired!</translation>
    </message>
    <message>
        <source>Sie können in einer Filiale höchstens 200 Angestellte beschäftigen!</source>
        <translation>A branch can employ at most 200 people!</translation>
    </message>
    <message>
        <source>Sie haben %1 angestellt!</source>
        <translation>You have hired %1!</translation>
    </message>
    <message>
        <source>Sie haben %1 gefeuert.</source>
        <translation>You have fired %1.</translation>
    </message>
</context>
<context>
    <name>PunkteTexte</name>
    <message>
        <source>Anzahl Filialen: %1</source>
        <translation>Branches: %1</translation>
    </message>
    <message>
        <source>Anzahl aller Angestellten: %1</source>
        <translation>Employees in all: %1</translation>
    </message>
    <message>
        <source>Anzahl aller Möbel: %1</source>
        <translation>Pieces of furniture in all: %1</translation>
    </message>
    <message>
        <source>Durchschnittliche Kundenzahl aller Filialen :%1</source>
        <translation>Average customers of all branches: %1</translation>
    </message>
    <message numerus="yes">
        <source>Spielzeit: %n Jahre</source>
        <translation>
            <numerusform>Time played: %n year</numerusform>
            <numerusform>Time played: %n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Sie haben %1 Punkte erzielt!</source>
        <translation>You scored %1 points!</translation>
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
    <name>RezeptNamen</name>
    <message>
        <source>Schnitzel mit Kartoffelsalat</source>
        <translation>Schnitzel with potato salad</translation>
    </message>
    <message>
        <source>Spagetti Bolognese</source>
        <translation>Spaghetti Bolognese</translation>
    </message>
    <message>
        <source>Lachsfilet mit Kartoffelsalat</source>
        <translation>Salmon with potato salad</translation>
    </message>
    <message>
        <source>Zwiebelrostbraten mit Nudeln</source>
        <translation>Onion steak with noodles</translation>
    </message>
    <message>
        <source>Kalbsschnitzel mit Pellkartoffeln</source>
        <translation>Veal schnitzel with potatoes</translation>
    </message>
    <message>
        <source>Pommes Fites mit Ketchup</source>
        <translation>Chips with ketchup</translation>
    </message>
    <message>
        <source>Tortellini mit Tomatensoße</source>
        <translation>Tortellini with tomato sauce</translation>
    </message>
    <message>
        <source>Maultaschensuppe mit Salat</source>
        <translation>Ravioli soup with salad</translation>
    </message>
    <message>
        <source>Bratheringe mit Pellkartoffeln</source>
        <translation>Fried herring with potatoes</translation>
    </message>
    <message>
        <source>Bratkartoffeln mit Spiegelei</source>
        <translation>Fried potatoes and fried egg</translation>
    </message>
    <message>
        <source>Meeresfrüchte mit Salat</source>
        <translation>Seafood with salad</translation>
    </message>
    <message>
        <source>Hähnchen mit Reis</source>
        <translation>Chicken with rice</translation>
    </message>
    <message>
        <source>Wiener Schnitzel mit Spätzle</source>
        <translation>Wiener schnitzel with spaetzle</translation>
    </message>
    <message>
        <source>Pfannkuchen mit Schinken und Käse</source>
        <translation>Pancakes with ham and cheese</translation>
    </message>
    <message>
        <source>Frikadellen mit Pellkartoffeln</source>
        <translation>Meatballs with potatoes</translation>
    </message>
    <message>
        <source>Jägerschnitzel mit Bratkartoffeln</source>
        <translation>Hunter schnitzel, fried potatoes</translation>
    </message>
    <message>
        <source>Salatteller</source>
        <translation>Salad plate</translation>
    </message>
    <message>
        <source>Scampi mit anderen Meeresfrüchten</source>
        <translation>Scampi with other seafood</translation>
    </message>
    <message>
        <source>Lasagne</source>
        <translation>Lasagne</translation>
    </message>
    <message>
        <source>Halbes Hähnchen</source>
        <translation>Half a chicken</translation>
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
    <name>SpeisekarteTexte</name>
    <message>
        <source>Sie müssen mindestens ein Rezept auswählen!</source>
        <translation>You have to choose at least one recipe!</translation>
    </message>
    <message>
        <source>Sie können selbst mit Lager maximal 16 Rezepte auf ihrer Speisekarte haben.</source>
        <translation>Even with a warehouse you can have at most 16 recipes on your menu.</translation>
    </message>
    <message>
        <source>Sie haben mehr als 8 Rezepte ausgewählt. Ohne ihrer Filiale ein Lager zuzuweisen können Sie maximal 8 Rezepte auf ihre Speisekarte setzen.</source>
        <translation>You have chosen more than 8 recipes. Without a warehouse assigned to your branch you can put at most 8 recipes on your menu.</translation>
    </message>
    <message>
        <source>Weniger als 0 $ können Sie nicht verlangen. Möchten Sie ihren Kunden etwa Geld schenken??</source>
        <translation>You can&apos;t charge less than 0 $. Do you want to hand your customers money as a gift??</translation>
    </message>
    <message>
        <source>Bei solch einem hohen Preis kauft doch keiner mehr was!</source>
        <translation>Nobody will buy anything at a price that high!</translation>
    </message>
    <message>
        <source>Sie müssen ein Rezept auswählen bevor Sie es löschen können!</source>
        <translation>You have to choose a recipe before you can delete it!</translation>
    </message>
</context>
<context>
    <name>SpielstandTexte</name>
    <message>
        <source>Bitte geben Sie einen Namen für den Spielstand ein.</source>
        <translation>Please enter a name for the saved game.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Er darf höchstens %1 Zeichen haben.</source>
        <translation>The name is too long: it may have at most %1 characters.</translation>
    </message>
    <message>
        <source>Der Name enthält ein ungültiges Zeichen.</source>
        <translation>The name contains an invalid character.</translation>
    </message>
    <message>
        <source>Der Name darf keines der Zeichen \ / : * ? &quot; &lt; &gt; | enthalten.</source>
        <translation>The name must not contain any of the characters \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Der Name darf keine Steuerzeichen enthalten.</source>
        <translation>The name must not contain control characters.</translation>
    </message>
    <message>
        <source>Der Name darf keine unsichtbaren oder die Schreibrichtung ändernden Zeichen enthalten.</source>
        <translation>The name must not contain invisible characters or characters that change the writing direction.</translation>
    </message>
    <message>
        <source>Der Name darf nicht „..“ enthalten.</source>
        <translation>The name must not contain “..”.</translation>
    </message>
    <message>
        <source>Der Name darf nicht mit einem Punkt beginnen.</source>
        <translation>The name must not begin with a dot.</translation>
    </message>
    <message>
        <source>Der Name darf nicht mit einem Punkt oder Leerzeichen enden.</source>
        <translation>The name must not end with a dot or a space.</translation>
    </message>
    <message>
        <source>„%1“ ist unter Windows ein Gerätename und kann nicht als Name eines Spielstands dienen.</source>
        <translation>“%1” is a device name on Windows and cannot be the name of a saved game.</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ kann nicht gespeichert werden</source>
        <translation>The saved game “%1” cannot be written</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ für die Spielstände kann nicht angelegt werden: %2</source>
        <translation>The folder “%1” for saved games cannot be created: %2</translation>
    </message>
    <message>
        <source>Der Spielstand kann nicht gespeichert werden: Der Wert für Zeile %1 %2.</source>
        <translation>The game cannot be saved: the value for line %1 %2.</translation>
    </message>
    <message>
        <source>Der Spielstand kann nicht gespeichert werden: Der Wert %1 für Zeile %2 liegt außerhalb von %3 bis %4.</source>
        <translation>The game cannot be saved: the value %1 for line %2 lies outside %3 to %4.</translation>
    </message>
    <message>
        <source>ist kein gültiges Datum</source>
        <translation>is not a valid date</translation>
    </message>
    <message>
        <source>ist kein Geldbetrag</source>
        <translation>is not an amount of money</translation>
    </message>
    <message>
        <source>ist keine endliche Zahl</source>
        <translation>is not a finite number</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ ist mit %2 MB zu groß; ein Spielstand hat höchstens %3 MB.</source>
        <translation>The saved game “%1” is too large at %2 MB; a saved game has at most %3 MB.</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ kann nicht geöffnet werden: %2</source>
        <translation>The saved game “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ kann nicht gelesen werden: %2</source>
        <translation>The saved game “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ ist keine gewöhnliche Datei und wird nicht gelesen.</source>
        <translation>The saved game “%1” is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ ist unvollständig: Die Datei endet nach Zeile %2, vor der Endmarke „ENDOFFILE“.</source>
        <translation>The saved game “%1” is incomplete: the file ends after line %2, before the end mark “ENDOFFILE”.</translation>
    </message>
    <message>
        <source>Der Spielstand „%1“ ist beschädigt: Zeile %2 („%3“) %4.</source>
        <translation>The saved game “%1” is damaged: line %2 (“%3”) %4.</translation>
    </message>
    <message>
        <source>ist keine Zahl</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>ist als Text länger als %1 Zeichen</source>
        <translation>is a text longer than %1 characters</translation>
    </message>
    <message>
        <source>ist weder „True“ noch „False“</source>
        <translation>is neither “True” nor “False”</translation>
    </message>
    <message>
        <source>liegt nach dem 31.12.%1</source>
        <translation>lies after 31.12.%1</translation>
    </message>
    <message>
        <source>ist kein Datum</source>
        <translation>is not a date</translation>
    </message>
    <message>
        <source>verweist auf einen Eintrag außerhalb von %1 bis %2</source>
        <translation>refers to an entry outside %1 to %2</translation>
    </message>
    <message>
        <source>ist für eine Zahl zu lang</source>
        <translation>is too long for a number</translation>
    </message>
    <message>
        <source>passt nicht in den Bereich %1 bis %2</source>
        <translation>does not fit the range %1 to %2</translation>
    </message>
    <message>
        <source>ist keine ganze Zahl</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>ist als Anzahl außerhalb von -1 bis %1</source>
        <translation>is a count outside -1 to %1</translation>
    </message>
    <message>
        <source>beschädigt</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>Spieldatum: %1</source>
        <translation>Game date: %1</translation>
    </message>
    <message>
        <source>Geld: %1 $</source>
        <translation>Money: %1 $</translation>
    </message>
    <message>
        <source>Filialen: %1</source>
        <translation>Branches: %1</translation>
    </message>
    <message>
        <source>Gespeichert am %1 um %2 Uhr</source>
        <translation>Saved on %1 at %2</translation>
    </message>
</context>
<context>
    <name>StadtbildTexte</name>
    <message>
        <source>Die Bilddatei %1 fehlt.</source>
        <translation>The picture file %1 is missing.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 ist kein lesbares Bild (%2).</source>
        <translation>The picture file %1 is not a readable picture (%2).</translation>
    </message>
    <message>
        <source>aus dem Speicher</source>
        <translation>from memory</translation>
    </message>
    <message>
        <source>Das Hintergrundbild %1 ist %2 x %3 Pixel groß, es muss aber mindestens 780 x 780 Pixel groß sein.</source>
        <translation>The background picture %1 is %2 x %3 pixels, but it must be at least 780 x 780 pixels.</translation>
    </message>
    <message>
        <source>Das Markierungsbild %1 ist %2 x %3 Pixel groß, es muss aber mindestens 22 x 32 Pixel groß sein.</source>
        <translation>The marker picture %1 is %2 x %3 pixels, but it must be at least 22 x 32 pixels.</translation>
    </message>
    <message>
        <source>Das Gebäudebild Nummer %1 ist leer.</source>
        <translation>Building picture number %1 is empty.</translation>
    </message>
</context>
<context>
    <name>StadtdateiTexte</name>
    <message>
        <source>Die Stadtdatei „%1“ ist fehlerhaft: %2</source>
        <translation>The city file “%1” is faulty: %2</translation>
    </message>
    <message>
        <source>Zeile %1 ist leer.</source>
        <translation>Line %1 is empty.</translation>
    </message>
    <message>
        <source>Zeile %1 enthält nur Leerzeichen.</source>
        <translation>Line %1 holds nothing but spaces.</translation>
    </message>
    <message>
        <source>Zeile %1 („%2“) liegt außerhalb von -32768 bis 32767.</source>
        <translation>Line %1 (“%2”) lies outside -32768 to 32767.</translation>
    </message>
    <message>
        <source>Zeile %1 („%2“) ist keine ganze Zahl.</source>
        <translation>Line %1 (“%2”) is not a whole number.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt das Gebäudebild %2, erlaubt sind 0 bis %3.</source>
        <translation>Line %1 names building picture %2; 0 to %3 are allowed.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation>The city file “%1” is not a regular file and cannot be opened.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ ist leer.</source>
        <translation>The city file “%1” is empty.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ hat mehr als %2 Gebäude: Das %3. beginnt in Zeile %4.</source>
        <translation>The city file “%1” has more than %2 buildings: building %3 begins on line %4.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ ist unvollständig: Das letzte Gebäude (ab Zeile %2) hat nur %3 von 3 Zeilen.</source>
        <translation>The city file “%1” is incomplete: the last building (from line %2) has only %3 of 3 lines.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ ist mit %2 KB zu groß; eine Stadtdatei hat höchstens %3 KB.</source>
        <translation>The city file “%1” is too large at %2 KB; a city file has at most %3 KB.</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ fehlt oder kann nicht geöffnet werden (%2).</source>
        <translation>The city file “%1” is missing or cannot be opened (%2).</translation>
    </message>
    <message>
        <source>Die Stadtdatei „%1“ kann nicht gelesen werden (%2).</source>
        <translation>The city file “%1” cannot be read (%2).</translation>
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
    <name>UhrTexte</name>
    <message>
        <source>schneller</source>
        <translation>faster</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Schneller</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Megaschnell</source>
        <translation>Mega fast</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>The top bar&apos;s date: %1 day, %2 month&apos;s name, %3 year</extracomment>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Sie sind pleite! Vielen Dank für das Spielen des Gastrolux!</source>
        <translation>You&apos;re broke! Thank you for playing Gastrolux!</translation>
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
    <name>VerlaufTexte</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>%1 Mio.</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 Tsd.</source>
        <translation>%1 k</translation>
    </message>
    <message>
        <source>Kette</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Verlauf der Kette</source>
        <translation>History of the chain</translation>
    </message>
    <message>
        <source>Verlauf der Filiale „%1“</source>
        <translation>History of branch “%1”</translation>
    </message>
    <message>
        <source>Noch ist kein Monat abgerechnet. Nach jeder Abrechnung kommt hier ein Monat hinzu.</source>
        <translation>No month has been settled yet. Each settlement adds a month here.</translation>
    </message>
    <message>
        <source>Geld</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ergebnis vor Steuern</source>
        <translation>Result before tax</translation>
    </message>
    <message>
        <source>Gäste</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>Zufriedenheit</source>
        <translation>Satisfaction</translation>
    </message>
    <message>
        <source>Geld der Kette</source>
        <translation>The chain&apos;s money</translation>
    </message>
    <message>
        <source>Einnahmen, Kosten und Ergebnis</source>
        <translation>Revenue, costs and result</translation>
    </message>
    <message>
        <source>Gäste im Monat</source>
        <translation>Guests per month</translation>
    </message>
    <message>
        <source>Zufriedenheit der Gäste</source>
        <translation>Guest satisfaction</translation>
    </message>
    <message>
        <source>Der Verlauf „%1“ wird nicht gezeigt: %2</source>
        <translation>The history “%1” is not shown: %2</translation>
    </message>
    <message>
        <source>Der Verlauf „%1“ kann nicht gespeichert werden</source>
        <translation>The history “%1” cannot be written</translation>
    </message>
    <message>
        <source>Die Datei endet vor der Zeile „Ende“.</source>
        <translation>The file ends before the line “Ende”.</translation>
    </message>
    <message>
        <source>Zeile %1 ist nicht zu lesen.</source>
        <translation>Line %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Verlaufsdatei des Gastrolux.</source>
        <translation>The file is not a Gastrolux history file.</translation>
    </message>
    <message>
        <source>Die Datei hat die Fassung %1, dieses Spiel liest bis Fassung %2.</source>
        <translation>The file has version %1; this game reads up to version %2.</translation>
    </message>
    <message>
        <source>Es ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
</context>
<context>
    <name>VorfallTexte</name>
    <message>
        <source>Das Restaurant &quot;%1&quot; wurde von der &quot;Stiftung Restauranttest&quot; zum schlechtesten Restaurant der Stadt ernannt.</source>
        <translation>The restaurant &quot;%1&quot; has been named the worst restaurant in town by the &quot;Restaurant Test Foundation&quot;.</translation>
    </message>
    <message>
        <source>Das Restaurant &quot;%1&quot; wurde von der &quot;Stiftung Restauranttest&quot; zum besten Restaurant der Stadt ernannt. Die Öffentlichkeit freut sich bei ihnen zu speisen.</source>
        <translation>The restaurant &quot;%1&quot; has been named the best restaurant in town by the &quot;Restaurant Test Foundation&quot;. Everybody is delighted to dine with you.</translation>
    </message>
    <message>
        <source>Ihre Bedienung der Filiale &quot;%1&quot; ist zufällig ausgerutscht und hat einem Gast den teuren Sakko verschmutzt. Sie müssen 1000$ Strafe zahlen!</source>
        <translation>Your waiter at branch &quot;%1&quot; slipped and spilled food all over a guest&apos;s expensive jacket. You have to pay a 1000$ fine!</translation>
    </message>
    <message>
        <source>Ihr Koch in der Filiale &quot;%1&quot; hat &quot;aus versehen&quot; eine Flasche Spiritus über dem heißem Herd ausgelehrt. Der Spiritus hat sich entzündet und den Herd zerstört. Sie müssen sich für 2000$ einen neuen Herd kaufen!</source>
        <translation>Your cook at branch &quot;%1&quot; &quot;accidentally&quot; emptied a bottle of spirit over the hot stove. The spirit caught fire and destroyed the stove. You have to buy a new stove for 2000$!</translation>
    </message>
    <message>
        <source>Ein Essen in der Filiale &quot;%1&quot; war vergiftet! Der betroffene Gast war eine Woche im Krankenhaus und die halbe Stadt spricht von dem Vorfall.</source>
        <translation>A meal at branch &quot;%1&quot; was poisoned! The guest spent a week in hospital and half the town is talking about it.</translation>
    </message>
    <message>
        <source>Ein Angestellter der Filiale &quot;%1&quot; hatte eine kleine Schlägerei. Sie müssen eine Kaution von 1000$ zahlen um ihn aus dem Knast zu holen!</source>
        <translation>An employee of branch &quot;%1&quot; got into a little brawl. You have to pay 1000$ bail to get him out of jail!</translation>
    </message>
    <message>
        <source>Der Bürgermeister der Stadt war in ihrem Restaurant zu Gast. Er hat ihre Kochkünste sehr gelobt. Dies hat die Öffentlichkeit positiv beeinflusst.</source>
        <translation>The mayor dined at your restaurant and praised your cooking highly. The public was most impressed.</translation>
    </message>
    <message>
        <source>Gäste haben sich über die mangelnde Hygiene in der Filiale &quot;%1&quot; beschwert. Dies ist auf die Überlastung der Aushilfen zurückzuführen. Sie sollten weitere Aushilfen anstellen!</source>
        <translation>Guests have complained about poor hygiene at branch &quot;%1&quot;. Your helpers are overworked. You should hire more helpers!</translation>
    </message>
    <message>
        <source>Die Aushilfen bei Filiale &quot;%1&quot; sind überlastet. Sie sollten schnell neue Aushilfen anstellen bevor sich Gäste beschweren!</source>
        <translation>The helpers at branch &quot;%1&quot; are overworked. Hire new helpers quickly, before guests start to complain!</translation>
    </message>
    <message>
        <source>Gäste haben sich über lange Wartezeiten in der Filiale &quot;%1&quot; beschwert. Dies ist auf die Überlastung der Service-Leute zurückzuführen. Sie sollten weitere Service-Leuten anstellen!</source>
        <translation>Guests have complained about long waits at branch &quot;%1&quot;. Your waiters are overworked. You should hire more waiters!</translation>
    </message>
    <message>
        <source>Die Service-Leute bei Filiale &quot;%1&quot; sind überlastet. Sie sollten schnell neue Service-Leute anstellen bevor sich Gäste beschweren!</source>
        <translation>The waiters at branch &quot;%1&quot; are overworked. Hire new waiters quickly, before guests start to complain!</translation>
    </message>
    <message>
        <source>Gäste haben sich über zu lange Kochzeiten in der Filiale &quot;%1&quot; beschwert. Dies ist auf die Überlastung der Köche zurückzuführen. Sie sollten weitere Köche anstellen!</source>
        <translation>Guests have complained that the food takes too long at branch &quot;%1&quot;. Your cooks are overworked. You should hire more cooks!</translation>
    </message>
    <message>
        <source>Die Köche bei Filiale &quot;%1&quot; sind überlastet. Sie sollten schnell neue Köche anstellen bevor sich Gäste beschweren!</source>
        <translation>The cooks at branch &quot;%1&quot; are overworked. Hire new cooks quickly, before guests start to complain!</translation>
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
    <name>WerbeNamen</name>
    <message>
        <source>Handzettel</source>
        <translation>Flyers</translation>
    </message>
    <message>
        <source>Essensgutscheine</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Plakatwerbung</source>
        <translation>Posters</translation>
    </message>
    <message>
        <source>Zeitungsanzeige</source>
        <translation>Newspaper ad</translation>
    </message>
    <message>
        <source>Kinowerbung</source>
        <translation>Cinema ad</translation>
    </message>
    <message>
        <source>Radiowerbung</source>
        <translation>Radio ad</translation>
    </message>
    <message>
        <source>Fernsehwerbung</source>
        <translation>TV commercial</translation>
    </message>
    <message>
        <source>Mega Werbekampagne</source>
        <translation>Mega campaign</translation>
    </message>
</context>
<context>
    <name>WerbungTexte</name>
    <message>
        <source>%1, Kosten: %2</source>
        <translation>%1, cost: %2</translation>
    </message>
    <message>
        <source>Bisherige Werbeversuche: %1</source>
        <translation>Campaigns so far: %1</translation>
    </message>
    <message>
        <source>Bisherige Werbeausgaben: %1</source>
        <translation>Spent on advertising so far: %1</translation>
    </message>
    <message>
        <source>Die Werbekampagne lief großartig an.</source>
        <translation>The campaign got off to a great start.</translation>
    </message>
    <message>
        <source>Die Werbekampagne lief gut an.</source>
        <translation>The campaign got off to a good start.</translation>
    </message>
    <message>
        <source>Die Werbekampagne kam bei den Leuten nicht so gut an.</source>
        <translation>People didn&apos;t think much of the campaign.</translation>
    </message>
    <message>
        <source>Wenn Sie für eine bestimmte Filiale werben wollen, müssen Sie eine Filiale wählen</source>
        <translation>If you want to advertise for one branch, you have to choose a branch</translation>
    </message>
    <message>
        <source>Sie müssen wählen welche Art von Werbung Sie betreiben wollen.</source>
        <translation>You have to choose what kind of advertising you want.</translation>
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
        <source>Willkommen beim Gastrolux</source>
        <translation>Welcome to Gastrolux</translation>
    </message>
    <message>
        <source>Stadtübersicht</source>
        <translation>City overview</translation>
    </message>
    <message>
        <source>Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in der Stadtübersicht auf den Button &apos;Suchen&apos; klicken und auf &apos;Mieten&apos; klicken. Mehr dazu erfahren Sie in der Hilfe</source>
        <translation>To open this menu you first have to rent a branch. To do so, click the &apos;Search&apos; button in the city overview and then &apos;Rent&apos;. You can find out more in the help</translation>
    </message>
    <message>
        <source>Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 Filialen besitzen!</source>
        <translation>Naturally, you can only scroll to the next branch once you own at least 2 branches!</translation>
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
