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
    <name>Backups</name>
    <message>
        <source>Backup folder: %1</source>
        <translation>Dossier de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot;: it holds no file named &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot; (in any letter case).</source>
        <translation>Aucune base de signets n’a été trouvée dans «&#x202f;%1&#x202f;»&#xa0;: il ne contient aucun fichier nommé «&#x202f;%2&#x202f;», «&#x202f;%3&#x202f;» ou «&#x202f;%4&#x202f;» (quelle que soit la casse).</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot; or &quot;%2&quot;: neither holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>Aucune base de signets n’a été trouvée dans «&#x202f;%1&#x202f;» ni dans «&#x202f;%2&#x202f;»&#xa0;: aucun des deux ne contient de fichier nommé «&#x202f;%3&#x202f;», «&#x202f;%4&#x202f;» ou «&#x202f;%5&#x202f;» (quelle que soit la casse).</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the folders of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a folder in a list</comment>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1 or &quot;%2&quot;: none of them holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>Aucune base de signets n’a été trouvée dans %1 ni dans «&#x202f;%2&#x202f;»&#xa0;: aucun d’eux ne contient de fichier nommé «&#x202f;%3&#x202f;», «&#x202f;%4&#x202f;» ou «&#x202f;%5&#x202f;» (quelle que soit la casse).</translation>
    </message>
    <message>
        <source>Cannot read the HotSync user list &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>Impossible de lire la liste des utilisateurs HotSync «&#x202f;%1&#x202f;»&#xa0;: le dossier «&#x202f;%2&#x202f;» n’existe pas.</translation>
    </message>
    <message>
        <source>J-Pilot: %1</source>
        <translation>J-Pilot&#xa0;: %1</translation>
    </message>
    <message>
        <source>The HotSync user list &quot;%1&quot; is damaged: its class name has the negative length %2.</source>
        <translation>La liste des utilisateurs HotSync «&#x202f;%1&#x202f;» est endommagée&#xa0;: son nom de classe a la longueur négative %2.</translation>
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
    <message>
        <source>give at most one bookmark database FILE.</source>
        <translation>indiquez au plus une base de signets FILE.</translation>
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
        <translation>Afficher le rapport sur l’en-tête que montre le bouton «&#x202f;Infos&#x202f;»</translation>
    </message>
    <message>
        <source>Load a bookmark database and write it back as &quot;Update Bookmarks&quot; does. Each message is printed.</source>
        <translation>Charger une base de signets et la réécrire comme le fait «&#x202f;Mettre à jour les signets&#x202f;». Chaque message est affiché.</translation>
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
        <translation>Remettre en place une version conservée de la base de signets comme l’écrit «&#x202f;Mettre à jour les signets&#x202f;» et la transmettre comme le prévoit le type de sauvegarde&#x202f;; la version remplacée est conservée elle aussi. Chaque message est affiché.</translation>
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
        <translation>La base de signets où importer, réécrite comme l’écrit «&#x202f;Mettre à jour les signets&#x202f;»</translation>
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
        <translation>Afficher en JSON les utilisateurs HotSync tels que les contient la liste «&#x202f;Utilisateur&#xa0;:&#x202f;»</translation>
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
        <translation>Effectue le démarrage comme la fenêtre, puis «&#x202f;Synchroniser&#x202f;»&#xa0;: copie chaque lien de l’organiseur qui manque dans son dossier «&#x202f;Links 01&#x202f;» … «&#x202f;Links 10&#x202f;». Chaque message est affiché.</translation>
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
        <translation>Afficher en JSON ce que «&#x202f;Synchroniser&#x202f;» copierait (avec le nouveau fichier de chaque lien) et laisserait de côté (avec la raison), sans rien écrire</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>Charger la base de signets de la sauvegarde en vigueur et la réécrire comme le fait «&#x202f;Mettre à jour les signets&#x202f;», puis la transmettre comme le prévoit le type de sauvegarde (la liste d’installation de J-Pilot, la commande pilot-xfer). Chaque message est affiché.</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>aucune base de signets n’a été chargée, il n’y a donc rien à écrire</translation>
    </message>
    <message>
        <source>This build of Linkstow reads no Firefox bookmarks (it is built without SQLite). Export them from Firefox as an HTML file and import that with import-html.</source>
        <translation>Cette version de Linkstow ne lit pas les signets de Firefox (elle est construite sans SQLite). Exportez-les depuis Firefox dans un fichier HTML et importez celui-ci avec import-html.</translation>
    </message>
    <message>
        <source>prints the profiles found and takes no destination</source>
        <translation>affiche les profils trouvés et ne prend aucune destination</translation>
    </message>
    <message>
        <source>give exactly one of --dump, --favorites DIR or --database DB --into N</source>
        <translation>indiquez exactement une option parmi --dump, --favorites DIR ou --database DB --into N</translation>
    </message>
    <message>
        <source>Import the bookmarks of a browser&apos;s own store (Firefox&apos;s places.sqlite, the Bookmarks file of Chromium, Chrome or Edge) into a Favorites folder or a handheld folder, with a JSON report; --list prints the browser profiles found on this machine</source>
        <translation>Importer les signets du magasin propre à un navigateur (places.sqlite de Firefox, le fichier Bookmarks de Chromium, Chrome ou Edge) dans un dossier de favoris ou un dossier de l’organiseur, avec un rapport en JSON&#x202f;; --list affiche les profils de navigateur trouvés sur cette machine</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Where the bookmarks come from</source>
        <translation>D’où viennent les signets</translation>
    </message>
    <message>
        <source>A Firefox profile folder (it holds places.sqlite)</source>
        <translation>Un dossier de profil Firefox (il contient places.sqlite)</translation>
    </message>
    <message>
        <source>The Bookmarks file of a Chromium, Chrome or Edge profile</source>
        <translation>Le fichier Bookmarks d’un profil Chromium, Chrome ou Edge</translation>
    </message>
    <message>
        <source>Print the browser profiles found on this machine, as JSON</source>
        <translation>Afficher en JSON les profils de navigateur trouvés sur cette machine</translation>
    </message>
    <message>
        <source>Print the bookmarks read, as JSON, and import nothing</source>
        <translation>Afficher en JSON les signets lus, sans rien importer</translation>
    </message>
    <message>
        <source>Import into a new folder of this Favorites folder</source>
        <translation>Importer dans un nouveau dossier de ce dossier de favoris</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the browser and the date)</source>
        <translation>Le nom du nouveau dossier (par défaut, le navigateur et la date)</translation>
    </message>
    <message>
        <source>Import into this bookmark database (a .PDB file)</source>
        <translation>Importer dans cette base de signets (un fichier .PDB)</translation>
    </message>
    <message>
        <source>The handheld folder to fill, 1 to 10</source>
        <translation>Le dossier de l’organiseur à remplir, de 1 à 10</translation>
    </message>
    <message>
        <source>Print the links whose title or address holds TEXT (letter case and accents do not count), with their folders, as JSON</source>
        <translation>Afficher en JSON, avec leurs dossiers, les liens dont le titre ou l’adresse contient TEXT (sans tenir compte de la casse ni des accents)</translation>
    </message>
    <message>
        <source>The text to look for</source>
        <translation>Le texte à chercher</translation>
    </message>
    <message>
        <source>Print the shortcuts of a Favorites folder that lead to the same address, and those that hold no address, as JSON</source>
        <translation>Afficher en JSON les raccourcis d’un dossier de favoris qui mènent à la même adresse, et ceux qui n’ont pas d’adresse</translation>
    </message>
    <message>
        <source>No bookmark database was loaded from &quot;%1&quot;, so nothing was imported.</source>
        <translation>Aucune base de signets n’a été chargée depuis «&#x202f;%1&#x202f;», rien n’a donc été importé.</translation>
    </message>
    <message>
        <source>The bookmark database &quot;%1&quot; was not written, so nothing was imported.</source>
        <translation>La base de signets «&#x202f;%1&#x202f;» n’a pas été écrite, rien n’a donc été importé.</translation>
    </message>
    <message>
        <source>linkstow-cli: name one of the commands %1.
</source>
        <translation>linkstow-cli&#xa0;: indiquez une des commandes %1.
</translation>
    </message>
    <message>
        <source>linkstow-cli: there is no command &quot;%1&quot;; the commands are %2.
</source>
        <translation>linkstow-cli&#xa0;: il n’y a pas de commande «&#x202f;%1&#x202f;»&#x202f;; les commandes sont %2.
</translation>
    </message>
    <message>
        <source>Run with --help for more information.
</source>
        <translation>Lancez avec --help pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Usage</source>
        <comment>the heading of the help&apos;s command line</comment>
        <translation>Utilisation&#xa0;</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <comment>in the help&apos;s command line</comment>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>Positionals</source>
        <comment>the heading of the help&apos;s arguments</comment>
        <translation>Arguments&#xa0;</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <comment>an option that must be given</comment>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>Needs</source>
        <comment>the options an option goes with</comment>
        <translation>Requiert&#xa0;</translation>
    </message>
    <message>
        <source>Excludes</source>
        <comment>the options an option cannot go with</comment>
        <translation>Exclut&#xa0;</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>the heading of the help&apos;s options</comment>
        <translation>Options&#xa0;</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <comment>the heading of the help&apos;s commands</comment>
        <translation>Commandes&#xa0;</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output: %1
</source>
        <translation>linkstow-cli&#xa0;: impossible d’écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output
</source>
        <translation>linkstow-cli&#xa0;: impossible d’écrire sur la sortie standard
</translation>
    </message>
    <message>
        <source>%1 (%2, step %3)</source>
        <comment>a failed write</comment>
        <translation>%1 (%2, étape %3)</translation>
    </message>
    <message>
        <source>%1 (%2 error %3, step %4)</source>
        <comment>a failed write</comment>
        <translation>%1 (%2, erreur %3, étape %4)</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Afficher les informations de version du programme et quitter</translation>
    </message>
    <message>
        <source>--favorites or --database is required</source>
        <translation>--favorites ou --database est obligatoire</translation>
    </message>
</context>
<context>
    <name>Copying links</name>
    <message>
        <source>The folder &quot;%1&quot; already holds a link named &quot;%2&quot;. Nothing was copied.</source>
        <translation>Le dossier «&#x202f;%1&#x202f;» contient déjà un lien nommé «&#x202f;%2&#x202f;». Rien n’a été copié.</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; was not copied: %2.</source>
        <translation>Le lien «&#x202f;%1&#x202f;» n’a pas été copié&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be written, so the link was not copied.<byte value="xd"/>
%2</source>
        <translation>Le fichier de raccourci «&#x202f;%1&#x202f;» n’a pas pu être écrit, le lien n’a donc pas été copié.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the following?<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Voulez-vous vraiment supprimer ceci&#x202f;?<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be deleted.<byte value="xd"/>
%2</source>
        <translation>Le fichier de raccourci «&#x202f;%1&#x202f;» n’a pas pu être supprimé.<byte value="xd"/>
%2</translation>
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
    <name>Exporting</name>
    <message>
        <source>The handheld tree holds no bookmark database to export.</source>
        <translation>L’arborescence de l’organiseur ne contient aucune base de signets à exporter.</translation>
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
    <message numerus="yes">
        <source>Another program is writing &quot;%1&quot;: it was still at it after %n seconds.</source>
        <comment>Another program is writing &quot;%1&quot;: it was still at it after %n second.</comment>
        <translation>
            <numerusform>Un autre programme écrit «&#x202f;%1&#x202f;»&#xa0;: il n’avait pas fini au bout de %n seconde.</numerusform>
            <numerusform>Un autre programme écrit «&#x202f;%1&#x202f;»&#xa0;: il n’avait pas fini au bout de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The new &quot;%1&quot; is in place, but its folder could not be flushed to the disk, so a crash now could bring the old file back: %2</source>
        <translation>Le nouveau fichier «&#x202f;%1&#x202f;» est en place, mais son dossier n’a pas pu être écrit sur le disque&#x202f;; un plantage maintenant pourrait ramener l’ancien fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;»&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot find a cache folder: no home folder is known.</source>
        <translation>Impossible de trouver un dossier de cache&#xa0;: aucun dossier personnel n’est connu.</translation>
    </message>
    <message>
        <source>Cannot find a data folder: no home folder is known.</source>
        <translation>Impossible de trouver un dossier de données&#xa0;: aucun dossier personnel n’est connu.</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>erreur Windows %1</translation>
    </message>
    <message>
        <source>%1 (Windows error %2)</source>
        <translation>%1 (erreur Windows %2)</translation>
    </message>
    <message>
        <source>the old file could not get its name back and is now &quot;%1&quot;: %2</source>
        <translation>l’ancien fichier n’a pas pu reprendre son nom et s’appelle maintenant «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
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
    <message>
        <source>The Bookmarks database was not written: its present version could not be kept in the history folder &quot;%1&quot; (%2). Make that folder writable, or set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>La base de signets n’a pas été écrite&#xa0;: sa version actuelle n’a pas pu être conservée dans le dossier d’historique «&#x202f;%1&#x202f;» (%2). Rendez ce dossier accessible en écriture, ou mettez «&#x202f;LSW-HistoryVersions&#x202f;» à 0 pour écrire sans conserver de versions.</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: there is no history folder to keep its present version in, since no home folder is known. Set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>La base de signets n’a pas été écrite&#xa0;: il n’y a aucun dossier d’historique où conserver sa version actuelle, car aucun dossier personnel n’est connu. Mettez «&#x202f;LSW-HistoryVersions&#x202f;» à 0 pour écrire sans conserver de versions.</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: its present version could not be read to be kept: %1</source>
        <translation>La base de signets n’a pas été écrite&#xa0;: sa version actuelle n’a pas pu être lue pour être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HistoryVersions&quot; holds &quot;%1&quot;, which is no number of versions to keep (a whole number from 0 on).</source>
        <translation>Le réglage «&#x202f;LSW-HistoryVersions&#x202f;» contient «&#x202f;%1&#x202f;», qui n’est pas un nombre de versions à conserver (un nombre entier à partir de 0).</translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot;</source>
        <translation>Le nom du dossier «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>The title of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>Le titre du lien «&#x202f;%1&#x202f;» du dossier «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>The ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>L’ExtraText du lien «&#x202f;%1&#x202f;» du dossier «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>The URL of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>L’URL du lien «&#x202f;%1&#x202f;» du dossier «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>%1 holds a zero character, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1 contient un caractère nul, que la base de signets de l’organiseur ne peut pas contenir.</translation>
    </message>
    <message>
        <source>%1 holds the character &quot;%2&quot;, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1 contient le caractère «&#x202f;%2&#x202f;», que la base de signets de l’organiseur ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The URL or the ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot; holds the character U+0001, which would move part of the URL into the ExtraText. Delete the link, then update again.</source>
        <translation>L’URL ou l’ExtraText du lien «&#x202f;%1&#x202f;» du dossier «&#x202f;%2&#x202f;» contient le caractère U+0001, qui ferait passer une partie de l’URL dans l’ExtraText. Supprimez le lien, puis mettez à jour de nouveau.</translation>
    </message>
    <message>
        <source>The handheld tree holds no database to write.</source>
        <translation>L’arborescence de l’organiseur ne contient aucune base à écrire.</translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; holds %n links; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</source>
        <comment>The folder &quot;%1&quot; holds %n link; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</comment>
        <translation>
            <numerusform>Le dossier «&#x202f;%1&#x202f;» contient %n lien&#x202f;; un dossier de l’organiseur en contient au plus %2. Déplacez ou supprimez-en %3, puis mettez à jour de nouveau.</numerusform>
            <numerusform>Le dossier «&#x202f;%1&#x202f;» contient %n liens&#x202f;; un dossier de l’organiseur en contient au plus %2. Déplacez ou supprimez-en %3, puis mettez à jour de nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; changed while the database was written.</source>
        <translation>Le lien «&#x202f;%1&#x202f;» a changé pendant l’écriture de la base.</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but its modification time could not be set back, so a backup run before the install would bring the handheld&apos;s old copy back over it: %2</source>
        <translation>La nouvelle base de signets «&#x202f;%1&#x202f;» est en place, mais sa date de modification n’a pas pu être rétablie&#x202f;; une sauvegarde lancée avant l’installation ramènerait donc par-dessus l’ancienne copie de l’organiseur&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 Nothing was written; try again once it has finished.</source>
        <translation>%1 Rien n’a été écrit&#x202f;; réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>The kept version &quot;%1&quot; is damaged: %2.</source>
        <translation>La version conservée «&#x202f;%1&#x202f;» est endommagée&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The Bookmarks database &quot;%1&quot; is damaged: it is %n bytes long, shorter than its %2-byte header.</source>
        <comment>The Bookmarks database &quot;%1&quot; is damaged: it is %n byte long, shorter than its %2-byte header.</comment>
        <translation>
            <numerusform>La base de signets «&#x202f;%1&#x202f;» est endommagée&#xa0;: elle fait %n octet, moins que son en-tête de %2 octets.</numerusform>
            <numerusform>La base de signets «&#x202f;%1&#x202f;» est endommagée&#xa0;: elle fait %n octets, moins que son en-tête de %2 octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a bookmark database: %2.</source>
        <translation>Le fichier «&#x202f;%1&#x202f;» n’est pas une base de signets&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; is damaged: %2.</source>
        <translation>La base de signets «&#x202f;%1&#x202f;» est endommagée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>l’enregistrement %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>it is %n bytes long, shorter than its %1-byte header</source>
        <comment>it is %n byte long, shorter than its %1-byte header</comment>
        <translation>
            <numerusform>elle fait %n octet, moins que son en-tête de %1 octets</numerusform>
            <numerusform>elle fait %n octets, moins que son en-tête de %1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>its header marks it as a resource database (an application&apos;s resources), not a database of bookmark records</source>
        <translation>son en-tête la désigne comme une base de ressources (les ressources d’une application), non comme une base d’enregistrements de signets</translation>
    </message>
    <message numerus="yes">
        <source>its record list of %n records ends at byte %1, past the end of the file (%2 bytes)</source>
        <comment>its record list of %n record ends at byte %1, past the end of the file (%2 bytes)</comment>
        <translation>
            <numerusform>sa liste de %n enregistrement finit à l’octet %1, après la fin du fichier (%2 octets)</numerusform>
            <numerusform>sa liste de %n enregistrements finit à l’octet %1, après la fin du fichier (%2 octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder names end at byte %1, past the end of the file (%2 bytes)</source>
        <translation>ses noms de dossier finissent à l’octet %1, après la fin du fichier (%2 octets)</translation>
    </message>
    <message>
        <source>header</source>
        <comment>a part of the file</comment>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>record list</source>
        <comment>a part of the file</comment>
        <translation>liste des enregistrements</translation>
    </message>
    <message>
        <source>filler before the folder names</source>
        <comment>a part of the file</comment>
        <translation>remplissage avant les noms de dossier</translation>
    </message>
    <message>
        <source>folder names</source>
        <comment>a part of the file</comment>
        <translation>noms de dossier</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) points into its %3, but records start after the folder names, at byte %4 or later</source>
        <translation>la position de %1 (%2) pointe dans sa partie «&#x202f;%3&#x202f;», mais les enregistrements commencent après les noms de dossier, à l’octet %4 ou plus loin</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) lies past the end of the file (%3 bytes)</source>
        <translation>la position de %1 (%2) se trouve après la fin du fichier (%3 octets)</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) is smaller than that of the record before it (%3)</source>
        <translation>la position de %1 (%2) est inférieure à celle de l’enregistrement précédent (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes long, shorter than its %2-byte prefix</source>
        <comment>%1 is %n byte long, shorter than its %2-byte prefix</comment>
        <translation>
            <numerusform>%1 fait %n octet, moins que son préfixe de %2 octets</numerusform>
            <numerusform>%1 fait %n octets, moins que son préfixe de %2 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has the slot %2, but slots run from 0 to %3</source>
        <translation>%1 a l’emplacement %2, mais les emplacements vont de 0 à %3</translation>
    </message>
    <message>
        <source>the title of %1 has no zero byte at its end</source>
        <translation>le titre de %1 n’a pas d’octet nul à sa fin</translation>
    </message>
    <message>
        <source>the ExtraText of %1 has no zero byte at its end</source>
        <translation>l’ExtraText de %1 n’a pas d’octet nul à sa fin</translation>
    </message>
    <message>
        <source>%1 ends with its ExtraText and holds no URL</source>
        <translation>%1 finit par son ExtraText et ne contient aucune URL</translation>
    </message>
    <message>
        <source>%1 does not end with the zero byte that closes its URL: it has been cut short</source>
        <translation>%1 ne finit pas par l’octet nul qui clôt son URL&#xa0;: il a été tronqué</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which ends a text in the bookmark database</source>
        <translation>%1 contient un octet nul, qui termine un texte dans la base de signets</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: %1</source>
        <translation>La base de signets a changé pendant sa lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>A bookmark database holds at most 65535 records, not %1</source>
        <translation>Une base de signets contient au plus 65535 enregistrements, pas %1</translation>
    </message>
    <message numerus="yes">
        <source>A bookmark database of %n records was given the marks of %1</source>
        <comment>A bookmark database of %n record was given the marks of %1</comment>
        <translation>
            <numerusform>Une base de signets de %n enregistrement a reçu les marques de %1</numerusform>
            <numerusform>Une base de signets de %n enregistrements a reçu les marques de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name of folder %1 is %n bytes long; the bookmark database holds at most %2</source>
        <comment>The name of folder %1 is %n byte long; the bookmark database holds at most %2</comment>
        <translation>
            <numerusform>Le nom du dossier %1 fait %n octet&#x202f;; la base de signets en contient au plus %2</numerusform>
            <numerusform>Le nom du dossier %1 fait %n octets&#x202f;; la base de signets en contient au plus %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of folder %1</source>
        <translation>Le nom du dossier %1</translation>
    </message>
    <message>
        <source>The bookmarks would make a database of %1 bytes, more than its 32-bit offsets can address</source>
        <translation>Les signets donneraient une base de %1 octets, plus que ses positions sur 32 bits ne peuvent adresser</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its title)</source>
        <translation>Le signet %1 sur %2 (son titre)</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its ExtraText)</source>
        <translation>Le signet %1 sur %2 (son ExtraText)</translation>
    </message>
    <message>
        <source>The title of a bookmark</source>
        <translation>Le titre d’un signet</translation>
    </message>
    <message>
        <source>The ExtraText of a bookmark</source>
        <translation>L’ExtraText d’un signet</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: it is %1 bytes long now, not %2</source>
        <translation>La base de signets a changé pendant sa lecture&#xa0;: elle fait maintenant %1 octets, et non %2</translation>
    </message>
    <message>
        <source>The Bookmarks database does not exist for this user: %1</source>
        <translation>La base de signets n’existe pas pour cet utilisateur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Handing off</name>
    <message>
        <source>HotSync your device to update your Internet Bookmarks.</source>
        <translation>Lancez un HotSync de votre appareil pour mettre à jour vos signets Internet.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
Install it on your handheld with:<byte value="xd"/>
%2<byte value="xd"/>
Do not run a backup or sync (pilot-xfer -b, -s or -u) before that install: it would bring the handheld&apos;s old copy back over your edit.</source>
        <translation>La nouvelle base de signets est en place&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Installez-la sur votre organiseur avec&#xa0;:<byte value="xd"/>
%2<byte value="xd"/>
Ne lancez aucune sauvegarde ni synchronisation (pilot-xfer -b, -s ou -u) avant cette installation&#xa0;: elle ramènerait l’ancienne copie de l’appareil par-dessus votre modification.</translation>
    </message>
    <message>
        <source>Wine could not be started to hand the new Bookmarks database to the HotSync software of the Wine prefix %1. Open it there yourself:<byte value="xd"/>
%2</source>
        <translation>Wine n’a pas pu être lancé pour remettre la nouvelle base de signets au logiciel HotSync du préfixe Wine %1. Ouvrez-la vous-même dans celui-ci&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
It is handed to the HotSync software of the Wine prefix %2 (wine start), as Windows hands it to the HotSync install tool. HotSync your device to update your Internet Bookmarks.</source>
        <translation>La nouvelle base de signets est en place&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Elle est remise au logiciel HotSync du préfixe Wine %2 (wine start), comme Windows la remet à l’outil d’installation HotSync. Lancez un HotSync de votre appareil pour mettre à jour vos signets Internet.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
No HotSync runs on this computer to carry it to your handheld: it must reach the HotSync software on Windows (open it there with the HotSync install tool, or copy it into your HotSync user&apos;s Backup folder), then HotSync your device.</source>
        <translation>La nouvelle base de signets est en place&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Aucun HotSync ne fonctionne sur cet ordinateur pour la porter sur votre organiseur&#xa0;: elle doit parvenir au logiciel HotSync sous Windows (ouvrez-la là-bas avec l’outil d’installation HotSync, ou copiez-la dans le dossier Backup de votre utilisateur HotSync), puis lancez un HotSync de votre appareil.</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but it could not be put on J-Pilot&apos;s install list: %2 Install the file with J-Pilot&apos;s Install window before the next sync.</source>
        <translation>La nouvelle base de signets «&#x202f;%1&#x202f;» est en place, mais n’a pas pu être mise sur la liste d’installation de J-Pilot&#xa0;: %2 Installez le fichier avec la fenêtre d’installation de J-Pilot avant la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>The new Bookmarks database is on J-Pilot&apos;s install list:<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot will install it on your handheld at its next sync.</source>
        <translation>La nouvelle base de signets est sur la liste d’installation de J-Pilot&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot l’installera sur votre organiseur à sa prochaine synchronisation.</translation>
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
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Importing</name>
    <message>
        <source>its folder &quot;%1&quot; could not be made: %2</source>
        <translation>son dossier «&#x202f;%1&#x202f;» n’a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the folder of an import: its source, then its date</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no Firefox bookmark store &quot;%1&quot;: the folder is no Firefox profile, or Firefox has not yet been started with it.</source>
        <translation>Il n’y a pas de magasin de signets Firefox «&#x202f;%1&#x202f;»&#xa0;: le dossier n’est pas un profil Firefox, ou Firefox n’a encore jamais été lancé avec lui.</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; is not a file.</source>
        <translation>Le magasin de signets Firefox «&#x202f;%1&#x202f;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (%2).</source>
        <translation>Le fichier «&#x202f;%1&#x202f;» ne contient aucun signet Firefox (%2).</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossible de lire le magasin de signets Firefox «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the bookmark&apos;s address is missing from places.sqlite</source>
        <translation>l’adresse du signet manque dans places.sqlite</translation>
    </message>
    <message>
        <source>a separator, which a folder of links cannot hold</source>
        <translation>un séparateur, qu’un dossier de liens ne peut pas contenir</translation>
    </message>
    <message>
        <source>an entry of the type %1, which this program does not know</source>
        <translation>une entrée de type %1, que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (it has no bookmark root).</source>
        <translation>Le fichier «&#x202f;%1&#x202f;» ne contient aucun signet Firefox (il n’a pas de racine de signets).</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; changed all the while it was being read: try again in a moment.</source>
        <translation>Le magasin de signets Firefox «&#x202f;%1&#x202f;» n’a pas cessé de changer pendant sa lecture&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The folder keeps its name &quot;%1&quot;: %2</source>
        <translation>Le dossier garde son nom «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The handheld tree holds no bookmark database to import into.</source>
        <translation>L’arborescence de l’organiseur ne contient aucune base de signets où importer.</translation>
    </message>
    <message>
        <source>There is no handheld folder %1; the folders are numbered 1 to %2.</source>
        <translation>Il n’y a pas de dossier %1 sur l’organiseur&#x202f;; les dossiers sont numérotés de 1 à %2.</translation>
    </message>
    <message>
        <source>it has no address</source>
        <translation>il n’a pas d’adresse</translation>
    </message>
    <message numerus="yes">
        <source>the handheld folder &quot;%1&quot; is full: it holds at most %n links</source>
        <comment>the handheld folder &quot;%1&quot; is full: it holds at most %n link</comment>
        <translation>
            <numerusform>le dossier «&#x202f;%1&#x202f;» de l’organiseur est plein&#xa0;: il contient au plus %n lien</numerusform>
            <numerusform>le dossier «&#x202f;%1&#x202f;» de l’organiseur est plein&#xa0;: il contient au plus %n liens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n bytes of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n byte of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</comment>
        <translation>
            <numerusform>Le nom de dossier «&#x202f;%1&#x202f;» a été raccourci en «&#x202f;%2&#x202f;»&#xa0;: l’organiseur garde %n octet du nom d’un dossier, et chacun de ses caractères chinois ou japonais en prend deux.</numerusform>
            <numerusform>Le nom de dossier «&#x202f;%1&#x202f;» a été raccourci en «&#x202f;%2&#x202f;»&#xa0;: l’organiseur garde %n octets du nom d’un dossier, et chacun de ses caractères chinois ou japonais en prend deux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n characters of a folder&apos;s name.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n character of a folder&apos;s name.</comment>
        <translation>
            <numerusform>Le nom de dossier «&#x202f;%1&#x202f;» a été raccourci en «&#x202f;%2&#x202f;»&#xa0;: l’organiseur garde %n caractère du nom d’un dossier.</numerusform>
            <numerusform>Le nom de dossier «&#x202f;%1&#x202f;» a été raccourci en «&#x202f;%2&#x202f;»&#xa0;: l’organiseur garde %n caractères du nom d’un dossier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The links of %n folders were put side by side: a handheld folder holds links, not folders.</source>
        <comment>The links of %n folder were put side by side: a handheld folder holds links, not folders.</comment>
        <translation>
            <numerusform>Les liens de %n dossier ont été mis côte à côte&#xa0;: un dossier de l’organiseur contient des liens, pas des dossiers.</numerusform>
            <numerusform>Les liens de %n dossiers ont été mis côte à côte&#xa0;: un dossier de l’organiseur contient des liens, pas des dossiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which runs a script rather than opening a page</source>
        <translation>c’est une adresse «&#x202f;%1:&#x202f;», qui exécute un script au lieu d’ouvrir une page</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which holds a page of its own rather than naming one</source>
        <translation>c’est une adresse «&#x202f;%1:&#x202f;», qui contient elle-même une page au lieu d’en désigner une</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, a query that only Firefox&apos;s own bookmark store can answer</source>
        <translation>c’est une adresse «&#x202f;%1:&#x202f;», une requête à laquelle seul le magasin de signets de Firefox peut répondre</translation>
    </message>
    <message>
        <source>the file holds a %1 where a bookmark belongs</source>
        <translation>le fichier contient un %1 là où doit se trouver un signet</translation>
    </message>
    <message>
        <source>the bookmark has no address</source>
        <translation>le signet n’a pas d’adresse</translation>
    </message>
    <message>
        <source>an entry of the kind &quot;%1&quot;, which this program does not know</source>
        <translation>une entrée de type «&#x202f;%1&#x202f;», que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>The bookmark file &quot;%1&quot; cannot be read: it is not valid JSON (%2).</source>
        <translation>Impossible de lire le fichier de signets «&#x202f;%1&#x202f;»&#xa0;: ce n’est pas du JSON valide (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Chromium bookmark file: it has no &quot;roots&quot; that hold the bookmarks.</source>
        <translation>Le fichier «&#x202f;%1&#x202f;» n’est pas un fichier de signets Chromium&#xa0;: il n’a pas de «&#x202f;roots&#x202f;» qui contiennent les signets.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder to read &quot;%1&quot; from: %2.</source>
        <translation>Impossible de créer un dossier temporaire d’où lire «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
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
    <name>Previews</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>Signet %1</translation>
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
        <translation>La valeur «&#x202f;%1&#x202f;» donnée pour la valeur de registre «&#x202f;%2&#x202f;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; given for the registry value &quot;%2&quot; does not fit in a 32-bit number.</source>
        <translation>La valeur «&#x202f;%1&#x202f;» donnée pour la valeur de registre «&#x202f;%2&#x202f;» ne tient pas dans un nombre de 32 bits.</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot; of &quot;%2&quot; is empty.</source>
        <translation>La valeur de registre «&#x202f;%1&#x202f;» de «&#x202f;%2&#x202f;» est vide.</translation>
    </message>
    <message>
        <source>The registry key</source>
        <translation>La clé de registre</translation>
    </message>
    <message>
        <source>The registry value name</source>
        <translation>Le nom de la valeur de registre</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot;</source>
        <translation>La valeur de registre «&#x202f;%1&#x202f;»</translation>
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
    <message>
        <source>an unpaired UTF-16 surrogate</source>
        <translation>un substitut UTF-16 non apparié</translation>
    </message>
    <message>
        <source>an odd number of bytes, which UTF-16 text cannot have</source>
        <translation>un nombre impair d’octets, ce qu’un texte UTF-16 ne peut pas avoir</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;», ligne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>the file holds %1</source>
        <translation>le fichier contient %1</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>le fichier ne commence pas par «&#x202f;%1&#x202f;» ni par «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>a value stands before the first [key] section</source>
        <translation>une valeur se trouve avant la première section [clé]</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is neither a [key] section, a value, a comment nor blank</source>
        <translation>la ligne «&#x202f;%1&#x202f;» n’est ni une section [clé], ni une valeur, ni un commentaire, ni vide</translation>
    </message>
    <message>
        <source>the [key] section has no closing &quot;]&quot;</source>
        <translation>la section [clé] n’a pas de «&#x202f;]&#x202f;» fermant</translation>
    </message>
    <message>
        <source>the section deletes the key &quot;%1&quot;, which a settings file cannot do</source>
        <translation>la section supprime la clé «&#x202f;%1&#x202f;», ce qu’un fichier de paramètres ne peut pas faire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no root key (such as HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE)</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas une clé racine (comme HKEY_CURRENT_USER ou HKEY_LOCAL_MACHINE)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has an empty name between backslashes</source>
        <translation>la clé «&#x202f;%1&#x202f;» a un nom vide entre deux barres obliques inverses</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is no escape a quoted text may hold (write a backslash as \\ and a quote as \&quot;)</source>
        <translation>«&#x202f;\%1&#x202f;» n’est pas un échappement permis dans un texte entre guillemets (écrivez une barre oblique inverse \\ et un guillemet \&quot;)</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote</source>
        <translation>le texte entre guillemets %1 n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>the default value</source>
        <translation>la valeur par défaut</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>la valeur «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>%1 has no &quot;=&quot; after its name</source>
        <translation>%1 n’a pas de «&#x202f;=&#x202f;» après son nom</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot; after its closing quote</source>
        <translation>%1 a «&#x202f;%2&#x202f;» après son guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is to be deleted (&quot;=-&quot;), which a settings file cannot do</source>
        <translation>%1 doit être supprimé («&#x202f;=-&#x202f;»), ce qu’un fichier de paramètres ne peut pas faire</translation>
    </message>
    <message>
        <source>%1 needs one to eight hex digits after &quot;dword:&quot;</source>
        <translation>%1 demande de un à huit chiffres hexadécimaux après «&#x202f;dword:&#x202f;»</translation>
    </message>
    <message>
        <source>%1 needs a type of one to eight hex digits in &quot;hex(N):&quot;</source>
        <translation>%1 demande dans «&#x202f;hex(N):&#x202f;» un type de un à huit chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1 holds neither a quoted text, dword:, hex: nor hex(N): data</source>
        <translation>%1 ne contient ni texte entre guillemets, ni données dword:, hex: ou hex(N):</translation>
    </message>
    <message>
        <source>%1 goes on with &quot;\&quot; but the file ends</source>
        <translation>%1 continue par «&#x202f;\&#x202f;», mais le fichier s’arrête</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3 holds %4.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;», ligne %2&#xa0;: %3 contient %4.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no hex byte</source>
        <translation>%1 contient «&#x202f;%2&#x202f;», qui n’est pas un octet hexadécimal</translation>
    </message>
    <message>
        <source>The settings file is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%1&quot; of the value &quot;%2&quot;; give it the header &quot;%3&quot; to keep such a text.</source>
        <translation>Le fichier de paramètres est un fichier REGEDIT4, dont les textes en hexadécimal sont en Windows-1252, qui ne peut pas contenir le caractère «&#x202f;%1&#x202f;» de la valeur «&#x202f;%2&#x202f;»&#x202f;; donnez-lui l’en-tête «&#x202f;%3&#x202f;» pour garder un tel texte.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%2&quot; of the value &quot;%3&quot;; give it the header &quot;%4&quot; to keep such a text.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;» est un fichier REGEDIT4, dont les textes en hexadécimal sont en Windows-1252, qui ne peut pas contenir le caractère «&#x202f;%2&#x202f;» de la valeur «&#x202f;%3&#x202f;»&#x202f;; donnez-lui l’en-tête «&#x202f;%4&#x202f;» pour garder un tel texte.</translation>
    </message>
    <message>
        <source>The settings file is written in Windows-1252, which cannot hold the character &quot;%1&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>Le fichier de paramètres est écrit en Windows-1252, qui ne peut pas contenir le caractère «&#x202f;%1&#x202f;»&#x202f;; enregistrez-le en UTF-8 pour garder un tel texte.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is written in Windows-1252, which cannot hold the character &quot;%2&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;» est écrit en Windows-1252, qui ne peut pas contenir le caractère «&#x202f;%2&#x202f;»&#x202f;; enregistrez-le en UTF-8 pour garder un tel texte.</translation>
    </message>
    <message>
        <source>The settings file&apos;s line</source>
        <translation>La ligne du fichier de paramètres</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot hold the change so that it reads back the same; it was left as it was.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;» ne peut pas recevoir la modification de façon à la relire telle quelle&#x202f;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a folder; name a file.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;» est un dossier&#x202f;; indiquez un fichier.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; lies in the folder &quot;%2&quot;, which does not exist.</source>
        <translation>Le fichier de paramètres «&#x202f;%1&#x202f;» se trouve dans le dossier «&#x202f;%2&#x202f;», qui n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot find a place for the settings file: no home folder is known. Name the file with --registry FILE or the environment variable %1.</source>
        <translation>Impossible de trouver un emplacement pour le fichier de paramètres&#xa0;: aucun dossier personnel n’est connu. Indiquez le fichier avec --registry FILE ou la variable d’environnement %1.</translation>
    </message>
</context>
<context>
    <name>Shortcut files</name>
    <message>
        <source>its address holds a line break (a carriage return or a line feed), which would add lines of its own to the shortcut file</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>son adresse contient un saut de ligne (retour chariot ou saut de ligne), qui ajouterait ses propres lignes au fichier de raccourci</translation>
    </message>
    <message>
        <source>its address holds a zero character, which a shortcut file cannot hold</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>son adresse contient un caractère nul, qu’un fichier de raccourci ne peut pas contenir</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot;: %2.</source>
        <translation>Impossible d’écrire le raccourci «&#x202f;%1&#x202f;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot; (%2)</source>
        <translation>Impossible d’écrire le raccourci «&#x202f;%1&#x202f;» (%2)</translation>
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
        <translation>Aucune sauvegarde de votre organiseur n’a été trouvée. Indiquez où se trouvent vos sauvegardes dans «&#x202f;Fichier &gt; Paramètres...&#x202f;», et les signets de l’organiseur se chargeront.</translation>
    </message>
    <message>
        <source>The registry names no Favorites folder, and the home folder is not known either.</source>
        <translation>Le registre n’indique aucun dossier de favoris, et le dossier personnel n’est pas connu non plus.</translation>
    </message>
    <message numerus="yes">
        <source>%1 The last %n versions are kept.</source>
        <comment>%1 The last version is kept.</comment>
        <translation>
            <numerusform>%1 La dernière version (%n) est conservée.</numerusform>
            <numerusform>%1 Les %n dernières versions sont conservées.</numerusform>
        </translation>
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
    <message>
        <source>its URL or its ExtraText holds the character U+0001, so where its URL ends is not known</source>
        <translation>son URL ou son ExtraText contient le caractère U+0001, on ne sait donc pas où finit son URL</translation>
    </message>
    <message>
        <source>the shortcut file could not be written: %1</source>
        <translation>le fichier de raccourci n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already taken in &quot;%2&quot;</source>
        <translation>le nom «&#x202f;%1&#x202f;» est déjà pris dans «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; in &quot;%2&quot; has the name &quot;%3&quot;</source>
        <translation>le dossier «&#x202f;%1&#x202f;» de «&#x202f;%2&#x202f;» porte le nom «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite &quot;%2&quot;, the file of the link &quot;%3&quot;</source>
        <translation>son fichier «&#x202f;%1&#x202f;» écraserait «&#x202f;%2&#x202f;», le fichier du lien «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite a file that is already in &quot;%2&quot;</source>
        <translation>son fichier «&#x202f;%1&#x202f;» écraserait un fichier qui est déjà dans «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; in &quot;%2&quot; holds another address, &quot;%3&quot;</source>
        <translation>son fichier «&#x202f;%1&#x202f;» de «&#x202f;%2&#x202f;» contient une autre adresse, «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not in the computer tree</source>
        <translation>le dossier «&#x202f;%1&#x202f;» n’est pas dans l’arborescence de l’ordinateur</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>This system cannot convert texts in the character set of code page %1.</source>
        <translation>Ce système ne sait pas convertir les textes dans le jeu de caractères de la page de codes %1.</translation>
    </message>
    <message>
        <source>There is no character set of code page %1.</source>
        <translation>Il n’y a pas de jeu de caractères pour la page de codes %1.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds the character &quot;%3&quot;, which a Windows-1252 file cannot hold.</source>
        <translation>%1 «&#x202f;%2&#x202f;» contient le caractère «&#x202f;%3&#x202f;», qu’un fichier Windows-1252 ne peut pas contenir.</translation>
    </message>
    <message>
        <source>A text is too long to be converted.</source>
        <translation>Un texte est trop long pour être converti.</translation>
    </message>
</context>
<context>
    <name>Trees</name>
    <message>
        <source>Element not found: no node has the key &quot;%1&quot;</source>
        <translation>Élément introuvable&#xa0;: aucun nœud n’a la clé «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Key is not unique in collection: &quot;%1&quot;</source>
        <translation>La clé n’est pas unique dans la collection&#xa0;: «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>The node &quot;%1&quot; is fixed in its place and cannot be removed.</source>
        <translation>Le nœud «&#x202f;%1&#x202f;» est fixé à sa place et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Element not found: no node at position %1</source>
        <translation>Élément introuvable&#xa0;: aucun nœud à la position %1</translation>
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
    <name>Versions</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>Signet %1</translation>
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
    <message>
        <source>Reading the bookmarks to import...</source>
        <translation>Lecture des signets à importer...</translation>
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
        <translation>Rec&amp;hercher...</translation>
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
