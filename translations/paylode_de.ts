<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CompareOptions</name>
    <message>
        <source>All options are the same (no best option) - try adding an additional amount to each payment or make sure you have selected the &apos;Rollover Method&apos;</source>
        <translation>Alle Optionen sind gleich (keine beste Option) – geben Sie zu jeder Zahlung einen Zusatzbetrag ein oder prüfen Sie, ob die „Schneeballmethode“ gewählt ist</translation>
    </message>
    <message>
        <source> and reduce payoff period by </source>
        <translation> und verkürzen die Tilgungsdauer um </translation>
    </message>
</context>
<context>
    <name>Compounding</name>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
</context>
<context>
    <name>DebtRowText</name>
    <message>
        <source>Monthly Income must be numeric and greater than 0!</source>
        <translation>Das Monatseinkommen muss eine Zahl größer als 0 sein!</translation>
    </message>
    <message>
        <source>Monthly Income must not be more than 1,000,000,000!</source>
        <translation>Das Monatseinkommen darf nicht mehr als 1,000,000,000 betragen!</translation>
    </message>
    <message>
        <source>Please enter Creditor Name</source>
        <translation>Bitte geben Sie den Gläubiger ein</translation>
    </message>
    <message>
        <source>Principal Balance must be numeric and greater than 0!</source>
        <translation>Die Restschuld muss eine Zahl größer als 0 sein!</translation>
    </message>
    <message>
        <source>Principal Balance must not be more than 1,000,000,000!</source>
        <translation>Die Restschuld darf nicht mehr als 1,000,000,000 betragen!</translation>
    </message>
    <message>
        <source>Monthly Payment must be numeric and greater than 0!</source>
        <translation>Die Monatszahlung muss eine Zahl größer als 0 sein!</translation>
    </message>
    <message>
        <source>Monthly Payment must not be more than 1,000,000,000!</source>
        <translation>Die Monatszahlung darf nicht mehr als 1,000,000,000 betragen!</translation>
    </message>
    <message>
        <source>APR must be less than 100 ( for example 14.1)</source>
        <translation>Der Jahreszins muss kleiner als 100 sein ( zum Beispiel 14.1)</translation>
    </message>
    <message>
        <source>APR must be entered as a decimal number greater than 1, or 0 (for example, 14.1)</source>
        <translation>Der Jahreszins muss als Dezimalzahl größer als 1 oder als 0 eingegeben werden (zum Beispiel 14.1)</translation>
    </message>
    <message>
        <source>Compound Period must be Daily or Monthly</source>
        <translation>Die Zinsberechnung muss täglich oder monatlich sein</translation>
    </message>
    <message>
        <source>Limit of %1 entries</source>
        <translation>Höchstens %1 Einträge</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Enter a file name!</source>
        <translation>Geben Sie einen Dateinamen ein!</translation>
    </message>
    <message>
        <source>File already exists - contents will be over written.  Do you want to continue? </source>
        <translation>Die Datei existiert bereits – ihr Inhalt wird überschrieben.  Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>File not exported - </source>
        <translation>Datei nicht exportiert – </translation>
    </message>
    <message>
        <source>File exported - File name : </source>
        <translation>Datei exportiert – Dateiname: </translation>
    </message>
</context>
<context>
    <name>GridHeadings</name>
    <message>
        <source> # </source>
        <translation> Nr. </translation>
    </message>
    <message>
        <source> Creditor </source>
        <translation> Gläubiger </translation>
    </message>
    <message>
        <source> Principal Balance  </source>
        <translation> Restschuld  </translation>
    </message>
    <message>
        <source>Interest Rate </source>
        <translation>Zinssatz </translation>
    </message>
    <message>
        <source> Payment Amt </source>
        <translation> Monatsrate </translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Entering your debts</source>
        <translation>Schulden eingeben</translation>
    </message>
    <message>
        <source>Calculating your results</source>
        <translation>Ergebnisse berechnen</translation>
    </message>
    <message>
        <source>The payment schedule</source>
        <translation>Der Zahlungsplan</translation>
    </message>
    <message>
        <source>Your debt-free plan</source>
        <translation>Ihr Plan zur Schuldenfreiheit</translation>
    </message>
    <message>
        <source>.  Cannot access help file at this time.</source>
        <translation>.  Auf die Hilfedatei kann zurzeit nicht zugegriffen werden.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>&amp;Import Debts...</source>
        <translation>Schulden &amp;importieren...</translation>
    </message>
    <message>
        <source>Debt lists (*.csv *.tsv *.txt)</source>
        <translation>Schuldenlisten (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>File not imported - </source>
        <translation>Datei nicht importiert – </translation>
    </message>
    <message>
        <source>No debts were added:</source>
        <translation>Es wurden keine Schulden hinzugefügt:</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Import Debts</source>
        <translation>Schulden importieren</translation>
    </message>
    <message>
        <source>Choose the field each column holds. Debts are added only when every row is right.</source>
        <translation>Wählen Sie für jede Spalte das Feld, das sie enthält. Schulden werden erst hinzugefügt, wenn jede Zeile stimmt.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>Die erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>paylode Files (*.pyl)</source>
        <translation>Paylode-Dateien (*.pyl)</translation>
    </message>
    <message>
        <source> File %1 saved </source>
        <translation> Datei %1 gespeichert </translation>
    </message>
    <message>
        <source> Data has changed.  Do you want to save your changes? </source>
        <translation> Die Daten wurden geändert.  Möchten Sie die Änderungen speichern? </translation>
    </message>
    <message>
        <source> Opening a new file will overwrite existing data.  Do you want to continue? </source>
        <translation> Beim Öffnen einer neuen Datei werden die vorhandenen Daten überschrieben.  Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>Open file cancelled</source>
        <translation>Öffnen der Datei abgebrochen</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>File already open </source>
        <translation>Die Datei ist bereits geöffnet </translation>
    </message>
    <message>
        <source>The file %1 is not a list file: it is %2.</source>
        <translation>Die Datei %1 ist keine Listendatei: Es ist %2.</translation>
    </message>
    <message>
        <source>Filename : %1
 doesn&apos;t exist.  Check specified path and name.</source>
        <translation>Dateiname: %1
 existiert nicht.  Prüfen Sie Pfad und Namen.</translation>
    </message>
    <message>
        <source>Cancel was selected. </source>
        <translation>Abbrechen wurde gewählt. </translation>
    </message>
    <message>
        <source>Enter a file name!</source>
        <translation>Geben Sie einen Dateinamen ein!</translation>
    </message>
    <message>
        <source>File already exists, contents will be over written.  Do you want to continue? </source>
        <translation>Die Datei existiert bereits, ihr Inhalt wird überschrieben.  Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Paylode -  Debt Reduction Calculator and Analyzer ( %1)</source>
        <translation>Paylode -  Rechner und Analyse zum Schuldenabbau ( %1)</translation>
    </message>
    <message>
        <source>No Data To Export!</source>
        <translation>Keine Daten zum Exportieren!</translation>
    </message>
    <message>
        <source>Debt List.xls</source>
        <translation>Schuldenliste.xls</translation>
    </message>
</context>
<context>
    <name>MonthEdit</name>
    <message>
        <source>A month, such as 4/2027 or Apr 2027</source>
        <translation>Ein Monat, zum Beispiel 4/2027 oder Apr 2027</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>%1 payments </source>
        <translation>%1 Zahlungen </translation>
    </message>
    <message>
        <source>
( %1 year %2 month)</source>
        <translation>
( %1 Jahr %2 Monat)</translation>
    </message>
    <message>
        <source>
( %1 year %2 months)</source>
        <translation>
( %1 Jahr %2 Monate)</translation>
    </message>
    <message>
        <source>
( %1 year)</source>
        <translation>
( %1 Jahr)</translation>
    </message>
    <message>
        <source>
( %1 years %2 month)</source>
        <translation>
( %1 Jahre %2 Monat)</translation>
    </message>
    <message>
        <source>
( %1 years %2 months)</source>
        <translation>
( %1 Jahre %2 Monate)</translation>
    </message>
    <message>
        <source>
( %1 years)</source>
        <translation>
( %1 Jahre)</translation>
    </message>
    <message>
        <source>
( %1 months)</source>
        <translation>
( %1 Monate)</translation>
    </message>
</context>
<context>
    <name>OneOffPaymentsPage</name>
    <message>
        <source>Note, such as tax refund</source>
        <translation>Notiz, zum Beispiel Steuererstattung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Paid on top of the monthly amount, in the payoff order.</source>
        <translation>Zusätzlich zum Monatsbetrag gezahlt, in der Tilgungsreihenfolge.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Select a one-off payment first by clicking on it</source>
        <translation>Wählen Sie zuerst eine Sonderzahlung aus, indem Sie darauf klicken</translation>
    </message>
</context>
<context>
    <name>PayoffOrder</name>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation>Höchster Zinssatz zuerst</translation>
    </message>
    <message>
        <source>highest rate first</source>
        <translation>höchster Zinssatz zuerst</translation>
    </message>
    <message>
        <source>Pay High Interest Loans First</source>
        <translation>Kredite mit hohen Zinsen zuerst tilgen</translation>
    </message>
    <message>
        <source>* Based on your input, the best option is : Option 1 - Pay off balances with highest interest rate first.</source>
        <translation>* Nach Ihren Angaben ist die beste Option: Option 1 – Schulden mit dem höchsten Zinssatz zuerst tilgen.</translation>
    </message>
    <message>
        <source>  You will save </source>
        <translation>  Sie sparen </translation>
    </message>
    <message>
        <source>Lowest balance first</source>
        <translation>Niedrigste Restschuld zuerst</translation>
    </message>
    <message>
        <source>lowest balance first</source>
        <translation>niedrigste Restschuld zuerst</translation>
    </message>
    <message>
        <source>Pay Lowest Balances First</source>
        <translation>Niedrigste Restschulden zuerst tilgen</translation>
    </message>
    <message>
        <source>* Based on your input, the best option is : Option 2 - Pay off lowest balances first.</source>
        <translation>* Nach Ihren Angaben ist die beste Option: Option 2 – Niedrigste Restschulden zuerst tilgen.</translation>
    </message>
    <message>
        <source>Order of entry</source>
        <translation>Reihenfolge der Eingabe</translation>
    </message>
    <message>
        <source>the order of entry</source>
        <translation>Reihenfolge der Eingabe</translation>
    </message>
    <message>
        <source>Calculate in order that I enter </source>
        <translation>In meiner Eingabereihenfolge berechnen </translation>
    </message>
    <message>
        <source>* Based on your input, the best option is : Option 3 - Pay off balances in order that you entered.</source>
        <translation>* Nach Ihren Angaben ist die beste Option: Option 3 – Schulden in Ihrer Eingabereihenfolge tilgen.</translation>
    </message>
    <message>
        <source> You will save </source>
        <translation> Sie sparen </translation>
    </message>
    <message>
        <source>Minimum payments only</source>
        <translation>Nur Mindestzahlungen</translation>
    </message>
    <message>
        <source>minimum payments alone</source>
        <translation>nur Mindestzahlungen</translation>
    </message>
    <message>
        <source>Highest interest first</source>
        <translation>Höchste Zinsen zuerst</translation>
    </message>
    <message>
        <source>highest interest first</source>
        <translation>höchste Zinsen zuerst</translation>
    </message>
    <message>
        <source>Cash flow first</source>
        <translation>Cashflow zuerst</translation>
    </message>
    <message>
        <source>cash flow first</source>
        <translation>Cashflow zuerst</translation>
    </message>
    <message>
        <source>My order</source>
        <translation>Meine Reihenfolge</translation>
    </message>
    <message>
        <source>my order</source>
        <translation>meine Reihenfolge</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>  and %1 more</source>
        <translation>  und %1 weitere</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>Promotional rates</source>
        <translation>Aktionszinsen</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Sonderzahlungen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The printer could not start a new page</source>
        <translation>Der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>The printer could not finish the document</source>
        <translation>Der Drucker konnte das Dokument nicht abschließen</translation>
    </message>
    <message>
        <source>Debt terms</source>
        <translation>Kreditbedingungen</translation>
    </message>
</context>
<context>
    <name>PlanProgress</name>
    <message>
        <source>The plan being followed does not pay every debt off within %1 months, so its balances are not known.</source>
        <translation>Der Plan, dem Sie folgen, tilgt nicht alle Schulden innerhalb von %1 Monaten, daher sind seine Restschulden nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>PlanPromoModel</name>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsberechnung</translation>
    </message>
    <message>
        <source>Promotional rate</source>
        <translation>Aktionszins</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
</context>
<context>
    <name>PlanScheduleRows</name>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>End balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>PlanTables</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Debt-free</source>
        <translation>Schuldenfrei</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gezahlt gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation>Gesparte Monate</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Promotional rate</source>
        <translation>Aktionszins</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>One-off payment</source>
        <translation>Sonderzahlung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Minimum payment</source>
        <translation>Mindestzahlung</translation>
    </message>
    <message>
        <source>Rate steps</source>
        <translation>Zinsstufen</translation>
    </message>
    <message>
        <source>Annual fee</source>
        <translation>Jahresgebühr</translation>
    </message>
    <message>
        <source>Not within %1 months</source>
        <translation>Nicht innerhalb von %1 Monaten</translation>
    </message>
    <message>
        <source>%1 until %2, deferred</source>
        <translation>%1 bis %2, aufgeschoben</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>%1 % of balance, at least %2</source>
        <translation>%1 % der Restschuld, mindestens %2</translation>
    </message>
    <message>
        <source>Interest + %1</source>
        <translation>Zinsen + %1</translation>
    </message>
    <message>
        <source>%1, yearly</source>
        <translation>%1, jährlich</translation>
    </message>
</context>
<context>
    <name>PlanTexts</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Paying %1 a month (%2 minimums + %3 extra), </source>
        <translation>Mit %1 im Monat (%2 Mindestzahlungen + %3 extra), </translation>
    </message>
    <message>
        <source>within %1 months</source>
        <translation>innerhalb von %1 Monaten</translation>
    </message>
    <message>
        <source> The minimum payment of %1 does not pay it off</source>
        <translation> Die Mindestzahlung für %1 tilgt die Schuld nicht</translation>
    </message>
    <message>
        <source>the minimum payment of %1 does not pay it off</source>
        <translation>die Mindestzahlung für %1 tilgt die Schuld nicht</translation>
    </message>
    <message>
        <source>; a minimum payment of at least %1 would.</source>
        <translation>; eine Mindestzahlung von wenigstens %1 täte es.</translation>
    </message>
    <message>
        <source>%1 is still owing.</source>
        <translation>%1 ist noch offen.</translation>
    </message>
    <message>
        <source>%1 are still owing.</source>
        <translation>%1 sind noch offen.</translation>
    </message>
    <message>
        <source> An extra amount of at least %1 a month pays every debt off in time.</source>
        <translation> Ein Zusatzbetrag von wenigstens %1 im Monat tilgt alle Schulden rechtzeitig.</translation>
    </message>
    <message>
        <source> (it needs at least %1 a month)</source>
        <translation> (braucht wenigstens %1 im Monat)</translation>
    </message>
    <message>
        <source>no extra amount is enough to be debt-free by %1.</source>
        <translation>kein Zusatzbetrag reicht, um bis %1 schuldenfrei zu sein.</translation>
    </message>
    <message>
        <source>no extra amount is needed to be debt-free by %1.</source>
        <translation>es ist kein Zusatzbetrag nötig, um bis %1 schuldenfrei zu sein.</translation>
    </message>
    <message>
        <source>pay %1 extra a month to be debt-free by %2.</source>
        <translation>zahlen Sie %1 extra im Monat, um bis %2 schuldenfrei zu sein.</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>There are no debts in the list to plan.</source>
        <translation>Die Liste enthält keine Schulden, die sich planen lassen.</translation>
    </message>
    <message>
        <source>%1 is not debt-free %2: %3</source>
        <translation>%1 – nicht schuldenfrei %2: %3</translation>
    </message>
    <message>
        <source>%1 is debt-free in %2</source>
        <translation>%1 – schuldenfrei im %2</translation>
    </message>
    <message>
        <source>%1; minimum payments alone never pay off %2.</source>
        <translation>%1; Mindestzahlungen allein tilgen nie %2.</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1, %2 sooner and %3 than minimum payments alone.</source>
        <translation>%1, %2 früher und mit %3 als nur mit Mindestzahlungen.</translation>
    </message>
    <message>
        <source>%1, the same month as minimum payments alone but with %2.</source>
        <translation>%1, im selben Monat wie nur mit Mindestzahlungen, aber mit %2.</translation>
    </message>
    <message>
        <source>%1, the same as minimum payments alone.</source>
        <translation>%1, genauso wie nur mit Mindestzahlungen.</translation>
    </message>
    <message>
        <source>%1 is before the first payment in %2; choose a later month.</source>
        <translation>%1 liegt vor der ersten Zahlung im %2; wählen Sie einen späteren Monat.</translation>
    </message>
    <message>
        <source>Not debt-free %1: %2</source>
        <translation>Nicht schuldenfrei %1: %2</translation>
    </message>
    <message>
        <source> %1 avoids it.</source>
        <translation> „%1“ vermeidet das.</translation>
    </message>
    <message>
        <source> Paying %1 more a month avoids it.</source>
        <translation> %1 mehr im Monat vermeidet das.</translation>
    </message>
    <message>
        <source>%1: %2 of deferred interest is charged in %3 unless it is paid off by %4.</source>
        <translation>%1: %2 aufgeschobene Zinsen werden im %3 berechnet, sofern die Schuld nicht bis %4 getilgt ist.</translation>
    </message>
    <message>
        <source>Paying only the minimum, %1 takes %2 and costs %3 in interest.</source>
        <translation>Nur mit der Mindestzahlung dauert %1 %2 und kostet %3 Zinsen.</translation>
    </message>
    <message>
        <source>Paying only the minimum, %1 is not paid off %2.</source>
        <translation>Nur mit der Mindestzahlung wird %1 nicht %2 getilgt.</translation>
    </message>
    <message>
        <source>From %1 the extra amount is %2 a month.</source>
        <translation>Ab %1 beträgt der Zusatzbetrag %2 im Monat.</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The table could not be printed.

%1.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden.

%1.</translation>
    </message>
    <message>
        <source>Debt Creditor List</source>
        <translation>Gläubigerliste</translation>
    </message>
    <message>
        <source>Debt Payoff Schedule</source>
        <translation>Tilgungsübersicht</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>At this pace you are not debt-free within %1 months</source>
        <translation>In diesem Tempo sind Sie nicht innerhalb von %1 Monaten schuldenfrei</translation>
    </message>
    <message>
        <source>You are ahead of your plan</source>
        <translation>Sie sind Ihrem Plan voraus</translation>
    </message>
    <message>
        <source>You are on plan</source>
        <translation>Sie liegen im Plan</translation>
    </message>
    <message>
        <source>You are %1 ahead of your plan</source>
        <translation>Sie sind Ihrem Plan %1 voraus</translation>
    </message>
    <message>
        <source>You are %1 behind your plan</source>
        <translation>Sie liegen %1 hinter Ihrem Plan</translation>
    </message>
    <message>
        <source>%1 more owed</source>
        <translation>%1 mehr Schulden</translation>
    </message>
    <message>
        <source>%1 paid off</source>
        <translation>%1 getilgt</translation>
    </message>
    <message>
        <source>%1: %2 since %3; debt-free in %4 at this pace</source>
        <translation>%1: %2 seit %3; in diesem Tempo schuldenfrei im %4</translation>
    </message>
    <message>
        <source>%1: %2 since %3</source>
        <translation>%1: %2 seit %3</translation>
    </message>
</context>
<context>
    <name>PromotionalRatesPage</name>
    <message>
        <source>Type a debt&apos;s promotional rate (0 for 0 %) and the last month it applies; from the month after, the debt&apos;s own rate applies again. Clear the rate to remove it.</source>
        <translation>Geben Sie den Aktionszins einer Schuld (0 für 0 %) und den letzten Monat ein, in dem er gilt; ab dem Folgemonat gilt wieder der eigene Zinssatz. Löschen Sie den Zinssatz, um ihn zu entfernen.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>RecentLists</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Filename : %1
 doesn&apos;t exist.  It is taken off the recent lists.</source>
        <translation>Dateiname: %1
 existiert nicht.  Sie wird aus den zuletzt geöffneten Listen entfernt.</translation>
    </message>
    <message>
        <source> Opening a new file will overwrite existing data.  Do you want to continue? </source>
        <translation> Beim Öffnen einer neuen Datei werden die vorhandenen Daten überschrieben.  Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>Open file cancelled</source>
        <translation>Öffnen der Datei abgebrochen</translation>
    </message>
</context>
<context>
    <name>RecoveryCommand</name>
    <message>
        <source>No recovery copy could be written: </source>
        <translation>Es konnte keine Wiederherstellungskopie geschrieben werden: </translation>
    </message>
    <message>
        <source>the untitled list</source>
        <translation>die unbenannte Liste</translation>
    </message>
    <message>
        <source> on </source>
        <translation> am </translation>
    </message>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Nicht gespeicherte Änderungen an %1 von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1 for good?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 endgültig verwerfen?</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>Old</source>
        <translation>Bisher</translation>
    </message>
    <message>
        <source> Extra Amounts  </source>
        <translation> Zusatzbeträge  </translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Principal Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Minimum Payment</source>
        <translation>Mindestzahlung</translation>
    </message>
    <message>
        <source> # Payments</source>
        <translation> Anz. Zahlungen</translation>
    </message>
    <message>
        <source> Total Interest</source>
        <translation> Zinsen gesamt</translation>
    </message>
    <message>
        <source> Total Loan Amt</source>
        <translation> Gesamtbetrag</translation>
    </message>
    <message>
        <source>Rollover Amt</source>
        <translation>Schneeballbetrag</translation>
    </message>
    <message>
        <source>Additional Amt</source>
        <translation>Zusatzbetrag</translation>
    </message>
    <message>
        <source> Payment Amt During Rollover Period</source>
        <translation> Zahlung im Schneeballzeitraum</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Total Amt</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Reduced Payoff Time By</source>
        <translation>Tilgungsdauer verkürzt um</translation>
    </message>
    <message>
        <source> For one monthly budget with dates, %1.</source>
        <translation> Für ein monatliches Budget mit Terminen: %1.</translation>
    </message>
    <message>
        <source>Each debt is paid with its minimum payment alone, so the New figures are the Old ones.</source>
        <translation>Jede Schuld wird nur mit ihrer Mindestzahlung getilgt, daher sind die neuen Zahlen die bisherigen.</translation>
    </message>
    <message>
        <source>Each debt after the first gets the last payments of the debts before it (the rollover) once those would be paid off with their minimums.</source>
        <translation>Jede Schuld nach der ersten erhält die letzten Zahlungen der Schulden vor ihr (Schneeballeffekt), sobald diese mit ihren Mindestzahlungen getilgt wären.</translation>
    </message>
    <message>
        <source> (%1 % of your income)</source>
        <translation> (%1 % Ihres Einkommens)</translation>
    </message>
    <message>
        <source>The first debt gets %1 more a payment; each later debt gets it too, with the last payments of the debts before it, once those would be paid off with their minimums.</source>
        <translation>Die erste Schuld erhält %1 mehr je Zahlung; jede spätere Schuld erhält ihn auch, zusammen mit den letzten Zahlungen der Schulden vor ihr, sobald diese mit ihren Mindestzahlungen getilgt wären.</translation>
    </message>
    <message>
        <source>Each debt gets %1 more a payment once it starts: %2 a month on top of the minimums when all have started.</source>
        <translation>Jede Schuld erhält ab ihrem Beginn %1 mehr je Zahlung: %2 im Monat zusätzlich zu den Mindestzahlungen, wenn alle begonnen haben.</translation>
    </message>
    <message>
        <source> N/A</source>
        <translation> k. A.</translation>
    </message>
    <message>
        <source>no savings - payoff time of prior debt is longer</source>
        <translation>keine Ersparnis – die Tilgung der vorigen Schuld dauert länger</translation>
    </message>
    <message>
        <source>Totals for %1</source>
        <translation>Summen für %1</translation>
    </message>
    <message>
        <source>see the Debt-Free Plan</source>
        <translation>siehe Plan zur Schuldenfreiheit</translation>
    </message>
</context>
<context>
    <name>ScheduleTable</name>
    <message>
        <source>Payment #</source>
        <translation>Zahlung Nr.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Creditor </source>
        <translation>Gläubiger </translation>
    </message>
    <message>
        <source> Beginning Balance </source>
        <translation> Anfangssaldo </translation>
    </message>
    <message>
        <source>   Interest </source>
        <translation>   Zinsen </translation>
    </message>
    <message>
        <source>  Payment Amount </source>
        <translation>  Zahlungsbetrag </translation>
    </message>
    <message>
        <source>  Ending Balance</source>
        <translation>  Restschuld</translation>
    </message>
    <message>
        <source> Payment Schedule for : %1</source>
        <translation> Zahlungsplan für: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source> The calculation stopped, so there is no payment schedule.</source>
        <translation> Die Berechnung wurde abgebrochen, daher gibt es keinen Zahlungsplan.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The folder path could not be detected</source>
        <translation>Der Ordnerpfad konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Paylode is already running. </source>
        <translation>Paylode läuft bereits. </translation>
    </message>
    <message>
        <source>Paylode cannot start: it cannot make sure that no other Paylode uses the data folder </source>
        <translation>Paylode kann nicht starten: Es kann nicht sicherstellen, dass kein anderes Paylode den Datenordner verwendet </translation>
    </message>
</context>
<context>
    <name>YearMonth</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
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
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Paylode -  Debt Reduction Calculator and Analyzer</source>
        <translation>Paylode -  Rechner und Analyse zum Schuldenabbau</translation>
    </message>
    <message>
        <source>Paylode is free software: you may share and change it under the GNU General Public License, version 3 or (at your choice) any later version (GPL-3.0-or-later). It comes with no warranty. The licence is in the file LICENSE that comes with Paylode.</source>
        <translation>Paylode ist freie Software: Sie dürfen sie unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), weitergeben und verändern. Sie wird ohne jede Gewährleistung geliefert. Die Lizenz steht in der Datei LICENSE, die Paylode beiliegt.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmDebReduction</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Enter Current Debt Info:</source>
        <translation>Aktuelle Schulden eingeben:</translation>
    </message>
    <message>
        <source>Creditor Name</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Name of credit card or loan company</source>
        <translation>Name der Kreditkarte oder des Kreditgebers</translation>
    </message>
    <message>
        <source>Principal Balance:  </source>
        <translation>Restschuld:  </translation>
    </message>
    <message>
        <source>Minimum Monthly Payment</source>
        <translation>Monatliche Mindestzahlung</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Annual percentage rate</source>
        <translation>Effektiver Jahreszins in Prozent</translation>
    </message>
    <message>
        <source>Compound Period:</source>
        <translation>Zinsberechnung:</translation>
    </message>
    <message>
        <source>Optional Info:</source>
        <translation>Optionale Angaben:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Net Monthly Income: </source>
        <translation>Monatliches Nettoeinkommen: </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Calculate  &amp;Results</source>
        <translation>&amp;Ergebnisse berechnen</translation>
    </message>
    <message>
        <source>Debt-Free &amp;Plan</source>
        <translation>&amp;Plan zur Schuldenfreiheit</translation>
    </message>
    <message>
        <source>Current Payment Info:</source>
        <translation>Aktuelle Zahlungen:</translation>
    </message>
    <message>
        <source>Additional Payment Amount</source>
        <translation>Zusätzlicher Zahlungsbetrag</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Debt-Free Plan</source>
        <translation>&amp;Plan zur Schuldenfreiheit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>Display Update successful! - Click Save to Save Changes</source>
        <translation>Anzeige aktualisiert! – Klicken Sie auf Speichern, um die Änderungen zu sichern</translation>
    </message>
    <message>
        <source> This will clear all payment info, do you want to continue? </source>
        <translation> Damit werden alle Zahlungsangaben gelöscht. Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>Select a row first by clicking on it</source>
        <translation>Wählen Sie zuerst eine Zeile aus, indem Sie darauf klicken</translation>
    </message>
    <message>
        <source> Are you sure you want to delete %1?</source>
        <translation> Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Name is optional.  It can be your name, the name of a client or any name that identifies the list of creditors and debts</source>
        <translation>Der Name ist freiwillig.  Es kann Ihr Name sein, der Name eines Kunden oder ein beliebiger Name, der die Liste der Gläubiger und Schulden kennzeichnet</translation>
    </message>
    <message>
        <source>Monthly Income is only required if you want to add a percentage of income to the payment amounts on the next screen.</source>
        <translation>Das Monatseinkommen wird nur gebraucht, wenn Sie im nächsten Fenster einen Prozentsatz des Einkommens zu den Zahlungen hinzufügen möchten.</translation>
    </message>
    <message>
        <source>With the rollover option, you apply the monthly payment of the previously paid debts to subsequent debt.</source>
        <translation>Bei der Schneeballmethode fließt die Monatszahlung bereits getilgter Schulden in die Tilgung der folgenden Schulden.</translation>
    </message>
    <message>
        <source>If the monthly payment was $10.00 for a previous debt, you would then add $10.00 to the payment of the next debt to be paid.  </source>
        <translation>Betrug die Monatszahlung für eine getilgte Schuld 10,00 $, zahlen Sie danach 10,00 $ mehr auf die nächste zu tilgende Schuld.  </translation>
    </message>
    <message>
        <source>Also known as the &apos;Snowball&apos; method. </source>
        <translation>Auch als „Schneeballmethode“ bekannt. </translation>
    </message>
</context>
<context>
    <name>frmDebtCalc</name>
    <message>
        <source>View &amp;Details</source>
        <translation>&amp;Details anzeigen</translation>
    </message>
    <message>
        <source>View Su&amp;mmary</source>
        <translation>Über&amp;sicht anzeigen</translation>
    </message>
    <message>
        <source>The options have changed: the table shows the last calculation.</source>
        <translation>Die Optionen wurden geändert: Die Tabelle zeigt die letzte Berechnung.</translation>
    </message>
    <message>
        <source>Monthly income must be greater than 0 to use the percentage method. Go back and enter it  OR just enter a dollar amt in the box below. </source>
        <translation>Für die Prozentmethode muss das Monatseinkommen größer als 0 sein. Gehen Sie zurück und geben Sie es ein  ODER geben Sie unten einfach einen Betrag ein. </translation>
    </message>
    <message>
        <source>Debt Reduction Options and Results</source>
        <translation>Optionen und Ergebnisse zum Schuldenabbau</translation>
    </message>
    <message>
        <source>Debt Reduction Options</source>
        <translation>Optionen zum Schuldenabbau</translation>
    </message>
    <message>
        <source>Debt Reduction Options:</source>
        <translation>Optionen zum Schuldenabbau:</translation>
    </message>
    <message>
        <source>&amp;Find The Best Option</source>
        <translation>Beste &amp;Option finden</translation>
    </message>
    <message>
        <source>Accelerated Payoff Options:</source>
        <translation>Schnellere Tilgung:</translation>
    </message>
    <message>
        <source>R&amp;ollover Method</source>
        <translation>Schneeb&amp;all</translation>
    </message>
    <message>
        <source>I don&apos;t want to acce&amp;lerate payments</source>
        <translation>Ich möchte nicht schne&amp;ller tilgen</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source> Additional Payment Amount </source>
        <translation> Zusätzlicher Zahlungsbetrag </translation>
    </message>
    <message>
        <source> Add an Additional</source>
        <translation> Zusätzlich</translation>
    </message>
    <message>
        <source>% of My Income To Each Payment</source>
        <translation>% meines Einkommens zu jeder Zahlung</translation>
    </message>
    <message>
        <source>Additional Amount Applied to Payment </source>
        <translation>Zusatzbetrag zu jeder Zahlung </translation>
    </message>
    <message>
        <source>Re &amp;Calculate Results</source>
        <translation>Ergebnisse neu &amp;berechnen</translation>
    </message>
    <message>
        <source>&amp;Export results</source>
        <translation>Ergebnisse &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Print Results</source>
        <translation>Ergebnisse &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Save Options</source>
        <translation>Optionen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>View Pa&amp;yment Schedule</source>
        <translation>&amp;Zahlungsplan anzeigen</translation>
    </message>
    <message>
        <source>Debt-Free Pla&amp;n</source>
        <translation>Pla&amp;n zur Schuldenfreiheit</translation>
    </message>
    <message>
        <source>Debt Reduction Results:</source>
        <translation>Ergebnisse zum Schuldenabbau:</translation>
    </message>
    <message>
        <source>Debt Reduction Results for </source>
        <translation>Ergebnisse zum Schuldenabbau für </translation>
    </message>
    <message>
        <source>With the &apos;Rollover Method&apos;, you apply the minimum monthly payment of the previously paid off debt to the minimum monthly payments of subsequent debt.</source>
        <translation>Bei der „Schneeballmethode“ fließt die monatliche Mindestzahlung einer getilgten Schuld in die Mindestzahlungen der folgenden Schulden.</translation>
    </message>
    <message>
        <source>If the minimum monthly payment was $10.00 for the previous debt, you would then add $10.00 to the minimum payment of the next debt to be paid and so on until all debts are paid off.  </source>
        <translation>Betrug die monatliche Mindestzahlung der getilgten Schuld 10,00 $, zahlen Sie danach 10,00 $ mehr auf die nächste zu tilgende Schuld, und so weiter, bis alle Schulden getilgt sind.  </translation>
    </message>
    <message>
        <source>With the &apos; Change Additional Payment Amount &apos; option, you can add an addtional amount to your credit card or loan payment to see the effect it has. </source>
        <translation>Mit der Option „Zusätzlicher Zahlungsbetrag“ können Sie Ihrer Kreditkarten- oder Kreditzahlung einen Zusatzbetrag hinzufügen und sehen, was er bewirkt. </translation>
    </message>
    <message>
        <source>This software applied this amount to the balance of the first loan or credit card balance, until it is paid off.</source>
        <translation>Das Programm zahlt diesen Betrag auf die Restschuld des ersten Kredits oder der ersten Kreditkarte, bis sie getilgt ist.</translation>
    </message>
    <message>
        <source>Then it would be added to the payment of the next loan or credit card balance until it is paid off, and so on until all debts are paid off.  </source>
        <translation>Danach kommt er zur Zahlung auf den nächsten Kredit oder die nächste Kreditkarte hinzu, bis diese getilgt ist, und so weiter, bis alle Schulden getilgt sind.  </translation>
    </message>
    <message>
        <source> You can either enter a percentage of your income or a fixed amount.</source>
        <translation> Sie können einen Prozentsatz Ihres Einkommens oder einen festen Betrag eingeben.</translation>
    </message>
    <message>
        <source>Options saved with </source>
        <translation>Optionen gespeichert in </translation>
    </message>
</context>
<context>
    <name>frmDebtFreePlan</name>
    <message>
        <source>Debt-Free Plan</source>
        <translation>Plan zur Schuldenfreiheit</translation>
    </message>
    <message>
        <source>%1: debts in payoff order</source>
        <translation>%1: Schulden in Tilgungsreihenfolge</translation>
    </message>
    <message>
        <source>Compare all</source>
        <translation>Alle vergleichen</translation>
    </message>
    <message>
        <source>The extra amount must be an amount of money of 0 or more, for example 100 or $1,250.50.</source>
        <translation>Der Zusatzbetrag muss ein Geldbetrag von 0 oder mehr sein, zum Beispiel 100 oder $1,250.50.</translation>
    </message>
    <message>
        <source>Extra a month:</source>
        <translation>Extra im Monat:</translation>
    </message>
    <message>
        <source>Drag to try other extra amounts</source>
        <translation>Ziehen, um andere Zusatzbeträge auszuprobieren</translation>
    </message>
    <message>
        <source>Not an amount</source>
        <translation>Kein Betrag</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Erste Zahlung:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Debts in payoff order</source>
        <translation>Schulden in Tilgungsreihenfolge</translation>
    </message>
    <message>
        <source>Month by month</source>
        <translation>Monat für Monat</translation>
    </message>
    <message>
        <source>Promotional rates</source>
        <translation>Aktionszinsen</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <translation>Sonderzahlungen</translation>
    </message>
    <message>
        <source>&amp;Debt-free by:</source>
        <translation>&amp;Schuldenfrei bis:</translation>
    </message>
    <message>
        <source>Tick to see the extra amount a month that makes you debt-free by the month you choose.</source>
        <translation>Ankreuzen, um den monatlichen Zusatzbetrag zu sehen, mit dem Sie bis zum gewählten Monat schuldenfrei sind.</translation>
    </message>
    <message>
        <source>Debt-Free Plan for %1</source>
        <translation>Plan zur Schuldenfreiheit für %1</translation>
    </message>
    <message>
        <source>The plan could not be printed.

%1.</source>
        <translation>Der Plan konnte nicht gedruckt werden.

%1.</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Paylode Help</source>
        <translation>Paylode-Hilfe</translation>
    </message>
</context>
<context>
    <name>frmPmtSched</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source> Payment schedule will be shown for the best option,  option # </source>
        <translation> Der Zahlungsplan wird für die beste Option angezeigt,  Option Nr. </translation>
    </message>
</context>
<context>
    <name>paylode::CalendarDialog</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>One event for each payment of the plan you follow, on its debt&apos;s due day, with a reminder three days before. Saving again later updates the same events.</source>
        <translation>Ein Termin für jede Zahlung des Plans, dem Sie folgen, am Fälligkeitstag ihrer Schuld, mit einer Erinnerung drei Tage vorher. Erneutes Speichern aktualisiert dieselben Termine.</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Monate:</translation>
    </message>
    <message>
        <source>The &amp;whole plan, %1 months</source>
        <translation>Der &amp;ganze Plan, %1 Monate</translation>
    </message>
    <message>
        <source>Day of the month each payment is due:</source>
        <translation>Tag im Monat, an dem jede Zahlung fällig ist:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
</context>
<context>
    <name>paylode::DebtTermsPage</name>
    <message>
        <source>Debt terms</source>
        <translation>Kreditbedingungen</translation>
    </message>
    <message>
        <source>De&amp;bt:</source>
        <translation>Sch&amp;uld:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>% of balance</source>
        <translation>% der Restschuld</translation>
    </message>
    <message>
        <source>Interest + % of balance</source>
        <translation>Zinsen + % der Restschuld</translation>
    </message>
    <message>
        <source>&amp;Minimum payment:</source>
        <translation>Mindest&amp;zahlung:</translation>
    </message>
    <message>
        <source>P&amp;ercent:</source>
        <translation>P&amp;rozent:</translation>
    </message>
    <message>
        <source>At &amp;least:</source>
        <translation>M&amp;indestens:</translation>
    </message>
    <message>
        <source>&amp;Deferred interest</source>
        <translation>Auf&amp;geschobene Zinsen</translation>
    </message>
    <message>
        <source>No interest while the rate lasts, but all of it is charged at once if anything is still owed after it</source>
        <translation>Keine Zinsen, solange der Zinssatz gilt, aber alle werden auf einmal berechnet, wenn danach noch etwas offen ist</translation>
    </message>
    <message>
        <source>&amp;Add step</source>
        <translation>Stufe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>Zins&amp;satz:</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Aufgeschoben</translation>
    </message>
    <message>
        <source>Annual &amp;fee:</source>
        <translation>&amp;Jahresgebühr:</translation>
    </message>
    <message>
        <source>Fee mont&amp;h:</source>
        <translation>Gebühren&amp;monat:</translation>
    </message>
    <message>
        <source>Remo&amp;ve step</source>
        <translation>Stufe ent&amp;fernen</translation>
    </message>
    <message>
        <source>Budget changes</source>
        <translation>Budgetänderungen</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Ab:</translation>
    </message>
    <message>
        <source>&amp;New extra:</source>
        <translation>&amp;Neuer Zusatzbetrag:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>New extra</source>
        <translation>Neuer Zusatzbetrag</translation>
    </message>
    <message>
        <source>Add &amp;change</source>
        <translation>Än&amp;derung hinzufügen</translation>
    </message>
    <message>
        <source>Remove c&amp;hange</source>
        <translation>Änderung &amp;entfernen</translation>
    </message>
    <message>
        <source>My order</source>
        <translation>Meine Reihenfolge</translation>
    </message>
    <message>
        <source>Drag the debts into the order you want to pay them off in</source>
        <translation>Ziehen Sie die Schulden in die Reihenfolge, in der Sie sie tilgen möchten</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source>The percent must be a number from 0 to 100, for example 2 or 2.5.</source>
        <translation>Der Prozentsatz muss eine Zahl von 0 bis 100 sein, zum Beispiel 2 oder 2.5.</translation>
    </message>
    <message>
        <source>The least minimum payment must be an amount of money of 0 or more, for example 25 or $35.50.</source>
        <translation>Die kleinste Mindestzahlung muss ein Geldbetrag von 0 oder mehr sein, zum Beispiel 25 oder $35.50.</translation>
    </message>
    <message>
        <source>Select a rate step first by clicking on it</source>
        <translation>Wählen Sie zuerst eine Zinsstufe aus, indem Sie darauf klicken</translation>
    </message>
    <message>
        <source>The annual fee must be an amount of money of 0 or more, for example 95 or $120.00; leave it empty for none.</source>
        <translation>Die Jahresgebühr muss ein Geldbetrag von 0 oder mehr sein, zum Beispiel 95 oder $120.00; lassen Sie das Feld leer, wenn es keine gibt.</translation>
    </message>
    <message>
        <source>The new extra amount must be an amount of money of 0 or more, for example 100 or $1,250.50.</source>
        <translation>Der neue Zusatzbetrag muss ein Geldbetrag von 0 oder mehr sein, zum Beispiel 100 oder $1,250.50.</translation>
    </message>
    <message>
        <source>Select a budget change first by clicking on it</source>
        <translation>Wählen Sie zuerst eine Budgetänderung aus, indem Sie darauf klicken</translation>
    </message>
    <message>
        <source>Select a debt first by clicking on it</source>
        <translation>Wählen Sie zuerst eine Schuld aus, indem Sie darauf klicken</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>paylode::JournalPreviewDialog</name>
    <message>
        <source>Import Balances</source>
        <translation>Restschulden importieren</translation>
    </message>
    <message>
        <source>%1 balances will be recorded. A balance already recorded for the same debt and month is replaced.</source>
        <translation>%1 Restschulden werden erfasst. Eine bereits für dieselbe Schuld und denselben Monat erfasste Restschuld wird ersetzt.</translation>
    </message>
    <message>
        <source>Balances to import</source>
        <translation>Zu importierende Restschulden</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>paylode::OneOffPaymentsPage</name>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Jedes Jahr</translation>
    </message>
    <message>
        <source>Paid in its month every year, such as a yearly bonus</source>
        <translation>Jedes Jahr in seinem Monat gezahlt, zum Beispiel eine Jahresprämie</translation>
    </message>
</context>
<context>
    <name>paylode::PlanPromoModel</name>
    <message>
        <source>See debt terms</source>
        <translation>Siehe Kreditbedingungen</translation>
    </message>
</context>
<context>
    <name>paylode::PreferencesCommand</name>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
</context>
<context>
    <name>paylode::ProgressChart</name>
    <message>
        <source>Planned total</source>
        <translation>Geplante Summe</translation>
    </message>
    <message>
        <source>Recorded total</source>
        <translation>Erfasste Summe</translation>
    </message>
</context>
<context>
    <name>paylode::ProgressModel</name>
    <message>
        <source>Planned: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>The balance&apos;s change and the payment since the month before</source>
        <translation>Die Änderung der Restschuld und die Zahlung seit dem Vormonat</translation>
    </message>
    <message>
        <source>%1 balance</source>
        <translation>%1 Restschuld</translation>
    </message>
    <message>
        <source>%1 payment</source>
        <translation>%1 Zahlung</translation>
    </message>
    <message>
        <source>%1 interest</source>
        <translation>%1 Zinsen</translation>
    </message>
</context>
<context>
    <name>paylode::ProgressPage</name>
    <message>
        <source>&amp;Follow this plan</source>
        <translation>Diesem Plan &amp;folgen</translation>
    </message>
    <message>
        <source>Keep the plan shown with the list and record your balances against it</source>
        <translation>Den gezeigten Plan mit der Liste speichern und Ihre Restschulden damit vergleichen</translation>
    </message>
    <message>
        <source>&amp;Re-plan from these balances</source>
        <translation>Ab diesen Restschulden &amp;neu planen</translation>
    </message>
    <message>
        <source>Follow a plan that starts from the balances recorded, with the same money each month</source>
        <translation>Einem Plan folgen, der bei den erfassten Restschulden beginnt, mit demselben Geld jeden Monat</translation>
    </message>
    <message>
        <source>Show pa&amp;yments</source>
        <translation>&amp;Zahlungen zeigen</translation>
    </message>
    <message>
        <source>&amp;Import balances...</source>
        <translation>Restschulden &amp;importieren...</translation>
    </message>
    <message>
        <source>Record balances and payments from a comma- or tab-separated file</source>
        <translation>Restschulden und Zahlungen aus einer komma- oder tabulatorgetrennten Datei erfassen</translation>
    </message>
    <message>
        <source>Add to &amp;calendar...</source>
        <translation>Zum &amp;Kalender hinzufügen...</translation>
    </message>
    <message>
        <source>Save the plan&apos;s payments as an iCalendar file for a calendar program</source>
        <translation>Die Zahlungen des Plans als iCalendar-Datei für ein Kalenderprogramm speichern</translation>
    </message>
    <message>
        <source>&amp;Follow this plan instead</source>
        <translation>Stattdessen diesem Plan &amp;folgen</translation>
    </message>
    <message>
        <source>Follow this plan to record your statement balances month by month and see whether you keep to it.</source>
        <translation>Folgen Sie diesem Plan, um die Restschulden Ihrer Kontoauszüge Monat für Monat zu erfassen und zu sehen, ob Sie ihn einhalten.</translation>
    </message>
    <message>
        <source>Type each debt&apos;s balance from its statement after the month&apos;s payment below, or paste it from a spreadsheet, to see how you keep to the plan.</source>
        <translation>Geben Sie unten die Restschuld jeder Schuld laut Kontoauszug nach der Zahlung des Monats ein, oder fügen Sie sie aus einer Tabellenkalkulation ein, um zu sehen, wie Sie den Plan einhalten.</translation>
    </message>
    <message>
        <source>You already follow a plan. Follow this plan instead? The balances you recorded stay.</source>
        <translation>Sie folgen bereits einem Plan. Stattdessen diesem Plan folgen? Die erfassten Restschulden bleiben erhalten.</translation>
    </message>
    <message>
        <source>A payment is an amount of money of 0 or more, for example 100 or $1,250.50.</source>
        <translation>Eine Zahlung ist ein Geldbetrag von 0 oder mehr, zum Beispiel 100 oder $1,250.50.</translation>
    </message>
    <message>
        <source>A balance is an amount of money of 0 or more, for example 100 or $1,250.50.</source>
        <translation>Eine Restschuld ist ein Geldbetrag von 0 oder mehr, zum Beispiel 100 oder $1,250.50.</translation>
    </message>
    <message>
        <source>Type the balance of %1 for %2 before its payment: a payment is kept with the month&apos;s balance.</source>
        <translation>Geben Sie die Restschuld von %1 für %2 vor ihrer Zahlung ein: Eine Zahlung wird mit der Restschuld des Monats gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cells reach beyond the table&apos;s last column.</source>
        <translation>Nichts wurde eingefügt: Die Zellen reichen über die letzte Spalte der Tabelle hinaus.</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; in row %2, cell %3 of the pasted cells is not an amount of money of 0 or more.</source>
        <translation>Nichts wurde eingefügt: „%1“ in Zeile %2, Zelle %3 der eingefügten Zellen ist kein Geldbetrag von 0 oder mehr.</translation>
    </message>
    <message>
        <source>Balances (*.csv *.tsv *.txt)</source>
        <translation>Restschulden (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>No balances were imported - %1 : %2</source>
        <translation>Es wurden keine Restschulden importiert – %1: %2</translation>
    </message>
    <message>
        <source>No balances were imported from %1:</source>
        <translation>Aus %1 wurden keine Restschulden importiert:</translation>
    </message>
    <message>
        <source>The plan you follow does not pay every debt off within %1 months, so its payments cannot be put in a calendar.</source>
        <translation>Der Plan, dem Sie folgen, tilgt nicht alle Schulden innerhalb von %1 Monaten, daher lassen sich seine Zahlungen nicht in einen Kalender eintragen.</translation>
    </message>
    <message>
        <source>The plan you follow has no payments left to put in a calendar.</source>
        <translation>Der Plan, dem Sie folgen, hat keine Zahlungen mehr, die sich in einen Kalender eintragen lassen.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Payments.ics</source>
        <translation>Zahlungen.ics</translation>
    </message>
    <message>
        <source>The calendar could not be written.

%1.</source>
        <translation>Der Kalender konnte nicht geschrieben werden.

%1.</translation>
    </message>
    <message>
        <source>Calendar saved - File name : %1</source>
        <translation>Kalender gespeichert – Dateiname: %1</translation>
    </message>
</context>
<context>
    <name>paylode::frmDebtFreePlan</name>
    <message>
        <source>There are no debts in the list to follow.</source>
        <translation>Die Liste enthält keine Schulden, denen sich folgen lässt.</translation>
    </message>
    <message>
        <source>Only a plan that pays every debt off can be followed: this one does not within %1 months.</source>
        <translation>Nur einem Plan, der alle Schulden tilgt, lässt sich folgen: Dieser tut es nicht innerhalb von %1 Monaten.</translation>
    </message>
    <message>
        <source>Debt terms</source>
        <translation>Kreditbedingungen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>paylode::frmPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <translation>Die des Systems (%1)</translation>
    </message>
    <message>
        <source>The sign shown with amounts. Leave it empty for the locale&apos;s own.</source>
        <translation>Das Zeichen, das bei Beträgen steht. Leer lassen für das des Gebietsschemas.</translation>
    </message>
    <message>
        <source>&amp;Money and numbers:</source>
        <translation>&amp;Geld und Zahlen:</translation>
    </message>
    <message>
        <source>&amp;Currency symbol:</source>
        <translation>&amp;Währungssymbol:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>List files keep their amounts as they always have: a list reads the same in every locale.</source>
        <translation>Listendateien speichern ihre Beträge wie bisher: Eine Liste liest sich in jedem Gebietsschema gleich.</translation>
    </message>
</context>
</TS>
