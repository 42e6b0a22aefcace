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
    <name>Backups</name>
    <message>
        <source>Backup folder: %1</source>
        <translation>Sicherungsordner: %1</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot;: it holds no file named &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot; (in any letter case).</source>
        <translation>In „%1“ wurde keine Lesezeichen-Datenbank gefunden: Er enthält keine Datei namens „%2“, „%3“ oder „%4“ (in beliebiger Groß- und Kleinschreibung).</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot; or &quot;%2&quot;: neither holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>In „%1“ und „%2“ wurde keine Lesezeichen-Datenbank gefunden: Keiner enthält eine Datei namens „%3“, „%4“ oder „%5“ (in beliebiger Groß- und Kleinschreibung).</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the folders of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a folder in a list</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1 or &quot;%2&quot;: none of them holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>In %1 und „%2“ wurde keine Lesezeichen-Datenbank gefunden: Keiner davon enthält eine Datei namens „%3“, „%4“ oder „%5“ (in beliebiger Groß- und Kleinschreibung).</translation>
    </message>
    <message>
        <source>Cannot read the HotSync user list &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>Die HotSync-Benutzerliste „%1“ kann nicht gelesen werden: Der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>J-Pilot: %1</source>
        <translation>J-Pilot: %1</translation>
    </message>
    <message>
        <source>The HotSync user list &quot;%1&quot; is damaged: its class name has the negative length %2.</source>
        <translation>Die HotSync-Benutzerliste „%1“ ist beschädigt: Ihr Klassenname hat die negative Länge %2.</translation>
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
    <message>
        <source>give at most one bookmark database FILE.</source>
        <translation>höchstens eine Lesezeichen-Datenbank FILE angeben.</translation>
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
        <translation>Eine Lesezeichen-Datenbank laden und so zurückschreiben, wie es „Lesezeichen aktualisieren“ tut. Jede Meldung wird ausgegeben.</translation>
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
        <translation>Eine aufbewahrte Version der Lesezeichen-Datenbank so zurücklegen, wie „Lesezeichen aktualisieren“ schreibt, und sie weitergeben, wie es die Art der Sicherung vorsieht; die ersetzte Version wird ebenfalls aufbewahrt. Jede Meldung wird ausgegeben.</translation>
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
        <translation>Die Lesezeichen-Datenbank, in die importiert wird; sie wird so zurückgeschrieben, wie „Lesezeichen aktualisieren“ schreibt</translation>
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
        <translation>Die HotSync-Benutzer als JSON ausgeben, wie das Feld „Benutzer:“ sie enthält</translation>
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
        <translation>Führt den Programmstart wie das Fenster aus, dann „Synchronisieren“: kopiert jeden Link des Handhelds, der in seinem Ordner „Links 01“ … „Links 10“ fehlt. Jede Meldung wird ausgegeben.</translation>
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
        <translation>Als JSON ausgeben, was „Synchronisieren“ kopieren (mit der neuen Datei jedes Links) und auslassen würde (mit dem Grund), und nichts schreiben</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>Die Lesezeichen-Datenbank der geltenden Sicherung laden und so zurückschreiben, wie es „Lesezeichen aktualisieren“ tut, und sie weitergeben, wie es die Art der Sicherung vorsieht (die Installationsliste von J-Pilot, der Befehl für pilot-xfer). Jede Meldung wird ausgegeben.</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>es wurde keine Lesezeichen-Datenbank geladen, also gibt es nichts zu schreiben</translation>
    </message>
    <message>
        <source>This build of Linkstow reads no Firefox bookmarks (it is built without SQLite). Export them from Firefox as an HTML file and import that with import-html.</source>
        <translation>Diese Version von Linkstow liest keine Firefox-Lesezeichen (sie ist ohne SQLite gebaut). Exportieren Sie sie aus Firefox als HTML-Datei und importieren Sie diese mit import-html.</translation>
    </message>
    <message>
        <source>prints the profiles found and takes no destination</source>
        <translation>gibt die gefundenen Profile aus und nimmt kein Ziel</translation>
    </message>
    <message>
        <source>give exactly one of --dump, --favorites DIR or --database DB --into N</source>
        <translation>geben Sie genau eines von --dump, --favorites DIR oder --database DB --into N an</translation>
    </message>
    <message>
        <source>Import the bookmarks of a browser&apos;s own store (Firefox&apos;s places.sqlite, the Bookmarks file of Chromium, Chrome or Edge) into a Favorites folder or a handheld folder, with a JSON report; --list prints the browser profiles found on this machine</source>
        <translation>Die Lesezeichen aus dem eigenen Speicher eines Browsers (places.sqlite von Firefox, die Datei Bookmarks von Chromium, Chrome oder Edge) in einen Favoritenordner oder einen Handheld-Ordner importieren, mit einem Bericht als JSON; --list gibt die auf diesem Rechner gefundenen Browserprofile aus</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Where the bookmarks come from</source>
        <translation>Woher die Lesezeichen kommen</translation>
    </message>
    <message>
        <source>A Firefox profile folder (it holds places.sqlite)</source>
        <translation>Ein Firefox-Profilordner (er enthält places.sqlite)</translation>
    </message>
    <message>
        <source>The Bookmarks file of a Chromium, Chrome or Edge profile</source>
        <translation>Die Datei Bookmarks eines Chromium-, Chrome- oder Edge-Profils</translation>
    </message>
    <message>
        <source>Print the browser profiles found on this machine, as JSON</source>
        <translation>Die auf diesem Rechner gefundenen Browserprofile als JSON ausgeben</translation>
    </message>
    <message>
        <source>Print the bookmarks read, as JSON, and import nothing</source>
        <translation>Die gelesenen Lesezeichen als JSON ausgeben und nichts importieren</translation>
    </message>
    <message>
        <source>Import into a new folder of this Favorites folder</source>
        <translation>In einen neuen Ordner dieses Favoritenordners importieren</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the browser and the date)</source>
        <translation>Der Name des neuen Ordners (die Vorgabe nennt den Browser und das Datum)</translation>
    </message>
    <message>
        <source>Import into this bookmark database (a .PDB file)</source>
        <translation>In diese Lesezeichen-Datenbank (eine .PDB-Datei) importieren</translation>
    </message>
    <message>
        <source>The handheld folder to fill, 1 to 10</source>
        <translation>Der zu füllende Handheld-Ordner, 1 bis 10</translation>
    </message>
    <message>
        <source>Print the links whose title or address holds TEXT (letter case and accents do not count), with their folders, as JSON</source>
        <translation>Die Links, deren Titel oder Adresse TEXT enthält (Groß- und Kleinschreibung und Akzente zählen nicht), mit ihren Ordnern als JSON ausgeben</translation>
    </message>
    <message>
        <source>The text to look for</source>
        <translation>Der zu suchende Text</translation>
    </message>
    <message>
        <source>Print the shortcuts of a Favorites folder that lead to the same address, and those that hold no address, as JSON</source>
        <translation>Die Verknüpfungen eines Favoritenordners, die zur selben Adresse führen, und die ohne Adresse als JSON ausgeben</translation>
    </message>
    <message>
        <source>No bookmark database was loaded from &quot;%1&quot;, so nothing was imported.</source>
        <translation>Aus „%1“ wurde keine Lesezeichen-Datenbank geladen, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The bookmark database &quot;%1&quot; was not written, so nothing was imported.</source>
        <translation>Die Lesezeichen-Datenbank „%1“ wurde nicht geschrieben, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>linkstow-cli: name one of the commands %1.
</source>
        <translation>linkstow-cli: Nennen Sie einen der Befehle %1.
</translation>
    </message>
    <message>
        <source>linkstow-cli: there is no command &quot;%1&quot;; the commands are %2.
</source>
        <translation>linkstow-cli: Es gibt keinen Befehl „%1“; die Befehle sind %2.
</translation>
    </message>
    <message>
        <source>Run with --help for more information.
</source>
        <translation>Mit --help erfahren Sie mehr.
</translation>
    </message>
    <message>
        <source>Usage</source>
        <comment>the heading of the help&apos;s command line</comment>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <comment>in the help&apos;s command line</comment>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>Positionals</source>
        <comment>the heading of the help&apos;s arguments</comment>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <comment>an option that must be given</comment>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>Needs</source>
        <comment>the options an option goes with</comment>
        <translation>Braucht</translation>
    </message>
    <message>
        <source>Excludes</source>
        <comment>the options an option cannot go with</comment>
        <translation>Schließt aus</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>the heading of the help&apos;s options</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <comment>the heading of the help&apos;s commands</comment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output: %1
</source>
        <translation>linkstow-cli: In die Standardausgabe kann nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output
</source>
        <translation>linkstow-cli: In die Standardausgabe kann nicht geschrieben werden
</translation>
    </message>
    <message>
        <source>%1 (%2, step %3)</source>
        <comment>a failed write</comment>
        <translation>%1 (%2, Schritt %3)</translation>
    </message>
    <message>
        <source>%1 (%2 error %3, step %4)</source>
        <comment>a failed write</comment>
        <translation>%1 (%2, Fehler %3, Schritt %4)</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Die Versionsangaben des Programms ausgeben und beenden</translation>
    </message>
    <message>
        <source>--favorites or --database is required</source>
        <translation>--favorites oder --database ist erforderlich</translation>
    </message>
</context>
<context>
    <name>Copying links</name>
    <message>
        <source>The folder &quot;%1&quot; already holds a link named &quot;%2&quot;. Nothing was copied.</source>
        <translation>Der Ordner „%1“ enthält bereits einen Link namens „%2“. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; was not copied: %2.</source>
        <translation>Der Link „%1“ wurde nicht kopiert: %2.</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be written, so the link was not copied.<byte value="xd"/>
%2</source>
        <translation>Die Verknüpfungsdatei „%1“ konnte nicht geschrieben werden, daher wurde der Link nicht kopiert.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the following?<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Möchten Sie Folgendes wirklich löschen?<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be deleted.<byte value="xd"/>
%2</source>
        <translation>Die Verknüpfungsdatei „%1“ konnte nicht gelöscht werden.<byte value="xd"/>
%2</translation>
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
    <name>Exporting</name>
    <message>
        <source>The handheld tree holds no bookmark database to export.</source>
        <translation>Der Handheld-Baum enthält keine Lesezeichen-Datenbank zum Exportieren.</translation>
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
    <message numerus="yes">
        <source>Another program is writing &quot;%1&quot;: it was still at it after %n seconds.</source>
        <comment>Another program is writing &quot;%1&quot;: it was still at it after %n second.</comment>
        <translation>
            <numerusform>Ein anderes Programm schreibt „%1“: Es war nach %n Sekunde noch nicht fertig.</numerusform>
            <numerusform>Ein anderes Programm schreibt „%1“: Es war nach %n Sekunden noch nicht fertig.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new &quot;%1&quot; is in place, but its folder could not be flushed to the disk, so a crash now could bring the old file back: %2</source>
        <translation>Die neue Datei „%1“ ist an ihrem Platz, aber ihr Ordner konnte nicht auf die Platte geschrieben werden; ein Absturz jetzt könnte die alte Datei zurückbringen: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot find a cache folder: no home folder is known.</source>
        <translation>Es lässt sich kein Cache-Ordner finden: Kein Benutzerordner ist bekannt.</translation>
    </message>
    <message>
        <source>Cannot find a data folder: no home folder is known.</source>
        <translation>Es lässt sich kein Datenordner finden: Kein Benutzerordner ist bekannt.</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>%1 (Windows error %2)</source>
        <translation>%1 (Windows-Fehler %2)</translation>
    </message>
    <message>
        <source>the old file could not get its name back and is now &quot;%1&quot;: %2</source>
        <translation>die alte Datei konnte ihren Namen nicht zurückbekommen und heißt jetzt „%1“: %2</translation>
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
    <message>
        <source>The Bookmarks database was not written: its present version could not be kept in the history folder &quot;%1&quot; (%2). Make that folder writable, or set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>Die Lesezeichen-Datenbank wurde nicht geschrieben: Ihre jetzige Version konnte nicht im Verlaufsordner „%1“ aufbewahrt werden (%2). Machen Sie diesen Ordner beschreibbar, oder setzen Sie „LSW-HistoryVersions“ auf 0, um ohne aufbewahrte Versionen zu schreiben.</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: there is no history folder to keep its present version in, since no home folder is known. Set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>Die Lesezeichen-Datenbank wurde nicht geschrieben: Es gibt keinen Verlaufsordner, um ihre jetzige Version aufzubewahren, da kein Benutzerordner bekannt ist. Setzen Sie „LSW-HistoryVersions“ auf 0, um ohne aufbewahrte Versionen zu schreiben.</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: its present version could not be read to be kept: %1</source>
        <translation>Die Lesezeichen-Datenbank wurde nicht geschrieben: Ihre jetzige Version konnte zum Aufbewahren nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HistoryVersions&quot; holds &quot;%1&quot;, which is no number of versions to keep (a whole number from 0 on).</source>
        <translation>Die Einstellung „LSW-HistoryVersions“ enthält „%1“, was keine Anzahl aufzubewahrender Versionen ist (eine ganze Zahl ab 0).</translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot;</source>
        <translation>Der Name des Ordners „%1“</translation>
    </message>
    <message>
        <source>The title of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>Der Titel des Links „%1“ im Ordner „%2“</translation>
    </message>
    <message>
        <source>The ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>Der ExtraText des Links „%1“ im Ordner „%2“</translation>
    </message>
    <message>
        <source>The URL of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>Die URL des Links „%1“ im Ordner „%2“</translation>
    </message>
    <message>
        <source>%1 holds a zero character, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1 enthält ein Nullzeichen, das die Lesezeichen-Datenbank des Handhelds nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>%1 holds the character &quot;%2&quot;, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1 enthält das Zeichen „%2“, das die Lesezeichen-Datenbank des Handhelds nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>The URL or the ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot; holds the character U+0001, which would move part of the URL into the ExtraText. Delete the link, then update again.</source>
        <translation>Die URL oder der ExtraText des Links „%1“ im Ordner „%2“ enthält das Zeichen U+0001, das einen Teil der URL in den ExtraText verschieben würde. Löschen Sie den Link und aktualisieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>The handheld tree holds no database to write.</source>
        <translation>Der Handheld-Baum enthält keine Datenbank zum Schreiben.</translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; holds %n links; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</source>
        <comment>The folder &quot;%1&quot; holds %n link; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</comment>
        <translation>
            <numerusform>Der Ordner „%1“ enthält %n Link; ein Ordner des Handhelds fasst höchstens %2. Verschieben oder löschen Sie %3 davon und aktualisieren Sie dann erneut.</numerusform>
            <numerusform>Der Ordner „%1“ enthält %n Links; ein Ordner des Handhelds fasst höchstens %2. Verschieben oder löschen Sie %3 davon und aktualisieren Sie dann erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; changed while the database was written.</source>
        <translation>Der Link „%1“ hat sich geändert, während die Datenbank geschrieben wurde.</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but its modification time could not be set back, so a backup run before the install would bring the handheld&apos;s old copy back over it: %2</source>
        <translation>Die neue Lesezeichen-Datenbank „%1“ ist an ihrem Platz, aber ihre Änderungszeit konnte nicht zurückgesetzt werden; eine Sicherung vor der Installation würde daher die alte Kopie des Handhelds darüberlegen: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 Nothing was written; try again once it has finished.</source>
        <translation>%1 Es wurde nichts geschrieben; versuchen Sie es erneut, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>The kept version &quot;%1&quot; is damaged: %2.</source>
        <translation>Die aufbewahrte Version „%1“ ist beschädigt: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The Bookmarks database &quot;%1&quot; is damaged: it is %n bytes long, shorter than its %2-byte header.</source>
        <comment>The Bookmarks database &quot;%1&quot; is damaged: it is %n byte long, shorter than its %2-byte header.</comment>
        <translation>
            <numerusform>Die Lesezeichen-Datenbank „%1“ ist beschädigt: Sie ist %n Byte lang, kürzer als ihr Kopf von %2 Byte.</numerusform>
            <numerusform>Die Lesezeichen-Datenbank „%1“ ist beschädigt: Sie ist %n Byte lang, kürzer als ihr Kopf von %2 Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a bookmark database: %2.</source>
        <translation>Die Datei „%1“ ist keine Lesezeichen-Datenbank: %2.</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; is damaged: %2.</source>
        <translation>Die Lesezeichen-Datenbank „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>it is %n bytes long, shorter than its %1-byte header</source>
        <comment>it is %n byte long, shorter than its %1-byte header</comment>
        <translation>
            <numerusform>sie ist %n Byte lang, kürzer als ihr Kopf von %1 Byte</numerusform>
            <numerusform>sie ist %n Byte lang, kürzer als ihr Kopf von %1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>its header marks it as a resource database (an application&apos;s resources), not a database of bookmark records</source>
        <translation>ihr Kopf kennzeichnet sie als Ressourcen-Datenbank (die Ressourcen einer Anwendung), nicht als Datenbank mit Lesezeichen-Datensätzen</translation>
    </message>
    <message numerus="yes">
        <source>its record list of %n records ends at byte %1, past the end of the file (%2 bytes)</source>
        <comment>its record list of %n record ends at byte %1, past the end of the file (%2 bytes)</comment>
        <translation>
            <numerusform>ihre Datensatzliste mit %n Datensatz endet bei Byte %1, hinter dem Ende der Datei (%2 Byte)</numerusform>
            <numerusform>ihre Datensatzliste mit %n Datensätzen endet bei Byte %1, hinter dem Ende der Datei (%2 Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder names end at byte %1, past the end of the file (%2 bytes)</source>
        <translation>ihre Ordnernamen enden bei Byte %1, hinter dem Ende der Datei (%2 Byte)</translation>
    </message>
    <message>
        <source>header</source>
        <comment>a part of the file</comment>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>record list</source>
        <comment>a part of the file</comment>
        <translation>Datensatzliste</translation>
    </message>
    <message>
        <source>filler before the folder names</source>
        <comment>a part of the file</comment>
        <translation>Füllbytes vor den Ordnernamen</translation>
    </message>
    <message>
        <source>folder names</source>
        <comment>a part of the file</comment>
        <translation>Ordnernamen</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) points into its %3, but records start after the folder names, at byte %4 or later</source>
        <translation>der Versatz von %1 (%2) zeigt in ihren Bereich „%3“, aber Datensätze beginnen nach den Ordnernamen, bei Byte %4 oder später</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) lies past the end of the file (%3 bytes)</source>
        <translation>der Versatz von %1 (%2) liegt hinter dem Ende der Datei (%3 Byte)</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) is smaller than that of the record before it (%3)</source>
        <translation>der Versatz von %1 (%2) ist kleiner als der des Datensatzes davor (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes long, shorter than its %2-byte prefix</source>
        <comment>%1 is %n byte long, shorter than its %2-byte prefix</comment>
        <translation>
            <numerusform>%1 ist %n Byte lang, kürzer als sein Vorspann von %2 Byte</numerusform>
            <numerusform>%1 ist %n Byte lang, kürzer als sein Vorspann von %2 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has the slot %2, but slots run from 0 to %3</source>
        <translation>%1 hat den Platz %2, aber die Plätze reichen von 0 bis %3</translation>
    </message>
    <message>
        <source>the title of %1 has no zero byte at its end</source>
        <translation>der Titel von %1 hat an seinem Ende kein Nullbyte</translation>
    </message>
    <message>
        <source>the ExtraText of %1 has no zero byte at its end</source>
        <translation>der ExtraText von %1 hat an seinem Ende kein Nullbyte</translation>
    </message>
    <message>
        <source>%1 ends with its ExtraText and holds no URL</source>
        <translation>%1 endet mit seinem ExtraText und enthält keine URL</translation>
    </message>
    <message>
        <source>%1 does not end with the zero byte that closes its URL: it has been cut short</source>
        <translation>%1 endet nicht mit dem Nullbyte, das seine URL abschließt: Er wurde abgeschnitten</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which ends a text in the bookmark database</source>
        <translation>%1 enthält ein Nullbyte, das in der Lesezeichen-Datenbank einen Text beendet</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: %1</source>
        <translation>Die Lesezeichen-Datenbank hat sich beim Lesen geändert: %1</translation>
    </message>
    <message>
        <source>A bookmark database holds at most 65535 records, not %1</source>
        <translation>Eine Lesezeichen-Datenbank fasst höchstens 65535 Datensätze, nicht %1</translation>
    </message>
    <message numerus="yes">
        <source>A bookmark database of %n records was given the marks of %1</source>
        <comment>A bookmark database of %n record was given the marks of %1</comment>
        <translation>
            <numerusform>Eine Lesezeichen-Datenbank mit %n Datensatz hat die Kennzeichen von %1 erhalten</numerusform>
            <numerusform>Eine Lesezeichen-Datenbank mit %n Datensätzen hat die Kennzeichen von %1 erhalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name of folder %1 is %n bytes long; the bookmark database holds at most %2</source>
        <comment>The name of folder %1 is %n byte long; the bookmark database holds at most %2</comment>
        <translation>
            <numerusform>Der Name des Ordners %1 ist %n Byte lang; die Lesezeichen-Datenbank fasst höchstens %2</numerusform>
            <numerusform>Der Name des Ordners %1 ist %n Byte lang; die Lesezeichen-Datenbank fasst höchstens %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of folder %1</source>
        <translation>Der Name des Ordners %1</translation>
    </message>
    <message>
        <source>The bookmarks would make a database of %1 bytes, more than its 32-bit offsets can address</source>
        <translation>Die Lesezeichen ergäben eine Datenbank von %1 Byte, mehr als ihre 32-Bit-Versätze adressieren können</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its title)</source>
        <translation>Das Lesezeichen %1 von %2 (sein Titel)</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its ExtraText)</source>
        <translation>Das Lesezeichen %1 von %2 (sein ExtraText)</translation>
    </message>
    <message>
        <source>The title of a bookmark</source>
        <translation>Der Titel eines Lesezeichens</translation>
    </message>
    <message>
        <source>The ExtraText of a bookmark</source>
        <translation>Der ExtraText eines Lesezeichens</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: it is %1 bytes long now, not %2</source>
        <translation>Die Lesezeichen-Datenbank hat sich beim Lesen geändert: Sie ist jetzt %1 Byte lang, nicht %2</translation>
    </message>
    <message>
        <source>The Bookmarks database does not exist for this user: %1</source>
        <translation>Für diesen Benutzer gibt es keine Lesezeichen-Datenbank: %1</translation>
    </message>
</context>
<context>
    <name>Handing off</name>
    <message>
        <source>HotSync your device to update your Internet Bookmarks.</source>
        <translation>Führen Sie einen HotSync Ihres Geräts durch, um Ihre Internet-Lesezeichen zu aktualisieren.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
Install it on your handheld with:<byte value="xd"/>
%2<byte value="xd"/>
Do not run a backup or sync (pilot-xfer -b, -s or -u) before that install: it would bring the handheld&apos;s old copy back over your edit.</source>
        <translation>Die neue Lesezeichen-Datenbank ist an ihrem Platz:<byte value="xd"/>
%1<byte value="xd"/>
Installieren Sie sie auf Ihrem Handheld mit:<byte value="xd"/>
%2<byte value="xd"/>
Führen Sie vor dieser Installation keine Sicherung und keinen Abgleich aus (pilot-xfer -b, -s oder -u): Das würde die alte Kopie des Handhelds über Ihre Änderung legen.</translation>
    </message>
    <message>
        <source>Wine could not be started to hand the new Bookmarks database to the HotSync software of the Wine prefix %1. Open it there yourself:<byte value="xd"/>
%2</source>
        <translation>Wine konnte nicht gestartet werden, um die neue Lesezeichen-Datenbank an die HotSync-Software des Wine-Präfixes %1 zu übergeben. Öffnen Sie sie dort selbst:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
It is handed to the HotSync software of the Wine prefix %2 (wine start), as Windows hands it to the HotSync install tool. HotSync your device to update your Internet Bookmarks.</source>
        <translation>Die neue Lesezeichen-Datenbank ist an ihrem Platz:<byte value="xd"/>
%1<byte value="xd"/>
Sie wird an die HotSync-Software des Wine-Präfixes %2 übergeben (wine start), so wie Windows sie dem HotSync-Installationsprogramm übergibt. Führen Sie einen HotSync Ihres Geräts durch, um Ihre Internet-Lesezeichen zu aktualisieren.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
No HotSync runs on this computer to carry it to your handheld: it must reach the HotSync software on Windows (open it there with the HotSync install tool, or copy it into your HotSync user&apos;s Backup folder), then HotSync your device.</source>
        <translation>Die neue Lesezeichen-Datenbank ist an ihrem Platz:<byte value="xd"/>
%1<byte value="xd"/>
Auf diesem Computer läuft kein HotSync, das sie auf Ihren Handheld bringt: Sie muss zur HotSync-Software unter Windows gelangen (öffnen Sie sie dort mit dem HotSync-Installationsprogramm, oder kopieren Sie sie in den Backup-Ordner Ihres HotSync-Benutzers); führen Sie dann einen HotSync Ihres Geräts durch.</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but it could not be put on J-Pilot&apos;s install list: %2 Install the file with J-Pilot&apos;s Install window before the next sync.</source>
        <translation>Die neue Lesezeichen-Datenbank „%1“ ist an ihrem Platz, konnte aber nicht auf die Installationsliste von J-Pilot gesetzt werden: %2 Installieren Sie die Datei vor dem nächsten Abgleich mit dem Installationsfenster von J-Pilot.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is on J-Pilot&apos;s install list:<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot will install it on your handheld at its next sync.</source>
        <translation>Die neue Lesezeichen-Datenbank steht auf der Installationsliste von J-Pilot:<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot installiert sie beim nächsten Abgleich auf Ihrem Handheld.</translation>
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
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Importing</name>
    <message>
        <source>its folder &quot;%1&quot; could not be made: %2</source>
        <translation>sein Ordner „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the folder of an import: its source, then its date</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no Firefox bookmark store &quot;%1&quot;: the folder is no Firefox profile, or Firefox has not yet been started with it.</source>
        <translation>Es gibt keinen Firefox-Lesezeichenspeicher „%1“: Der Ordner ist kein Firefox-Profil, oder Firefox wurde noch nie damit gestartet.</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; is not a file.</source>
        <translation>Der Firefox-Lesezeichenspeicher „%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (%2).</source>
        <translation>Die Datei „%1“ enthält keine Firefox-Lesezeichen (%2).</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; cannot be read: %2.</source>
        <translation>Der Firefox-Lesezeichenspeicher „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the bookmark&apos;s address is missing from places.sqlite</source>
        <translation>die Adresse des Lesezeichens fehlt in places.sqlite</translation>
    </message>
    <message>
        <source>a separator, which a folder of links cannot hold</source>
        <translation>ein Trennstrich, den ein Ordner mit Links nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>an entry of the type %1, which this program does not know</source>
        <translation>ein Eintrag vom Typ %1, den dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (it has no bookmark root).</source>
        <translation>Die Datei „%1“ enthält keine Firefox-Lesezeichen (sie hat keine Lesezeichen-Wurzel).</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; changed all the while it was being read: try again in a moment.</source>
        <translation>Der Firefox-Lesezeichenspeicher „%1“ hat sich während des ganzen Lesens geändert: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The folder keeps its name &quot;%1&quot;: %2</source>
        <translation>Der Ordner behält seinen Namen „%1“: %2</translation>
    </message>
    <message>
        <source>The handheld tree holds no bookmark database to import into.</source>
        <translation>Der Handheld-Baum enthält keine Lesezeichen-Datenbank, in die importiert werden könnte.</translation>
    </message>
    <message>
        <source>There is no handheld folder %1; the folders are numbered 1 to %2.</source>
        <translation>Es gibt keinen Handheld-Ordner %1; die Ordner sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>it has no address</source>
        <translation>es hat keine Adresse</translation>
    </message>
    <message numerus="yes">
        <source>the handheld folder &quot;%1&quot; is full: it holds at most %n links</source>
        <comment>the handheld folder &quot;%1&quot; is full: it holds at most %n link</comment>
        <translation>
            <numerusform>der Handheld-Ordner „%1“ ist voll: Er fasst höchstens %n Link</numerusform>
            <numerusform>der Handheld-Ordner „%1“ ist voll: Er fasst höchstens %n Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n bytes of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n byte of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</comment>
        <translation>
            <numerusform>Der Ordnername „%1“ wurde auf „%2“ gekürzt: Der Handheld behält %n Byte eines Ordnernamens, und jedes seiner chinesischen oder japanischen Zeichen braucht zwei.</numerusform>
            <numerusform>Der Ordnername „%1“ wurde auf „%2“ gekürzt: Der Handheld behält %n Byte eines Ordnernamens, und jedes seiner chinesischen oder japanischen Zeichen braucht zwei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n characters of a folder&apos;s name.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n character of a folder&apos;s name.</comment>
        <translation>
            <numerusform>Der Ordnername „%1“ wurde auf „%2“ gekürzt: Der Handheld behält %n Zeichen eines Ordnernamens.</numerusform>
            <numerusform>Der Ordnername „%1“ wurde auf „%2“ gekürzt: Der Handheld behält %n Zeichen eines Ordnernamens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The links of %n folders were put side by side: a handheld folder holds links, not folders.</source>
        <comment>The links of %n folder were put side by side: a handheld folder holds links, not folders.</comment>
        <translation>
            <numerusform>Die Links von %n Ordner wurden nebeneinandergestellt: Ein Handheld-Ordner enthält Links, keine Ordner.</numerusform>
            <numerusform>Die Links von %n Ordnern wurden nebeneinandergestellt: Ein Handheld-Ordner enthält Links, keine Ordner.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which runs a script rather than opening a page</source>
        <translation>es ist eine „%1:“-Adresse, die ein Skript ausführt, statt eine Seite zu öffnen</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which holds a page of its own rather than naming one</source>
        <translation>es ist eine „%1:“-Adresse, die selbst eine Seite enthält, statt eine zu benennen</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, a query that only Firefox&apos;s own bookmark store can answer</source>
        <translation>es ist eine „%1:“-Adresse, eine Abfrage, die nur der eigene Lesezeichenspeicher von Firefox beantworten kann</translation>
    </message>
    <message>
        <source>the file holds a %1 where a bookmark belongs</source>
        <translation>die Datei enthält ein %1, wo ein Lesezeichen hingehört</translation>
    </message>
    <message>
        <source>the bookmark has no address</source>
        <translation>das Lesezeichen hat keine Adresse</translation>
    </message>
    <message>
        <source>an entry of the kind &quot;%1&quot;, which this program does not know</source>
        <translation>ein Eintrag der Art „%1“, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>The bookmark file &quot;%1&quot; cannot be read: it is not valid JSON (%2).</source>
        <translation>Die Lesezeichendatei „%1“ kann nicht gelesen werden: Sie ist kein gültiges JSON (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Chromium bookmark file: it has no &quot;roots&quot; that hold the bookmarks.</source>
        <translation>Die Datei „%1“ ist keine Chromium-Lesezeichendatei: Sie hat keine „roots“, die die Lesezeichen enthalten.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder to read &quot;%1&quot; from: %2.</source>
        <translation>Es kann kein temporärer Ordner angelegt werden, um „%1“ daraus zu lesen: %2.</translation>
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
    <name>Previews</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>Lesezeichen %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The value &quot;%1&quot; given for the registry value &quot;%2&quot; is not a number.</source>
        <translation>Der für den Registrierungswert „%2“ angegebene Wert „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; given for the registry value &quot;%2&quot; does not fit in a 32-bit number.</source>
        <translation>Der für den Registrierungswert „%2“ angegebene Wert „%1“ passt in keine 32-Bit-Zahl.</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot; of &quot;%2&quot; is empty.</source>
        <translation>Der Registrierungswert „%1“ von „%2“ ist leer.</translation>
    </message>
    <message>
        <source>The registry key</source>
        <translation>Der Registrierungsschlüssel</translation>
    </message>
    <message>
        <source>The registry value name</source>
        <translation>Der Name des Registrierungswerts</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot;</source>
        <translation>Der Registrierungswert „%1“</translation>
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
    <message>
        <source>an unpaired UTF-16 surrogate</source>
        <translation>ein UTF-16-Ersatzzeichen ohne Partner</translation>
    </message>
    <message>
        <source>an odd number of bytes, which UTF-16 text cannot have</source>
        <translation>eine ungerade Anzahl Bytes, die UTF-16-Text nicht haben kann</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3.</source>
        <translation>Die Einstellungsdatei „%1“, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>the file holds %1</source>
        <translation>die Datei enthält %1</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>die Datei beginnt nicht mit „%1“ oder „%2“</translation>
    </message>
    <message>
        <source>a value stands before the first [key] section</source>
        <translation>ein Wert steht vor dem ersten [Schlüssel]-Abschnitt</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is neither a [key] section, a value, a comment nor blank</source>
        <translation>die Zeile „%1“ ist weder ein [Schlüssel]-Abschnitt noch ein Wert, ein Kommentar oder leer</translation>
    </message>
    <message>
        <source>the [key] section has no closing &quot;]&quot;</source>
        <translation>dem [Schlüssel]-Abschnitt fehlt die schließende „]“</translation>
    </message>
    <message>
        <source>the section deletes the key &quot;%1&quot;, which a settings file cannot do</source>
        <translation>der Abschnitt löscht den Schlüssel „%1“, was eine Einstellungsdatei nicht kann</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no root key (such as HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE)</source>
        <translation>„%1“ ist kein Stammschlüssel (wie HKEY_CURRENT_USER oder HKEY_LOCAL_MACHINE)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has an empty name between backslashes</source>
        <translation>der Schlüssel „%1“ hat einen leeren Namen zwischen Backslashes</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is no escape a quoted text may hold (write a backslash as \\ and a quote as \&quot;)</source>
        <translation>„\%1“ ist keine Escape-Folge, die ein Text in Anführungszeichen enthalten darf (schreiben Sie einen Backslash als \\ und ein Anführungszeichen als \&quot;)</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote</source>
        <translation>dem Text in Anführungszeichen %1 fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>the default value</source>
        <translation>der Standardwert</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>der Wert „%1“</translation>
    </message>
    <message>
        <source>%1 has no &quot;=&quot; after its name</source>
        <translation>%1 hat kein „=“ nach seinem Namen</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot; after its closing quote</source>
        <translation>%1 hat „%2“ nach seinem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is to be deleted (&quot;=-&quot;), which a settings file cannot do</source>
        <translation>%1 soll gelöscht werden („=-“), was eine Einstellungsdatei nicht kann</translation>
    </message>
    <message>
        <source>%1 needs one to eight hex digits after &quot;dword:&quot;</source>
        <translation>%1 braucht nach „dword:“ eine bis acht Hexadezimalziffern</translation>
    </message>
    <message>
        <source>%1 needs a type of one to eight hex digits in &quot;hex(N):&quot;</source>
        <translation>%1 braucht in „hex(N):“ einen Typ aus einer bis acht Hexadezimalziffern</translation>
    </message>
    <message>
        <source>%1 holds neither a quoted text, dword:, hex: nor hex(N): data</source>
        <translation>%1 enthält weder einen Text in Anführungszeichen noch dword:-, hex:- oder hex(N):-Daten</translation>
    </message>
    <message>
        <source>%1 goes on with &quot;\&quot; but the file ends</source>
        <translation>%1 geht mit „\“ weiter, aber die Datei endet</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3 holds %4.</source>
        <translation>Die Einstellungsdatei „%1“, Zeile %2: %3 enthält %4.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no hex byte</source>
        <translation>%1 enthält „%2“, was kein Hexadezimalbyte ist</translation>
    </message>
    <message>
        <source>The settings file is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%1&quot; of the value &quot;%2&quot;; give it the header &quot;%3&quot; to keep such a text.</source>
        <translation>Die Einstellungsdatei ist eine REGEDIT4-Datei, deren Texte in Hex Windows-1252 sind, das das Zeichen „%1“ des Werts „%2“ nicht aufnehmen kann; geben Sie ihr den Kopf „%3“, um einen solchen Text zu behalten.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%2&quot; of the value &quot;%3&quot;; give it the header &quot;%4&quot; to keep such a text.</source>
        <translation>Die Einstellungsdatei „%1“ ist eine REGEDIT4-Datei, deren Texte in Hex Windows-1252 sind, das das Zeichen „%2“ des Werts „%3“ nicht aufnehmen kann; geben Sie ihr den Kopf „%4“, um einen solchen Text zu behalten.</translation>
    </message>
    <message>
        <source>The settings file is written in Windows-1252, which cannot hold the character &quot;%1&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>Die Einstellungsdatei ist in Windows-1252 geschrieben, das das Zeichen „%1“ nicht aufnehmen kann; speichern Sie sie als UTF-8, um einen solchen Text zu behalten.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is written in Windows-1252, which cannot hold the character &quot;%2&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>Die Einstellungsdatei „%1“ ist in Windows-1252 geschrieben, das das Zeichen „%2“ nicht aufnehmen kann; speichern Sie sie als UTF-8, um einen solchen Text zu behalten.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line</source>
        <translation>Die Zeile der Einstellungsdatei</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot hold the change so that it reads back the same; it was left as it was.</source>
        <translation>Die Einstellungsdatei „%1“ kann die Änderung nicht so aufnehmen, dass sie gleich zurückgelesen wird; sie wurde gelassen, wie sie war.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a folder; name a file.</source>
        <translation>Die Einstellungsdatei „%1“ ist ein Ordner; nennen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; lies in the folder &quot;%2&quot;, which does not exist.</source>
        <translation>Die Einstellungsdatei „%1“ liegt im Ordner „%2“, der nicht existiert.</translation>
    </message>
    <message>
        <source>Cannot find a place for the settings file: no home folder is known. Name the file with --registry FILE or the environment variable %1.</source>
        <translation>Es lässt sich kein Ort für die Einstellungsdatei finden: Kein Benutzerordner ist bekannt. Nennen Sie die Datei mit --registry FILE oder der Umgebungsvariablen %1.</translation>
    </message>
</context>
<context>
    <name>Shortcut files</name>
    <message>
        <source>its address holds a line break (a carriage return or a line feed), which would add lines of its own to the shortcut file</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>seine Adresse enthält einen Zeilenumbruch (Wagenrücklauf oder Zeilenvorschub), der der Verknüpfungsdatei eigene Zeilen hinzufügen würde</translation>
    </message>
    <message>
        <source>its address holds a zero character, which a shortcut file cannot hold</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>seine Adresse enthält ein Nullzeichen, das eine Verknüpfungsdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot;: %2.</source>
        <translation>Die Verknüpfung „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot; (%2)</source>
        <translation>Die Verknüpfung „%1“ kann nicht geschrieben werden (%2)</translation>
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
        <translation>Es wurde keine Sicherung Ihres Handhelds gefunden. Wählen Sie unter „Datei &gt; Einstellungen...“, wo Ihre Sicherungen liegen; dann werden die Lesezeichen des Handhelds geladen.</translation>
    </message>
    <message>
        <source>The registry names no Favorites folder, and the home folder is not known either.</source>
        <translation>Die Registrierung nennt keinen Favoritenordner, und auch der Benutzerordner ist nicht bekannt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 The last %n versions are kept.</source>
        <comment>%1 The last version is kept.</comment>
        <translation>
            <numerusform>%1 Die letzte Version (%n) wird aufbewahrt.</numerusform>
            <numerusform>%1 Die letzten %n Versionen werden aufbewahrt.</numerusform>
        </translation>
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
    <message>
        <source>its URL or its ExtraText holds the character U+0001, so where its URL ends is not known</source>
        <translation>seine URL oder sein ExtraText enthält das Zeichen U+0001, daher ist nicht bekannt, wo seine URL endet</translation>
    </message>
    <message>
        <source>the shortcut file could not be written: %1</source>
        <translation>die Verknüpfungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already taken in &quot;%2&quot;</source>
        <translation>der Name „%1“ ist in „%2“ bereits vergeben</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; in &quot;%2&quot; has the name &quot;%3&quot;</source>
        <translation>der Ordner „%1“ in „%2“ hat den Namen „%3“</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite &quot;%2&quot;, the file of the link &quot;%3&quot;</source>
        <translation>seine Datei „%1“ würde „%2“ überschreiben, die Datei des Links „%3“</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite a file that is already in &quot;%2&quot;</source>
        <translation>seine Datei „%1“ würde eine Datei überschreiben, die bereits in „%2“ liegt</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; in &quot;%2&quot; holds another address, &quot;%3&quot;</source>
        <translation>seine Datei „%1“ in „%2“ enthält eine andere Adresse, „%3“</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not in the computer tree</source>
        <translation>der Ordner „%1“ ist nicht im Computerbaum</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>This system cannot convert texts in the character set of code page %1.</source>
        <translation>Dieses System kann keine Texte im Zeichensatz der Codepage %1 umwandeln.</translation>
    </message>
    <message>
        <source>There is no character set of code page %1.</source>
        <translation>Es gibt keinen Zeichensatz der Codepage %1.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds the character &quot;%3&quot;, which a Windows-1252 file cannot hold.</source>
        <translation>%1 „%2“ enthält das Zeichen „%3“, das eine Windows-1252-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>A text is too long to be converted.</source>
        <translation>Ein Text ist zu lang, um umgewandelt zu werden.</translation>
    </message>
</context>
<context>
    <name>Trees</name>
    <message>
        <source>Element not found: no node has the key &quot;%1&quot;</source>
        <translation>Element nicht gefunden: Kein Knoten hat den Schlüssel „%1“</translation>
    </message>
    <message>
        <source>Key is not unique in collection: &quot;%1&quot;</source>
        <translation>Schlüssel ist in der Auflistung nicht eindeutig: „%1“</translation>
    </message>
    <message>
        <source>The node &quot;%1&quot; is fixed in its place and cannot be removed.</source>
        <translation>Der Knoten „%1“ ist an seinem Platz fest und kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Element not found: no node at position %1</source>
        <translation>Element nicht gefunden: Kein Knoten an Position %1</translation>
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
    <name>Versions</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>Lesezeichen %1</translation>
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
    <message>
        <source>Reading the bookmarks to import...</source>
        <translation>Die zu importierenden Lesezeichen werden gelesen...</translation>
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
