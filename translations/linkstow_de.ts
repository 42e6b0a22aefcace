<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
</TS>
