<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Import your favorite internet links from your PC to your handheld device and vice versa.  No more copying down, memorizing long URL links, or juggling your links through e-mail just to visit your favorite websites.  With the Linkstow, you can synchronize your website links from your handheld to your PC with just a click of a button!</source>
        <translation>Übertragen Sie Ihre liebsten Internet-Links vom PC auf Ihr Handheld und umgekehrt. Kein Abschreiben, kein Auswendiglernen langer URLs und kein Hin- und Herschicken von Links per E-Mail mehr, nur um Ihre Lieblingswebsites zu besuchen. Mit Linkstow gleichen Sie die Links vom Handheld mit Ihrem PC mit nur einem Klick ab!</translation>
    </message>
    <message>
        <source>Visit our website for support and FAQ:</source>
        <translation>Hilfe und häufige Fragen finden Sie auf unserer Website:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Specify Bookmark Database Path</source>
        <translation>Lesezeichen-Datenbank wählen</translation>
    </message>
    <message>
        <source>Bookmark Database</source>
        <translation>Lesezeichen-Datenbank</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Keep the settings in the registry file FILE.</source>
        <translation>Hält die Einstellungen in der Registrierungsdatei FILE.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Moves web bookmarks between the Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>Überträgt Web-Lesezeichen zwischen dem Favoritenordner und der Lesezeichen-Datenbank eines Palm-OS-Handhelds.</translation>
    </message>
    <message>
        <source>A bookmark database to open for this run, as if chosen with Browse.</source>
        <translation>Eine Lesezeichen-Datenbank, die für diesen Lauf geöffnet wird, als wäre sie mit „Durchsuchen“ gewählt.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Use J-Pilot&apos;s backups in DIR (default: $JPILOT_HOME/.jpilot, else ~/.jpilot) for this run</source>
        <translation>Für diesen Lauf die Sicherungen von J-Pilot in DIR verwenden (Vorgabe: $JPILOT_HOME/.jpilot, sonst ~/.jpilot)</translation>
    </message>
    <message>
        <source>Use the folder of backups DIR (pilot-xfer&apos;s -b/-s/-u) for this run</source>
        <translation>Für diesen Lauf den Sicherungsordner DIR verwenden (-b/-s/-u von pilot-xfer)</translation>
    </message>
    <message>
        <source>--backup-folder needs a folder.</source>
        <translation>--backup-folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--jpilot without a folder needs $HOME or $JPILOT_HOME to be set.</source>
        <translation>--jpilot ohne Ordner setzt voraus, dass $HOME oder $JPILOT_HOME gesetzt ist.</translation>
    </message>
    <message>
        <source>The handheld&apos;s character set, for this run: %1 (or the code page&apos;s number). Default: the setting LSW-HandheldCodePage, else windows-1252</source>
        <translation>Der Zeichensatz des Handhelds für diesen Lauf: %1 (oder die Nummer der Codepage). Vorgabe: die Einstellung LSW-HandheldCodePage, sonst windows-1252</translation>
    </message>
    <message>
        <source>no character set &quot;%1&quot;; the sets are %2</source>
        <translation>kein Zeichensatz „%1“; die Zeichensätze sind %2</translation>
    </message>
    <message>
        <source>Print a bookmark database as JSON</source>
        <translation>Eine Lesezeichen-Datenbank als JSON ausgeben</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file)</source>
        <translation>Die Lesezeichen-Datenbank (eine .PDB-Datei)</translation>
    </message>
    <message>
        <source>Print the header report that the Info button shows</source>
        <translation>Den Bericht über den Dateikopf ausgeben, den die Schaltfläche „Info“ zeigt</translation>
    </message>
    <message>
        <source>Load a bookmark database and write it back as &quot;Update Bookmarks&quot; does. Each message is printed.</source>
        <translation>Eine Lesezeichen-Datenbank laden und so zurückschreiben, wie es „Update Bookmarks“ tut. Jede Meldung wird ausgegeben.</translation>
    </message>
    <message>
        <source>Print the computer tree built from a Favorites folder, as JSON</source>
        <translation>Den Computerbaum, der aus einem Favoritenordner entsteht, als JSON ausgeben</translation>
    </message>
    <message>
        <source>The Favorites folder</source>
        <translation>Der Favoritenordner</translation>
    </message>
    <message>
        <source>Print the address that an Internet shortcut file holds</source>
        <translation>Die Adresse ausgeben, die eine Internetverknüpfung enthält</translation>
    </message>
    <message>
        <source>The shortcut file</source>
        <translation>Die Verknüpfungsdatei</translation>
    </message>
    <message>
        <source>No backup of your handheld was found, so there is no database to look for versions of. Choose one with --jpilot, --backup-folder or --database.</source>
        <translation>Es wurde keine Sicherung Ihres Handhelds gefunden, also gibt es keine Datenbank, deren Versionen sich suchen ließen. Wählen Sie eine mit --jpilot, --backup-folder oder --database.</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file) instead</source>
        <translation>Stattdessen diese Lesezeichen-Datenbank (eine .PDB-Datei)</translation>
    </message>
    <message>
        <source>Print the versions kept of the bookmark database in effect, newest first, as JSON: each one&apos;s id, when it was kept and how many links it holds</source>
        <translation>Die aufbewahrten Versionen der geltenden Lesezeichen-Datenbank als JSON ausgeben, die neueste zuerst: jeweils ihre Kennung, wann sie aufbewahrt wurde und wie viele Links sie enthält</translation>
    </message>
    <message>
        <source>Put a kept version of the bookmark database back as &quot;Update Bookmarks&quot; writes it, handing it on as the backup&apos;s layout says; the version it replaces is kept too. Each message is printed.</source>
        <translation>Eine aufbewahrte Version der Lesezeichen-Datenbank so zurücklegen, wie „Update Bookmarks“ schreibt, und sie weitergeben, wie es die Art der Sicherung vorsieht; die ersetzte Version wird ebenfalls aufbewahrt. Jede Meldung wird ausgegeben.</translation>
    </message>
    <message>
        <source>The version&apos;s id, as history prints it</source>
        <translation>Die Kennung der Version, wie „history“ sie ausgibt</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so nothing was imported</source>
        <translation>es wurde keine Lesezeichen-Datenbank geladen, also wurde nichts importiert</translation>
    </message>
    <message>
        <source>the bookmark database was not written, so nothing was imported</source>
        <translation>die Lesezeichen-Datenbank wurde nicht geschrieben, also wurde nichts importiert</translation>
    </message>
    <message>
        <source>Write the computer tree of a Favorites folder, or the handheld tree of a bookmark database, as the bookmark HTML file browsers import</source>
        <translation>Den Computerbaum eines Favoritenordners oder den Handheld-Baum einer Lesezeichen-Datenbank als Lesezeichen-HTML-Datei schreiben, wie Browser sie importieren</translation>
    </message>
    <message>
        <source>The file to write (else standard output)</source>
        <translation>Die zu schreibende Datei (sonst die Standardausgabe)</translation>
    </message>
    <message>
        <source>Read a bookmark HTML file into a new folder of a Favorites folder, or into one folder of a bookmark database; prints what was imported and what was left out, as JSON</source>
        <translation>Eine Lesezeichen-HTML-Datei in einen neuen Ordner eines Favoritenordners oder in einen Ordner einer Lesezeichen-Datenbank einlesen; gibt als JSON aus, was importiert und was ausgelassen wurde</translation>
    </message>
    <message>
        <source>The bookmark HTML file</source>
        <translation>Die Lesezeichen-HTML-Datei</translation>
    </message>
    <message>
        <source>The Favorites folder to import into</source>
        <translation>Der Favoritenordner, in den importiert wird</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the file and the date); with --into, the handheld folder&apos;s new name</source>
        <translation>Der Name des neuen Ordners (die Vorgabe nennt die Datei und das Datum); mit --into der neue Name des Handheld-Ordners</translation>
    </message>
    <message>
        <source>The bookmark database to import into, written back as &quot;Update Bookmarks&quot; writes it</source>
        <translation>Die Lesezeichen-Datenbank, in die importiert wird; sie wird so zurückgeschrieben, wie „Update Bookmarks“ schreibt</translation>
    </message>
    <message>
        <source>The handheld folder, 1 to 10</source>
        <translation>Der Handheld-Ordner, 1 bis 10</translation>
    </message>
    <message>
        <source>Print the report of the import as it would be, and write nothing</source>
        <translation>Den Bericht über den Import ausgeben, wie er ausfiele, und nichts schreiben</translation>
    </message>
    <message>
        <source>The settings file that stands in for the registry</source>
        <translation>Die Einstellungsdatei, die an die Stelle der Registrierung tritt</translation>
    </message>
    <message>
        <source>Print this help, or a command&apos;s help</source>
        <translation>Diese Hilfe ausgeben oder die Hilfe zu einem Befehl</translation>
    </message>
    <message>
        <source>The command to describe</source>
        <translation>Der zu beschreibende Befehl</translation>
    </message>
    <message>
        <source>linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC&apos;s Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>linkstow-cli: das Konsolenprogramm zu Linkstow, das Web-Lesezeichen zwischen dem Favoritenordner eines PCs und der Lesezeichen-Datenbank eines Palm-OS-Handhelds austauscht.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Print the places start-up finds, as JSON</source>
        <translation>Die Orte, die der Programmstart findet, als JSON ausgeben</translation>
    </message>
    <message>
        <source>Print the HotSync users as the &quot;User:&quot; box holds them, as JSON</source>
        <translation>Die HotSync-Benutzer als JSON ausgeben, wie das Feld „User:“ sie enthält</translation>
    </message>
    <message>
        <source>The user file (default: the HotSync desktop folder&apos;s users.dat)</source>
        <translation>Die Benutzerdatei (Vorgabe: users.dat im Ordner der HotSync-Desktop-Software)</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to synchronize</source>
        <translation>es wurde keine Lesezeichen-Datenbank geladen, also gibt es nichts abzugleichen</translation>
    </message>
    <message numerus="yes">
        <source>%n links could not be written to the computer</source>
        <comment>%n link could not be written to the computer</comment>
        <translation>
            <numerusform>%n Link konnte nicht auf den Computer geschrieben werden</numerusform>
            <numerusform>%n Links konnten nicht auf den Computer geschrieben werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs start-up as the window does, then &quot;Synchronize&quot;: copies every handheld link that its &quot;Links 01&quot; ... &quot;Links 10&quot; folder lacks. Each message is printed.</source>
        <translation>Führt den Programmstart wie das Fenster aus, dann „Synchronize“: kopiert jeden Link des Handhelds, der in seinem Ordner „Links 01“ … „Links 10“ fehlt. Jede Meldung wird ausgegeben.</translation>
    </message>
    <message>
        <source>Answer Yes to the duplicate-title warning</source>
        <translation>Die Warnung vor doppelten Titeln mit Ja beantworten</translation>
    </message>
    <message>
        <source>Answer No to the duplicate-title warning (the default)</source>
        <translation>Die Warnung vor doppelten Titeln mit Nein beantworten (die Vorgabe)</translation>
    </message>
    <message>
        <source>Print what Synchronize would copy (with each link&apos;s new file) and skip (with the reason), as JSON, and write nothing</source>
        <translation>Als JSON ausgeben, was „Synchronize“ kopieren (mit der neuen Datei jedes Links) und auslassen würde (mit dem Grund), und nichts schreiben</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>Die Lesezeichen-Datenbank der geltenden Sicherung laden und so zurückschreiben, wie es „Update Bookmarks“ tut, und sie weitergeben, wie es die Art der Sicherung vorsieht (die Installationsliste von J-Pilot, der Befehl für pilot-xfer). Jede Meldung wird ausgegeben.</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>es wurde keine Lesezeichen-Datenbank geladen, also gibt es nichts zu schreiben</translation>
    </message>
</context>
<context>
    <name>Export Bookmarks</name>
    <message numerus="yes">
        <source>%n links were written to &quot;%1&quot;.</source>
        <comment>%n link was written to &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n Link wurde in „%1“ geschrieben.</numerusform>
            <numerusform>%n Links wurden in „%1“ geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot follow the link &quot;%1&quot;: %2</source>
        <translation>Der symbolischen Verknüpfung „%1“ kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation>Der Inhalt des Ordners „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation>Auf „%1“ kann nicht zugegriffen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the modification time of &quot;%1&quot;: %2</source>
        <translation>Die Änderungszeit von „%1“ kann nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: the file is read-only</source>
        <translation>„%1“ kann nicht ersetzt werden: Die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Handheld database</name>
    <message>
        <source>The Bookmarks database does not exist for this user: %1<byte value="xd"/>
%2</source>
        <translation>Für diesen Benutzer gibt es keine Lesezeichen-Datenbank: %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The user guide that comes with Linkstow was not found beside the program in &quot;%1&quot;; reinstall Linkstow to have it back.</source>
        <translation>Das Benutzerhandbuch von Linkstow wurde neben dem Programm in „%1“ nicht gefunden. Installieren Sie Linkstow neu, um es wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>Import and export</name>
    <message numerus="yes">
        <source>%n links were imported into handheld folder &quot;%1&quot;.</source>
        <comment>%n link was imported into handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n Link wurde in den Handheld-Ordner „%1“ importiert.</numerusform>
            <numerusform>%n Links wurden in den Handheld-Ordner „%1“ importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links were imported into the new folder &quot;%1&quot; under Favorites.</source>
        <comment>%n link was imported into the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>%n Link wurde in den neuen Ordner „%1“ unter den Favoriten importiert.</numerusform>
            <numerusform>%n Links wurden in den neuen Ordner „%1“ unter den Favoriten importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer tree is empty, so there is nothing to export.</source>
        <translation>Der Computerbaum ist leer, es gibt also nichts zu exportieren.</translation>
    </message>
    <message>
        <source>%1: %2 (default)</source>
        <translation>%1: %2 (Standard)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This build of Linkstow cannot read Firefox&apos;s bookmarks (&quot;%1&quot;). Export them from Firefox as an HTML file and import that file.</source>
        <translation>Diese Version von Linkstow kann die Lesezeichen von Firefox („%1“) nicht lesen. Exportieren Sie sie in Firefox als HTML-Datei und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no bookmarks, so nothing was imported.</source>
        <translation>„%1“ enthält keine Lesezeichen, es wurde also nichts importiert.</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>The computer tree shows no Favorites folder to import into, so nothing was imported.</source>
        <translation>Der Computerbaum zeigt keinen Favoritenordner, in den importiert werden könnte, es wurde also nichts importiert.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported.</source>
        <translation>Der Import wurde abgebrochen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>Nicht importiert:</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: %3</source>
        <translation>%1 &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in handheld folder &quot;%1&quot;.</source>
        <comment>The import was cancelled. The link imported before then is in handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>Der Import wurde abgebrochen. %n bis dahin importierter Link befindet sich im Handheld-Ordner „%1“.</numerusform>
            <numerusform>Der Import wurde abgebrochen. %n bis dahin importierte Links befinden sich im Handheld-Ordner „%1“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in the new folder &quot;%1&quot; under Favorites.</source>
        <comment>The import was cancelled. The link imported before then is in the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>Der Import wurde abgebrochen. %n bis dahin importierter Link befindet sich im neuen Ordner „%1“ unter den Favoriten.</numerusform>
            <numerusform>Der Import wurde abgebrochen. %n bis dahin importierte Links befinden sich im neuen Ordner „%1“ unter den Favoriten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message numerus="yes">
        <source>Synchronize would copy %n links to the computer and skip %1.</source>
        <comment>Synchronize would copy %n link to the computer and skip %1.</comment>
        <translation>
            <numerusform>Synchronisieren würde %n Link auf den Computer kopieren und %1 auslassen.</numerusform>
            <numerusform>Synchronisieren würde %n Links auf den Computer kopieren und %1 auslassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into handheld folder &quot;%1&quot;, %2 left out.</source>
        <comment>%n link would be imported into handheld folder &quot;%1&quot;, %2 left out.</comment>
        <translation>
            <numerusform>%n Link würde in den Handheld-Ordner „%1“ importiert, %2 ausgelassen.</numerusform>
            <numerusform>%n Links würden in den Handheld-Ordner „%1“ importiert, %2 ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</source>
        <comment>%n link would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</comment>
        <translation>
            <numerusform>%n Link würde in den neuen Ordner „%1“ unter den Favoriten importiert, %2 ausgelassen.</numerusform>
            <numerusform>%n Links würden in den neuen Ordner „%1“ unter den Favoriten importiert, %2 ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>Preview Synchronize</source>
        <translation>Vorschau der Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronize would copy nothing: every handheld link is in its &quot;Links&quot; folder already.</source>
        <translation>Synchronisieren würde nichts kopieren: Jeder Link des Handhelds ist schon in seinem „Links“-Ordner.</translation>
    </message>
    <message>
        <source>Some handheld links share a title: Synchronize will first ask whether to go on. The lists are what it does when the answer is Yes.</source>
        <translation>Einige Links des Handhelds haben denselben Titel: Synchronisieren fragt zuerst, ob es weitergehen soll. Die Listen zeigen, was es bei „Ja“ tut.</translation>
    </message>
    <message>
        <source>Nothing has been written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>To be copied (%1):</source>
        <translation>Zu kopieren (%1):</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Not to be copied (%1):</source>
        <translation>Nicht zu kopieren (%1):</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Lesezeichen importieren</translation>
    </message>
    <message>
        <source>Nothing has been imported yet: &quot;Import&quot; goes on, &quot;Cancel&quot; leaves everything as it is.</source>
        <translation>Es wurde noch nichts importiert: „Importieren“ fährt fort, „Abbrechen“ lässt alles, wie es ist.</translation>
    </message>
    <message>
        <source>To be imported (%1):</source>
        <translation>Zu importieren (%1):</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Not to be imported (%1):</source>
        <translation>Nicht zu importieren (%1):</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <translation>Nicht importiert (%1):</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>There is no kept version &quot;%1&quot; of the Bookmarks database &quot;%2&quot;.</source>
        <translation>Von der Lesezeichen-Datenbank „%2“ ist keine Version „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1: %2 &lt;%3&gt;</source>
        <translation>%1: %2 &lt;%3&gt;</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>cannot be compared</source>
        <translation>nicht vergleichbar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 renamed</source>
        <translation>%1 hinzugefügt, %2 entfernt, %3 umbenannt</translation>
    </message>
    <message>
        <source>This version cannot be put back: %1</source>
        <translation>Diese Version kann nicht zurückgeholt werden: %1</translation>
    </message>
    <message>
        <source>The database as it is now cannot be read, so this version cannot be compared with it. It can be put back.</source>
        <translation>Die jetzige Datenbank ist nicht lesbar, daher lässt sich diese Version nicht mit ihr vergleichen. Zurückholen lässt sie sich trotzdem.</translation>
    </message>
    <message>
        <source>Putting it back renames the folders:</source>
        <translation>Das Zurückholen benennt diese Ordner um:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot;</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <source>Putting it back adds:</source>
        <translation>Das Zurückholen fügt hinzu:</translation>
    </message>
    <message>
        <source>Putting it back removes:</source>
        <translation>Das Zurückholen entfernt:</translation>
    </message>
    <message>
        <source>Putting it back renames:</source>
        <translation>Das Zurückholen benennt um:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; to &quot;%3&quot; &lt;%4&gt;</source>
        <translation>%1: „%2“ in „%3“ &lt;%4&gt;</translation>
    </message>
    <message>
        <source>This version holds the same links as the database now.</source>
        <translation>Diese Version enthält dieselben Links wie die jetzige Datenbank.</translation>
    </message>
    <message>
        <source>No versions of the Bookmarks database are kept, since the number of versions to keep is 0 (File &gt; Settings...).</source>
        <translation>Es werden keine Versionen der Lesezeichen-Datenbank aufbewahrt, da die Zahl der aufzubewahrenden Versionen 0 ist (Datei &gt; Einstellungen...).</translation>
    </message>
    <message>
        <source>No version of the Bookmarks database &quot;%1&quot; has been kept yet. One is kept each time the database is replaced, as by &quot;Update Bookmarks&quot;.</source>
        <translation>Von der Lesezeichen-Datenbank „%1“ ist noch keine Version aufbewahrt. Eine wird jedes Mal aufbewahrt, wenn die Datenbank ersetzt wird, etwa durch „Lesezeichen aktualisieren“.</translation>
    </message>
    <message>
        <source>Put back the version of %1 in place of the Bookmarks database &quot;%2&quot;?<byte value="xd"/>
<byte value="xd"/>
The database as it is now is kept as a version too, so this can be undone. Changes to the handheld tree that &quot;Update Bookmarks&quot; has not written are lost.</source>
        <translation>Die Version vom %1 anstelle der Lesezeichen-Datenbank „%2“ zurückholen?<byte value="xd"/>
<byte value="xd"/>
Die jetzige Datenbank wird ebenfalls als Version aufbewahrt, das lässt sich also rückgängig machen. Änderungen am Handheld-Baum, die „Lesezeichen aktualisieren“ noch nicht geschrieben hat, gehen verloren.</translation>
    </message>
    <message>
        <source>Restore Bookmarks</source>
        <translation>Lesezeichen wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>%1 added, %2 removed, %3 renamed, %n folders renamed</source>
        <comment>%1 added, %2 removed, %3 renamed, %n folder renamed</comment>
        <translation>
            <numerusform>%1 hinzugefügt, %2 entfernt, %3 umbenannt, %n Ordner umbenannt</numerusform>
            <numerusform>%1 hinzugefügt, %2 entfernt, %3 umbenannt, %n Ordner umbenannt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>HotSync folder</source>
        <translation>HotSync-Ordner</translation>
    </message>
    <message>
        <source>Backup folder (pilot-xfer)</source>
        <translation>Sicherungsordner (pilot-xfer)</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japanisch (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese, Simplified (GB2312/GBK)</source>
        <translation>Chinesisch, vereinfacht (GB2312/GBK)</translation>
    </message>
    <message>
        <source>Chinese, Traditional (Big5)</source>
        <translation>Chinesisch, traditionell (Big5)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Western European and American (Windows-1252)</source>
        <translation>Westeuropäisch und amerikanisch (Windows-1252)</translation>
    </message>
    <message>
        <source>No titles to show: no bookmark database was found.</source>
        <translation>Keine Titel anzuzeigen: Es wurde keine Lesezeichen-Datenbank gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a title in a list</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The first titles read so: %1</source>
        <translation>So lauten die ersten Titel: %1</translation>
    </message>
    <message>
        <source>The database file chosen is used: %1</source>
        <translation>Die gewählte Datenbankdatei wird verwendet: %1</translation>
    </message>
    <message>
        <source>The database file does not exist: %1</source>
        <translation>Die Datenbankdatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>No backup was found.</source>
        <translation>Es wurde keine Sicherung gefunden.</translation>
    </message>
    <message>
        <source>No folder is named.</source>
        <translation>Es ist kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1</source>
        <translation>In %1 wurde keine Lesezeichen-Datenbank gefunden</translation>
    </message>
    <message>
        <source>Bookmark database found: %1</source>
        <translation>Lesezeichen-Datenbank gefunden: %1</translation>
    </message>
    <message>
        <source>The Favorites folder does not exist: %1</source>
        <translation>Der Favoritenordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Name the backup folder that holds the pilot-xfer backups.</source>
        <translation>Geben Sie den Sicherungsordner an, in dem die Sicherungen von pilot-xfer liegen.</translation>
    </message>
    <message>
        <source>The backup folder does not exist: %1</source>
        <translation>Der Sicherungsordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>The bookmark database file does not exist: %1</source>
        <translation>Die Datei der Lesezeichen-Datenbank existiert nicht: %1</translation>
    </message>
    <message>
        <source>The number of versions to keep cannot be less than 0.</source>
        <translation>Die Zahl der aufzubewahrenden Versionen kann nicht kleiner als 0 sein.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose the Favorites Folder</source>
        <translation>Favoritenordner wählen</translation>
    </message>
    <message>
        <source>Choose the Backup Folder</source>
        <translation>Sicherungsordner wählen</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HandheldCodePage&quot; holds &quot;%1&quot;, which names no character set Linkstow knows; it knows %2.</source>
        <translation>Die Einstellung „LSW-HandheldCodePage“ enthält „%1“, und das ist kein Zeichensatz, den Linkstow kennt; bekannt sind %2.</translation>
    </message>
    <message>
        <source>%1 in %2, with a bookmark database</source>
        <translation>%1 in %2, mit Lesezeichen-Datenbank</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database</source>
        <translation>%1 in %2, ohne Lesezeichen-Datenbank</translation>
    </message>
    <message>
        <source>%1 in %2, with a bookmark database, in use now</source>
        <translation>%1 in %2, mit Lesezeichen-Datenbank, zurzeit verwendet</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database, in use now</source>
        <translation>%1 in %2, ohne Lesezeichen-Datenbank, zurzeit verwendet</translation>
    </message>
    <message>
        <source>HotSync folder under Wine</source>
        <translation>HotSync-Ordner unter Wine</translation>
    </message>
</context>
<context>
    <name>Settings file</name>
    <message>
        <source>Settings live in the Windows registry, or in the settings file named by --registry FILE or by the environment variable LINKSTOW_REGISTRY.</source>
        <translation>Die Einstellungen stehen in der Windows-Registrierung oder in der Einstellungsdatei, die --registry FILE oder die Umgebungsvariable LINKSTOW_REGISTRY nennt.</translation>
    </message>
    <message>
        <source>Settings live in the settings file named by --registry FILE, else by the environment variable LINKSTOW_REGISTRY, else in $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg when XDG_CONFIG_HOME is unset).</source>
        <translation>Die Einstellungen stehen in der Einstellungsdatei, die --registry FILE nennt, sonst in der, die die Umgebungsvariable LINKSTOW_REGISTRY nennt, sonst in $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg, wenn XDG_CONFIG_HOME nicht gesetzt ist).</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 Die Texte des Handhelds werden als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>No backup of your handheld was found. Choose where your backups are in File &gt; Settings..., and the handheld&apos;s bookmarks will load.</source>
        <translation>Es wurde keine Sicherung Ihres Handhelds gefunden. Wählen Sie unter „File &gt; Settings...“, wo Ihre Sicherungen liegen; dann werden die Lesezeichen des Handhelds geladen.</translation>
    </message>
    <message>
        <source>%1 The last %2 versions are kept.</source>
        <translation>%1 Die letzten %2 Versionen werden aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Bookmark %1: %2</source>
        <translation>Lesezeichen %1: %2</translation>
    </message>
    <message>
        <source>We advise you to rename duplicate title links (even though URL links are different) on your Palm device to avoid conflicts during synchronization.  Are you sure you want to continue?</source>
        <translation>Wir empfehlen, Links mit gleichem Titel (auch wenn ihre URLs verschieden sind) auf Ihrem Palm-Gerät umzubenennen, um Konflikte beim Synchronisieren zu vermeiden. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Bookmark %1: %2 (%3)</source>
        <translation>Lesezeichen %1: %2 (%3)</translation>
    </message>
    <message>
        <source>These links were not copied to the computer:</source>
        <translation>Diese Links wurden nicht auf den Computer kopiert:</translation>
    </message>
    <message>
        <source>These links could not be written to the computer, so they are not there:</source>
        <translation>Diese Links konnten nicht auf den Computer geschrieben werden und fehlen dort deshalb:</translation>
    </message>
    <message>
        <source>Links Synchronized.</source>
        <translation>Links synchronisiert.</translation>
    </message>
    <message>
        <source>Synchronize was cancelled. Links copied to the computer before then: %1.</source>
        <translation>Das Synchronisieren wurde abgebrochen. Bis dahin auf den Computer kopierte Links: %1.</translation>
    </message>
</context>
<context>
    <name>Update Bookmarks</name>
    <message>
        <source>The Bookmarks database &quot;%1&quot; has been changed by another program since it was loaded.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with the handheld tree shown here; that program&apos;s changes are lost.<byte value="xd"/>
No loads it again; the changes made here are lost.<byte value="xd"/>
Cancel leaves both as they are.</source>
        <translation>Die Lesezeichen-Datenbank „%1“ wurde seit dem Laden von einem anderen Programm geändert.<byte value="xd"/>
<byte value="xd"/>
„Ja“ ersetzt sie durch den hier gezeigten Handheld-Baum; die Änderungen des anderen Programms gehen verloren.<byte value="xd"/>
„Nein“ lädt sie neu; die hier gemachten Änderungen gehen verloren.<byte value="xd"/>
„Abbrechen“ lässt beide, wie sie sind.</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; was written by another program after it was read here, so nothing was written: writing now would undo that program&apos;s changes. Run the command again to start from what it wrote.</source>
        <translation>Die Lesezeichen-Datenbank „%1“ wurde von einem anderen Programm geschrieben, nachdem sie hier gelesen wurde, daher wurde nichts geschrieben: Jetzt zu schreiben würde die Änderungen dieses Programms rückgängig machen. Führen Sie den Befehl erneut aus, um von dem auszugehen, was es geschrieben hat.</translation>
    </message>
    <message>
        <source>Write the changes to the handheld&apos;s bookmarks first?</source>
        <translation>Zuerst die Änderungen an den Lesezeichen des Handhelds schreiben?</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::BackgroundPass</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte suchen</translation>
    </message>
    <message>
        <source>No two shortcuts of the Favorites folder lead to the same address, and every shortcut holds one.</source>
        <translation>Keine zwei Verknüpfungen des Favoritenordners führen zur selben Adresse, und jede Verknüpfung enthält eine.</translation>
    </message>
    <message>
        <source>Shortcuts of the Favorites folder that lead to the same address, and shortcuts that hold no address. Choose one to open its folder or to delete it.</source>
        <translation>Verknüpfungen des Favoritenordners, die zur selben Adresse führen, und Verknüpfungen ohne Adresse. Wählen Sie eine, um ihren Ordner zu öffnen oder sie zu löschen.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Shortcuts that hold no address</source>
        <translation>Verknüpfungen ohne Adresse</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ExportDialog</name>
    <message>
        <source>Export Bookmarks</source>
        <translation>Lesezeichen exportieren</translation>
    </message>
    <message>
        <source>Write to a bookmark file (HTML)</source>
        <translation>In eine Lesezeichendatei (HTML) schreiben</translation>
    </message>
    <message>
        <source>The &amp;computer&apos;s bookmarks (Favorites)</source>
        <translation>Die Lesezeichen des &amp;Computers (Favoriten)</translation>
    </message>
    <message>
        <source>The &amp;handheld&apos;s bookmarks</source>
        <translation>Die Lesezeichen des &amp;Handhelds</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>Lesezeichendatei</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shows only the links whose title or address holds the text, in both trees</source>
        <translation>Zeigt in beiden Bäumen nur die Links, deren Titel oder Adresse den Text enthält</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Linkstow &amp;Help</source>
        <translation>Linkstow-&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ImportDialog</name>
    <message numerus="yes">
        <source>Importing %n links...</source>
        <translation>
            <numerusform>%n Link wird importiert...</numerusform>
            <numerusform>%n Links werden importiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Lesezeichen importieren</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>A bookmark &amp;file (HTML):</source>
        <translation>Lesezeichen&amp;datei (HTML):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>A bro&amp;wser&apos;s bookmarks:</source>
        <translation>Lesezeichen eines &amp;Browsers:</translation>
    </message>
    <message>
        <source>(no browser profile found)</source>
        <translation>(kein Browserprofil gefunden)</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importieren in</translation>
    </message>
    <message>
        <source>A &amp;new folder under Favorites, named after the source and the date</source>
        <translation>&amp;Neuer Ordner unter den Favoriten, benannt nach Quelle und Datum</translation>
    </message>
    <message>
        <source>The &amp;handheld folder:</source>
        <translation>&amp;Handheld-Ordner:</translation>
    </message>
    <message>
        <source>(no handheld bookmarks loaded)</source>
        <translation>(keine Lesezeichen des Handhelds geladen)</translation>
    </message>
    <message>
        <source>&amp;Rename it to:</source>
        <translation>&amp;Umbenennen in:</translation>
    </message>
    <message>
        <source>(it keeps its name)</source>
        <translation>(er behält seinen Namen)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Choose a Bookmark File</source>
        <translation>Lesezeichendatei wählen</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>Lesezeichendatei</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::MainWindow</name>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Update Bookmarks</source>
        <translation>Lesezeichen aktualisieren</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Handheld Device:</source>
        <translation>Handheld:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Computer bookmarks</source>
        <translation>Lesezeichen des Computers</translation>
    </message>
    <message>
        <source>Handheld bookmarks</source>
        <translation>Lesezeichen des Handhelds</translation>
    </message>
    <message>
        <source>The folders and links of the Favorites folder on this computer</source>
        <translation>Die Ordner und Links des Favoritenordners auf diesem Computer</translation>
    </message>
    <message>
        <source>The ten folders of the handheld&apos;s bookmark database and their links</source>
        <translation>Die zehn Ordner der Lesezeichen-Datenbank des Handhelds und ihre Links</translation>
    </message>
    <message>
        <source>Whose backup the handheld tree shows</source>
        <translation>Wessen Sicherung der Handheld-Baum zeigt</translation>
    </message>
    <message>
        <source>Loads the handheld&apos;s bookmark database again</source>
        <translation>Lädt die Lesezeichen-Datenbank des Handhelds neu</translation>
    </message>
    <message>
        <source>Copies the handheld&apos;s links that the Favorites folder lacks into it</source>
        <translation>Kopiert die Links des Handhelds, die im Favoritenordner fehlen, dorthin</translation>
    </message>
    <message>
        <source>Writes the handheld tree as the handheld&apos;s new bookmark database</source>
        <translation>Schreibt den Handheld-Baum als neue Lesezeichen-Datenbank des Handhelds</translation>
    </message>
    <message>
        <source>Shows the bookmark database&apos;s header</source>
        <translation>Zeigt den Dateikopf der Lesezeichen-Datenbank</translation>
    </message>
    <message>
        <source>The program&apos;s banner</source>
        <translation>Das Banner des Programms</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks...</source>
        <translation>Lesezeichen &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport Bookmarks...</source>
        <translation>Lesezeichen e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Preview Synchronize...</source>
        <translation>&amp;Vorschau der Synchronisierung...</translation>
    </message>
    <message>
        <source>&amp;Restore Bookmarks...</source>
        <translation>Lesezeichen &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>&amp;Doppelte suchen</translation>
    </message>
    <message>
        <source>Copying the handheld&apos;s links to the computer...</source>
        <translation>Die Links des Handhelds werden auf den Computer kopiert...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Links read from the Favorites folder: %1</source>
        <translation>Aus dem Favoritenordner gelesene Links: %1</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::RestoreWindow</name>
    <message>
        <source>Restore Bookmarks</source>
        <translation>Lesezeichen wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Kept versions of the Bookmarks database, newest first:</source>
        <translation>&amp;Aufbewahrte Versionen der Lesezeichen-Datenbank, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Kept versions</source>
        <translation>Aufbewahrte Versionen</translation>
    </message>
    <message>
        <source>&amp;What putting it back changes:</source>
        <translation>Was das Zurückholen ä&amp;ndert:</translation>
    </message>
    <message>
        <source>What putting it back changes</source>
        <translation>Was das Zurückholen ändert</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::SettingsWindow</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Favorites folder:</source>
        <translation>&amp;Favoritenordner:</translation>
    </message>
    <message>
        <source>&amp;Backups made by:</source>
        <translation>&amp;Sicherungen erstellt mit:</translation>
    </message>
    <message>
        <source>Backup f&amp;older:</source>
        <translation>Sicherungs&amp;ordner:</translation>
    </message>
    <message>
        <source>the backup&apos;s own bookmark database</source>
        <translation>die Lesezeichen-Datenbank der Sicherung selbst</translation>
    </message>
    <message>
        <source>Bookmark &amp;database:</source>
        <translation>Lesezeichen-&amp;Datenbank:</translation>
    </message>
    <message>
        <source>pilot-xfer &amp;port:</source>
        <translation>&amp;Port für pilot-xfer:</translation>
    </message>
    <message>
        <source>none (no safety net)</source>
        <translation>keine (kein Sicherheitsnetz)</translation>
    </message>
    <message>
        <source>&amp;Versions of the database kept:</source>
        <translation>Aufbewahrte &amp;Versionen der Datenbank:</translation>
    </message>
    <message>
        <source>C&amp;haracter set of the handheld:</source>
        <translation>&amp;Zeichensatz des Handhelds:</translation>
    </message>
    <message>
        <source>No backup was found on this computer.</source>
        <translation>Auf diesem Computer wurde keine Sicherung gefunden.</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>Gefundene Sicherungen:</translation>
    </message>
</context>
</TS>
