<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ArmingCheck</name>
    <message>
        <source>The download time &quot;%1&quot; is not a time written hours:minutes:seconds on the 24-hour clock, such as 14:05:09, nor hours:minutes, such as 14:05.</source>
        <translation>Die Uhrzeit „%1“ ist weder eine Uhrzeit im 24-Stunden-Format Stunden:Minuten:Sekunden wie 14:05:09 noch Stunden:Minuten wie 14:05.</translation>
    </message>
    <message>
        <source>The download date and time have already passed: it is now %1 on %2. Please set a time still to come.</source>
        <translation>Datum und Uhrzeit des Downloads sind schon vorbei: Es ist jetzt %1 am %2. Bitte wählen Sie einen Zeitpunkt in der Zukunft.</translation>
    </message>
    <message>
        <source>A download that repeats every day needs the full path of its target folder, such as /home/me/tle/, without &quot;..&quot;: &quot;%1&quot; is not one.</source>
        <translation>Ein täglicher Download braucht den vollständigen Pfad seines Zielordners, etwa /home/me/tle/, ohne „..“: „%1“ ist keiner.</translation>
    </message>
    <message>
        <source> (the clocks skip %1 that night)</source>
        <translation> (die Uhren überspringen %1 in dieser Nacht)</translation>
    </message>
    <message>
        <source>You have set this program to download the selected files at: %1 on %2, and again at that time every day after that. The program will only download if it is running, either maximised or from the system tray.</source>
        <translation>Das Programm lädt die ausgewählten Dateien um %1 am %2 herunter und danach jeden Tag zur selben Zeit. Es lädt nur herunter, solange es läuft, als Fenster oder im Infobereich.</translation>
    </message>
    <message>
        <source>You have set this program to download the selected files at: %1 on %2. The program will only download if it is running, either maximised or from the system tray.</source>
        <translation>Das Programm lädt die ausgewählten Dateien um %1 am %2 herunter. Es lädt nur herunter, solange es läuft, als Fenster oder im Infobereich.</translation>
    </message>
    <message>
        <source>Information Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>You either have not selected a file to download or one of the text boxes does not have a value in it</source>
        <translation>Sie haben keine Datei zum Herunterladen ausgewählt, oder eines der Eingabefelder ist leer.</translation>
    </message>
    <message>
        <source>Download confirm</source>
        <translation>Download bestätigen</translation>
    </message>
    <message>
        <source>The download date &quot;%1&quot; is not a real date written day/month/year, such as %2, nor the word %3.</source>
        <translation>Das Datum „%1“ ist weder ein gültiges Datum in der Form Tag/Monat/Jahr wie %2 noch das Wort „%3“.</translation>
    </message>
    <message>
        <source>The download date &quot;%1&quot; is not a real date written as %2 or day/month/year as 5/3/2004, nor the word %3.</source>
        <translation>Das Datum „%1“ ist weder ein gültiges Datum wie %2 oder in der Form Tag/Monat/Jahr wie 5/3/2004 noch das Wort „%3“.</translation>
    </message>
</context>
<context>
    <name>CategoryAnswer</name>
    <message>
        <source>the answer is not element data</source>
        <translation>die Antwort enthält keine Elementsätze</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(keine Nummer)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>the answer is OMM %1 that cannot be read (%2)</source>
        <translation>die Antwort ist unlesbares OMM %1 (%2)</translation>
    </message>
    <message>
        <source>Objects left out of %1:</source>
        <translation>In %1 ausgelassene Objekte:</translation>
    </message>
    <message>
        <source>the one object of the answer (OMM %1) cannot be written as an element set</source>
        <translation>das einzige Objekt der Antwort (OMM %1) lässt sich nicht als Elementsatz schreiben</translation>
    </message>
    <message numerus="yes">
        <source>none of the %n objects of the answer (OMM %1) can be written as an element set</source>
        <translation>
            <numerusform>keines der %n Objekte der Antwort (OMM %1) lässt sich als Elementsatz schreiben</numerusform>
            <numerusform>keines der %n Objekte der Antwort (OMM %1) lässt sich als Elementsatz schreiben</numerusform>
        </translation>
    </message>
    <message>
        <source>  and 1 more object left out of %1</source>
        <translation>  und 1 weiteres in %1 ausgelassenes Objekt</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more objects left out of %1</source>
        <translation>
            <numerusform>  und %n weiteres in %1 ausgelassenes Objekt</numerusform>
            <numerusform>  und %n weitere in %1 ausgelassene Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; written as &quot;%3&quot;</source>
        <translation>%1 „%2“ geschrieben als „%3“</translation>
    </message>
    <message>
        <source>Names changed in %1 (a name line holds at most 24 characters, in ASCII):</source>
        <translation>In %1 geänderte Namen (eine Namenszeile fasst höchstens 24 Zeichen, in ASCII):</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <comment>a catalogue number, a name and why it was left out</comment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>  and 1 more name changed in %1</source>
        <translation>  und 1 weiterer in %1 geänderter Name</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more names changed in %1</source>
        <translation>
            <numerusform>  und %n weiterer in %1 geänderter Name</numerusform>
            <numerusform>  und %n weitere in %1 geänderte Namen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryRunReport</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>The run stopped there; the categories before it are complete.</source>
        <translation>Der Vorgang wurde dort abgebrochen; die Kategorien davor sind vollständig.</translation>
    </message>
    <message>
        <source>Skipped, as these files do not exist: </source>
        <translation>Übersprungen, da diese Dateien fehlen: </translation>
    </message>
    <message>
        <source>Skipped, as these files do not exist in %1: </source>
        <translation>Übersprungen, da diese Dateien in %1 fehlen: </translation>
    </message>
    <message>
        <source>Read from %1: %2.</source>
        <translation>Gelesen aus %1: %2.</translation>
    </message>
    <message>
        <source>Of these, more than one folder holds %1; the copy changed last was read.</source>
        <translation>Davon liegen %1 in mehr als einem Ordner; gelesen wurde jeweils die zuletzt geänderte Kopie.</translation>
    </message>
    <message>
        <source>Skipped, as these files are in none of the folders %1: </source>
        <translation>Übersprungen, da keiner der Ordner %1 diese Dateien enthält: </translation>
    </message>
</context>
<context>
    <name>ClearFilesCommand</name>
    <message>
        <source>Destroy all DAT files?</source>
        <translation>Alle DAT-Dateien in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>An editor is busy with the reference database, so no file was deleted. Please try again once it is done.</source>
        <translation>Ein Editor arbeitet gerade mit der Referenzdatenbank, daher wurde keine Datei verschoben. Bitte versuchen Sie es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>The DAT files, your satellite notes among them, were moved to the trash in %1, from where they can be restored: %2.</source>
        <translation>Die DAT-Dateien, darunter Ihre Satellitennotizen, wurden in den Papierkorb in %1 verschoben und lassen sich von dort wiederherstellen: %2.</translation>
    </message>
    <message>
        <source>The DAT files were moved to the trash in %1, from where they can be restored: %2.</source>
        <translation>Die DAT-Dateien wurden in den Papierkorb in %1 verschoben und lassen sich von dort wiederherstellen: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no option; options begin with --.</source>
        <translation>„%1“ ist keine Option; Optionen beginnen mit --.</translation>
    </message>
    <message>
        <source>%1 chooses what --download fetches, and only goes with it.</source>
        <translation>%1 wählt aus, was --download herunterlädt, und gilt nur zusammen damit.</translation>
    </message>
    <message>
        <source>%1 is for the program&apos;s windows, which --download does without.</source>
        <translation>%1 gilt den Fenstern des Programms, ohne die --download auskommt.</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;; the categories are those of the file list without &quot;.txt&quot;, such as amateur or tle-new.</source>
        <translation>Es gibt keine Kategorie „%1“; die Kategorien sind die der Dateiliste ohne „.txt“, etwa amateur oder tle-new.</translation>
    </message>
    <message>
        <source>--extension is tle or txt, not &quot;%1&quot;.</source>
        <translation>--extension ist tle oder txt, nicht „%1“.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Usage: quorvel --download [--category NAME]... [--all] [--combined]
                          [--folder DIR] [--extension tle|txt]
       quorvel [--tray]
       quorvel --help | --version

Without --download, quorvel opens its windows: the splash window first, or with
--tray (as the desktop starts it) straight into the tray.

--download fetches the catalogue site&apos;s category files once, with no window and no
display, by the same rules as a download from the main window: a group the site
answered less than 2 hours ago is written from that answer, and after any answer
other than a file the site is asked nothing for 2 hours.

  --category NAME   a category of the file list without &quot;.txt&quot; (amateur, tle-new ...);
                    may be given again
  --all             every category
  --combined        the combined file alldat as well
                    (none of these: the files of the daily download set in quorvel,
                    else those of [daily] Categories in quorvel.ini)
  --folder DIR      where the files go, made if missing (default: the daily
                    download&apos;s folder, else [daily] Folder, else the folder the main
                    window shows)
  --extension EXT   tle or txt (default: the daily download&apos;s, else [daily]
                    Extension, else tle)

The status lines go to standard output, problems to standard error.
Exit status: 0 every file asked for is current, 1 some file is not, 2 usage error,
3 the site answered an error and was asked nothing more (look into it),
4 another quorvel download is under way.
</source>
        <translation>Aufruf: quorvel --download [--category NAME]... [--all] [--combined]
                           [--folder ORDNER] [--extension tle|txt]
        quorvel [--tray]
        quorvel --help | --version

Ohne --download öffnet quorvel seine Fenster: zuerst das Startbild, oder mit --tray
(so startet es die Arbeitsumgebung) gleich in den Infobereich.

--download lädt die Kategoriedateien der Website des Katalogs einmal herunter, ohne
Fenster und ohne Bildschirm, nach denselben Regeln wie ein Download aus dem
Hauptfenster: Eine Gruppe, auf die die Website vor weniger als 2 Stunden geantwortet
hat, wird aus dieser Antwort geschrieben, und nach jeder Antwort, die keine Datei ist,
wird die Website 2 Stunden lang nicht mehr gefragt.

  --category NAME   eine Kategorie der Dateiliste ohne „.txt“ (amateur, tle-new …);
                    darf mehrfach angegeben werden
  --all             alle Kategorien
  --combined        zusätzlich die Sammeldatei alldat
                    (nichts davon: die Dateien des in quorvel eingestellten täglichen
                    Downloads, sonst die unter [daily] Categories in quorvel.ini)
  --folder ORDNER   wohin die Dateien kommen, wird bei Bedarf angelegt (Standard: der
                    Ordner des täglichen Downloads, sonst [daily] Folder, sonst der
                    Ordner, den das Hauptfenster zeigt)
  --extension EXT   tle oder txt (Standard: die des täglichen Downloads, sonst [daily]
                    Extension, sonst tle)

Die Statuszeilen gehen auf die Standardausgabe, Probleme auf die Standardfehlerausgabe.
Exit-Status: 0 jede angeforderte Datei ist aktuell, 1 eine Datei ist es nicht,
2 Aufruffehler, 3 die Website hat mit einem Fehler geantwortet und wurde nichts mehr
gefragt (bitte prüfen), 4 ein anderer quorvel-Download läuft.
</translation>
    </message>
</context>
<context>
    <name>CommandLineDownload</name>
    <message>
        <source>quorvel: %1
Try &quot;quorvel --help&quot;.
</source>
        <translation>quorvel: %1
Siehe „quorvel --help“.
</translation>
    </message>
    <message>
        <source>quorvel: %1
</source>
        <translation>quorvel: %1
</translation>
    </message>
    <message>
        <source>quorvel: the daily download stored in %1 is not used: %2.
</source>
        <translation>quorvel: Der in %1 gespeicherte tägliche Download wird nicht verwendet: %2.
</translation>
    </message>
    <message>
        <source>Download from the command line, started at %1 on %2</source>
        <translation>Download von der Kommandozeile, gestartet um %1 am %2</translation>
    </message>
    <message>
        <source>The setting Categories in %1 names &quot;%2&quot;, which is no category; the categories are those of the file list without &quot;.txt&quot;, such as amateur or tle-new, or all.</source>
        <translation>Die Einstellung Categories in %1 nennt „%2“, das keine Kategorie ist; die Kategorien sind die der Dateiliste ohne „.txt“, etwa amateur oder tle-new, oder all.</translation>
    </message>
    <message>
        <source>Nothing to download: pass --category NAME (again for more), --all or --combined, set a daily download in quorvel&apos;s scheduler, or write the categories under [daily] Categories= in %1.</source>
        <translation>Nichts herunterzuladen: Geben Sie --category NAME (mehrfach für mehr), --all oder --combined an, richten Sie im Zeitplan von quorvel einen täglichen Download ein, oder schreiben Sie die Kategorien unter [daily] Categories= in %1.</translation>
    </message>
    <message>
        <source>The setting Extension in %1 is tle or txt, not &quot;%2&quot;.</source>
        <translation>Die Einstellung Extension in %1 ist tle oder txt, nicht „%2“.</translation>
    </message>
</context>
<context>
    <name>DailyRepeat</name>
    <message>
        <source>another quorvel that is running (process %1) runs the daily download kept in %2; set it there, or end that quorvel first</source>
        <translation>ein anderes laufendes quorvel (Prozess %1) führt den in %2 gespeicherten täglichen Download aus; stellen Sie ihn dort ein oder beenden Sie zuerst jenes quorvel</translation>
    </message>
    <message>
        <source>. The file is left as it is; setting a daily download in the scheduler replaces it</source>
        <translation>. Die Datei bleibt unverändert; ein im Zeitplan eingestellter täglicher Download ersetzt sie</translation>
    </message>
</context>
<context>
    <name>DatabaseFolder</name>
    <message>
        <source>
The change is kept and will be finished the next time the database is used.</source>
        <translation>
Die Änderung bleibt erhalten und wird bei der nächsten Nutzung der Datenbank abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the lock file cannot be created: %1</source>
        <translation>die Sperrdatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The reference database is in use by another program; please try again.</source>
        <translation>Die Referenzdatenbank wird gerade von einem anderen Programm benutzt; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>DecodeTle</name>
    <message>
        <source>Common Satellite Name: </source>
        <translation>Gebräuchlicher Name: </translation>
    </message>
    <message>
        <source>Catalog No.: </source>
        <translation>Katalognummer: </translation>
    </message>
    <message>
        <source>Security Classification: </source>
        <translation>Geheimhaltungsstufe: </translation>
    </message>
    <message>
        <source>International Identification: </source>
        <translation>Internationale Kennung: </translation>
    </message>
    <message>
        <source>Element TLE Set Last Updated: </source>
        <translation>Stand des Elementsatzes: </translation>
    </message>
    <message>
        <source>1st Time Derivative: </source>
        <translation>1. Zeitableitung: </translation>
    </message>
    <message>
        <source>2nd Time Derivative: </source>
        <translation>2. Zeitableitung: </translation>
    </message>
    <message>
        <source>Exponent of 2nd Time Derivative: </source>
        <translation>Exponent der 2. Zeitableitung: </translation>
    </message>
    <message>
        <source>Bstar/Drag Term: </source>
        <translation>B*-Widerstandsterm: </translation>
    </message>
    <message>
        <source>Exponent of Bstar/Drag Term: </source>
        <translation>Exponent des B*-Widerstandsterms: </translation>
    </message>
    <message>
        <source>Ephemeris Type: </source>
        <translation>Ephemeridentyp: </translation>
    </message>
    <message>
        <source>Element Number: </source>
        <translation>Elementsatznummer: </translation>
    </message>
    <message>
        <source>Inclination: </source>
        <translation>Inklination: </translation>
    </message>
    <message>
        <source>Right Ascension of Ascending Node: </source>
        <translation>Rektaszension des aufsteigenden Knotens: </translation>
    </message>
    <message>
        <source>Eccentricity with assumed leading decimal: </source>
        <translation>Exzentrizität (mit gedachtem „0,“ davor): </translation>
    </message>
    <message>
        <source>Argument of the Perigee: </source>
        <translation>Argument des Perigäums: </translation>
    </message>
    <message>
        <source>Mean Anomaly: </source>
        <translation>Mittlere Anomalie: </translation>
    </message>
    <message>
        <source>Revolutions per Day: </source>
        <translation>Umläufe pro Tag: </translation>
    </message>
    <message>
        <source>Revolution Number at Epoch: </source>
        <translation>Umlaufnummer zur Epoche: </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Downloadstatus</translation>
    </message>
    <message>
        <source>completed</source>
        <comment>the last word of each of a run&apos;s last lines</comment>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>Current Status...</source>
        <translation>Stand des Downloads</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Downloadfortschritt</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message numerus="yes">
        <source>%1 received</source>
        <translation>
            <numerusform>%1 empfangen</numerusform>
            <numerusform>%1 empfangen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>%1 wird heruntergeladen: %2</translation>
    </message>
    <message>
        <source>Downloading %1: %2, %3</source>
        <translation>%1 wird heruntergeladen: %2, %3</translation>
    </message>
</context>
<context>
    <name>DownloadSession</name>
    <message>
        <source>The satellite lists did not all follow the files downloaded. </source>
        <translation>Die Satellitenlisten folgten nicht alle den heruntergeladenen Dateien. </translation>
    </message>
</context>
<context>
    <name>DownloadWording</name>
    <message>
        <source>Downloading </source>
        <translation>Herunterladen von </translation>
    </message>
    <message>
        <source>an answer whose record cannot be read</source>
        <translation>einer Antwort mit unlesbarer Aufzeichnung</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 („%2“)</translation>
    </message>
    <message>
        <source>%1; correct the address in %2</source>
        <translation>%1; korrigieren Sie die Adresse in %2</translation>
    </message>
    <message numerus="yes">
        <source>the answer holds no element sets where the file it would replace holds %n, so the file was kept</source>
        <translation>
            <numerusform>die Antwort enthält keinen Elementsatz, die Datei, die sie ersetzen würde, aber %n; daher wurde die Datei behalten</numerusform>
            <numerusform>die Antwort enthält keinen Elementsatz, die Datei, die sie ersetzen würde, aber %n; daher wurde die Datei behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer ends within a line, so it was most likely cut short</source>
        <translation>die Antwort endet mitten in einer Zeile und wurde daher sehr wahrscheinlich abgeschnitten</translation>
    </message>
    <message>
        <source>the answer holds %1 element sets where the file it would replace holds %2, and its length was not announced, so it was most likely cut short</source>
        <translation>die Antwort enthält %1 Elementsätze, die Datei, die sie ersetzen würde, aber %2, und ihre Länge war nicht angekündigt; sie wurde daher sehr wahrscheinlich abgeschnitten</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2</source>
        <translation>Speichern von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Writing %1 from the site&apos;s answer of %2 failed: %3</source>
        <translation>Das Schreiben von %1 aus der Antwort der Website von %2 ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed: %3</source>
        <translation>Der Download von %1 (%2) ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>The site lists no element sets for %1, so no file %2 is kept.</source>
        <translation>Die Website führt für %1 keine Elementsätze, daher wird keine Datei %2 behalten.</translation>
    </message>
    <message>
        <source>File download to %1 complete. File size: %2</source>
        <translation>Datei nach %1 heruntergeladen. Dateigröße: %2</translation>
    </message>
    <message>
        <source>The site&apos;s answer of %1 lists no element sets for %2, so no file %3 is kept (the site updates its data every 2 hours and is asked again from %4).</source>
        <translation>Die Antwort der Website von %1 führt für %2 keine Elementsätze, daher wird keine Datei %3 behalten (die Website aktualisiert ihre Daten alle 2 Stunden und wird ab %4 wieder gefragt).</translation>
    </message>
    <message>
        <source>%1 written from the site&apos;s answer of %2 (the site updates its data every 2 hours and is asked again from %3). File size: %4</source>
        <translation>%1 aus der Antwort der Website von %2 geschrieben (die Website aktualisiert ihre Daten alle 2 Stunden und wird ab %3 wieder gefragt). Dateigröße: %4</translation>
    </message>
    <message>
        <source>%1 was left as it is: the site was asked for it at %2 and no whole answer of it is kept; the site refuses a repeat within 2 hours and is asked again from %3.</source>
        <translation>%1 blieb unverändert: Die Website wurde um %2 danach gefragt, und keine vollständige Antwort darauf ist gespeichert; die Website lehnt eine Wiederholung innerhalb von 2 Stunden ab und wird ab %3 wieder gefragt.</translation>
    </message>
    <message>
        <source> The site does not know this address: correct CombinedAddress in %1, or deselect %2.</source>
        <translation> Die Website kennt diese Adresse nicht: Korrigieren Sie CombinedAddress in %1 oder wählen Sie %2 ab.</translation>
    </message>
    <message>
        <source> The site does not know the category %1: deselect %2, or correct CategoryAddress in %3.</source>
        <translation> Die Website kennt die Kategorie %1 nicht: Wählen Sie %2 ab oder korrigieren Sie CategoryAddress in %3.</translation>
    </message>
    <message>
        <source>The site answered HTTP %1 for %2: &quot;%3&quot;</source>
        <translation>Die Website antwortete HTTP %1 für %2: „%3“</translation>
    </message>
    <message>
        <source>The site answered HTTP %1 for %2 and asks clients to stop after an error answer, so this run fetches nothing more; quorvel asks it nothing on its own until %3.</source>
        <translation>Die Website antwortete HTTP %1 für %2 und bittet Programme, nach einer Fehlerantwort aufzuhören; daher lädt dieser Download nichts mehr herunter, und quorvel fragt sie bis %3 nicht von selbst.</translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3, so this run asks it nothing: asking again soon after an error answer can get this computer&apos;s address blocked. quorvel asks it again on its own from %4.</source>
        <translation>Die Website hat um %3 auf %2 mit %1 geantwortet, daher fragt dieser Download sie nicht: Eine erneute Anfrage kurz nach einer Fehlerantwort kann die Adresse dieses Computers sperren lassen. quorvel fragt sie ab %4 von selbst wieder.</translation>
    </message>
    <message>
        <source>No connection to the site could be opened, so this run fetches nothing more</source>
        <translation>Es konnte keine Verbindung zur Website hergestellt werden; dieser Download lädt daher nichts mehr herunter</translation>
    </message>
    <message>
        <source>What quorvel asks the site cannot be kept in %1, so this run asks the site nothing: without that record the next run could ask again within the site&apos;s 2 hours, which the site refuses and counts against this computer&apos;s address. Make the folder writable.</source>
        <translation>Was quorvel die Website fragt, kann in %1 nicht festgehalten werden, daher fragt dieser Download die Website nicht: Ohne diese Aufzeichnung könnte der nächste Download sie innerhalb ihrer 2 Stunden erneut fragen, was die Website ablehnt und gegen die Adresse dieses Computers zählt. Machen Sie den Ordner beschreibbar.</translation>
    </message>
    <message>
        <source>This run asks the site nothing.</source>
        <translation>Dieser Download fragt die Website nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder, so no file can be saved there.</source>
        <translation>%1 ist kein Ordner, daher kann dort keine Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>All selected downloads completed</source>
        <translation>Alle ausgewählten Dateien sind heruntergeladen; der Download ist abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads were not tried; the rest completed</source>
        <translation>
            <numerusform>%n von %1 ausgewählten Dateien wurde nicht versucht; der Rest ist abgeschlossen</numerusform>
            <numerusform>%n von %1 ausgewählten Dateien wurden nicht versucht; der Rest ist abgeschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the selected downloads was tried; the run completed</source>
        <translation>Keine der ausgewählten Dateien wurde versucht; der Download ist abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads failed</source>
        <translation>
            <numerusform>%n von %1 ausgewählten Dateien ist fehlgeschlagen</numerusform>
            <numerusform>%n von %1 ausgewählten Dateien sind fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was not tried after it</source>
        <translation>1 wurde danach nicht versucht</translation>
    </message>
    <message>
        <source>1 was not tried after the last of them</source>
        <translation>1 wurde nach dem letzten davon nicht versucht</translation>
    </message>
    <message numerus="yes">
        <source>%n were not tried after it</source>
        <translation>
            <numerusform>%n wurde danach nicht versucht</numerusform>
            <numerusform>%n wurden danach nicht versucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not tried after the last of them</source>
        <translation>
            <numerusform>%n wurde nach dem letzten davon nicht versucht</numerusform>
            <numerusform>%n wurden nach dem letzten davon nicht versucht</numerusform>
        </translation>
    </message>
    <message>
        <source>the rest completed</source>
        <translation>der Rest ist abgeschlossen</translation>
    </message>
    <message>
        <source>the run completed</source>
        <translation>der Download ist abgeschlossen</translation>
    </message>
    <message>
        <source>%1 and %2; %3</source>
        <translation>%1 und %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads failed; the rest completed</source>
        <translation>
            <numerusform>%n von %1 ausgewählten Dateien ist fehlgeschlagen; der Rest ist abgeschlossen</numerusform>
            <numerusform>%n von %1 ausgewählten Dateien sind fehlgeschlagen; der Rest ist abgeschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>The selected download failed; the run completed</source>
        <translation>Die ausgewählte Datei ist fehlgeschlagen; der Download ist abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>All %n selected downloads failed; the run completed</source>
        <translation>
            <numerusform>Die ausgewählte Datei (%n) ist fehlgeschlagen; der Download ist abgeschlossen</numerusform>
            <numerusform>Alle %n ausgewählten Dateien sind fehlgeschlagen; der Download ist abgeschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3. Asking it again soon after an error answer can get this computer&apos;s address blocked by the site, and then no download works at all; quorvel asks it again on its own from %4.

Ask the site again now anyway?</source>
        <translation>Die Website hat um %3 auf %2 mit %1 geantwortet. Eine erneute Anfrage kurz nach einer Fehlerantwort kann dazu führen, dass die Website die Adresse dieses Computers sperrt, und dann funktioniert kein Download mehr; quorvel fragt sie ab %4 von selbst wieder.

Die Website trotzdem jetzt fragen?</translation>
    </message>
    <message>
        <source>quorvel cannot keep what it asks the site in %1. Without that record a later download could ask the site again within its 2 hours, which the site refuses and counts against this computer&apos;s address.

Ask the site now anyway?</source>
        <translation>quorvel kann in %1 nicht festhalten, was es die Website fragt. Ohne diese Aufzeichnung könnte ein späterer Download die Website innerhalb ihrer 2 Stunden erneut fragen, was die Website ablehnt und gegen die Adresse dieses Computers zählt.

Die Website trotzdem jetzt fragen?</translation>
    </message>
    <message>
        <source>You have selected to download the TLE file alldat, this file is over 1MB in size and is likely to take a long time to download, it is also being downloaded from a different site to all the other files, %1, do you wish to continue?</source>
        <translation>Sie haben die TLE-Datei alldat zum Herunterladen gewählt. Sie ist über 1&#xa0;MB groß, der Download kann lange dauern, und sie kommt von einer anderen Website als alle anderen Dateien, %1. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Download of %1 completed from %2 filesize of %3</source>
        <translation>Download von %1 (%2) abgeschlossen, Dateigröße: %3</translation>
    </message>
    <message>
        <source>%1 was not tried. %2</source>
        <translation>%1 wurde nicht versucht. %2</translation>
    </message>
    <message numerus="yes">
        <source>The scheduled download is done: the %n files asked for are current.</source>
        <translation>
            <numerusform>Der geplante Download ist abgeschlossen: %n angeforderte Datei ist aktuell.</numerusform>
            <numerusform>Der geplante Download ist abgeschlossen: Die %n angeforderten Dateien sind aktuell.</numerusform>
        </translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3: the scheduled download waits until %4, since asking it again soon after an error answer can get this computer&apos;s address blocked.</source>
        <translation>Die Website hat um %3 auf %2 mit %1 geantwortet: Der geplante Download wartet bis %4, denn eine erneute Anfrage kurz nach einer Fehlerantwort kann dazu führen, dass die Website die Adresse dieses Computers sperrt.</translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3; it is asked nothing until %4. Look into it before the next run (see above).</source>
        <translation>Die Website hat um %3 auf %2 mit %1 geantwortet; sie wird bis %4 nichts mehr gefragt. Prüfen Sie das vor dem nächsten Download (siehe oben).</translation>
    </message>
    <message>
        <source>Another quorvel download is under way (process %1): quorvel runs one download at a time, so this one did not start. Try again once the other has completed</source>
        <translation>Ein anderer quorvel-Download läuft (Prozess %1): quorvel führt immer nur einen Download zur Zeit aus, daher hat dieser nicht begonnen. Versuchen Sie es erneut, wenn der andere beendet ist; dieser Versuch ist abgeschlossen</translation>
    </message>
    <message>
        <source>another quorvel download is under way; try again when it has ended.</source>
        <translation>ein anderer quorvel-Download läuft; versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>The download before this one was still waiting for an answer to &quot;%1&quot;; it was closed unanswered, as No, so that this download could run.</source>
        <translation>Der vorige Download wartete noch auf eine Antwort auf „%1“; die Frage wurde unbeantwortet wie mit „Nein“ geschlossen, damit dieser Download laufen kann.</translation>
    </message>
    <message numerus="yes">
        <source>The scheduled download left %n of %1 files not current. First: %2 The status window holds the rest.</source>
        <translation>
            <numerusform>Nach dem geplanten Download ist %n von %1 Dateien nicht aktuell: %2 Das Statusfenster sagt mehr.</numerusform>
            <numerusform>Nach dem geplanten Download sind %n von %1 Dateien nicht aktuell. Die erste: %2 Das Statusfenster zeigt den Rest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files asked for are current.</source>
        <translation>
            <numerusform>%n von %1 angeforderten Dateien ist aktuell.</numerusform>
            <numerusform>%n von %1 angeforderten Dateien sind aktuell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files are not current; the first: %2</source>
        <translation>
            <numerusform>%n von %1 Dateien ist nicht aktuell: %2</numerusform>
            <numerusform>%n von %1 Dateien sind nicht aktuell; die erste: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>The daily download stored in %1 could not be taken up: %2.</source>
        <translation>Der in %1 gespeicherte tägliche Download konnte nicht übernommen werden: %2.</translation>
    </message>
</context>
<context>
    <name>EditorLauncher</name>
    <message>
        <source>The editing package could not be started.
%1 is missing or cannot be run.</source>
        <translation>Der Notizeditor konnte nicht gestartet werden.
%1 fehlt oder kann nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>ExtensionChoice</name>
    <message>
        <source>Query file extension change</source>
        <translation>Dateiendung ändern?</translation>
    </message>
    <message>
        <source>Please remember that if you wish to run the &apos;picker&apos; and &apos;mervane&apos; programs to update the database with satellites from the new TLE files then the TLE files must be in .tle format to work! Do you wish to continue with the file extension change?</source>
        <translation>Bitte beachten Sie: Damit „picker“ und „mervane“ die Datenbank mit den Satelliten der neuen TLE-Dateien aktualisieren können, müssen die TLE-Dateien die Endung .tle haben! Möchten Sie die Dateiendung trotzdem ändern?</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open &amp;Timer Setup</source>
        <translation>&amp;Zeitplan öffnen</translation>
    </message>
    <message>
        <source>.t&amp;le Format</source>
        <translation>Format .t&amp;le</translation>
    </message>
    <message>
        <source>.t&amp;xt Format</source>
        <translation>Format .t&amp;xt</translation>
    </message>
    <message>
        <source>Download ta&amp;rget:</source>
        <translation>Ziel&amp;ordner:</translation>
    </message>
    <message>
        <source>Click to &amp;Select</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Search for specific satellite &amp;code or name</source>
        <translation>Satellit nach &amp;Nummer oder Name suchen</translation>
    </message>
    <message>
        <source>Categories to download</source>
        <translation>Herunterzuladende Kategorien</translation>
    </message>
    <message>
        <source>The category files a download fetches; their satellites are listed</source>
        <translation>Die Kategoriedateien, die heruntergeladen werden; ihre Satelliten stehen daneben</translation>
    </message>
    <message>
        <source>Satellites in the chosen categories</source>
        <translation>Satelliten der ausgewählten Kategorien</translation>
    </message>
    <message>
        <source>Escape opens the notes editor on the selected satellites; the Menu key shows the TLE breakdown</source>
        <translation>Escape öffnet den Notizeditor für die ausgewählten Satelliten; die Menütaste zeigt die TLE-Aufschlüsselung</translation>
    </message>
    <message>
        <source>Information page</source>
        <translation>Informationsseite</translation>
    </message>
    <message>
        <source>The notes on the selected satellites</source>
        <translation>Die Notizen zu den ausgewählten Satelliten</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>A satellite code or name; Enter searches, Escape clears</source>
        <translation>Eine Satellitennummer oder ein Name; Enter sucht, Escape leert das Feld</translation>
    </message>
    <message>
        <source>Opens the folder window to choose the download target</source>
        <translation>Öffnet das Ordnerfenster zur Wahl des Zielordners</translation>
    </message>
    <message>
        <source>The Menu key or F1 opens the Help menu with About, Readme and History</source>
        <translation>Die Menütaste oder F1 öffnet das Hilfemenü mit Über, Liesmich und Versionsgeschichte</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preset Download Time</source>
        <translation>Download planen…</translation>
    </message>
    <message>
        <source>URL&apos;s</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>CDC Homepage</source>
        <translation>CDC-Homepage</translation>
    </message>
    <message>
        <source>Online Sat Info</source>
        <translation>Satelliteninfos online</translation>
    </message>
    <message>
        <source>Addon Extras</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>Open editing package</source>
        <translation>Notizeditor öffnen</translation>
    </message>
    <message>
        <source>Clear files</source>
        <translation>DAT-Dateien in den Papierkorb</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Startbild zeigen</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Versionsgeschichte</translation>
    </message>
    <message>
        <source>Show TLE Breakdown</source>
        <translation>TLE-Aufschlüsselung zeigen</translation>
    </message>
    <message>
        <source>quorvel could not write its autostart entry %1.</source>
        <translation>quorvel konnte seinen Autostart-Eintrag %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>quorvel could not remove its autostart entry %1.</source>
        <translation>quorvel konnte seinen Autostart-Eintrag %1 nicht entfernen.</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Detailslist</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>On pressing the above button there may be a slight delay especially if you have selected a large number of satellites to display, please wait and the selected information will be eventually be displayed.</source>
        <translation>Nach einem Klick auf die Schaltfläche oben kann es einen Moment dauern, besonders wenn Sie viele Satelliten ausgewählt haben. Bitte warten Sie, die ausgewählten Informationen erscheinen gleich.</translation>
    </message>
    <message>
        <source>&amp;Return to main window</source>
        <translation>Zum &amp;Hauptfenster</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Enter selects the chosen results in the main window</source>
        <translation>Enter wählt die markierten Ergebnisse im Hauptfenster aus</translation>
    </message>
    <message>
        <source>Search results...</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>&amp;Return to main window</source>
        <translation>Zum &amp;Hauptfenster</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Current Date:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>Download &amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Download T&amp;ime:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>.t&amp;xt Format</source>
        <translation>Format .t&amp;xt</translation>
    </message>
    <message>
        <source>.t&amp;le Format</source>
        <translation>Format .t&amp;le</translation>
    </message>
    <message>
        <source>Download Tar&amp;get</source>
        <translation>Ziel&amp;ordner</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>W&amp;ählen</translation>
    </message>
    <message>
        <source>Set Do&amp;wnload Time</source>
        <translation>Download &amp;planen</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Download</source>
        <translation>Planung &amp;aufheben</translation>
    </message>
    <message>
        <source>Return to &amp;main window</source>
        <translation>Zum &amp;Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;Repeat every day</source>
        <translation>Täglich &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>H&amp;eute</translation>
    </message>
    <message>
        <source>Categories to download at the set time</source>
        <translation>Zur geplanten Zeit herunterzuladende Kategorien</translation>
    </message>
    <message>
        <source>Calendar of the download date</source>
        <translation>Kalender des Downloaddatums</translation>
    </message>
    <message>
        <source>Enter on a day makes it the download date</source>
        <translation>Enter auf einem Tag macht ihn zum Downloaddatum</translation>
    </message>
    <message>
        <source>Scheduled download</source>
        <translation>Geplanter Download</translation>
    </message>
    <message>
        <source>Please enter the time &amp; date that you would like the download to take place. Then select the destination for these files (if you have CDC this will be set to a default, however you can alter it if wished), and also the TLE&apos;s that you want to download at the set time.</source>
        <translation>Geben Sie Datum und Uhrzeit des Downloads ein. Wählen Sie dann den Zielordner der Dateien (mit CDC ist er schon eingestellt, Sie können ihn aber ändern) und die TLE-Dateien, die zur geplanten Zeit heruntergeladen werden sollen.</translation>
    </message>
    <message>
        <source>Click below to designate the date on which you wish to download the selected TLE files</source>
        <translation>Klicken Sie unten auf den Tag, an dem die ausgewählten TLE-Dateien heruntergeladen werden sollen</translation>
    </message>
    <message>
        <source>The daily download could not be saved in %1: it runs while quorvel runs, but is lost when quorvel ends.</source>
        <translation>Der tägliche Download konnte nicht in %1 gespeichert werden: Er läuft, solange quorvel läuft, geht aber beim Beenden von quorvel verloren.</translation>
    </message>
    <message>
        <source>The download is not set: %1.</source>
        <translation>Der Download ist nicht geplant: %1.</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Name of new folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;Set Selection</source>
        <translation>Ordner &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Enter opens the highlighted folder; Set Selection takes the open one</source>
        <translation>Enter öffnet den markierten Ordner; Ordner übernehmen nimmt den geöffneten</translation>
    </message>
    <message>
        <source>Makes the open folder the download target and closes this window</source>
        <translation>Macht den geöffneten Ordner zum Zielordner und schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Name of the folder to create</source>
        <translation>Name des anzulegenden Ordners</translation>
    </message>
    <message>
        <source>Name of the folder to delete</source>
        <translation>Name des zu löschenden Ordners</translation>
    </message>
    <message>
        <source>Creates a folder of the name beside it in the open folder</source>
        <translation>Legt im geöffneten Ordner einen Ordner mit dem Namen daneben an</translation>
    </message>
    <message>
        <source>Deletes the empty folder of the name beside it from the open folder</source>
        <translation>Löscht im geöffneten Ordner den leeren Ordner mit dem Namen daneben</translation>
    </message>
    <message>
        <source>Download target folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>The folder %1 was not deleted, as it is not empty: only an empty folder can be deleted.</source>
        <translation>Der Ordner %1 wurde nicht gelöscht, da er nicht leer ist: Nur ein leerer Ordner kann gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The satellite&apos;s element lines and their decoded fields</source>
        <translation>Die Elementzeilen des Satelliten und ihre entschlüsselten Felder</translation>
    </message>
    <message>
        <source>TLE breakdown</source>
        <translation>TLE-Aufschlüsselung</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Thank you for using Quorvel. The Quorvel project is always glad to hear how the program could serve you better: if something is missing, awkward or wrong, please e-mail your suggestions to %1. We are also drawing a map of the people who use Quorvel with the CDC sky-chart program. If you would like to be on it, tell us roughly where you observe from; the nearest town is plenty. Clear skies!</source>
        <translation>Danke, dass Sie Quorvel benutzen. Das Quorvel-Projekt freut sich über jeden Hinweis, wie das Programm Ihnen besser dienen kann: Fehlt etwas, ist etwas umständlich oder falsch, schicken Sie Ihre Vorschläge bitte per E-Mail an %1. Außerdem zeichnen wir eine Karte der Menschen, die Quorvel mit dem Himmelskartenprogramm CDC nutzen. Wenn Sie auf der Karte erscheinen möchten, sagen Sie uns ungefähr, von wo aus Sie beobachten; die nächste Stadt genügt. Klaren Himmel!</translation>
    </message>
    <message>
        <source>The Quorvel project</source>
        <translation>Das Quorvel-Projekt</translation>
    </message>
    <message>
        <source>Any Queries or Suggestions Please Email Me: %1</source>
        <translation>Fragen oder Vorschläge bitte per E-Mail an: %1</translation>
    </message>
    <message>
        <source>Current Version Released On: 12-05-02</source>
        <translation>Aktuelle Version erschienen am 12.05.02</translation>
    </message>
    <message>
        <source>History of Program:</source>
        <translation>Versionsgeschichte:</translation>
    </message>
    <message>
        <source>V2.0 Released on 26/12/03</source>
        <translation>V2.0 erschienen am 26.12.03</translation>
    </message>
    <message>
        <source>Complete remake, additional files added to those available for download, search engine added, entire new satellite database</source>
        <translation>Vollständig neu geschrieben, weitere Dateien zum Herunterladen, neue Suchfunktion, völlig neue Satellitendatenbank</translation>
    </message>
    <message>
        <source>V1.0 Released on 12/06/02</source>
        <translation>V1.0 erschienen am 12.06.02</translation>
    </message>
    <message>
        <source>First release of main program</source>
        <translation>Erste Version des Hauptprogramms</translation>
    </message>
    <message>
        <source>Readme for Quorvel</source>
        <translation>Liesmich zu Quorvel</translation>
    </message>
    <message>
        <source>Version 2.0 26/12/03</source>
        <translation>Version 2.0 vom 26.12.03</translation>
    </message>
    <message>
        <source>What is Quorvel for?</source>
        <translation>Wozu dient Quorvel?</translation>
    </message>
    <message>
        <source>Quorvel keeps the satellite element files of the sky-chart program CDC up to date, so that CDC&apos;s satellite calendar always works from current orbits. Element sets age quickly: after a few weeks the predicted places of low satellites drift noticeably, so the files are worth refreshing often. This version fetches 31 category files from the new Celestrak web site, which now sorts its satellites into that many groups, instead of the 11 files of the previous version, and one combined file from a second site.</source>
        <translation>Quorvel hält die Satelliten-Elementdateien des Himmelskartenprogramms CDC aktuell, damit der Satellitenkalender von CDC immer mit aktuellen Bahnen rechnet. Elementsätze veralten schnell: Schon nach einigen Wochen weichen die vorhergesagten Orte niedrig fliegender Satelliten merklich ab, daher lohnt es sich, die Dateien oft zu erneuern. Diese Version lädt 31 Kategoriedateien von der neuen Celestrak-Website, die ihre Satelliten jetzt in ebenso viele Gruppen einteilt, statt der 11 Dateien der vorigen Version, und eine Sammeldatei von einer zweiten Website.</translation>
    </message>
    <message>
        <source>How does it work?</source>
        <translation>Wie funktioniert es?</translation>
    </message>
    <message>
        <source>Quorvel downloads the files you choose from the catalogue site and stores them in the folder you choose. Unless you pick another, that is CDC&apos;s own folder, which Quorvel finds by itself when CDC is installed, so CDC sees the new files the next time it reads them. A file downloaded again overwrites the older copy of the same name.</source>
        <translation>Quorvel lädt die ausgewählten Dateien von der Website des Katalogs herunter und legt sie im gewählten Ordner ab. Wenn Sie keinen anderen wählen, ist das der Ordner von CDC, den Quorvel selbst findet, wenn CDC installiert ist; so sieht CDC die neuen Dateien beim nächsten Lesen. Eine erneut heruntergeladene Datei ersetzt die ältere Kopie gleichen Namens.</translation>
    </message>
    <message>
        <source>To use the program:</source>
        <translation>So benutzen Sie das Programm:</translation>
    </message>
    <message>
        <source>Select one or more files in the list on the left of the main window (hold down Ctrl or Shift to pick several) and press Download. A small window pops up, confirms each file as it arrives and tells you when all of the selected downloads are complete.</source>
        <translation>Wählen Sie eine oder mehrere Dateien in der Liste links im Hauptfenster aus (mit gedrückter Strg- oder Umschalttaste mehrere) und klicken Sie auf „Herunterladen“. Ein kleines Fenster erscheint, bestätigt jede Datei bei ihrer Ankunft und meldet, wenn der Download abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Should the program or the connection crash part of the way through, simply start Quorvel again and download the files once more; nothing else needs doing.</source>
        <translation>Bricht das Programm oder die Verbindung mittendrin ab, starten Sie Quorvel einfach neu und laden Sie die Dateien noch einmal herunter; mehr ist nicht zu tun.</translation>
    </message>
    <message>
        <source>The element files live in the satellite subfolder of CDC&apos;s folder (cat/satellites), which is where CDC looks for them.</source>
        <translation>Die Elementdateien liegen im Satelliten-Unterordner des CDC-Ordners (cat/satellites), wo CDC sie sucht.</translation>
    </message>
    <message>
        <source>Extras:</source>
        <translation>Zusätze:</translation>
    </message>
    <message>
        <source>Quorvel also keeps a database of information about satellites. Pick a file in the first list and then a satellite in the second list, and whatever the database holds on that satellite is shown in the browser beside them; select several satellites to see them all at once.</source>
        <translation>Quorvel führt auch eine Datenbank mit Informationen über Satelliten. Wählen Sie eine Datei in der ersten Liste und dann einen Satelliten in der zweiten, und was die Datenbank über ihn weiß, erscheint im Browser daneben; wählen Sie mehrere Satelliten aus, um alle auf einmal zu sehen.</translation>
    </message>
    <message>
        <source>At the bottom of the window is a search: type part of a satellite&apos;s name or its catalogue number and press Search. The results window lists every match; select the ones you want and press &quot;return to main window&quot;, and Quorvel selects them in the main window for you.</source>
        <translation>Unten im Fenster gibt es eine Suche: Geben Sie einen Teil des Satellitennamens oder seine Katalognummer ein und klicken Sie auf „Satellit nach Nummer oder Name suchen“. Das Ergebnisfenster listet jeden Treffer; markieren Sie die gewünschten und klicken Sie auf „Zum Hauptfenster“, dann wählt Quorvel sie im Hauptfenster für Sie aus.</translation>
    </message>
    <message>
        <source>Opening the database editor:</source>
        <translation>Den Notizeditor öffnen:</translation>
    </message>
    <message>
        <source>The database is edited with Ostrel, the editor that comes with Quorvel. Start it from its folder, which is Quorvel&apos;s own, or select a satellite in the second list and press the Escape key: the editor then opens with that satellite&apos;s name already filled in, ready for your notes.</source>
        <translation>Die Datenbank wird mit Ostrel bearbeitet, dem Notizeditor, der zu Quorvel gehört. Starten Sie ihn aus seinem Ordner, der auch der von Quorvel ist, oder wählen Sie einen Satelliten in der zweiten Liste und drücken Sie Escape: Der Editor öffnet sich dann mit dem Namen des Satelliten schon eingetragen, bereit für Ihre Notizen.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>DO NOT CHANGE LOOKUP.DAT OR DATAFILE.DAT YOURSELF. ONE OF THEM HOLDS THE INFORMATION AND THE OTHER IS THE INDEX THAT FINDS IT. ONLY THE EDITOR KEEPS THE TWO IN STEP: A CHANGE MADE TO EITHER FILE BY HAND LEAVES THE DATABASE UNREADABLE.</source>
        <translation>ÄNDERN SIE LOOKUP.DAT UND DATAFILE.DAT NICHT SELBST. DIE EINE ENTHÄLT DIE INFORMATIONEN, DIE ANDERE IST DER INDEX, DER SIE FINDET. NUR DER NOTIZEDITOR HÄLT BEIDE IM GLEICHKLANG: EINE ÄNDERUNG VON HAND AN EINER DER BEIDEN MACHT DIE DATENBANK UNLESBAR.</translation>
    </message>
    <message>
        <source>Satellite information wanted:</source>
        <translation>Satelliteninformationen gesucht:</translation>
    </message>
    <message>
        <source>The database is only as good as what goes into it. If you keep notes on satellites, or have data files of your own about them, please send them to the Quorvel project at %1 so that they can go into the database of the next release for everyone.</source>
        <translation>Die Datenbank ist nur so gut wie das, was in ihr steht. Wenn Sie Notizen zu Satelliten führen oder eigene Datendateien über sie haben, schicken Sie sie bitte an das Quorvel-Projekt unter %1, damit sie für alle in die Datenbank der nächsten Version kommen.</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Information displayed for 1 satellite</source>
        <translation>Informationen zu 1 Satelliten</translation>
    </message>
    <message numerus="yes">
        <source>Information displayed for %n satellites</source>
        <translation>
            <numerusform>Informationen zu %n Satelliten</numerusform>
            <numerusform>Informationen zu %n Satelliten</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes are stored on this selection. Notes are written in the notes editor Ostrel: press Escape to open it with the selected satellite&apos;s name, write the notes and press AddInformation. The tray menu opens it too (Addon Extras, Open editing package). Help, Readme tells more.</source>
        <translation>Zu dieser Auswahl sind keine Notizen gespeichert. Notizen schreiben Sie im Notizeditor Ostrel: Drücken Sie Escape, um ihn mit dem Namen des gewählten Satelliten zu öffnen, schreiben Sie die Notizen und drücken Sie „Notizen hinzufügen“. Das Menü des Symbols im Infobereich öffnet ihn ebenfalls (Zusätze, Notizeditor öffnen). Mehr steht unter Hilfe, Liesmich.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is larger than %1 KiB, which no settings file is</source>
        <translation>ist größer als %1 KiB, und so groß ist keine Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>1 byte</source>
        <translation>1&#xa0;Byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n&#xa0;Byte</numerusform>
            <numerusform>%n&#xa0;Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent: the number, then the sign</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>OmmReader</name>
    <message>
        <source>a quoted field of the row is never closed</source>
        <translation>ein Feld der Zeile in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after the end of the array</source>
        <translation>Text nach dem Ende des Arrays</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>the text ends early</source>
        <translation>der Text endet zu früh</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>„%1“ erwartet</translation>
    </message>
    <message>
        <source>a nested value</source>
        <translation>ein verschachtelter Wert</translation>
    </message>
    <message>
        <source>a value expected</source>
        <translation>ein Wert erwartet</translation>
    </message>
    <message>
        <source>a control character in a string</source>
        <translation>ein Steuerzeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>eine unbekannte Escape-Sequenz</translation>
    </message>
    <message>
        <source>a broken \u escape</source>
        <translation>eine unvollständige \u-Escape-Sequenz</translation>
    </message>
    <message>
        <source>the row has 1 field where the header names %1</source>
        <translation>die Zeile hat 1 Feld, die Kopfzeile nennt aber %1</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n fields where the header names %1</source>
        <translation>
            <numerusform>die Zeile hat %n Feld, die Kopfzeile nennt aber %1</numerusform>
            <numerusform>die Zeile hat %n Felder, die Kopfzeile nennt aber %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintedStatus</name>
    <message>
        <source>[file %1 of %2]</source>
        <translation>[Datei %1 von %2]</translation>
    </message>
</context>
<context>
    <name>QtHttpClient</name>
    <message>
        <source>the address is not a valid URL</source>
        <translation>die Adresse ist keine gültige URL</translation>
    </message>
    <message>
        <source>only http and https addresses are fetched</source>
        <translation>nur http- und https-Adressen werden geladen</translation>
    </message>
</context>
<context>
    <name>QtHttpFetch</name>
    <message>
        <source>the answer took longer than %1</source>
        <translation>die Antwort dauerte länger als %1</translation>
    </message>
    <message>
        <source>no connection within %1</source>
        <translation>keine Verbindung innerhalb von %1</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>seit %1 keine Daten</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>die Datei ist größer als %1</translation>
    </message>
    <message>
        <source>the site moved this address to %1</source>
        <translation>die Website hat diese Adresse nach %1 verlegt</translation>
    </message>
    <message>
        <source>the site&apos;s certificate is not trusted: %1</source>
        <translation>dem Zertifikat der Website wird nicht vertraut: %1</translation>
    </message>
    <message>
        <source>the connection was closed before the whole file arrived</source>
        <translation>die Verbindung wurde geschlossen, bevor die ganze Datei ankam</translation>
    </message>
    <message>
        <source>no HTTP answer</source>
        <translation>keine HTTP-Antwort</translation>
    </message>
</context>
<context>
    <name>ReferenceDatabase</name>
    <message>
        <source>An interrupted rebuild of %1 cannot be completed.</source>
        <translation>Ein unterbrochener Neuaufbau von %1 kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 or %2 cannot be created.</source>
        <translation>%1 oder %2 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>SatelliteList</name>
    <message>
        <source>Number of Satellites In Selected TLE Files: %1</source>
        <translation>Satelliten in den ausgewählten TLE-Dateien: %1</translation>
    </message>
</context>
<context>
    <name>SatelliteListPopulation</name>
    <message>
        <source>Quorvel - Propagating lists please wait as this may take a few seconds</source>
        <translation>Quorvel – Listen werden gefüllt, bitte einige Sekunden warten…</translation>
    </message>
</context>
<context>
    <name>SatelliteSearch</name>
    <message>
        <source>Number of items found containing the search criterea &quot;%1&quot;: %2</source>
        <translation>Gefundene Einträge mit „%1“: %2</translation>
    </message>
    <message>
        <source>Error in finding search criteria</source>
        <translation>Kein Suchbegriff</translation>
    </message>
    <message>
        <source>Cannot search due to absence of criteria</source>
        <translation>Bitte geben Sie zuerst eine Satellitennummer oder einen Namen ein.</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <source>it holds no daily download that quorvel can read</source>
        <translation>sie enthält keinen täglichen Download, den quorvel lesen kann</translation>
    </message>
    <message>
        <source>its entry %1 is missing or not as quorvel writes it</source>
        <translation>ihr Eintrag %1 fehlt oder ist nicht so, wie quorvel ihn schreibt</translation>
    </message>
    <message>
        <source>it was written by a later version of quorvel</source>
        <translation>sie wurde von einer neueren Version von quorvel geschrieben</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>today</source>
        <comment>the word a person may type in the date box for today</comment>
        <translation>heute</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>%1 on %2</source>
        <comment>a time on a day</comment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>No site could be reached: the scheduled download gives up for now and runs again at %1.</source>
        <translation>Keine Website erreichbar: Der geplante Download gibt vorerst auf und läuft wieder um %1.</translation>
    </message>
    <message>
        <source>The scheduled download is due and waits for the network, until %1 at the latest.</source>
        <translation>Der geplante Download ist fällig und wartet auf das Netzwerk, längstens bis %1.</translation>
    </message>
    <message>
        <source>No site could be reached: the scheduled download tries again at %1 (try %2 of %3).</source>
        <translation>Keine Website erreichbar: Der geplante Download versucht es um %1 erneut (Versuch %2 von %3).</translation>
    </message>
    <message>
        <source>Scheduled download, started at %1, try %2 of %3</source>
        <translation>Geplanter Download, gestartet um %1, Versuch %2 von %3</translation>
    </message>
    <message>
        <source>Scheduled download, started at %1</source>
        <translation>Geplanter Download, gestartet um %1</translation>
    </message>
</context>
<context>
    <name>TleBreakdown</name>
    <message>
        <source>Line 1 of TLE Data: </source>
        <translation>Zeile 1 der TLE-Daten: </translation>
    </message>
    <message>
        <source>Line 2 of TLE Data: </source>
        <translation>Zeile 2 der TLE-Daten: </translation>
    </message>
    <message>
        <source>Error in computing satellite TLE parameters</source>
        <translation>Elementsatz nicht lesbar</translation>
    </message>
    <message>
        <source>No valid satellite or satellite TLE data found please check selected item and try again</source>
        <translation>Kein gültiger Satellit und kein gültiger Elementsatz gefunden. Bitte prüfen Sie den ausgewählten Eintrag und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>More than one satellite selected</source>
        <translation>Mehrere Satelliten ausgewählt</translation>
    </message>
    <message>
        <source>Details can be returned only if one satellite is selected from the list, currently more than one list item is selected. Please reselect your choice and try again</source>
        <translation>Die TLE-Aufschlüsselung gibt es nur für einen einzelnen Satelliten, in der Liste sind aber mehrere Einträge ausgewählt. Bitte wählen Sie nur einen aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This category is not downloaded yet</source>
        <translation>Diese Kategorie ist noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>%1 is not in %2 yet: the breakdown reads the element sets downloaded there. Download the category first: select %3 in the list of files, keep .tle Format and press Download. Then try again.</source>
        <translation>%1 ist noch nicht in %2: Die TLE-Aufschlüsselung liest die dort heruntergeladenen Elementsätze. Laden Sie zuerst die Kategorie herunter: Wählen Sie %3 in der Dateiliste, lassen Sie „Format .tle“ gewählt und drücken Sie „Herunterladen“. Versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The breakdown reads the element sets downloaded into CDC&apos;s folder (its cat/satellites folder), and no CDC folder is set: quorvel takes it from Install_Dir in ~/.config/Astro_PC/Ciel.conf (see man quorvel). Set it, download %1 and try again.</source>
        <translation>Die TLE-Aufschlüsselung liest die in den Ordner von CDC (dessen Ordner cat/satellites) heruntergeladenen Elementsätze, und es ist kein CDC-Ordner festgelegt: quorvel entnimmt ihn Install_Dir in ~/.config/Astro_PC/Ciel.conf (siehe man quorvel). Legen Sie ihn fest, laden Sie %1 herunter und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TleTrustReport</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>unknown, the line is shorter than 69 characters</source>
        <translation>unbekannt, die Zeile ist kürzer als 69 Zeichen</translation>
    </message>
    <message>
        <source>unknown, column 69 holds no digit</source>
        <translation>unbekannt, Spalte 69 enthält keine Ziffer</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>wrong, the line says %1 but its digits give %2</source>
        <translation>falsch, die Zeile nennt %1, ihre Ziffern ergeben aber %2</translation>
    </message>
    <message>
        <source> (written %1)</source>
        <translation> (geschrieben %1)</translation>
    </message>
    <message>
        <source>Catalogue number: </source>
        <translation>Katalognummer: </translation>
    </message>
    <message>
        <source>line 1 says </source>
        <translation>Zeile 1 nennt </translation>
    </message>
    <message>
        <source>, line 2 says </source>
        <translation>, Zeile 2 nennt </translation>
    </message>
    <message>
        <source>; they differ</source>
        <translation>; sie weichen voneinander ab</translation>
    </message>
    <message>
        <source>Epoch: </source>
        <translation>Epoche: </translation>
    </message>
    <message>
        <source>Age: </source>
        <translation>Alter: </translation>
    </message>
    <message numerus="yes">
        <source>the epoch is %1 days in the future</source>
        <translation>
            <numerusform>Die Epoche liegt %1&#xa0;Tage in der Zukunft</numerusform>
            <numerusform>Die Epoche liegt %1&#xa0;Tage in der Zukunft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1&#xa0;Tage</numerusform>
            <numerusform>%1&#xa0;Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>, old: positions from it are poor</source>
        <translation>, veraltet: Daraus berechnete Positionen sind ungenau</translation>
    </message>
    <message>
        <source>, old</source>
        <translation>, veraltet</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>Umlaufzeit: </translation>
    </message>
    <message>
        <source>Semi-major axis: </source>
        <translation>Große Halbachse: </translation>
    </message>
    <message>
        <source>Apogee height: </source>
        <translation>Apogäumshöhe: </translation>
    </message>
    <message>
        <source>Perigee height: </source>
        <translation>Perigäumshöhe: </translation>
    </message>
    <message>
        <source>Checksum of line 1: </source>
        <translation>Prüfsumme von Zeile 1: </translation>
    </message>
    <message>
        <source>Checksum of line 2: </source>
        <translation>Prüfsumme von Zeile 2: </translation>
    </message>
</context>
<context>
    <name>TleWriter</name>
    <message>
        <source>its %1 &quot;%2&quot; is not a number</source>
        <translation>sein %1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>its %1 %2 is not a whole number of 0 or more</source>
        <translation>sein %1 %2 ist keine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>its %1 %2 is outside %3</source>
        <translation>sein %1 %2 liegt außerhalb von %3</translation>
    </message>
    <message>
        <source>it has no %1</source>
        <translation>es hat kein %1</translation>
    </message>
    <message>
        <source>its catalogue number is past %1, the largest the TLE columns can carry</source>
        <translation>seine Katalognummer ist größer als %1, die größte, die in die TLE-Spalten passt</translation>
    </message>
    <message>
        <source>its catalogue number has six digits and SixDigitNumbers=leave-out is set</source>
        <translation>seine Katalognummer hat sechs Ziffern, und SixDigitNumbers=leave-out ist eingestellt</translation>
    </message>
    <message>
        <source>its CLASSIFICATION_TYPE &quot;%1&quot; is not one letter</source>
        <translation>sein CLASSIFICATION_TYPE „%1“ ist kein einzelner Buchstabe</translation>
    </message>
    <message>
        <source>its OBJECT_ID &quot;%1&quot; is not an international designator</source>
        <translation>seine OBJECT_ID „%1“ ist keine internationale Kennung</translation>
    </message>
    <message>
        <source>its EPOCH &quot;%1&quot; is not a time from 1957 to 2056</source>
        <translation>seine EPOCH „%1“ ist kein Zeitpunkt von 1957 bis 2056</translation>
    </message>
    <message>
        <source>its MEAN_MOTION_DOT %1 is 1 or more</source>
        <translation>sein MEAN_MOTION_DOT %1 ist 1 oder mehr</translation>
    </message>
    <message>
        <source>its %1 %2 is 1e9 or more</source>
        <translation>sein %1 %2 ist 1e9 oder mehr</translation>
    </message>
    <message>
        <source>its EPHEMERIS_TYPE %1 has more than one digit</source>
        <translation>sein EPHEMERIS_TYPE %1 hat mehr als eine Ziffer</translation>
    </message>
    <message>
        <source>0 to 999.9999</source>
        <translation>0 bis 999,9999</translation>
    </message>
    <message>
        <source>0 to 0.9999999</source>
        <translation>0 bis 0,9999999</translation>
    </message>
    <message>
        <source>0 to 99.99999999 revolutions a day</source>
        <translation>0 bis 99,99999999 Umläufe pro Tag</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Quorvel - Left Click to Maximise</source>
        <translation>Quorvel – Linksklick stellt das Fenster wieder her</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so quorvel cannot wait in the tray: its window is minimised instead. It comes back from the task bar, or when quorvel is started again from its menu entry.</source>
        <translation>Dieser Desktop hat keinen Infobereich, daher kann quorvel dort nicht warten: Sein Fenster wird stattdessen minimiert. Sie holen es über die Taskleiste zurück oder indem Sie quorvel erneut über seinen Menüeintrag starten.</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>by the Quorvel project</source>
        <translation>vom Quorvel-Projekt</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>WebPageCommand</name>
    <message>
        <source>CDC Homepage</source>
        <translation>CDC-Homepage</translation>
    </message>
    <message>
        <source>Online Sat Info</source>
        <translation>Satelliteninfos online</translation>
    </message>
    <message>
        <source>The browser could not be started to show %1.</source>
        <translation>Der Browser konnte nicht gestartet werden, um %1 anzuzeigen.</translation>
    </message>
    <message>
        <source>No address is set for &quot;%1&quot;. Write it as %2= in the [pages] section of %3.</source>
        <translation>Für „%1“ ist keine Adresse eingestellt. Tragen Sie sie als %2= im Abschnitt [pages] von %3 ein.</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>A satellite name cannot hold a double quote (&quot;), a carriage return or a line feed. Nothing was stored.</source>
        <translation>Ein Satellitenname darf kein gerades Anführungszeichen (&quot;), keinen Wagenrücklauf und keinen Zeilenvorschub enthalten. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The reference database is in use by another program. Nothing was stored; please try again.</source>
        <translation>Die Referenzdatenbank wird gerade von einem anderen Programm benutzt. Es wurde nichts gespeichert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so the reference database there cannot be changed. Nothing was stored.</source>
        <translation>Der Ordner %1 ist für Sie schreibgeschützt, daher kann die Referenzdatenbank dort nicht geändert werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The reference database was changed by another program. Nothing was stored; reload the list and try again.</source>
        <translation>Die Referenzdatenbank wurde von einem anderen Programm geändert. Es wurde nichts gespeichert; laden Sie die Liste neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The reference database could not be changed: %1: %2</source>
        <translation>Die Referenzdatenbank konnte nicht geändert werden: %1: %2</translation>
    </message>
    <message>
        <source>The reference database cannot grow past %1 bytes. Nothing was stored.</source>
        <translation>Die Referenzdatenbank kann nicht über %1&#xa0;Byte wachsen. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>mervane::Form1</name>
    <message>
        <source>Show Titles</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Transfer Titles</source>
        <translation>Titel übertragen</translation>
    </message>
    <message>
        <source>Titles of the satellite lists</source>
        <translation>Titel der Satellitenlisten</translation>
    </message>
    <message>
        <source>There was nothing to transfer: none of the pick files exists. Run the picker first.</source>
        <translation>Es gab nichts zu übertragen: Keine der Auswahldateien existiert. Starten Sie zuerst die Quorvel-Auswahl.</translation>
    </message>
    <message>
        <source>The satellite lists are written from the pick files, and the pick files deleted.</source>
        <translation>Die Satellitenlisten wurden aus den Auswahldateien geschrieben und die Auswahldateien gelöscht.</translation>
    </message>
    <message>
        <source>Title Transfer</source>
        <translation>Quorvel-Titelübertragung</translation>
    </message>
</context>
<context>
    <name>openwin</name>
    <message>
        <source>Continue opening program</source>
        <translation>Weiter zu Quorvel</translation>
    </message>
    <message>
        <source>Quorvel splash</source>
        <translation>Quorvel-Startbild</translation>
    </message>
</context>
<context>
    <name>ostrel::DataEditor</name>
    <message>
        <source>The list of names could not be read, so nothing was stored.</source>
        <translation>Die Namensliste konnte nicht gelesen werden, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>No name is selected in the list, so nothing was changed. Select the name first.</source>
        <translation>In der Liste ist kein Name ausgewählt, daher wurde nichts geändert. Wählen Sie zuerst den Namen aus.</translation>
    </message>
</context>
<context>
    <name>ostrel::Form1</name>
    <message>
        <source>Satellite &amp;Name:</source>
        <translation>Satelliten&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;AddInformation</source>
        <translation>Notizen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Notes on the satellite</source>
        <translation>Notizen zum Satelliten</translation>
    </message>
    <message>
        <source>Enter with Shift, Ctrl or Alt adds the notes to the database</source>
        <translation>Enter mit Umschalt, Strg oder Alt fügt die Notizen der Datenbank hinzu</translation>
    </message>
    <message>
        <source>The reference database is in use by another program. The notes can be typed meanwhile and added once it is done.</source>
        <translation>Die Referenzdatenbank wird gerade von einem anderen Programm benutzt. Sie können die Notizen schon schreiben und hinzufügen, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>Details for this satellite already exits in this database file</source>
        <translation>Zu diesem Satelliten gibt es in der Datenbank schon Notizen</translation>
    </message>
    <message>
        <source>Data entry error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>No name or information has been added please try again</source>
        <translation>Sie haben weder einen Namen noch Notizen eingegeben. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The notes were not added.

</source>
        <translation>Die Notizen wurden nicht hinzugefügt.

</translation>
    </message>
    <message>
        <source>Satellite Reference Entry Window</source>
        <translation>Satellitennotizen eingeben</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Catalog Number: </source>
        <translation>Katalognummer: </translation>
    </message>
    <message>
        <source>Details about the satellite: </source>
        <translation>Notizen zum Satelliten: </translation>
    </message>
</context>
<context>
    <name>ostrel::Form2</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Satellites in the database</source>
        <translation>Satelliten in der Datenbank</translation>
    </message>
    <message>
        <source>Notes on the chosen satellite</source>
        <translation>Notizen zum ausgewählten Satelliten</translation>
    </message>
    <message numerus="yes">
        <source>Files contained in list: %n</source>
        <translation>
            <numerusform>Namen in der Liste: %n</numerusform>
            <numerusform>Namen in der Liste: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of names could not be read.</source>
        <translation>Die Namensliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The notes on &quot;%1&quot; could not be read.</source>
        <translation>Die Notizen zu „%1“ konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The notes were not updated.</source>
        <translation>Die Notizen wurden nicht aktualisiert.</translation>
    </message>
    <message>
        <source>The entry was not deleted.</source>
        <translation>Der Eintrag wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Data Editor</source>
        <translation>Notizeditor</translation>
    </message>
</context>
<context>
    <name>picker::Form1</name>
    <message>
        <source>Pick</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>No pick file was written.</source>
        <translation>Es wurde keine Auswahldatei geschrieben.</translation>
    </message>
    <message>
        <source>Pick files written: %1.</source>
        <translation>Geschriebene Auswahldateien: %1.</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Quorvel-Auswahl</translation>
    </message>
</context>
</TS>
