<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 Die Texte des Handhelds werden als Windows-1252 gelesen.</translation>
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
        <source>No backup was found on this computer.</source>
        <translation>Auf diesem Computer wurde keine Sicherung gefunden.</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>Gefundene Sicherungen:</translation>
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
