<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About </source>
        <translation>À propos </translation>
    </message>
    <message>
        <source>Import your favorite internet links from your PC to your handheld device and vice versa.  No more copying down, memorizing long URL links, or juggling your links through e-mail just to visit your favorite websites.  With the Linkstow, you can synchronize your website links from your handheld to your PC with just a click of a button!</source>
        <translation>Importez vos liens Internet favoris de votre PC vers votre organiseur, et inversement. Fini de recopier ou de mémoriser de longues adresses, fini de vous envoyer vos liens par e-mail juste pour visiter vos sites préférés. Avec Linkstow, vous synchronisez les liens de votre organiseur avec votre PC d’un simple clic&#x202f;!</translation>
    </message>
    <message>
        <source>Visit our website for support and FAQ:</source>
        <translation>Aide et questions fréquentes sur notre site web&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <source>Specify Bookmark Database Path</source>
        <translation>Choisir la base de signets</translation>
    </message>
    <message>
        <source>Bookmark Database</source>
        <translation>Base de signets</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Keep the settings in the registry file FILE.</source>
        <translation>Garde les paramètres dans le fichier de registre FILE.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Moves web bookmarks between the Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>Fait passer les signets web entre le dossier des favoris et la base de signets d’un organiseur Palm OS.</translation>
    </message>
    <message>
        <source>A bookmark database to open for this run, as if chosen with Browse.</source>
        <translation>Une base de signets à ouvrir pour cette exécution, comme si elle était choisie avec «&#x202f;Parcourir&#x202f;».</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Use J-Pilot&apos;s backups in DIR (default: $JPILOT_HOME/.jpilot, else ~/.jpilot) for this run</source>
        <translation>Utiliser pour cette exécution les sauvegardes de J-Pilot dans DIR (par défaut&#xa0;: $JPILOT_HOME/.jpilot, sinon ~/.jpilot)</translation>
    </message>
    <message>
        <source>Use the folder of backups DIR (pilot-xfer&apos;s -b/-s/-u) for this run</source>
        <translation>Utiliser pour cette exécution le dossier de sauvegardes DIR (-b/-s/-u de pilot-xfer)</translation>
    </message>
    <message>
        <source>--backup-folder needs a folder.</source>
        <translation>--backup-folder demande un dossier.</translation>
    </message>
    <message>
        <source>--jpilot without a folder needs $HOME or $JPILOT_HOME to be set.</source>
        <translation>--jpilot sans dossier demande que $HOME ou $JPILOT_HOME soit défini.</translation>
    </message>
    <message>
        <source>The handheld&apos;s character set, for this run: %1 (or the code page&apos;s number). Default: the setting LSW-HandheldCodePage, else windows-1252</source>
        <translation>Le jeu de caractères de l’organiseur pour cette exécution&#xa0;: %1 (ou le numéro de la page de codes). Par défaut&#xa0;: le paramètre LSW-HandheldCodePage, sinon windows-1252</translation>
    </message>
    <message>
        <source>no character set &quot;%1&quot;; the sets are %2</source>
        <translation>aucun jeu de caractères «&#x202f;%1&#x202f;»&#x202f;; les jeux sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>Print a bookmark database as JSON</source>
        <translation>Afficher une base de signets en JSON</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file)</source>
        <translation>La base de signets (un fichier .PDB)</translation>
    </message>
    <message>
        <source>Print the header report that the Info button shows</source>
        <translation>Afficher le rapport sur l’en-tête que montre le bouton «&#x202f;Info&#x202f;»</translation>
    </message>
    <message>
        <source>Load a bookmark database and write it back as &quot;Update Bookmarks&quot; does. Each message is printed.</source>
        <translation>Charger une base de signets et la réécrire comme le fait «&#x202f;Update Bookmarks&#x202f;». Chaque message est affiché.</translation>
    </message>
    <message>
        <source>Print the computer tree built from a Favorites folder, as JSON</source>
        <translation>Afficher en JSON l’arborescence de l’ordinateur tirée d’un dossier de favoris</translation>
    </message>
    <message>
        <source>The Favorites folder</source>
        <translation>Le dossier des favoris</translation>
    </message>
    <message>
        <source>Print the address that an Internet shortcut file holds</source>
        <translation>Afficher l’adresse que contient un raccourci Internet</translation>
    </message>
    <message>
        <source>The shortcut file</source>
        <translation>Le fichier de raccourci</translation>
    </message>
    <message>
        <source>No backup of your handheld was found, so there is no database to look for versions of. Choose one with --jpilot, --backup-folder or --database.</source>
        <translation>Aucune sauvegarde de votre organiseur n’a été trouvée, il n’y a donc pas de base dont chercher les versions. Choisissez-en une avec --jpilot, --backup-folder ou --database.</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file) instead</source>
        <translation>Cette base de signets (un fichier .PDB) à la place</translation>
    </message>
    <message>
        <source>Print the versions kept of the bookmark database in effect, newest first, as JSON: each one&apos;s id, when it was kept and how many links it holds</source>
        <translation>Afficher en JSON les versions conservées de la base de signets en vigueur, de la plus récente à la plus ancienne&#xa0;: pour chacune, son identifiant, sa date et le nombre de liens qu’elle contient</translation>
    </message>
    <message>
        <source>Put a kept version of the bookmark database back as &quot;Update Bookmarks&quot; writes it, handing it on as the backup&apos;s layout says; the version it replaces is kept too. Each message is printed.</source>
        <translation>Remettre en place une version conservée de la base de signets comme l’écrit «&#x202f;Update Bookmarks&#x202f;» et la transmettre comme le prévoit le type de sauvegarde&#x202f;; la version remplacée est conservée elle aussi. Chaque message est affiché.</translation>
    </message>
    <message>
        <source>The version&apos;s id, as history prints it</source>
        <translation>L’identifiant de la version, tel que l’affiche «&#x202f;history&#x202f;»</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so nothing was imported</source>
        <translation>aucune base de signets n’a été chargée, rien n’a donc été importé</translation>
    </message>
    <message>
        <source>the bookmark database was not written, so nothing was imported</source>
        <translation>la base de signets n’a pas été écrite, rien n’a donc été importé</translation>
    </message>
    <message>
        <source>Write the computer tree of a Favorites folder, or the handheld tree of a bookmark database, as the bookmark HTML file browsers import</source>
        <translation>Écrire l’arborescence de l’ordinateur d’un dossier de favoris, ou celle de l’organiseur d’une base de signets, dans le fichier HTML de signets qu’importent les navigateurs</translation>
    </message>
    <message>
        <source>The file to write (else standard output)</source>
        <translation>Le fichier à écrire (sinon la sortie standard)</translation>
    </message>
    <message>
        <source>Read a bookmark HTML file into a new folder of a Favorites folder, or into one folder of a bookmark database; prints what was imported and what was left out, as JSON</source>
        <translation>Lire un fichier HTML de signets dans un nouveau dossier d’un dossier de favoris, ou dans un dossier d’une base de signets&#x202f;; affiche en JSON ce qui a été importé et ce qui a été laissé de côté</translation>
    </message>
    <message>
        <source>The bookmark HTML file</source>
        <translation>Le fichier HTML de signets</translation>
    </message>
    <message>
        <source>The Favorites folder to import into</source>
        <translation>Le dossier des favoris où importer</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the file and the date); with --into, the handheld folder&apos;s new name</source>
        <translation>Le nom du nouveau dossier (par défaut, celui du fichier et la date)&#x202f;; avec --into, le nouveau nom du dossier de l’organiseur</translation>
    </message>
    <message>
        <source>The bookmark database to import into, written back as &quot;Update Bookmarks&quot; writes it</source>
        <translation>La base de signets où importer, réécrite comme l’écrit «&#x202f;Update Bookmarks&#x202f;»</translation>
    </message>
    <message>
        <source>The handheld folder, 1 to 10</source>
        <translation>Le dossier de l’organiseur, de 1 à 10</translation>
    </message>
    <message>
        <source>Print the report of the import as it would be, and write nothing</source>
        <translation>Afficher le rapport de l’importation telle qu’elle se ferait, sans rien écrire</translation>
    </message>
    <message>
        <source>The settings file that stands in for the registry</source>
        <translation>Le fichier de paramètres qui tient lieu de registre</translation>
    </message>
    <message>
        <source>Print this help, or a command&apos;s help</source>
        <translation>Afficher cette aide, ou l’aide d’une commande</translation>
    </message>
    <message>
        <source>The command to describe</source>
        <translation>La commande à décrire</translation>
    </message>
    <message>
        <source>linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC&apos;s Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>linkstow-cli&#xa0;: le programme en console de Linkstow, qui fait passer les signets web entre le dossier des favoris d’un PC et la base de signets d’un organiseur Palm OS.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher ce message d’aide et quitter</translation>
    </message>
    <message>
        <source>Print the places start-up finds, as JSON</source>
        <translation>Afficher en JSON les emplacements que trouve le démarrage</translation>
    </message>
    <message>
        <source>Print the HotSync users as the &quot;User:&quot; box holds them, as JSON</source>
        <translation>Afficher en JSON les utilisateurs HotSync tels que les contient la liste «&#x202f;User:&#x202f;»</translation>
    </message>
    <message>
        <source>The user file (default: the HotSync desktop folder&apos;s users.dat)</source>
        <translation>Le fichier des utilisateurs (par défaut&#xa0;: users.dat du dossier du logiciel HotSync)</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to synchronize</source>
        <translation>aucune base de signets n’a été chargée, il n’y a donc rien à synchroniser</translation>
    </message>
    <message numerus="yes">
        <source>%n links could not be written to the computer</source>
        <comment>%n link could not be written to the computer</comment>
        <translation>
            <numerusform>%n lien n’a pas pu être écrit sur l’ordinateur</numerusform>
            <numerusform>%n liens n’ont pas pu être écrits sur l’ordinateur</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs start-up as the window does, then &quot;Synchronize&quot;: copies every handheld link that its &quot;Links 01&quot; ... &quot;Links 10&quot; folder lacks. Each message is printed.</source>
        <translation>Effectue le démarrage comme la fenêtre, puis «&#x202f;Synchronize&#x202f;»&#xa0;: copie chaque lien de l’organiseur qui manque dans son dossier «&#x202f;Links 01&#x202f;» … «&#x202f;Links 10&#x202f;». Chaque message est affiché.</translation>
    </message>
    <message>
        <source>Answer Yes to the duplicate-title warning</source>
        <translation>Répondre Oui à l’avertissement sur les titres en double</translation>
    </message>
    <message>
        <source>Answer No to the duplicate-title warning (the default)</source>
        <translation>Répondre Non à l’avertissement sur les titres en double (par défaut)</translation>
    </message>
    <message>
        <source>Print what Synchronize would copy (with each link&apos;s new file) and skip (with the reason), as JSON, and write nothing</source>
        <translation>Afficher en JSON ce que «&#x202f;Synchronize&#x202f;» copierait (avec le nouveau fichier de chaque lien) et laisserait de côté (avec la raison), sans rien écrire</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>Charger la base de signets de la sauvegarde en vigueur et la réécrire comme le fait «&#x202f;Update Bookmarks&#x202f;», puis la transmettre comme le prévoit le type de sauvegarde (la liste d’installation de J-Pilot, la commande pilot-xfer). Chaque message est affiché.</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>aucune base de signets n’a été chargée, il n’y a donc rien à écrire</translation>
    </message>
</context>
<context>
    <name>Export Bookmarks</name>
    <message numerus="yes">
        <source>%n links were written to &quot;%1&quot;.</source>
        <comment>%n link was written to &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n lien a été écrit dans «&#x202f;%1&#x202f;».</numerusform>
            <numerusform>%n liens ont été écrits dans «&#x202f;%1&#x202f;».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot delete the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le dossier «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot follow the link &quot;%1&quot;: %2</source>
        <translation>Impossible de suivre le lien «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le contenu du dossier «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>Impossible de verrouiller «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation>Impossible d’examiner «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossible de remplacer «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot set the modification time of &quot;%1&quot;: %2</source>
        <translation>Impossible de changer la date de modification de «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: the file is read-only</source>
        <translation>Impossible de remplacer «&#x202f;%1&#x202f;»&#xa0;: le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>Handheld database</name>
    <message>
        <source>The Bookmarks database does not exist for this user: %1<byte value="xd"/>
%2</source>
        <translation>La base de signets n’existe pas pour cet utilisateur&#xa0;: %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The user guide that comes with Linkstow was not found beside the program in &quot;%1&quot;; reinstall Linkstow to have it back.</source>
        <translation>Le guide d’utilisation fourni avec Linkstow est introuvable à côté du programme, dans «&#x202f;%1&#x202f;»&#x202f;; réinstallez Linkstow pour le retrouver.</translation>
    </message>
</context>
<context>
    <name>Import and export</name>
    <message numerus="yes">
        <source>%n links were imported into handheld folder &quot;%1&quot;.</source>
        <comment>%n link was imported into handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n lien a été importé dans le dossier «&#x202f;%1&#x202f;» de l’organiseur.</numerusform>
            <numerusform>%n liens ont été importés dans le dossier «&#x202f;%1&#x202f;» de l’organiseur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links were imported into the new folder &quot;%1&quot; under Favorites.</source>
        <comment>%n link was imported into the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>%n lien a été importé dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris.</numerusform>
            <numerusform>%n liens ont été importés dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer tree is empty, so there is nothing to export.</source>
        <translation>L’arborescence de l’ordinateur est vide, il n’y a donc rien à exporter.</translation>
    </message>
    <message>
        <source>%1: %2 (default)</source>
        <translation>%1&#xa0;: %2 (par défaut)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This build of Linkstow cannot read Firefox&apos;s bookmarks (&quot;%1&quot;). Export them from Firefox as an HTML file and import that file.</source>
        <translation>Cette version de Linkstow ne sait pas lire les marque-pages de Firefox («&#x202f;%1&#x202f;»). Exportez-les depuis Firefox dans un fichier HTML, puis importez ce fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no bookmarks, so nothing was imported.</source>
        <translation>«&#x202f;%1&#x202f;» ne contient aucun signet, rien n’a donc été importé.</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>The computer tree shows no Favorites folder to import into, so nothing was imported.</source>
        <translation>L’arborescence de l’ordinateur ne montre aucun dossier des favoris où importer, rien n’a donc été importé.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported.</source>
        <translation>L’importation a été annulée. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>Non importés&#xa0;:</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: %3</source>
        <translation>%1 &lt;%2&gt;&#xa0;: %3</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in handheld folder &quot;%1&quot;.</source>
        <comment>The import was cancelled. The link imported before then is in handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>L’importation a été annulée. %n lien importé jusque-là se trouve dans le dossier «&#x202f;%1&#x202f;» de l’organiseur.</numerusform>
            <numerusform>L’importation a été annulée. %n liens importés jusque-là se trouvent dans le dossier «&#x202f;%1&#x202f;» de l’organiseur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in the new folder &quot;%1&quot; under Favorites.</source>
        <comment>The import was cancelled. The link imported before then is in the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>L’importation a été annulée. %n lien importé jusque-là se trouve dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris.</numerusform>
            <numerusform>L’importation a été annulée. %n liens importés jusque-là se trouvent dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message numerus="yes">
        <source>Synchronize would copy %n links to the computer and skip %1.</source>
        <comment>Synchronize would copy %n link to the computer and skip %1.</comment>
        <translation>
            <numerusform>La synchronisation copierait %n lien sur l’ordinateur et en laisserait %1 de côté.</numerusform>
            <numerusform>La synchronisation copierait %n liens sur l’ordinateur et en laisserait %1 de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into handheld folder &quot;%1&quot;, %2 left out.</source>
        <comment>%n link would be imported into handheld folder &quot;%1&quot;, %2 left out.</comment>
        <translation>
            <numerusform>%n lien serait importé dans le dossier «&#x202f;%1&#x202f;» de l’organiseur&#x202f;; laissés de côté&#xa0;: %2.</numerusform>
            <numerusform>%n liens seraient importés dans le dossier «&#x202f;%1&#x202f;» de l’organiseur&#x202f;; laissés de côté&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</source>
        <comment>%n link would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</comment>
        <translation>
            <numerusform>%n lien serait importé dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris&#x202f;; laissés de côté&#xa0;: %2.</numerusform>
            <numerusform>%n liens seraient importés dans le nouveau dossier «&#x202f;%1&#x202f;» des favoris&#x202f;; laissés de côté&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Preview Synchronize</source>
        <translation>Aperçu de la synchronisation</translation>
    </message>
    <message>
        <source>Synchronize would copy nothing: every handheld link is in its &quot;Links&quot; folder already.</source>
        <translation>La synchronisation ne copierait rien&#xa0;: chaque lien de l’organiseur est déjà dans son dossier «&#x202f;Links&#x202f;».</translation>
    </message>
    <message>
        <source>Some handheld links share a title: Synchronize will first ask whether to go on. The lists are what it does when the answer is Yes.</source>
        <translation>Certains liens de l’organiseur portent le même titre&#xa0;: la synchronisation demandera d’abord s’il faut continuer. Les listes montrent ce qu’elle fait si la réponse est Oui.</translation>
    </message>
    <message>
        <source>Nothing has been written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>To be copied (%1):</source>
        <translation>À copier (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Not to be copied (%1):</source>
        <translation>Non copiés (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Importer des signets</translation>
    </message>
    <message>
        <source>Nothing has been imported yet: &quot;Import&quot; goes on, &quot;Cancel&quot; leaves everything as it is.</source>
        <translation>Rien n’a encore été importé&#xa0;: «&#x202f;Importer&#x202f;» continue, «&#x202f;Annuler&#x202f;» laisse tout en l’état.</translation>
    </message>
    <message>
        <source>To be imported (%1):</source>
        <translation>À importer (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Not to be imported (%1):</source>
        <translation>Non importés (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <translation>Non importés (%1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>There is no kept version &quot;%1&quot; of the Bookmarks database &quot;%2&quot;.</source>
        <translation>Aucune version «&#x202f;%1&#x202f;» de la base de signets «&#x202f;%2&#x202f;» n’est conservée.</translation>
    </message>
    <message>
        <source>%1: %2 &lt;%3&gt;</source>
        <translation>%1&#xa0;: %2 &lt;%3&gt;</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>cannot be compared</source>
        <translation>impossible à comparer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 renamed</source>
        <translation>ajoutés&#xa0;: %1, supprimés&#xa0;: %2, renommés&#xa0;: %3</translation>
    </message>
    <message>
        <source>This version cannot be put back: %1</source>
        <translation>Cette version ne peut pas être remise en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database as it is now cannot be read, so this version cannot be compared with it. It can be put back.</source>
        <translation>La base actuelle est illisible, cette version ne peut donc pas lui être comparée. Elle peut être remise en place.</translation>
    </message>
    <message>
        <source>Putting it back renames the folders:</source>
        <translation>La remettre en place renomme les dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot;</source>
        <translation>«&#x202f;%1&#x202f;» en «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>Putting it back adds:</source>
        <translation>La remettre en place ajoute&#xa0;:</translation>
    </message>
    <message>
        <source>Putting it back removes:</source>
        <translation>La remettre en place supprime&#xa0;:</translation>
    </message>
    <message>
        <source>Putting it back renames:</source>
        <translation>La remettre en place renomme&#xa0;:</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; to &quot;%3&quot; &lt;%4&gt;</source>
        <translation>%1&#xa0;: «&#x202f;%2&#x202f;» en «&#x202f;%3&#x202f;» &lt;%4&gt;</translation>
    </message>
    <message>
        <source>This version holds the same links as the database now.</source>
        <translation>Cette version contient les mêmes liens que la base actuelle.</translation>
    </message>
    <message>
        <source>No versions of the Bookmarks database are kept, since the number of versions to keep is 0 (File &gt; Settings...).</source>
        <translation>Aucune version de la base de signets n’est conservée, car le nombre de versions à conserver est 0 (Fichier &gt; Paramètres...).</translation>
    </message>
    <message>
        <source>No version of the Bookmarks database &quot;%1&quot; has been kept yet. One is kept each time the database is replaced, as by &quot;Update Bookmarks&quot;.</source>
        <translation>Aucune version de la base de signets «&#x202f;%1&#x202f;» n’a encore été conservée. Une version est conservée chaque fois que la base est remplacée, par exemple par «&#x202f;Mettre à jour les signets&#x202f;».</translation>
    </message>
    <message>
        <source>Put back the version of %1 in place of the Bookmarks database &quot;%2&quot;?<byte value="xd"/>
<byte value="xd"/>
The database as it is now is kept as a version too, so this can be undone. Changes to the handheld tree that &quot;Update Bookmarks&quot; has not written are lost.</source>
        <translation>Remettre la version du %1 à la place de la base de signets «&#x202f;%2&#x202f;»&#x202f;?<byte value="xd"/>
<byte value="xd"/>
La base actuelle est elle aussi conservée comme version, l’opération peut donc être annulée. Les modifications de l’arborescence de l’organiseur que «&#x202f;Mettre à jour les signets&#x202f;» n’a pas écrites sont perdues.</translation>
    </message>
    <message>
        <source>Restore Bookmarks</source>
        <translation>Restaurer des signets</translation>
    </message>
    <message numerus="yes">
        <source>%1 added, %2 removed, %3 renamed, %n folders renamed</source>
        <comment>%1 added, %2 removed, %3 renamed, %n folder renamed</comment>
        <translation>
            <numerusform>ajoutés&#xa0;: %1, supprimés&#xa0;: %2, renommés&#xa0;: %3, %n dossier renommé</numerusform>
            <numerusform>ajoutés&#xa0;: %1, supprimés&#xa0;: %2, renommés&#xa0;: %3, %n dossiers renommés</numerusform>
        </translation>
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
        <translation>Aucun titre à afficher&#xa0;: aucune base de signets n’a été trouvée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a title in a list</comment>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>The first titles read so: %1</source>
        <translation>Les premiers titres se lisent ainsi&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database file chosen is used: %1</source>
        <translation>Le fichier de base choisi est utilisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database file does not exist: %1</source>
        <translation>Le fichier de base n’existe pas&#xa0;: %1</translation>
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
        <translation>Base de signets trouvée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Favorites folder does not exist: %1</source>
        <translation>Le dossier des favoris n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name the backup folder that holds the pilot-xfer backups.</source>
        <translation>Indiquez le dossier de sauvegarde qui contient les sauvegardes de pilot-xfer.</translation>
    </message>
    <message>
        <source>The backup folder does not exist: %1</source>
        <translation>Le dossier de sauvegarde n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>The bookmark database file does not exist: %1</source>
        <translation>Le fichier de la base de signets n’existe pas&#xa0;: %1</translation>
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
        <translation>Le paramètre «&#x202f;LSW-HandheldCodePage&#x202f;» contient «&#x202f;%1&#x202f;», qui ne désigne aucun jeu de caractères connu de Linkstow&#x202f;; les jeux connus sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 in %2, with a bookmark database</source>
        <translation>%1 dans %2, avec une base de signets</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database</source>
        <translation>%1 dans %2, sans base de signets</translation>
    </message>
    <message>
        <source>%1 in %2, with a bookmark database, in use now</source>
        <translation>%1 dans %2, avec une base de signets, en service</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database, in use now</source>
        <translation>%1 dans %2, sans base de signets, en service</translation>
    </message>
    <message>
        <source>HotSync folder under Wine</source>
        <translation>Dossier HotSync sous Wine</translation>
    </message>
</context>
<context>
    <name>Settings file</name>
    <message>
        <source>Settings live in the Windows registry, or in the settings file named by --registry FILE or by the environment variable LINKSTOW_REGISTRY.</source>
        <translation>Les paramètres se trouvent dans le registre de Windows, ou dans le fichier de paramètres que désigne --registry FILE ou la variable d’environnement LINKSTOW_REGISTRY.</translation>
    </message>
    <message>
        <source>Settings live in the settings file named by --registry FILE, else by the environment variable LINKSTOW_REGISTRY, else in $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg when XDG_CONFIG_HOME is unset).</source>
        <translation>Les paramètres se trouvent dans le fichier de paramètres que désigne --registry FILE, sinon dans celui que désigne la variable d’environnement LINKSTOW_REGISTRY, sinon dans $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg si XDG_CONFIG_HOME n’est pas définie).</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 Les textes de l’organiseur sont lus en Windows-1252.</translation>
    </message>
    <message>
        <source>No backup of your handheld was found. Choose where your backups are in File &gt; Settings..., and the handheld&apos;s bookmarks will load.</source>
        <translation>Aucune sauvegarde de votre organiseur n’a été trouvée. Indiquez où se trouvent vos sauvegardes dans «&#x202f;File &gt; Settings...&#x202f;», et les signets de l’organiseur se chargeront.</translation>
    </message>
    <message>
        <source>%1 The last %2 versions are kept.</source>
        <translation>%1 Les %2 dernières versions sont conservées.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Bookmark %1: %2</source>
        <translation>Signet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>We advise you to rename duplicate title links (even though URL links are different) on your Palm device to avoid conflicts during synchronization.  Are you sure you want to continue?</source>
        <translation>Nous vous conseillons de renommer sur votre appareil Palm les liens qui portent le même titre (même si leurs URL diffèrent), pour éviter les conflits lors de la synchronisation. Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Bookmark %1: %2 (%3)</source>
        <translation>Signet %1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>These links were not copied to the computer:</source>
        <translation>Ces liens n’ont pas été copiés sur l’ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>These links could not be written to the computer, so they are not there:</source>
        <translation>Ces liens n’ont pas pu être écrits sur l’ordinateur et n’y sont donc pas&#xa0;:</translation>
    </message>
    <message>
        <source>Links Synchronized.</source>
        <translation>Liens synchronisés.</translation>
    </message>
    <message>
        <source>Synchronize was cancelled. Links copied to the computer before then: %1.</source>
        <translation>La synchronisation a été annulée. Liens copiés sur l’ordinateur jusque-là&#xa0;: %1.</translation>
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
        <translation>La base de signets «&#x202f;%1&#x202f;» a été modifiée par un autre programme depuis son chargement.<byte value="xd"/>
<byte value="xd"/>
Oui la remplace par l’arborescence de l’organiseur affichée ici&#x202f;; les modifications de l’autre programme sont perdues.<byte value="xd"/>
Non la recharge&#x202f;; les modifications faites ici sont perdues.<byte value="xd"/>
Annuler laisse les deux en l’état.</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; was written by another program after it was read here, so nothing was written: writing now would undo that program&apos;s changes. Run the command again to start from what it wrote.</source>
        <translation>La base de signets «&#x202f;%1&#x202f;» a été écrite par un autre programme après avoir été lue ici, rien n’a donc été écrit&#xa0;: écrire maintenant annulerait les modifications de ce programme. Relancez la commande pour repartir de ce qu’il a écrit.</translation>
    </message>
    <message>
        <source>Write the changes to the handheld&apos;s bookmarks first?</source>
        <translation>Écrire d’abord les modifications des signets de l’organiseur&#x202f;?</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::BackgroundPass</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>No two shortcuts of the Favorites folder lead to the same address, and every shortcut holds one.</source>
        <translation>Aucun raccourci du dossier des favoris ne mène à la même adresse qu’un autre, et chacun en contient une.</translation>
    </message>
    <message>
        <source>Shortcuts of the Favorites folder that lead to the same address, and shortcuts that hold no address. Choose one to open its folder or to delete it.</source>
        <translation>Les raccourcis du dossier des favoris qui mènent à la même adresse, et ceux qui n’en contiennent aucune. Choisissez-en un pour ouvrir son dossier ou le supprimer.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Shortcuts that hold no address</source>
        <translation>Raccourcis sans adresse</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ExportDialog</name>
    <message>
        <source>Export Bookmarks</source>
        <translation>Exporter des signets</translation>
    </message>
    <message>
        <source>Write to a bookmark file (HTML)</source>
        <translation>Écrire dans un fichier de signets (HTML)</translation>
    </message>
    <message>
        <source>The &amp;computer&apos;s bookmarks (Favorites)</source>
        <translation>Les signets de l’&amp;ordinateur (favoris)</translation>
    </message>
    <message>
        <source>The &amp;handheld&apos;s bookmarks</source>
        <translation>Les signets de l’o&amp;rganiseur</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>Fichier de signets</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Shows only the links whose title or address holds the text, in both trees</source>
        <translation>N’affiche, dans les deux arborescences, que les liens dont le titre ou l’adresse contient le texte</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Linkstow &amp;Help</source>
        <translation>&amp;Aide de Linkstow</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ImportDialog</name>
    <message numerus="yes">
        <source>Importing %n links...</source>
        <translation>
            <numerusform>Importation de %n lien...</numerusform>
            <numerusform>Importation de %n liens...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Importer des signets</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>A bookmark &amp;file (HTML):</source>
        <translation>Un &amp;fichier de signets (HTML)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>A bro&amp;wser&apos;s bookmarks:</source>
        <translation>Les signets d’un navi&amp;gateur&#xa0;:</translation>
    </message>
    <message>
        <source>(no browser profile found)</source>
        <translation>(aucun profil de navigateur trouvé)</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importer dans</translation>
    </message>
    <message>
        <source>A &amp;new folder under Favorites, named after the source and the date</source>
        <translation>Un &amp;nouveau dossier des favoris, nommé d’après la source et la date</translation>
    </message>
    <message>
        <source>The &amp;handheld folder:</source>
        <translation>Le dossier de l’&amp;organiseur&#xa0;:</translation>
    </message>
    <message>
        <source>(no handheld bookmarks loaded)</source>
        <translation>(aucun signet de l’organiseur chargé)</translation>
    </message>
    <message>
        <source>&amp;Rename it to:</source>
        <translation>&amp;Renommer en&#xa0;:</translation>
    </message>
    <message>
        <source>(it keeps its name)</source>
        <translation>(il garde son nom)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Choose a Bookmark File</source>
        <translation>Choisir un fichier de signets</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>Fichier de signets</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::MainWindow</name>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Update Bookmarks</source>
        <translation>Mettre à jour les signets</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Handheld Device:</source>
        <translation>Organiseur&#xa0;:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Computer bookmarks</source>
        <translation>Signets de l’ordinateur</translation>
    </message>
    <message>
        <source>Handheld bookmarks</source>
        <translation>Signets de l’organiseur</translation>
    </message>
    <message>
        <source>The folders and links of the Favorites folder on this computer</source>
        <translation>Les dossiers et liens du dossier des favoris de cet ordinateur</translation>
    </message>
    <message>
        <source>The ten folders of the handheld&apos;s bookmark database and their links</source>
        <translation>Les dix dossiers de la base de signets de l’organiseur et leurs liens</translation>
    </message>
    <message>
        <source>Whose backup the handheld tree shows</source>
        <translation>La sauvegarde de qui l’arborescence de l’organiseur affiche</translation>
    </message>
    <message>
        <source>Loads the handheld&apos;s bookmark database again</source>
        <translation>Recharge la base de signets de l’organiseur</translation>
    </message>
    <message>
        <source>Copies the handheld&apos;s links that the Favorites folder lacks into it</source>
        <translation>Copie dans le dossier des favoris les liens de l’organiseur qui lui manquent</translation>
    </message>
    <message>
        <source>Writes the handheld tree as the handheld&apos;s new bookmark database</source>
        <translation>Écrit l’arborescence de l’organiseur comme sa nouvelle base de signets</translation>
    </message>
    <message>
        <source>Shows the bookmark database&apos;s header</source>
        <translation>Affiche l’en-tête de la base de signets</translation>
    </message>
    <message>
        <source>The program&apos;s banner</source>
        <translation>La bannière du programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks...</source>
        <translation>&amp;Importer des signets...</translation>
    </message>
    <message>
        <source>E&amp;xport Bookmarks...</source>
        <translation>E&amp;xporter des signets...</translation>
    </message>
    <message>
        <source>&amp;Preview Synchronize...</source>
        <translation>&amp;Aperçu de la synchronisation...</translation>
    </message>
    <message>
        <source>&amp;Restore Bookmarks...</source>
        <translation>&amp;Restaurer des signets...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Rechercher les &amp;doublons</translation>
    </message>
    <message>
        <source>Copying the handheld&apos;s links to the computer...</source>
        <translation>Copie des liens de l’organiseur sur l’ordinateur...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Links read from the Favorites folder: %1</source>
        <translation>Liens lus dans le dossier des favoris&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::RestoreWindow</name>
    <message>
        <source>Restore Bookmarks</source>
        <translation>Restaurer des signets</translation>
    </message>
    <message>
        <source>&amp;Kept versions of the Bookmarks database, newest first:</source>
        <translation>&amp;Versions conservées de la base de signets, de la plus récente à la plus ancienne&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Kept versions</source>
        <translation>Versions conservées</translation>
    </message>
    <message>
        <source>&amp;What putting it back changes:</source>
        <translation>&amp;Ce que change sa remise en place&#xa0;:</translation>
    </message>
    <message>
        <source>What putting it back changes</source>
        <translation>Ce que change sa remise en place</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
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
        <translation>Dossier des &amp;favoris&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Backups made by:</source>
        <translation>&amp;Sauvegardes faites par&#xa0;:</translation>
    </message>
    <message>
        <source>Backup f&amp;older:</source>
        <translation>D&amp;ossier de sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>the backup&apos;s own bookmark database</source>
        <translation>la base de signets de la sauvegarde elle-même</translation>
    </message>
    <message>
        <source>Bookmark &amp;database:</source>
        <translation>&amp;Base de signets&#xa0;:</translation>
    </message>
    <message>
        <source>pilot-xfer &amp;port:</source>
        <translation>&amp;Port de pilot-xfer&#xa0;:</translation>
    </message>
    <message>
        <source>none (no safety net)</source>
        <translation>aucune (pas de filet de sécurité)</translation>
    </message>
    <message>
        <source>&amp;Versions of the database kept:</source>
        <translation>&amp;Versions de la base conservées&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;haracter set of the handheld:</source>
        <translation>&amp;Jeu de caractères de l’organiseur&#xa0;:</translation>
    </message>
    <message>
        <source>No backup was found on this computer.</source>
        <translation>Aucune sauvegarde n’a été trouvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>Sauvegardes trouvées&#xa0;:</translation>
    </message>
</context>
</TS>
