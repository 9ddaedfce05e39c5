<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CTdCfgPage1</name>
    <message>
        <source>To begin configuring TD messages, click Next.</source>
        <translation>Mit „Weiter“ beginnen Sie die Projektierung.</translation>
    </message>
    <message>
        <source>The wizard helps you to configure TD messages quickly and easily. When completed the wizard generates the .AWL file for import in your project</source>
        <translation>Der Assistent hilft Ihnen, die TD-Meldungen schnell und einfach zu projektieren. Zum Schluss erzeugt er die AWL-Datei für den Import in Ihr Projekt.</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>Data Block ID</source>
        <translation>Datenbausteinnummer</translation>
    </message>
    <message>
        <source>AWL files (*.AWL) </source>
        <translation>AWL-Dateien (*.AWL) </translation>
    </message>
    <message>
        <source>All files (*.*) </source>
        <translation>Alle Dateien (*.*) </translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage2</name>
    <message>
        <source>The TD menus and prompts are available in different national languages.</source>
        <translation>Menüs und Bedienhinweise des TD gibt es in mehreren Sprachen.</translation>
    </message>
    <message>
        <source>Which type of TD would you like to configure?</source>
        <translation>Welches TD möchten Sie projektieren?</translation>
    </message>
    <message>
        <source>RT22 from Kelvane</source>
        <translation>RT22 von Kelvane</translation>
    </message>
    <message>
        <source>Select the language you like the TD to support:</source>
        <translation>Wählen Sie die Menüsprache des TD:</translation>
    </message>
    <message>
        <source>The RT22 can be configured to support different character sets for user messages. </source>
        <translation>Das RT22 kann Meldungen in verschiedenen Zeichensätzen anzeigen. </translation>
    </message>
    <message>
        <source>Select the character set you like the RT22 to support:</source>
        <translation>Wählen Sie den Zeichensatz des RT22:</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage3</name>
    <message>
        <source>The TD supports a Time of Day menu for setting the time of day clock in the PLC.
Do you like to enable the Time of Day menu? </source>
        <translation>Das TD bietet ein Uhrzeitmenü zum Stellen der Uhr in der SPS.
Soll das Uhrzeitmenü freigegeben werden? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The TD allows you to force I/O in the PLC.
Do you like to enable the force menu?</source>
        <translation>Mit dem TD können Sie Ein- und Ausgänge der SPS forcen.
Soll das Force-Menü freigegeben werden?</translation>
    </message>
    <message>
        <source>The TD supports a 4-digit password protection to protect the &quot;Time of day menu&quot; and the &quot;Force menu&quot;.
Do you like to enable the password protection?</source>
        <translation>Das TD bietet einen vierstelligen Passwortschutz für das „Uhrzeitmenü“ und das „Force-Menü“.
Soll der Passwortschutz eingeschaltet werden?</translation>
    </message>
    <message>
        <source>Password (0000 - 9999)</source>
        <translation>Passwort (0000–9999)</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage4</name>
    <message>
        <source>The TD supports 8 function keys (F1 through F4 and SHIFT F1 through SHIFT F4) to manipulate memory bits in the PLC. Eight bits of memory in Bit Memory Area in the PLC must be reserved for the TD to set them when a function key is pressed.</source>
        <translation>Das TD hat acht Funktionstasten (F1 bis F4 und SHIFT F1 bis SHIFT F4), die Merker in der SPS setzen. Dafür muss in der SPS ein Merkerbyte für das TD reserviert werden.</translation>
    </message>
    <message>
        <source>The corresponding memory bit is set, each time the function key is pressed.</source>
        <translation>Bei jedem Druck auf eine Funktionstaste wird ihr Merker gesetzt.</translation>
    </message>
    <message>
        <source>Which byte in the Bit Memory Area you would like to reserve for the TD?</source>
        <translation>Welches Merkerbyte möchten Sie für das TD reservieren?</translation>
    </message>
    <message>
        <source>The TD polls the PLC periodically for messages to display. Please select an update intervall, in which you would like the messages to be updated:</source>
        <translation>Das TD liest die anzuzeigenden Meldungen zyklisch aus der SPS. Wählen Sie die Aktualisierungszeit:</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage5</name>
    <message>
        <source>The TD supports two different message sizes.
Please select a messages sizes, you would like the messages to be displayed:</source>
        <translation>Das TD unterstützt zwei Meldungslängen.
Wählen Sie die Meldungslänge:</translation>
    </message>
    <message>
        <source>20 character message mode - displays two messages at a time</source>
        <translation>20 Zeichen je Meldung – zwei Meldungen gleichzeitig</translation>
    </message>
    <message>
        <source>40 character message mode - displays one messages at a time</source>
        <translation>40 Zeichen je Meldung – eine Meldung</translation>
    </message>
    <message>
        <source>The TD supports up to 80 different messages. Please select how many messages you wish to configure.</source>
        <translation>Das TD unterstützt bis zu 80 Meldungen. Wählen Sie, wie viele Meldungen Sie projektieren möchten.</translation>
    </message>
    <message>
        <source>Message(s)</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage6</name>
    <message>
        <source>Offset of the parameter block</source>
        <translation>Lage des Parameterblocks</translation>
    </message>
    <message>
        <source>Starting byte for parameter block</source>
        <translation>Anfangsbyte des Parameterblocks</translation>
    </message>
    <message>
        <source>Offset of the message enable flags</source>
        <translation>Lage der Freigabebits der Meldungen</translation>
    </message>
    <message>
        <source>Starting byte for enable flags </source>
        <translation>Anfangsbyte der Freigabebits </translation>
    </message>
    <message>
        <source>Offset of the message definitions</source>
        <translation>Lage der Meldungstexte</translation>
    </message>
    <message>
        <source>Starting byte for message information</source>
        <translation>Anfangsbyte der Meldungstexte</translation>
    </message>
</context>
<context>
    <name>CTdCfgPage7</name>
    <message>
        <source>The file %1 was created successfully!</source>
        <translation>Die Datei „%1“ wurde gespeichert.</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>EINFG</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Message texts</source>
        <translation>Meldungstexte</translation>
    </message>
    <message>
        <source>Message %d of %d </source>
        <translation>Meldung %d von %d </translation>
    </message>
    <message>
        <source>Message beginning address</source>
        <translation>Anfangsadresse der Meldung</translation>
    </message>
    <message>
        <source>Message enabled bit</source>
        <translation>Freigabebit der Meldung</translation>
    </message>
    <message>
        <source>Embedded data...</source>
        <translation>Eingebetteter Wert…</translation>
    </message>
    <message>
        <source>&lt; Previous message</source>
        <translation>&lt; Vorherige Meldung</translation>
    </message>
    <message>
        <source>Next message &gt;</source>
        <translation>Nächste Meldung &gt;</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Signed Word</source>
        <translation>Wort mit Vorzeichen</translation>
    </message>
    <message>
        <source>Signed Double Word</source>
        <translation>Doppelwort mit Vorzeichen</translation>
    </message>
    <message>
        <source>Unsigned Word</source>
        <translation>Wort ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Unsigned Double Word</source>
        <translation>Doppelwort ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Real Double Word</source>
        <translation>Real-Doppelwort</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, %2, enable bit %3, %4</source>
        <translation>%1, %2, Freigabebit %3, %4</translation>
    </message>
</context>
<context>
    <name>CTdCfgSaveDlg</name>
    <message>
        <source>AWL files (*.awl)</source>
        <translation>AWL-Dateien (*.awl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>CTdCfgStrings</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Message %d of %d</source>
        <translation>Meldung %d von %d</translation>
    </message>
    <message>
        <source>You have configured %d message(s). Please define the messages, starting with the highest priority message first.</source>
        <translation>Projektierte Meldungen: %d. Geben Sie die Meldungen ein, beginnend mit der Meldung der höchsten Priorität.</translation>
    </message>
    <message>
        <source>Starting byte for %d byte parameter block</source>
        <translation>Anfangsbyte des Parameterblocks (%d&#xa0;Byte)</translation>
    </message>
    <message>
        <source>You have to define the offset inside the data block DB%d, where the %d byte parameter definition will be located. Usually it is placed at offset 0 (DBB0).</source>
        <translation>Legen Sie fest, ab welchem Byte im Datenbaustein DB%d der Parameterblock (%d&#xa0;Byte) liegt. Üblich ist Byte&#xa0;0 (DBB0).</translation>
    </message>
    <message>
        <source>File name was not selected</source>
        <translation>Bitte geben Sie eine Zieldatei an.</translation>
    </message>
    <message>
        <source>Cannot create result file</source>
        <translation>Die Zieldatei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Overlapping addresses</source>
        <translation>Die Adressbereiche überlappen sich</translation>
    </message>
    <message>
        <source>Place block offset at DBW0?</source>
        <translation>Anfangsadresse des Parameterblocks in DBW0 eintragen?</translation>
    </message>
    <message>
        <source>File you have selected is not correct .AWL file with Dispomat data.
Do you want to continue?</source>
        <translation>Die gewählte Datei ist keine gültige AWL-Datei mit Dispomat-Daten.
Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Dispomat. Version 1.3</source>
        <translation>Dispomat. Version 1.3</translation>
    </message>
    <message>
        <source>You have configured %d message(s) requiring %d byte(s) for message enable flags.
You have to define the offset in the data block, where the message enable flags will be located.</source>
        <translation>Projektierte Meldungen: %d. Ihre Freigabebits belegen %d&#xa0;Byte.
Legen Sie fest, ab welchem Byte im Datenbaustein die Freigabebits liegen.</translation>
    </message>
    <message>
        <source>You have configured %d message(s) requiring %d byte(s) for the message definitions.
You have to define the offset in the data block, where the messsage definitions will be located.
</source>
        <translation>Projektierte Meldungen: %d. Ihre Texte belegen %d&#xa0;Byte.
Legen Sie fest, ab welchem Byte im Datenbaustein die Meldungstexte liegen.
</translation>
    </message>
</context>
<context>
    <name>CTdCfgWizard</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Destination file and data block</source>
        <translation>Zieldatei und Datenbaustein</translation>
    </message>
    <message>
        <source>Display type, language and character set</source>
        <translation>TD-Typ, Sprache und Zeichensatz</translation>
    </message>
    <message>
        <source>Menus and password</source>
        <translation>Menüs und Passwort</translation>
    </message>
    <message>
        <source>Function keys and update rate</source>
        <translation>Funktionstasten und Aktualisierungszeit</translation>
    </message>
    <message>
        <source>Message size and count</source>
        <translation>Länge und Anzahl der Meldungen</translation>
    </message>
    <message>
        <source>Data block layout</source>
        <translation>Aufbau des Datenbausteins</translation>
    </message>
    <message>
        <source>Message texts</source>
        <translation>Meldungstexte</translation>
    </message>
</context>
<context>
    <name>CTdDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CTdDlgBuilder</name>
    <message>
        <source>Wizard picture</source>
        <translation>Bild des Assistenten</translation>
    </message>
</context>
<context>
    <name>CTdEmbeddedDataDlg</name>
    <message>
        <source>There is no enough room for your selection at the current position</source>
        <translation>An dieser Stelle ist nicht genug Platz für das gewählte Format.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Display format</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorzeichen</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Real (Floating Point)</source>
        <translation>Real (Gleitpunkt)</translation>
    </message>
    <message>
        <source>Data format</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Double Word</source>
        <translation>Doppelwort</translation>
    </message>
    <message>
        <source>Digits to the right of the decimal</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>User must aknowledge message</source>
        <translation>Meldung erfordert Quittierung</translation>
    </message>
    <message>
        <source>User is allowed to edit this data</source>
        <translation>Bediener darf diesen Wert ändern</translation>
    </message>
    <message>
        <source>Should the &apos;user edit of data&apos; be password protected?</source>
        <translation>Ändern des Werts mit Passwort schützen?</translation>
    </message>
    <message>
        <source>Edit Notification Bit</source>
        <translation>Meldebit „Wert geändert“</translation>
    </message>
    <message>
        <source>Password for Edit</source>
        <translation>Passwort zum Ändern</translation>
    </message>
    <message>
        <source>Address of Data Value</source>
        <translation>Adresse des Werts</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Embedded Data</source>
        <translation>Eingebetteter Wert</translation>
    </message>
</context>
<context>
    <name>CTdSpin</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>CTdWizardSheet</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TdAccessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TdCfgCharSets</name>
    <message>
        <source>Latin 1</source>
        <translation>Latin 1</translation>
    </message>
    <message>
        <source>Latin 1 (Bold)</source>
        <translation>Latin 1 (fett)</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Original RT22</source>
        <translation>Original RT22</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Bargraph</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinf.)</translation>
    </message>
</context>
<context>
    <name>TdCfgCountOfOne</name>
    <message>
        <source>Message(s)</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>TdCfgLanguages</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
</context>
<context>
    <name>TdCfgReasons</name>
    <message>
        <source>no file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>cannot follow the link &apos;%1&apos;: %2</source>
        <translation>Der Verknüpfung „%1“ kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>cannot write to &apos;%1&apos;: a descriptor of another process</source>
        <translation>In „%1“ kann nicht geschrieben werden: ein Deskriptor eines anderen Prozesses</translation>
    </message>
    <message>
        <source>cannot write to &apos;%1&apos;: %2</source>
        <translation>In „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace a directory &apos;%1&apos;: %2</source>
        <translation>Das Verzeichnis „%1“ kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: not a regular file</source>
        <translation>„%1“ kann nicht ersetzt werden: keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside &apos;%1&apos;: %2</source>
        <translation>Neben „%1“ kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot set the mode of &apos;%1&apos;: %2</source>
        <translation>Die Zugriffsrechte von „%1“ können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot keep a copy of &apos;%1&apos;: %2</source>
        <translation>Von „%1“ kann keine Sicherungskopie angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot flush &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot close &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>cannot rename over &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht durch Umbenennen ersetzt werden: %2</translation>
    </message>
    <message>
        <source>its old text is kept in &apos;%1&apos;</source>
        <translation>der alte Inhalt bleibt in „%1“ erhalten</translation>
    </message>
    <message>
        <source>a byte has no value (%1)</source>
        <translation>Ein Byte hat keinen Wert (%1)</translation>
    </message>
    <message>
        <source>language %1 is unknown</source>
        <translation>Sprache %1 ist unbekannt</translation>
    </message>
    <message>
        <source>message count %1 is not 1..80</source>
        <translation>Meldungsanzahl %1 liegt nicht zwischen 1 und 80</translation>
    </message>
    <message>
        <source>character set %1 is unknown</source>
        <translation>Zeichensatz %1 ist unbekannt</translation>
    </message>
    <message>
        <source>a byte has no value (byte %1 of message %2)</source>
        <translation>Ein Byte hat keinen Wert (Byte %1 der Meldung %2)</translation>
    </message>
    <message>
        <source>the file ends inside a message (line after byte %1 of message %2)</source>
        <translation>Die Datei endet innerhalb einer Meldung (Zeile nach Byte %1 der Meldung %2)</translation>
    </message>
    <message>
        <source>a byte is missing (%1)</source>
        <translation>Ein Byte fehlt (%1)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>Die Datei ist keine Textdatei</translation>
    </message>
    <message>
        <source>no DATA_BLOCK header</source>
        <translation>Keine Kopfzeile „DATA_BLOCK“</translation>
    </message>
    <message>
        <source>no data block number</source>
        <translation>Keine Datenbausteinnummer</translation>
    </message>
    <message>
        <source>no BEGIN</source>
        <translation>Kein „BEGIN“</translation>
    </message>
    <message>
        <source>a byte is missing</source>
        <translation>Ein Byte fehlt</translation>
    </message>
    <message>
        <source>a byte has no value</source>
        <translation>Ein Byte hat keinen Wert</translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>Unbekannte Sprache</translation>
    </message>
    <message>
        <source>message count out of range</source>
        <translation>Meldungsanzahl außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>unknown character set</source>
        <translation>Unbekannter Zeichensatz</translation>
    </message>
    <message>
        <source>the file ends inside a message</source>
        <translation>Die Datei endet innerhalb einer Meldung</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>the configuration cannot be written: %1</source>
        <translation>Die Projektierung kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot use the file name &apos;%1&apos;: %2</source>
        <translation>Der Dateiname „%1“ ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>cannot keep the access list of &apos;%1&apos;: %2</source>
        <translation>Die Zugriffsliste von „%1“ kann nicht übernommen werden: %2</translation>
    </message>
    <message>
        <source>cannot keep the attributes of &apos;%1&apos;: %2</source>
        <translation>Die Attribute von „%1“ können nicht übernommen werden: %2</translation>
    </message>
</context>
<context>
    <name>TdCfgUpdateRates</name>
    <message>
        <source>As fast as possible</source>
        <translation>So schnell wie möglich</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Alle 2 Sekunden</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Alle 3 Sekunden</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Alle 4 Sekunden</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Alle 5 Sekunden</translation>
    </message>
    <message>
        <source>Every 6 seconds</source>
        <translation>Alle 6 Sekunden</translation>
    </message>
    <message>
        <source>Every 7 seconds</source>
        <translation>Alle 7 Sekunden</translation>
    </message>
    <message>
        <source>Every 8 seconds</source>
        <translation>Alle 8 Sekunden</translation>
    </message>
    <message>
        <source>Every 9 seconds</source>
        <translation>Alle 9 Sekunden</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Alle 10 Sekunden</translation>
    </message>
    <message>
        <source>Every 11 seconds</source>
        <translation>Alle 11 Sekunden</translation>
    </message>
    <message>
        <source>Every 12 seconds</source>
        <translation>Alle 12 Sekunden</translation>
    </message>
    <message>
        <source>Every 13 seconds</source>
        <translation>Alle 13 Sekunden</translation>
    </message>
    <message>
        <source>Every 14 seconds</source>
        <translation>Alle 14 Sekunden</translation>
    </message>
    <message>
        <source>Every 15 seconds</source>
        <translation>Alle 15 Sekunden</translation>
    </message>
</context>
</TS>
