<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ArmingCheck</name>
    <message>
        <source>The download time &quot;%1&quot; is not a time written hours:minutes:seconds on the 24-hour clock, such as 14:05:09, nor hours:minutes, such as 14:05.</source>
        <translation>L’heure «&#x202f;%1&#x202f;» n’est ni une heure sur 24 heures écrite heures:minutes:secondes, comme 14:05:09, ni une heure écrite heures:minutes, comme 14:05.</translation>
    </message>
    <message>
        <source>The download date and time have already passed: it is now %1 on %2. Please set a time still to come.</source>
        <translation>La date et l’heure du téléchargement sont déjà passées&#xa0;: il est %1 le %2. Choisissez un moment à venir.</translation>
    </message>
    <message>
        <source>A download that repeats every day needs the full path of its target folder, such as /home/me/tle/, without &quot;..&quot;: &quot;%1&quot; is not one.</source>
        <translation>Un téléchargement quotidien a besoin du chemin complet de son dossier cible, comme /home/me/tle/, sans «&#x202f;..&#x202f;»&#xa0;: «&#x202f;%1&#x202f;» n’en est pas un.</translation>
    </message>
    <message>
        <source> (the clocks skip %1 that night)</source>
        <translation> (les horloges sautent %1 cette nuit-là)</translation>
    </message>
    <message>
        <source>You have set this program to download the selected files at: %1 on %2, and again at that time every day after that. The program will only download if it is running, either maximised or from the system tray.</source>
        <translation>Le programme téléchargera les fichiers choisis à %1 le %2, puis chaque jour à la même heure. Il ne télécharge que s’il est ouvert, en fenêtre ou dans la zone de notification.</translation>
    </message>
    <message>
        <source>You have set this program to download the selected files at: %1 on %2. The program will only download if it is running, either maximised or from the system tray.</source>
        <translation>Le programme téléchargera les fichiers choisis à %1 le %2. Il ne télécharge que s’il est ouvert, en fenêtre ou dans la zone de notification.</translation>
    </message>
    <message>
        <source>Information Entry Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>You either have not selected a file to download or one of the text boxes does not have a value in it</source>
        <translation>Vous n’avez choisi aucun fichier à télécharger, ou l’une des cases de saisie est vide</translation>
    </message>
    <message>
        <source>Download confirm</source>
        <translation>Confirmation du téléchargement</translation>
    </message>
    <message>
        <source>The download date &quot;%1&quot; is not a real date written day/month/year, such as %2, nor the word %3.</source>
        <translation>La date «&#x202f;%1&#x202f;» n’est ni une date réelle écrite jour/mois/année, comme %2, ni le mot «&#x202f;%3&#x202f;».</translation>
    </message>
    <message>
        <source>The download date &quot;%1&quot; is not a real date written as %2 or day/month/year as 5/3/2004, nor the word %3.</source>
        <translation>La date «&#x202f;%1&#x202f;» n’est ni une date réelle écrite comme %2 ou jour/mois/année comme 5/3/2004, ni le mot «&#x202f;%3&#x202f;».</translation>
    </message>
</context>
<context>
    <name>CategoryAnswer</name>
    <message>
        <source>the answer is not element data</source>
        <translation>la réponse ne contient pas de jeux d’éléments</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(sans numéro)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>the answer is OMM %1 that cannot be read (%2)</source>
        <translation>la réponse est en OMM %1 illisible (%2)</translation>
    </message>
    <message>
        <source>Objects left out of %1:</source>
        <translation>Objets laissés de côté dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>the one object of the answer (OMM %1) cannot be written as an element set</source>
        <translation>l’unique objet de la réponse (OMM %1) ne peut pas s’écrire en jeu d’éléments</translation>
    </message>
    <message numerus="yes">
        <source>none of the %n objects of the answer (OMM %1) can be written as an element set</source>
        <translation>
            <numerusform>aucun des %n objets de la réponse (OMM %1) ne peut s’écrire en jeu d’éléments</numerusform>
            <numerusform>aucun des %n objets de la réponse (OMM %1) ne peut s’écrire en jeu d’éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>  and 1 more object left out of %1</source>
        <translation>  et 1 autre objet laissé de côté dans %1</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more objects left out of %1</source>
        <translation>
            <numerusform>  et %n autre objet laissé de côté dans %1</numerusform>
            <numerusform>  et %n autres objets laissés de côté dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; written as &quot;%3&quot;</source>
        <translation>%1 «&#x202f;%2&#x202f;» écrit «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>Names changed in %1 (a name line holds at most 24 characters, in ASCII):</source>
        <translation>Noms modifiés dans %1 (une ligne de nom contient au plus 24 caractères, en ASCII)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <comment>a catalogue number, a name and why it was left out</comment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>  and 1 more name changed in %1</source>
        <translation>  et 1 autre nom modifié dans %1</translation>
    </message>
    <message numerus="yes">
        <source>  and %n more names changed in %1</source>
        <translation>
            <numerusform>  et %n autre nom modifié dans %1</numerusform>
            <numerusform>  et %n autres noms modifiés dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryRunReport</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The run stopped there; the categories before it are complete.</source>
        <translation>L’opération s’est arrêtée là&#x202f;; les catégories précédentes sont complètes.</translation>
    </message>
    <message>
        <source>Skipped, as these files do not exist: </source>
        <translation>Ignorés, car ces fichiers n’existent pas&#xa0;: </translation>
    </message>
    <message>
        <source>Skipped, as these files do not exist in %1: </source>
        <translation>Ignorés, car ces fichiers n’existent pas dans %1&#xa0;: </translation>
    </message>
    <message>
        <source>Read from %1: %2.</source>
        <translation>Lus dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Of these, more than one folder holds %1; the copy changed last was read.</source>
        <translation>Parmi eux, plusieurs dossiers contiennent %1&#x202f;; la copie modifiée en dernier a été lue.</translation>
    </message>
    <message>
        <source>Skipped, as these files are in none of the folders %1: </source>
        <translation>Ignorés, car aucun des dossiers %1 ne contient ces fichiers&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ClearFilesCommand</name>
    <message>
        <source>Destroy all DAT files?</source>
        <translation>Mettre tous les fichiers DAT à la corbeille&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>En êtes-vous sûr&#x202f;?</translation>
    </message>
    <message>
        <source>An editor is busy with the reference database, so no file was deleted. Please try again once it is done.</source>
        <translation>Un éditeur travaille sur la base de référence&#x202f;; aucun fichier n’a donc été mis à la corbeille. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>The DAT files, your satellite notes among them, were moved to the trash in %1, from where they can be restored: %2.</source>
        <translation>Les fichiers DAT, dont vos notes sur les satellites, ont été mis à la corbeille dans %1, d’où vous pouvez les restaurer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The DAT files were moved to the trash in %1, from where they can be restored: %2.</source>
        <translation>Les fichiers DAT ont été mis à la corbeille dans %1, d’où vous pouvez les restaurer&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no option; options begin with --.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas une option&#x202f;; les options commencent par --.</translation>
    </message>
    <message>
        <source>%1 chooses what --download fetches, and only goes with it.</source>
        <translation>%1 choisit ce que --download récupère et ne s’emploie qu’avec lui.</translation>
    </message>
    <message>
        <source>%1 is for the program&apos;s windows, which --download does without.</source>
        <translation>%1 concerne les fenêtres du programme, dont --download se passe.</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;; the categories are those of the file list without &quot;.txt&quot;, such as amateur or tle-new.</source>
        <translation>Il n’y a pas de catégorie «&#x202f;%1&#x202f;»&#x202f;; les catégories sont celles de la liste des fichiers sans «&#x202f;.txt&#x202f;», comme amateur ou tle-new.</translation>
    </message>
    <message>
        <source>--extension is tle or txt, not &quot;%1&quot;.</source>
        <translation>--extension vaut tle ou txt, pas «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder demande un dossier.</translation>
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
        <translation>Utilisation&#xa0;: quorvel --download [--category NOM]... [--all] [--combined]
                                 [--folder DOSSIER] [--extension tle|txt]
              quorvel [--tray]
              quorvel --help | --version

Sans --download, quorvel ouvre ses fenêtres&#xa0;: d’abord l’écran d’accueil, ou avec
--tray (comme le bureau le démarre) directement dans la zone de notification.

--download télécharge une fois les fichiers de catégorie du site du catalogue, sans
fenêtre ni écran, selon les mêmes règles qu’un téléchargement depuis la fenêtre
principale&#xa0;: un groupe auquel le site a répondu il y a moins de 2 heures est écrit à
partir de cette réponse, et après toute réponse autre qu’un fichier, le site n’est
plus interrogé pendant 2 heures.

  --category NOM     une catégorie de la liste des fichiers sans «&#x202f;.txt&#x202f;» (amateur,
                     tle-new…)&#x202f;; peut être répétée
  --all              toutes les catégories
  --combined         le fichier combiné alldat en plus
                     (aucune de ces options&#xa0;: les fichiers du téléchargement
                     quotidien réglé dans quorvel, sinon ceux de [daily] Categories
                     dans quorvel.ini)
  --folder DOSSIER   où vont les fichiers, créé s’il manque (par défaut&#xa0;: le dossier
                     du téléchargement quotidien, sinon [daily] Folder, sinon celui
                     qu’affiche la fenêtre principale)
  --extension EXT    tle ou txt (par défaut&#xa0;: celle du téléchargement quotidien,
                     sinon [daily] Extension, sinon tle)

Les lignes d’état vont sur la sortie standard, les problèmes sur l’erreur standard.
Code de sortie&#xa0;: 0 tous les fichiers demandés sont à jour, 1 l’un d’eux ne l’est pas,
2 erreur d’utilisation, 3 le site a répondu par une erreur et n’a plus été interrogé
(à examiner), 4 un autre téléchargement de quorvel est en cours.
</translation>
    </message>
</context>
<context>
    <name>CommandLineDownload</name>
    <message>
        <source>quorvel: %1
Try &quot;quorvel --help&quot;.
</source>
        <translation>quorvel&#xa0;: %1
Essayez «&#x202f;quorvel --help&#x202f;».
</translation>
    </message>
    <message>
        <source>quorvel: %1
</source>
        <translation>quorvel&#xa0;: %1
</translation>
    </message>
    <message>
        <source>quorvel: the daily download stored in %1 is not used: %2.
</source>
        <translation>quorvel&#xa0;: le téléchargement quotidien enregistré dans %1 n’est pas utilisé&#xa0;: %2.
</translation>
    </message>
    <message>
        <source>Download from the command line, started at %1 on %2</source>
        <translation>Téléchargement en ligne de commande, lancé à %1 le %2</translation>
    </message>
    <message>
        <source>The setting Categories in %1 names &quot;%2&quot;, which is no category; the categories are those of the file list without &quot;.txt&quot;, such as amateur or tle-new, or all.</source>
        <translation>Le réglage Categories de %1 nomme «&#x202f;%2&#x202f;», qui n’est pas une catégorie&#x202f;; les catégories sont celles de la liste des fichiers sans «&#x202f;.txt&#x202f;», comme amateur ou tle-new, ou all.</translation>
    </message>
    <message>
        <source>Nothing to download: pass --category NAME (again for more), --all or --combined, set a daily download in quorvel&apos;s scheduler, or write the categories under [daily] Categories= in %1.</source>
        <translation>Rien à télécharger&#xa0;: indiquez --category NOM (répété pour en avoir plus), --all ou --combined, réglez un téléchargement quotidien dans la programmation de quorvel, ou écrivez les catégories sous [daily] Categories= dans %1.</translation>
    </message>
    <message>
        <source>The setting Extension in %1 is tle or txt, not &quot;%2&quot;.</source>
        <translation>Le réglage Extension de %1 vaut tle ou txt, pas «&#x202f;%2&#x202f;».</translation>
    </message>
</context>
<context>
    <name>DailyRepeat</name>
    <message>
        <source>another quorvel that is running (process %1) runs the daily download kept in %2; set it there, or end that quorvel first</source>
        <translation>un autre quorvel ouvert (processus %1) fait le téléchargement quotidien enregistré dans %2&#x202f;; réglez-le dans celui-là, ou quittez-le d’abord</translation>
    </message>
    <message>
        <source>. The file is left as it is; setting a daily download in the scheduler replaces it</source>
        <translation>. Le fichier reste tel quel&#x202f;; programmer un téléchargement quotidien le remplace</translation>
    </message>
</context>
<context>
    <name>DatabaseFolder</name>
    <message>
        <source>
The change is kept and will be finished the next time the database is used.</source>
        <translation>
La modification est conservée et sera achevée à la prochaine utilisation de la base.</translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the lock file cannot be created: %1</source>
        <translation>impossible de créer le fichier de verrou&#xa0;: %1</translation>
    </message>
    <message>
        <source>The reference database is in use by another program; please try again.</source>
        <translation>La base de référence est utilisée par un autre programme&#x202f;; réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DecodeTle</name>
    <message>
        <source>Common Satellite Name: </source>
        <translation>Nom usuel du satellite&#xa0;: </translation>
    </message>
    <message>
        <source>Catalog No.: </source>
        <translation>Numéro de catalogue&#xa0;: </translation>
    </message>
    <message>
        <source>Security Classification: </source>
        <translation>Classification de sécurité&#xa0;: </translation>
    </message>
    <message>
        <source>International Identification: </source>
        <translation>Désignation internationale&#xa0;: </translation>
    </message>
    <message>
        <source>Element TLE Set Last Updated: </source>
        <translation>Date du jeu d’éléments&#xa0;: </translation>
    </message>
    <message>
        <source>1st Time Derivative: </source>
        <translation>Dérivée première&#xa0;: </translation>
    </message>
    <message>
        <source>2nd Time Derivative: </source>
        <translation>Dérivée seconde&#xa0;: </translation>
    </message>
    <message>
        <source>Exponent of 2nd Time Derivative: </source>
        <translation>Exposant de la dérivée seconde&#xa0;: </translation>
    </message>
    <message>
        <source>Bstar/Drag Term: </source>
        <translation>Terme Bstar (freinage)&#xa0;: </translation>
    </message>
    <message>
        <source>Exponent of Bstar/Drag Term: </source>
        <translation>Exposant du terme Bstar&#xa0;: </translation>
    </message>
    <message>
        <source>Ephemeris Type: </source>
        <translation>Type d’éphéméride&#xa0;: </translation>
    </message>
    <message>
        <source>Element Number: </source>
        <translation>Numéro du jeu d’éléments&#xa0;: </translation>
    </message>
    <message>
        <source>Inclination: </source>
        <translation>Inclinaison&#xa0;: </translation>
    </message>
    <message>
        <source>Right Ascension of Ascending Node: </source>
        <translation>Ascension droite du nœud ascendant&#xa0;: </translation>
    </message>
    <message>
        <source>Eccentricity with assumed leading decimal: </source>
        <translation>Excentricité (avec «&#x202f;0,&#x202f;» sous-entendu)&#xa0;: </translation>
    </message>
    <message>
        <source>Argument of the Perigee: </source>
        <translation>Argument du périgée&#xa0;: </translation>
    </message>
    <message>
        <source>Mean Anomaly: </source>
        <translation>Anomalie moyenne&#xa0;: </translation>
    </message>
    <message>
        <source>Revolutions per Day: </source>
        <translation>Révolutions par jour&#xa0;: </translation>
    </message>
    <message>
        <source>Revolution Number at Epoch: </source>
        <translation>Numéro de révolution à l’époque&#xa0;: </translation>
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
        <translation>État du téléchargement</translation>
    </message>
    <message>
        <source>completed</source>
        <comment>the last word of each of a run&apos;s last lines</comment>
        <translation>terminé</translation>
    </message>
    <message>
        <source>Current Status...</source>
        <translation>Suivi du téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message numerus="yes">
        <source>%1 received</source>
        <translation>
            <numerusform>%1 reçu</numerusform>
            <numerusform>%1 reçus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>Téléchargement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Downloading %1: %2, %3</source>
        <translation>Téléchargement de %1&#xa0;: %2, %3</translation>
    </message>
</context>
<context>
    <name>DownloadSession</name>
    <message>
        <source>The satellite lists did not all follow the files downloaded. </source>
        <translation>Les listes de satellites n’ont pas toutes suivi les fichiers téléchargés. </translation>
    </message>
</context>
<context>
    <name>DownloadWording</name>
    <message>
        <source>Downloading </source>
        <translation>Téléchargement de </translation>
    </message>
    <message>
        <source>an answer whose record cannot be read</source>
        <translation>quelque chose dont la trace gardée est illisible</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 («&#x202f;%2&#x202f;»)</translation>
    </message>
    <message>
        <source>%1; correct the address in %2</source>
        <translation>%1&#x202f;; corrigez l’adresse dans %2</translation>
    </message>
    <message numerus="yes">
        <source>the answer holds no element sets where the file it would replace holds %n, so the file was kept</source>
        <translation>
            <numerusform>la réponse ne contient aucun jeu d’éléments alors que le fichier qu’elle remplacerait en contient %n&#xa0;: le fichier a été gardé</numerusform>
            <numerusform>la réponse ne contient aucun jeu d’éléments alors que le fichier qu’elle remplacerait en contient %n&#xa0;: le fichier a été gardé</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer ends within a line, so it was most likely cut short</source>
        <translation>la réponse s’arrête au milieu d’une ligne&#xa0;: elle a très probablement été tronquée</translation>
    </message>
    <message>
        <source>the answer holds %1 element sets where the file it would replace holds %2, and its length was not announced, so it was most likely cut short</source>
        <translation>la réponse contient %1 jeux d’éléments alors que le fichier qu’elle remplacerait en contient %2, et sa longueur n’était pas annoncée&#xa0;: elle a très probablement été tronquée</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2</source>
        <translation>Échec de l’enregistrement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Writing %1 from the site&apos;s answer of %2 failed: %3</source>
        <translation>L’écriture de %1 à partir de la réponse du site de %2 a échoué&#xa0;: %3</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed: %3</source>
        <translation>Échec du téléchargement de %1 depuis %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The site lists no element sets for %1, so no file %2 is kept.</source>
        <translation>Le site ne donne aucun jeu d’éléments pour %1&#xa0;: aucun fichier %2 n’est gardé.</translation>
    </message>
    <message>
        <source>File download to %1 complete. File size: %2</source>
        <translation>Fichier téléchargé dans %1. Taille du fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>The site&apos;s answer of %1 lists no element sets for %2, so no file %3 is kept (the site updates its data every 2 hours and is asked again from %4).</source>
        <translation>La réponse du site de %1 ne donne aucun jeu d’éléments pour %2&#xa0;: aucun fichier %3 n’est gardé (le site met ses données à jour toutes les 2 heures et sera de nouveau interrogé à partir de %4).</translation>
    </message>
    <message>
        <source>%1 written from the site&apos;s answer of %2 (the site updates its data every 2 hours and is asked again from %3). File size: %4</source>
        <translation>%1 écrit à partir de la réponse du site de %2 (le site met ses données à jour toutes les 2 heures et sera de nouveau interrogé à partir de %3). Taille du fichier&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 was left as it is: the site was asked for it at %2 and no whole answer of it is kept; the site refuses a repeat within 2 hours and is asked again from %3.</source>
        <translation>%1 est resté tel quel&#xa0;: le site a été interrogé pour ce fichier à %2 et aucune réponse complète n’en est gardée&#x202f;; le site refuse une répétition dans les 2 heures et sera de nouveau interrogé à partir de %3.</translation>
    </message>
    <message>
        <source> The site does not know this address: correct CombinedAddress in %1, or deselect %2.</source>
        <translation> Le site ne connaît pas cette adresse&#xa0;: corrigez CombinedAddress dans %1, ou désélectionnez %2.</translation>
    </message>
    <message>
        <source> The site does not know the category %1: deselect %2, or correct CategoryAddress in %3.</source>
        <translation> Le site ne connaît pas la catégorie %1&#xa0;: désélectionnez %2, ou corrigez CategoryAddress dans %3.</translation>
    </message>
    <message>
        <source>The site answered HTTP %1 for %2: &quot;%3&quot;</source>
        <translation>Le site a répondu HTTP %1 pour %2&#xa0;: «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>The site answered HTTP %1 for %2 and asks clients to stop after an error answer, so this run fetches nothing more; quorvel asks it nothing on its own until %3.</source>
        <translation>Le site a répondu HTTP %1 pour %2 et demande aux programmes de s’arrêter après une réponse d’erreur&#xa0;: ce téléchargement ne récupère donc plus rien&#x202f;; quorvel ne l’interroge plus de lui-même avant %3.</translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3, so this run asks it nothing: asking again soon after an error answer can get this computer&apos;s address blocked. quorvel asks it again on its own from %4.</source>
        <translation>Le site a répondu %1 pour %2 à %3, ce téléchargement ne l’interroge donc pas&#xa0;: l’interroger de nouveau peu après une réponse d’erreur peut faire bloquer l’adresse de cet ordinateur. quorvel l’interroge de nouveau de lui-même à partir de %4.</translation>
    </message>
    <message>
        <source>No connection to the site could be opened, so this run fetches nothing more</source>
        <translation>Aucune connexion au site n’a pu être ouverte&#xa0;: ce téléchargement ne récupère plus rien</translation>
    </message>
    <message>
        <source>What quorvel asks the site cannot be kept in %1, so this run asks the site nothing: without that record the next run could ask again within the site&apos;s 2 hours, which the site refuses and counts against this computer&apos;s address. Make the folder writable.</source>
        <translation>Ce que quorvel demande au site ne peut pas être gardé dans %1, ce téléchargement n’interroge donc pas le site&#xa0;: sans cette trace, le téléchargement suivant pourrait l’interroger de nouveau dans les 2 heures du site, ce que le site refuse et compte contre l’adresse de cet ordinateur. Rendez le dossier accessible en écriture.</translation>
    </message>
    <message>
        <source>This run asks the site nothing.</source>
        <translation>Ce téléchargement n’interroge pas le site.</translation>
    </message>
    <message>
        <source>%1 is not a folder, so no file can be saved there.</source>
        <translation>%1 n’est pas un dossier&#xa0;: aucun fichier ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Le dossier %1 n’est pas accessible en écriture&#xa0;: %2.</translation>
    </message>
    <message>
        <source>All selected downloads completed</source>
        <translation>Tous les fichiers choisis sont téléchargés&#x202f;; le téléchargement est terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads were not tried; the rest completed</source>
        <translation>
            <numerusform>%n des %1 fichiers choisis n’a pas été tenté&#x202f;; le reste est terminé</numerusform>
            <numerusform>%n des %1 fichiers choisis n’ont pas été tentés&#x202f;; le reste est terminé</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the selected downloads was tried; the run completed</source>
        <translation>Aucun des fichiers choisis n’a été tenté&#x202f;; le téléchargement est terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads failed</source>
        <translation>
            <numerusform>%n des %1 fichiers choisis a échoué</numerusform>
            <numerusform>%n des %1 fichiers choisis ont échoué</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was not tried after it</source>
        <translation>1 n’a pas été tenté ensuite</translation>
    </message>
    <message>
        <source>1 was not tried after the last of them</source>
        <translation>1 n’a pas été tenté après le dernier d’entre eux</translation>
    </message>
    <message numerus="yes">
        <source>%n were not tried after it</source>
        <translation>
            <numerusform>%n n’a pas été tenté ensuite</numerusform>
            <numerusform>%n n’ont pas été tentés ensuite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not tried after the last of them</source>
        <translation>
            <numerusform>%n n’a pas été tenté après le dernier d’entre eux</numerusform>
            <numerusform>%n n’ont pas été tentés après le dernier d’entre eux</numerusform>
        </translation>
    </message>
    <message>
        <source>the rest completed</source>
        <translation>le reste est terminé</translation>
    </message>
    <message>
        <source>the run completed</source>
        <translation>le téléchargement est terminé</translation>
    </message>
    <message>
        <source>%1 and %2; %3</source>
        <translation>%1 et %2&#x202f;; %3</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected downloads failed; the rest completed</source>
        <translation>
            <numerusform>%n des %1 fichiers choisis a échoué&#x202f;; le reste est terminé</numerusform>
            <numerusform>%n des %1 fichiers choisis ont échoué&#x202f;; le reste est terminé</numerusform>
        </translation>
    </message>
    <message>
        <source>The selected download failed; the run completed</source>
        <translation>Le fichier choisi a échoué&#x202f;; le téléchargement est terminé</translation>
    </message>
    <message numerus="yes">
        <source>All %n selected downloads failed; the run completed</source>
        <translation>
            <numerusform>Le fichier choisi (%n) a échoué&#x202f;; le téléchargement est terminé</numerusform>
            <numerusform>Les %n fichiers choisis ont échoué&#x202f;; le téléchargement est terminé</numerusform>
        </translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3. Asking it again soon after an error answer can get this computer&apos;s address blocked by the site, and then no download works at all; quorvel asks it again on its own from %4.

Ask the site again now anyway?</source>
        <translation>Le site a répondu %1 pour %2 à %3. L’interroger de nouveau peu après une réponse d’erreur peut faire bloquer l’adresse de cet ordinateur par le site, et alors plus aucun téléchargement ne fonctionne&#x202f;; quorvel l’interroge de nouveau de lui-même à partir de %4.

Interroger le site maintenant malgré tout&#x202f;?</translation>
    </message>
    <message>
        <source>quorvel cannot keep what it asks the site in %1. Without that record a later download could ask the site again within its 2 hours, which the site refuses and counts against this computer&apos;s address.

Ask the site now anyway?</source>
        <translation>quorvel ne peut pas garder dans %1 ce qu’il demande au site. Sans cette trace, un téléchargement ultérieur pourrait interroger le site de nouveau dans ses 2 heures, ce que le site refuse et compte contre l’adresse de cet ordinateur.

Interroger le site maintenant malgré tout&#x202f;?</translation>
    </message>
    <message>
        <source>You have selected to download the TLE file alldat, this file is over 1MB in size and is likely to take a long time to download, it is also being downloaded from a different site to all the other files, %1, do you wish to continue?</source>
        <translation>Vous avez choisi de télécharger le fichier TLE alldat. Il dépasse 1&#xa0;Mo, son téléchargement risque d’être long, et il vient d’un autre site que tous les autres fichiers, %1. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Download of %1 completed from %2 filesize of %3</source>
        <translation>Téléchargement de %1 depuis %2 terminé, taille du fichier&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 was not tried. %2</source>
        <translation>%1 n’a pas été tenté. %2</translation>
    </message>
    <message numerus="yes">
        <source>The scheduled download is done: the %n files asked for are current.</source>
        <translation>
            <numerusform>Le téléchargement programmé est terminé&#xa0;: %n fichier demandé est à jour.</numerusform>
            <numerusform>Le téléchargement programmé est terminé&#xa0;: les %n fichiers demandés sont à jour.</numerusform>
        </translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3: the scheduled download waits until %4, since asking it again soon after an error answer can get this computer&apos;s address blocked.</source>
        <translation>Le site a répondu %1 pour %2 à %3&#xa0;: le téléchargement programmé attend jusqu’à %4, car interroger de nouveau le site peu après une réponse d’erreur peut faire bloquer l’adresse de cet ordinateur.</translation>
    </message>
    <message>
        <source>The site answered %1 for %2 at %3; it is asked nothing until %4. Look into it before the next run (see above).</source>
        <translation>Le site a répondu %1 pour %2 à %3&#x202f;; il n’est plus interrogé avant %4. Examinez la cause avant le prochain téléchargement (voir plus haut).</translation>
    </message>
    <message>
        <source>Another quorvel download is under way (process %1): quorvel runs one download at a time, so this one did not start. Try again once the other has completed</source>
        <translation>Un autre téléchargement de quorvel est en cours (processus %1)&#xa0;: quorvel ne fait qu’un téléchargement à la fois, celui-ci n’a donc pas commencé. Réessayez quand l’autre sera terminé</translation>
    </message>
    <message>
        <source>another quorvel download is under way; try again when it has ended.</source>
        <translation>un autre téléchargement de quorvel est en cours&#x202f;; réessayez quand il sera fini.</translation>
    </message>
    <message>
        <source>The download before this one was still waiting for an answer to &quot;%1&quot;; it was closed unanswered, as No, so that this download could run.</source>
        <translation>Le téléchargement précédent attendait encore une réponse à «&#x202f;%1&#x202f;»&#x202f;; la question a été fermée sans réponse, comme Non, pour que celui-ci puisse avoir lieu.</translation>
    </message>
    <message numerus="yes">
        <source>The scheduled download left %n of %1 files not current. First: %2 The status window holds the rest.</source>
        <translation>
            <numerusform>Après le téléchargement programmé, %n fichier sur %1 n’est pas à jour&#xa0;: %2 La fenêtre d’état en dit plus.</numerusform>
            <numerusform>Après le téléchargement programmé, %n fichiers sur %1 ne sont pas à jour. Le premier&#xa0;: %2 La fenêtre d’état montre les autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files asked for are current.</source>
        <translation>
            <numerusform>%n fichier demandé sur %1 est à jour.</numerusform>
            <numerusform>%n fichiers demandés sur %1 sont à jour.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files are not current; the first: %2</source>
        <translation>
            <numerusform>%n fichier sur %1 n’est pas à jour&#xa0;: %2</numerusform>
            <numerusform>%n fichiers sur %1 ne sont pas à jour&#x202f;; le premier&#xa0;: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>The daily download stored in %1 could not be taken up: %2.</source>
        <translation>Le téléchargement quotidien enregistré dans %1 n’a pas pu être repris&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>EditorLauncher</name>
    <message>
        <source>The editing package could not be started.
%1 is missing or cannot be run.</source>
        <translation>L’éditeur de notes n’a pas pu être lancé.
%1 est absent ou ne peut pas être exécuté.</translation>
    </message>
</context>
<context>
    <name>ExtensionChoice</name>
    <message>
        <source>Query file extension change</source>
        <translation>Changer l’extension des fichiers&#x202f;?</translation>
    </message>
    <message>
        <source>Please remember that if you wish to run the &apos;picker&apos; and &apos;mervane&apos; programs to update the database with satellites from the new TLE files then the TLE files must be in .tle format to work! Do you wish to continue with the file extension change?</source>
        <translation>Attention&#xa0;: pour que les programmes «&#x202f;picker&#x202f;» et «&#x202f;mervane&#x202f;» mettent à jour la base avec les satellites des nouveaux fichiers TLE, ces fichiers doivent porter l’extension .tle&#x202f;! Voulez-vous quand même changer d’extension&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open &amp;Timer Setup</source>
        <translation>&amp;Programmation</translation>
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
        <translation>Dossie&amp;r cible&#xa0;:</translation>
    </message>
    <message>
        <source>Click to &amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Search for specific satellite &amp;code or name</source>
        <translation>Rechercher un satellite par &amp;numéro ou par nom</translation>
    </message>
    <message>
        <source>Categories to download</source>
        <translation>Catégories à télécharger</translation>
    </message>
    <message>
        <source>The category files a download fetches; their satellites are listed</source>
        <translation>Les fichiers de catégorie à télécharger&#x202f;; leurs satellites sont listés à côté</translation>
    </message>
    <message>
        <source>Satellites in the chosen categories</source>
        <translation>Satellites des catégories choisies</translation>
    </message>
    <message>
        <source>Escape opens the notes editor on the selected satellites; the Menu key shows the TLE breakdown</source>
        <translation>Échap ouvre l’éditeur de notes sur les satellites choisis&#x202f;; la touche Menu affiche le détail TLE</translation>
    </message>
    <message>
        <source>Information page</source>
        <translation>Page d’informations</translation>
    </message>
    <message>
        <source>The notes on the selected satellites</source>
        <translation>Les notes sur les satellites choisis</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte recherché</translation>
    </message>
    <message>
        <source>A satellite code or name; Enter searches, Escape clears</source>
        <translation>Un numéro ou un nom de satellite&#x202f;; Entrée lance la recherche, Échap efface</translation>
    </message>
    <message>
        <source>Opens the folder window to choose the download target</source>
        <translation>Ouvre la fenêtre des dossiers pour choisir le dossier cible</translation>
    </message>
    <message>
        <source>The Menu key or F1 opens the Help menu with About, Readme and History</source>
        <translation>La touche Menu ou F1 ouvre le menu Aide&#xa0;: À propos, Lisez-moi et Historique</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Preset Download Time</source>
        <translation>Programmer un téléchargement…</translation>
    </message>
    <message>
        <source>URL&apos;s</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>CDC Homepage</source>
        <translation>Site de CDC</translation>
    </message>
    <message>
        <source>Online Sat Info</source>
        <translation>Infos satellites en ligne</translation>
    </message>
    <message>
        <source>Addon Extras</source>
        <translation>Compléments</translation>
    </message>
    <message>
        <source>Open editing package</source>
        <translation>Ouvrir l’éditeur de notes</translation>
    </message>
    <message>
        <source>Clear files</source>
        <translation>Mettre les fichiers DAT à la corbeille</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Afficher l’écran d’accueil</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Show TLE Breakdown</source>
        <translation>Afficher le détail TLE</translation>
    </message>
    <message>
        <source>quorvel could not write its autostart entry %1.</source>
        <translation>quorvel n’a pas pu écrire son entrée de démarrage automatique %1.</translation>
    </message>
    <message>
        <source>quorvel could not remove its autostart entry %1.</source>
        <translation>quorvel n’a pas pu supprimer son entrée de démarrage automatique %1.</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Detailslist</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>On pressing the above button there may be a slight delay especially if you have selected a large number of satellites to display, please wait and the selected information will be eventually be displayed.</source>
        <translation>Après un clic sur le bouton ci-dessus, l’affichage peut prendre un moment, surtout si vous avez choisi beaucoup de satellites&#xa0;: patientez, les informations choisies vont s’afficher.</translation>
    </message>
    <message>
        <source>&amp;Return to main window</source>
        <translation>&amp;Fenêtre principale</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Enter selects the chosen results in the main window</source>
        <translation>Entrée sélectionne les résultats choisis dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Search results...</source>
        <translation>Résultats de la recherche</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>&amp;Return to main window</source>
        <translation>&amp;Fenêtre principale</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Current Date:</source>
        <translation>Aujourd’hui&#xa0;:</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Maintenant&#xa0;:</translation>
    </message>
    <message>
        <source>Download &amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Download T&amp;ime:</source>
        <translation>&amp;Heure&#xa0;:</translation>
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
        <translation>Dossier &amp;cible</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Choi&amp;sir</translation>
    </message>
    <message>
        <source>Set Do&amp;wnload Time</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Download</source>
        <translation>&amp;Déprogrammer</translation>
    </message>
    <message>
        <source>Return to &amp;main window</source>
        <translation>Fenêtre pri&amp;ncipale</translation>
    </message>
    <message>
        <source>&amp;Repeat every day</source>
        <translation>&amp;Répéter chaque jour</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Aujourd’&amp;hui</translation>
    </message>
    <message>
        <source>Categories to download at the set time</source>
        <translation>Catégories à télécharger au moment programmé</translation>
    </message>
    <message>
        <source>Calendar of the download date</source>
        <translation>Calendrier de la date du téléchargement</translation>
    </message>
    <message>
        <source>Enter on a day makes it the download date</source>
        <translation>Entrée sur un jour en fait la date du téléchargement</translation>
    </message>
    <message>
        <source>Scheduled download</source>
        <translation>Téléchargement programmé</translation>
    </message>
    <message>
        <source>Please enter the time &amp; date that you would like the download to take place. Then select the destination for these files (if you have CDC this will be set to a default, however you can alter it if wished), and also the TLE&apos;s that you want to download at the set time.</source>
        <translation>Indiquez la date et l’heure du téléchargement. Choisissez ensuite le dossier cible des fichiers (avec CDC, il est déjà réglé, mais vous pouvez le changer), ainsi que les fichiers TLE à télécharger au moment programmé.</translation>
    </message>
    <message>
        <source>Click below to designate the date on which you wish to download the selected TLE files</source>
        <translation>Cliquez ci-dessous sur le jour où télécharger les fichiers TLE choisis</translation>
    </message>
    <message>
        <source>The daily download could not be saved in %1: it runs while quorvel runs, but is lost when quorvel ends.</source>
        <translation>Le téléchargement quotidien n’a pas pu être enregistré dans %1&#xa0;: il a lieu tant que quorvel est ouvert, mais sera perdu quand vous quitterez quorvel.</translation>
    </message>
    <message>
        <source>The download is not set: %1.</source>
        <translation>Le téléchargement n’est pas programmé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Name of new folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Set Selection</source>
        <translation>&amp;Valider le choix</translation>
    </message>
    <message>
        <source>&amp;Create Folder</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Enter opens the highlighted folder; Set Selection takes the open one</source>
        <translation>Entrée ouvre le dossier en surbrillance&#x202f;; Valider le choix prend le dossier ouvert</translation>
    </message>
    <message>
        <source>Makes the open folder the download target and closes this window</source>
        <translation>Fait du dossier ouvert le dossier cible et ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Name of the folder to create</source>
        <translation>Nom du dossier à créer</translation>
    </message>
    <message>
        <source>Name of the folder to delete</source>
        <translation>Nom du dossier à supprimer</translation>
    </message>
    <message>
        <source>Creates a folder of the name beside it in the open folder</source>
        <translation>Crée dans le dossier ouvert un dossier du nom inscrit à côté</translation>
    </message>
    <message>
        <source>Deletes the empty folder of the name beside it from the open folder</source>
        <translation>Supprime du dossier ouvert le dossier vide du nom inscrit à côté</translation>
    </message>
    <message>
        <source>Download target folder</source>
        <translation>Dossier cible</translation>
    </message>
    <message>
        <source>The folder %1 was not deleted, as it is not empty: only an empty folder can be deleted.</source>
        <translation>Le dossier %1 n’a pas été supprimé, car il n’est pas vide&#xa0;: seul un dossier vide peut être supprimé.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The satellite&apos;s element lines and their decoded fields</source>
        <translation>Les lignes d’éléments du satellite et leurs champs décodés</translation>
    </message>
    <message>
        <source>TLE breakdown</source>
        <translation>Détail TLE</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Thank you for using Quorvel. The Quorvel project is always glad to hear how the program could serve you better: if something is missing, awkward or wrong, please e-mail your suggestions to %1. We are also drawing a map of the people who use Quorvel with the CDC sky-chart program. If you would like to be on it, tell us roughly where you observe from; the nearest town is plenty. Clear skies!</source>
        <translation>Merci d’utiliser Quorvel. Le projet Quorvel aime savoir comment le programme pourrait mieux vous servir&#xa0;: s’il manque quelque chose, si un point est malcommode ou faux, écrivez-nous vos suggestions à %1. Nous dressons aussi une carte des utilisateurs de Quorvel avec le programme de cartes du ciel CDC. Pour y figurer, dites-nous à peu près d’où vous observez&#x202f;; la ville la plus proche suffit. Bon ciel&#x202f;!</translation>
    </message>
    <message>
        <source>The Quorvel project</source>
        <translation>Le projet Quorvel</translation>
    </message>
    <message>
        <source>Any Queries or Suggestions Please Email Me: %1</source>
        <translation>Questions ou suggestions&#xa0;: écrivez à %1</translation>
    </message>
    <message>
        <source>Current Version Released On: 12-05-02</source>
        <translation>Version actuelle publiée le 12/05/02</translation>
    </message>
    <message>
        <source>History of Program:</source>
        <translation>Historique&#xa0;:</translation>
    </message>
    <message>
        <source>V2.0 Released on 26/12/03</source>
        <translation>V2.0 publiée le 26/12/03</translation>
    </message>
    <message>
        <source>Complete remake, additional files added to those available for download, search engine added, entire new satellite database</source>
        <translation>Refonte complète, nouveaux fichiers à télécharger, recherche de satellites, base de satellites entièrement nouvelle</translation>
    </message>
    <message>
        <source>V1.0 Released on 12/06/02</source>
        <translation>V1.0 publiée le 12/06/02</translation>
    </message>
    <message>
        <source>First release of main program</source>
        <translation>Première version du programme principal</translation>
    </message>
    <message>
        <source>Readme for Quorvel</source>
        <translation>Lisez-moi de Quorvel</translation>
    </message>
    <message>
        <source>Version 2.0 26/12/03</source>
        <translation>Version 2.0 du 26/12/03</translation>
    </message>
    <message>
        <source>What is Quorvel for?</source>
        <translation>À quoi sert Quorvel&#x202f;?</translation>
    </message>
    <message>
        <source>Quorvel keeps the satellite element files of the sky-chart program CDC up to date, so that CDC&apos;s satellite calendar always works from current orbits. Element sets age quickly: after a few weeks the predicted places of low satellites drift noticeably, so the files are worth refreshing often. This version fetches 31 category files from the new Celestrak web site, which now sorts its satellites into that many groups, instead of the 11 files of the previous version, and one combined file from a second site.</source>
        <translation>Quorvel tient à jour les fichiers d’éléments de satellites du programme de cartes du ciel CDC, pour que son calendrier des satellites parte toujours d’orbites récentes. Les jeux d’éléments vieillissent vite&#xa0;: au bout de quelques semaines, les positions prévues des satellites bas s’écartent nettement de la réalité&#x202f;; il vaut donc la peine de rafraîchir souvent les fichiers. Cette version télécharge 31 fichiers de catégorie depuis le nouveau site Celestrak, qui range désormais ses satellites en autant de groupes, au lieu des 11 fichiers de la version précédente, ainsi qu’un fichier combiné depuis un second site.</translation>
    </message>
    <message>
        <source>How does it work?</source>
        <translation>Comment ça marche&#x202f;?</translation>
    </message>
    <message>
        <source>Quorvel downloads the files you choose from the catalogue site and stores them in the folder you choose. Unless you pick another, that is CDC&apos;s own folder, which Quorvel finds by itself when CDC is installed, so CDC sees the new files the next time it reads them. A file downloaded again overwrites the older copy of the same name.</source>
        <translation>Quorvel télécharge les fichiers que vous choisissez depuis le site du catalogue et les range dans le dossier de votre choix. Sauf si vous en prenez un autre, c’est le dossier de CDC, que Quorvel trouve tout seul quand CDC est installé&#xa0;: CDC voit ainsi les nouveaux fichiers à sa prochaine lecture. Un fichier téléchargé à nouveau remplace l’ancienne copie du même nom.</translation>
    </message>
    <message>
        <source>To use the program:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Select one or more files in the list on the left of the main window (hold down Ctrl or Shift to pick several) and press Download. A small window pops up, confirms each file as it arrives and tells you when all of the selected downloads are complete.</source>
        <translation>Choisissez un ou plusieurs fichiers dans la liste à gauche de la fenêtre principale (Ctrl ou Maj enfoncée pour en prendre plusieurs) et cliquez sur «&#x202f;Télécharger&#x202f;». Une petite fenêtre s’ouvre, confirme chaque fichier à son arrivée et vous dit quand le téléchargement est terminé.</translation>
    </message>
    <message>
        <source>Should the program or the connection crash part of the way through, simply start Quorvel again and download the files once more; nothing else needs doing.</source>
        <translation>Si le programme ou la connexion tombe en cours de route, relancez simplement Quorvel et téléchargez de nouveau les fichiers&#x202f;; il n’y a rien d’autre à faire.</translation>
    </message>
    <message>
        <source>The element files live in the satellite subfolder of CDC&apos;s folder (cat/satellites), which is where CDC looks for them.</source>
        <translation>Les fichiers d’éléments se trouvent dans le sous-dossier des satellites du dossier de CDC (cat/satellites), là où CDC les cherche.</translation>
    </message>
    <message>
        <source>Extras:</source>
        <translation>Compléments&#xa0;:</translation>
    </message>
    <message>
        <source>Quorvel also keeps a database of information about satellites. Pick a file in the first list and then a satellite in the second list, and whatever the database holds on that satellite is shown in the browser beside them; select several satellites to see them all at once.</source>
        <translation>Quorvel tient aussi une base d’informations sur les satellites. Choisissez un fichier dans la première liste puis un satellite dans la seconde&#xa0;: ce que la base contient sur ce satellite s’affiche dans le navigateur à côté&#x202f;; choisissez plusieurs satellites pour les voir tous à la fois.</translation>
    </message>
    <message>
        <source>At the bottom of the window is a search: type part of a satellite&apos;s name or its catalogue number and press Search. The results window lists every match; select the ones you want and press &quot;return to main window&quot;, and Quorvel selects them in the main window for you.</source>
        <translation>En bas de la fenêtre se trouve une recherche&#xa0;: tapez une partie du nom d’un satellite ou son numéro de catalogue et cliquez sur «&#x202f;Rechercher un satellite par numéro ou par nom&#x202f;». La fenêtre des résultats liste chaque correspondance&#x202f;; choisissez celles qui vous intéressent et cliquez sur «&#x202f;Fenêtre principale&#x202f;»&#xa0;: Quorvel les sélectionne pour vous dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Opening the database editor:</source>
        <translation>Ouvrir l’éditeur de notes&#xa0;:</translation>
    </message>
    <message>
        <source>The database is edited with Ostrel, the editor that comes with Quorvel. Start it from its folder, which is Quorvel&apos;s own, or select a satellite in the second list and press the Escape key: the editor then opens with that satellite&apos;s name already filled in, ready for your notes.</source>
        <translation>La base se modifie avec Ostrel, l’éditeur de notes fourni avec Quorvel. Lancez-le depuis son dossier, qui est celui de Quorvel, ou choisissez un satellite dans la seconde liste et appuyez sur Échap&#xa0;: l’éditeur s’ouvre alors avec le nom de ce satellite déjà inscrit, prêt pour vos notes.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Attention&#xa0;:</translation>
    </message>
    <message>
        <source>DO NOT CHANGE LOOKUP.DAT OR DATAFILE.DAT YOURSELF. ONE OF THEM HOLDS THE INFORMATION AND THE OTHER IS THE INDEX THAT FINDS IT. ONLY THE EDITOR KEEPS THE TWO IN STEP: A CHANGE MADE TO EITHER FILE BY HAND LEAVES THE DATABASE UNREADABLE.</source>
        <translation>NE MODIFIEZ PAS VOUS-MÊME LOOKUP.DAT NI DATAFILE.DAT. L’UN CONTIENT LES INFORMATIONS, L’AUTRE EST L’INDEX QUI LES RETROUVE. SEUL L’ÉDITEUR DE NOTES GARDE LES DEUX EN ACCORD&#xa0;: UNE MODIFICATION À LA MAIN DE L’UN OU DE L’AUTRE REND LA BASE ILLISIBLE.</translation>
    </message>
    <message>
        <source>Satellite information wanted:</source>
        <translation>Informations sur les satellites recherchées&#xa0;:</translation>
    </message>
    <message>
        <source>The database is only as good as what goes into it. If you keep notes on satellites, or have data files of your own about them, please send them to the Quorvel project at %1 so that they can go into the database of the next release for everyone.</source>
        <translation>La base ne vaut que ce qu’on y met. Si vous tenez des notes sur des satellites, ou avez vos propres fichiers de données à leur sujet, envoyez-les au projet Quorvel à %1&#xa0;: elles entreront dans la base de la prochaine version, pour tout le monde.</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Information displayed for 1 satellite</source>
        <translation>Informations affichées pour 1 satellite</translation>
    </message>
    <message numerus="yes">
        <source>Information displayed for %n satellites</source>
        <translation>
            <numerusform>Informations affichées pour %n satellite</numerusform>
            <numerusform>Informations affichées pour %n satellites</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes are stored on this selection. Notes are written in the notes editor Ostrel: press Escape to open it with the selected satellite&apos;s name, write the notes and press AddInformation. The tray menu opens it too (Addon Extras, Open editing package). Help, Readme tells more.</source>
        <translation>Aucune note n’est enregistrée sur cette sélection. Les notes s’écrivent dans l’éditeur de notes Ostrel&#xa0;: appuyez sur Échap pour l’ouvrir avec le nom du satellite choisi, écrivez les notes et appuyez sur «&#x202f;Ajouter les notes&#x202f;». Le menu de l’icône de la zone de notification l’ouvre aussi (Compléments, Ouvrir l’éditeur de notes). Aide, Lisez-moi en dit plus.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>est illisible</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is larger than %1 KiB, which no settings file is</source>
        <translation>dépasse %1 Kio, ce qu’aucun fichier de réglages ne fait</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>1 byte</source>
        <translation>1&#xa0;octet</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n&#xa0;octet</numerusform>
            <numerusform>%n&#xa0;octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent: the number, then the sign</comment>
        <translation>%1&#x202f;%</translation>
    </message>
</context>
<context>
    <name>OmmReader</name>
    <message>
        <source>a quoted field of the row is never closed</source>
        <translation>un champ entre guillemets de la ligne n’est jamais fermé</translation>
    </message>
    <message>
        <source>text after the end of the array</source>
        <translation>du texte après la fin du tableau</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l’octet %2</translation>
    </message>
    <message>
        <source>the text ends early</source>
        <translation>le texte s’arrête trop tôt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>«&#x202f;%1&#x202f;» attendu</translation>
    </message>
    <message>
        <source>a nested value</source>
        <translation>une valeur imbriquée</translation>
    </message>
    <message>
        <source>a value expected</source>
        <translation>une valeur attendue</translation>
    </message>
    <message>
        <source>a control character in a string</source>
        <translation>un caractère de contrôle dans une chaîne</translation>
    </message>
    <message>
        <source>an unknown escape</source>
        <translation>un échappement inconnu</translation>
    </message>
    <message>
        <source>a broken \u escape</source>
        <translation>un échappement \u incomplet</translation>
    </message>
    <message>
        <source>the row has 1 field where the header names %1</source>
        <translation>la ligne a 1 champ alors que l’en-tête en nomme %1</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n fields where the header names %1</source>
        <translation>
            <numerusform>la ligne a %n champ alors que l’en-tête en nomme %1</numerusform>
            <numerusform>la ligne a %n champs alors que l’en-tête en nomme %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintedStatus</name>
    <message>
        <source>[file %1 of %2]</source>
        <translation>[fichier %1 sur %2]</translation>
    </message>
</context>
<context>
    <name>QtHttpClient</name>
    <message>
        <source>the address is not a valid URL</source>
        <translation>l’adresse n’est pas une URL valide</translation>
    </message>
    <message>
        <source>only http and https addresses are fetched</source>
        <translation>seules les adresses http et https sont téléchargées</translation>
    </message>
</context>
<context>
    <name>QtHttpFetch</name>
    <message>
        <source>the answer took longer than %1</source>
        <translation>la réponse a pris plus de %1</translation>
    </message>
    <message>
        <source>no connection within %1</source>
        <translation>pas de connexion en %1</translation>
    </message>
    <message>
        <source>no data for %1</source>
        <translation>aucune donnée pendant %1</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>le fichier dépasse %1</translation>
    </message>
    <message>
        <source>the site moved this address to %1</source>
        <translation>le site a déplacé cette adresse vers %1</translation>
    </message>
    <message>
        <source>the site&apos;s certificate is not trusted: %1</source>
        <translation>le certificat du site n’est pas reconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the connection was closed before the whole file arrived</source>
        <translation>la connexion a été fermée avant l’arrivée du fichier entier</translation>
    </message>
    <message>
        <source>no HTTP answer</source>
        <translation>pas de réponse HTTP</translation>
    </message>
</context>
<context>
    <name>ReferenceDatabase</name>
    <message>
        <source>An interrupted rebuild of %1 cannot be completed.</source>
        <translation>La reconstruction interrompue de %1 ne peut pas être achevée.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 est illisible.</translation>
    </message>
    <message>
        <source>%1 or %2 cannot be created.</source>
        <translation>Impossible de créer %1 ou %2.</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>est illisible</translation>
    </message>
</context>
<context>
    <name>SatelliteList</name>
    <message>
        <source>Number of Satellites In Selected TLE Files: %1</source>
        <translation>Satellites dans les fichiers TLE choisis&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SatelliteListPopulation</name>
    <message>
        <source>Quorvel - Propagating lists please wait as this may take a few seconds</source>
        <translation>Quorvel – Remplissage des listes, patientez quelques secondes…</translation>
    </message>
</context>
<context>
    <name>SatelliteSearch</name>
    <message>
        <source>Number of items found containing the search criterea &quot;%1&quot;: %2</source>
        <translation>Entrées trouvées contenant «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error in finding search criteria</source>
        <translation>Rien à rechercher</translation>
    </message>
    <message>
        <source>Cannot search due to absence of criteria</source>
        <translation>Tapez d’abord un numéro ou un nom de satellite.</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>the file %1</source>
        <translation>le fichier %1</translation>
    </message>
    <message>
        <source>it holds no daily download that quorvel can read</source>
        <translation>il ne contient aucun téléchargement quotidien lisible par quorvel</translation>
    </message>
    <message>
        <source>its entry %1 is missing or not as quorvel writes it</source>
        <translation>son entrée %1 manque ou n’est pas telle que quorvel l’écrit</translation>
    </message>
    <message>
        <source>it was written by a later version of quorvel</source>
        <translation>il a été écrit par une version plus récente de quorvel</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>today</source>
        <comment>the word a person may type in the date box for today</comment>
        <translation>aujourd’hui</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>%1 on %2</source>
        <comment>a time on a day</comment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>No site could be reached: the scheduled download gives up for now and runs again at %1.</source>
        <translation>Aucun site n’a pu être joint&#xa0;: le téléchargement programmé abandonne pour l’instant et reprendra à %1.</translation>
    </message>
    <message>
        <source>The scheduled download is due and waits for the network, until %1 at the latest.</source>
        <translation>L’heure du téléchargement programmé est venue&#x202f;; il attend le réseau, au plus tard jusqu’à %1.</translation>
    </message>
    <message>
        <source>No site could be reached: the scheduled download tries again at %1 (try %2 of %3).</source>
        <translation>Aucun site n’a pu être joint&#xa0;: le téléchargement programmé réessaiera à %1 (essai %2 sur %3).</translation>
    </message>
    <message>
        <source>Scheduled download, started at %1, try %2 of %3</source>
        <translation>Téléchargement programmé, commencé à %1, essai %2 sur %3</translation>
    </message>
    <message>
        <source>Scheduled download, started at %1</source>
        <translation>Téléchargement programmé, commencé à %1</translation>
    </message>
</context>
<context>
    <name>TleBreakdown</name>
    <message>
        <source>Line 1 of TLE Data: </source>
        <translation>Ligne 1 des données TLE&#xa0;: </translation>
    </message>
    <message>
        <source>Line 2 of TLE Data: </source>
        <translation>Ligne 2 des données TLE&#xa0;: </translation>
    </message>
    <message>
        <source>Error in computing satellite TLE parameters</source>
        <translation>Impossible de décoder le jeu d’éléments</translation>
    </message>
    <message>
        <source>No valid satellite or satellite TLE data found please check selected item and try again</source>
        <translation>Aucun satellite ni jeu d’éléments valable n’a été trouvé&#xa0;: vérifiez l’entrée choisie et réessayez.</translation>
    </message>
    <message>
        <source>More than one satellite selected</source>
        <translation>Plusieurs satellites choisis</translation>
    </message>
    <message>
        <source>Details can be returned only if one satellite is selected from the list, currently more than one list item is selected. Please reselect your choice and try again</source>
        <translation>Le détail TLE ne s’affiche que pour un seul satellite choisi dans la liste, or plusieurs entrées sont choisies. Choisissez-en un seul et réessayez.</translation>
    </message>
    <message>
        <source>This category is not downloaded yet</source>
        <translation>Cette catégorie n’est pas encore téléchargée</translation>
    </message>
    <message>
        <source>%1 is not in %2 yet: the breakdown reads the element sets downloaded there. Download the category first: select %3 in the list of files, keep .tle Format and press Download. Then try again.</source>
        <translation>%1 n’est pas encore dans %2&#xa0;: le détail TLE lit les jeux d’éléments qui y sont téléchargés. Téléchargez d’abord la catégorie&#xa0;: choisissez %3 dans la liste des fichiers, gardez «&#x202f;Format .tle&#x202f;» et appuyez sur «&#x202f;Télécharger&#x202f;». Puis réessayez.</translation>
    </message>
    <message>
        <source>The breakdown reads the element sets downloaded into CDC&apos;s folder (its cat/satellites folder), and no CDC folder is set: quorvel takes it from Install_Dir in ~/.config/Astro_PC/Ciel.conf (see man quorvel). Set it, download %1 and try again.</source>
        <translation>Le détail TLE lit les jeux d’éléments téléchargés dans le dossier de CDC (son dossier cat/satellites), et aucun dossier de CDC n’est défini&#xa0;: quorvel le prend dans Install_Dir de ~/.config/Astro_PC/Ciel.conf (voir man quorvel). Définissez-le, téléchargez %1 et réessayez.</translation>
    </message>
</context>
<context>
    <name>TleTrustReport</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>unknown, the line is shorter than 69 characters</source>
        <translation>inconnue, la ligne a moins de 69 caractères</translation>
    </message>
    <message>
        <source>unknown, column 69 holds no digit</source>
        <translation>inconnue, la colonne 69 ne contient pas de chiffre</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>wrong, the line says %1 but its digits give %2</source>
        <translation>fausse, la ligne indique %1 mais ses chiffres donnent %2</translation>
    </message>
    <message>
        <source> (written %1)</source>
        <translation> (écrit %1)</translation>
    </message>
    <message>
        <source>Catalogue number: </source>
        <translation>Numéro de catalogue&#xa0;: </translation>
    </message>
    <message>
        <source>line 1 says </source>
        <translation>la ligne 1 indique </translation>
    </message>
    <message>
        <source>, line 2 says </source>
        <translation>, la ligne 2 indique </translation>
    </message>
    <message>
        <source>; they differ</source>
        <translation>&#x202f;; ils diffèrent</translation>
    </message>
    <message>
        <source>Epoch: </source>
        <translation>Époque&#xa0;: </translation>
    </message>
    <message>
        <source>Age: </source>
        <translation>Âge&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>the epoch is %1 days in the future</source>
        <translation>
            <numerusform>l’époque est dans %1&#xa0;jour</numerusform>
            <numerusform>l’époque est dans %1&#xa0;jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1&#xa0;jour</numerusform>
            <numerusform>%1&#xa0;jours</numerusform>
        </translation>
    </message>
    <message>
        <source>, old: positions from it are poor</source>
        <translation>, ancien&#xa0;: les positions qui en découlent sont médiocres</translation>
    </message>
    <message>
        <source>, old</source>
        <translation>, ancien</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>Période&#xa0;: </translation>
    </message>
    <message>
        <source>Semi-major axis: </source>
        <translation>Demi-grand axe&#xa0;: </translation>
    </message>
    <message>
        <source>Apogee height: </source>
        <translation>Altitude de l’apogée&#xa0;: </translation>
    </message>
    <message>
        <source>Perigee height: </source>
        <translation>Altitude du périgée&#xa0;: </translation>
    </message>
    <message>
        <source>Checksum of line 1: </source>
        <translation>Somme de contrôle de la ligne 1&#xa0;: </translation>
    </message>
    <message>
        <source>Checksum of line 2: </source>
        <translation>Somme de contrôle de la ligne 2&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TleWriter</name>
    <message>
        <source>its %1 &quot;%2&quot; is not a number</source>
        <translation>son %1 «&#x202f;%2&#x202f;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>its %1 %2 is not a whole number of 0 or more</source>
        <translation>son %1 %2 n’est pas un entier positif ou nul</translation>
    </message>
    <message>
        <source>its %1 %2 is outside %3</source>
        <translation>son %1 %2 sort de l’intervalle %3</translation>
    </message>
    <message>
        <source>it has no %1</source>
        <translation>il n’a pas de %1</translation>
    </message>
    <message>
        <source>its catalogue number is past %1, the largest the TLE columns can carry</source>
        <translation>son numéro de catalogue dépasse %1, le plus grand que les colonnes TLE puissent contenir</translation>
    </message>
    <message>
        <source>its catalogue number has six digits and SixDigitNumbers=leave-out is set</source>
        <translation>son numéro de catalogue a six chiffres et le réglage SixDigitNumbers=leave-out est actif</translation>
    </message>
    <message>
        <source>its CLASSIFICATION_TYPE &quot;%1&quot; is not one letter</source>
        <translation>son CLASSIFICATION_TYPE «&#x202f;%1&#x202f;» n’est pas une lettre unique</translation>
    </message>
    <message>
        <source>its OBJECT_ID &quot;%1&quot; is not an international designator</source>
        <translation>son OBJECT_ID «&#x202f;%1&#x202f;» n’est pas une désignation internationale</translation>
    </message>
    <message>
        <source>its EPOCH &quot;%1&quot; is not a time from 1957 to 2056</source>
        <translation>son EPOCH «&#x202f;%1&#x202f;» n’est pas une date de 1957 à 2056</translation>
    </message>
    <message>
        <source>its MEAN_MOTION_DOT %1 is 1 or more</source>
        <translation>son MEAN_MOTION_DOT %1 vaut 1 ou plus</translation>
    </message>
    <message>
        <source>its %1 %2 is 1e9 or more</source>
        <translation>son %1 %2 vaut 1e9 ou plus</translation>
    </message>
    <message>
        <source>its EPHEMERIS_TYPE %1 has more than one digit</source>
        <translation>son EPHEMERIS_TYPE %1 a plus d’un chiffre</translation>
    </message>
    <message>
        <source>0 to 999.9999</source>
        <translation>de 0 à 999,9999</translation>
    </message>
    <message>
        <source>0 to 0.9999999</source>
        <translation>de 0 à 0,9999999</translation>
    </message>
    <message>
        <source>0 to 99.99999999 revolutions a day</source>
        <translation>de 0 à 99,99999999 révolutions par jour</translation>
    </message>
</context>
<context>
    <name>TrayPresence</name>
    <message>
        <source>Quorvel - Left Click to Maximise</source>
        <translation>Quorvel – Clic gauche pour restaurer la fenêtre</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so quorvel cannot wait in the tray: its window is minimised instead. It comes back from the task bar, or when quorvel is started again from its menu entry.</source>
        <translation>Ce bureau n’a pas de zone de notification, quorvel ne peut donc pas y attendre&#xa0;: sa fenêtre est réduite à la place. Elle revient depuis la barre des tâches, ou quand vous relancez quorvel depuis son entrée de menu.</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>by the Quorvel project</source>
        <translation>par le projet Quorvel</translation>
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
        <translation>Site de CDC</translation>
    </message>
    <message>
        <source>Online Sat Info</source>
        <translation>Infos satellites en ligne</translation>
    </message>
    <message>
        <source>The browser could not be started to show %1.</source>
        <translation>Le navigateur n’a pas pu être lancé pour afficher %1.</translation>
    </message>
    <message>
        <source>No address is set for &quot;%1&quot;. Write it as %2= in the [pages] section of %3.</source>
        <translation>Aucune adresse n’est réglée pour «&#x202f;%1&#x202f;». Inscrivez-la sous la forme %2= dans la section [pages] de %3.</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>A satellite name cannot hold a double quote (&quot;), a carriage return or a line feed. Nothing was stored.</source>
        <translation>Un nom de satellite ne peut contenir ni guillemet droit (&quot;), ni retour chariot, ni saut de ligne. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The reference database is in use by another program. Nothing was stored; please try again.</source>
        <translation>La base de référence est utilisée par un autre programme. Rien n’a été enregistré&#x202f;; réessayez.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so the reference database there cannot be changed. Nothing was stored.</source>
        <translation>Le dossier %1 est en lecture seule pour vous&#xa0;: la base de référence qui s’y trouve ne peut pas être modifiée. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The reference database was changed by another program. Nothing was stored; reload the list and try again.</source>
        <translation>La base de référence a été modifiée par un autre programme. Rien n’a été enregistré&#x202f;; rechargez la liste et réessayez.</translation>
    </message>
    <message>
        <source>The reference database could not be changed: %1: %2</source>
        <translation>La base de référence n’a pas pu être modifiée&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The reference database cannot grow past %1 bytes. Nothing was stored.</source>
        <translation>La base de référence ne peut pas dépasser %1&#xa0;octets. Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>mervane::Form1</name>
    <message>
        <source>Show Titles</source>
        <translation>Afficher les titres</translation>
    </message>
    <message>
        <source>Transfer Titles</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Titles of the satellite lists</source>
        <translation>Titres des listes de satellites</translation>
    </message>
    <message>
        <source>There was nothing to transfer: none of the pick files exists. Run the picker first.</source>
        <translation>Il n’y avait rien à transférer&#xa0;: aucun fichier de relevé n’existe. Lancez d’abord le Sélecteur Quorvel.</translation>
    </message>
    <message>
        <source>The satellite lists are written from the pick files, and the pick files deleted.</source>
        <translation>Les listes de satellites ont été écrites à partir des fichiers de relevé, qui ont été supprimés.</translation>
    </message>
    <message>
        <source>Title Transfer</source>
        <translation>Transfert des titres Quorvel</translation>
    </message>
</context>
<context>
    <name>openwin</name>
    <message>
        <source>Continue opening program</source>
        <translation>Ouvrir Quorvel</translation>
    </message>
    <message>
        <source>Quorvel splash</source>
        <translation>Écran d’accueil de Quorvel</translation>
    </message>
</context>
<context>
    <name>ostrel::DataEditor</name>
    <message>
        <source>The list of names could not be read, so nothing was stored.</source>
        <translation>La liste des noms n’a pas pu être lue&#xa0;: rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>No name is selected in the list, so nothing was changed. Select the name first.</source>
        <translation>Aucun nom n’est choisi dans la liste&#xa0;: rien n’a été modifié. Choisissez d’abord le nom.</translation>
    </message>
</context>
<context>
    <name>ostrel::Form1</name>
    <message>
        <source>Satellite &amp;Name:</source>
        <translation>&amp;Nom du satellite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;AddInformation</source>
        <translation>&amp;Ajouter les notes</translation>
    </message>
    <message>
        <source>Notes on the satellite</source>
        <translation>Notes sur le satellite</translation>
    </message>
    <message>
        <source>Enter with Shift, Ctrl or Alt adds the notes to the database</source>
        <translation>Entrée avec Maj, Ctrl ou Alt ajoute les notes à la base</translation>
    </message>
    <message>
        <source>The reference database is in use by another program. The notes can be typed meanwhile and added once it is done.</source>
        <translation>La base de référence est utilisée par un autre programme. Vous pouvez saisir les notes en attendant et les ajouter quand il aura fini.</translation>
    </message>
    <message>
        <source>Details for this satellite already exits in this database file</source>
        <translation>La base contient déjà des notes sur ce satellite</translation>
    </message>
    <message>
        <source>Data entry error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>No name or information has been added please try again</source>
        <translation>Vous n’avez saisi ni nom ni notes&#x202f;; réessayez.</translation>
    </message>
    <message>
        <source>The notes were not added.

</source>
        <translation>Les notes n’ont pas été ajoutées.

</translation>
    </message>
    <message>
        <source>Satellite Reference Entry Window</source>
        <translation>Saisie des notes sur un satellite</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Catalog Number: </source>
        <translation>Numéro de catalogue&#xa0;: </translation>
    </message>
    <message>
        <source>Details about the satellite: </source>
        <translation>Notes sur le satellite&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ostrel::Form2</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Satellites in the database</source>
        <translation>Satellites de la base</translation>
    </message>
    <message>
        <source>Notes on the chosen satellite</source>
        <translation>Notes sur le satellite choisi</translation>
    </message>
    <message numerus="yes">
        <source>Files contained in list: %n</source>
        <translation>
            <numerusform>Noms dans la liste&#xa0;: %n</numerusform>
            <numerusform>Noms dans la liste&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of names could not be read.</source>
        <translation>La liste des noms n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The notes on &quot;%1&quot; could not be read.</source>
        <translation>Les notes sur «&#x202f;%1&#x202f;» n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The notes were not updated.</source>
        <translation>Les notes n’ont pas été mises à jour.</translation>
    </message>
    <message>
        <source>The entry was not deleted.</source>
        <translation>L’entrée n’a pas été supprimée.</translation>
    </message>
    <message>
        <source>Data Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
</context>
<context>
    <name>picker::Form1</name>
    <message>
        <source>Pick</source>
        <translation>Relever</translation>
    </message>
    <message>
        <source>No pick file was written.</source>
        <translation>Aucun fichier de relevé n’a été écrit.</translation>
    </message>
    <message>
        <source>Pick files written: %1.</source>
        <translation>Fichiers de relevé écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Sélecteur Quorvel</translation>
    </message>
</context>
</TS>
