<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Files</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot delete the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot follow the link &quot;%1&quot;: %2</source>
        <translation>Impossible de suivre le lien « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le contenu du dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>Impossible de verrouiller « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation>Impossible d’examiner « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossible de remplacer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot set the modification time of &quot;%1&quot;: %2</source>
        <translation>Impossible de changer la date de modification de « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: the file is read-only</source>
        <translation>Impossible de remplacer « %1 » : le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>HotSync folder</source>
        <translation>Dossier HotSync</translation>
    </message>
    <message>
        <source>Backup folder (pilot-xfer)</source>
        <translation>Dossier de sauvegarde (pilot-xfer)</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <translation>Rechercher automatiquement</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japonais (Shift-JIS)</translation>
    </message>
    <message>
        <source>Chinese, Simplified (GB2312/GBK)</source>
        <translation>Chinois simplifié (GB2312/GBK)</translation>
    </message>
    <message>
        <source>Chinese, Traditional (Big5)</source>
        <translation>Chinois traditionnel (Big5)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Western European and American (Windows-1252)</source>
        <translation>Europe occidentale et Amériques (Windows-1252)</translation>
    </message>
    <message>
        <source>No titles to show: no bookmark database was found.</source>
        <translation>Aucun titre à afficher : aucune base de signets n’a été trouvée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a title in a list</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>The first titles read so: %1</source>
        <translation>Les premiers titres se lisent ainsi : %1</translation>
    </message>
    <message>
        <source>The database file chosen is used: %1</source>
        <translation>Le fichier de base choisi est utilisé : %1</translation>
    </message>
    <message>
        <source>The database file does not exist: %1</source>
        <translation>Le fichier de base n’existe pas : %1</translation>
    </message>
    <message>
        <source>No backup was found.</source>
        <translation>Aucune sauvegarde n’a été trouvée.</translation>
    </message>
    <message>
        <source>No folder is named.</source>
        <translation>Aucun dossier n’est indiqué.</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1</source>
        <translation>Aucune base de signets n’a été trouvée dans %1</translation>
    </message>
    <message>
        <source>Bookmark database found: %1</source>
        <translation>Base de signets trouvée : %1</translation>
    </message>
    <message>
        <source>The Favorites folder does not exist: %1</source>
        <translation>Le dossier des favoris n’existe pas : %1</translation>
    </message>
    <message>
        <source>Name the backup folder that holds the pilot-xfer backups.</source>
        <translation>Indiquez le dossier de sauvegarde qui contient les sauvegardes de pilot-xfer.</translation>
    </message>
    <message>
        <source>The backup folder does not exist: %1</source>
        <translation>Le dossier de sauvegarde n’existe pas : %1</translation>
    </message>
    <message>
        <source>The bookmark database file does not exist: %1</source>
        <translation>Le fichier de la base de signets n’existe pas : %1</translation>
    </message>
    <message>
        <source>The number of versions to keep cannot be less than 0.</source>
        <translation>Le nombre de versions à conserver ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Choose the Favorites Folder</source>
        <translation>Choisir le dossier des favoris</translation>
    </message>
    <message>
        <source>Choose the Backup Folder</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HandheldCodePage&quot; holds &quot;%1&quot;, which names no character set Linkstow knows; it knows %2.</source>
        <translation>Le paramètre « LSW-HandheldCodePage » contient « %1 », qui ne désigne aucun jeu de caractères connu de Linkstow ; les jeux connus sont : %2.</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 Les textes de l’organiseur sont lus en Windows-1252.</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::SettingsWindow</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Favorites folder:</source>
        <translation>Dossier des &amp;favoris :</translation>
    </message>
    <message>
        <source>No backup was found on this computer.</source>
        <translation>Aucune sauvegarde n’a été trouvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>Sauvegardes trouvées :</translation>
    </message>
    <message>
        <source>&amp;Backups made by:</source>
        <translation>&amp;Sauvegardes faites par :</translation>
    </message>
    <message>
        <source>Backup f&amp;older:</source>
        <translation>D&amp;ossier de sauvegarde :</translation>
    </message>
    <message>
        <source>the backup&apos;s own bookmark database</source>
        <translation>la base de signets de la sauvegarde elle-même</translation>
    </message>
    <message>
        <source>Bookmark &amp;database:</source>
        <translation>&amp;Base de signets :</translation>
    </message>
    <message>
        <source>pilot-xfer &amp;port:</source>
        <translation>&amp;Port de pilot-xfer :</translation>
    </message>
    <message>
        <source>none (no safety net)</source>
        <translation>aucune (pas de filet de sécurité)</translation>
    </message>
    <message>
        <source>&amp;Versions of the database kept:</source>
        <translation>&amp;Versions de la base conservées :</translation>
    </message>
    <message>
        <source>C&amp;haracter set of the handheld:</source>
        <translation>&amp;Jeu de caractères de l’organiseur :</translation>
    </message>
</context>
</TS>
