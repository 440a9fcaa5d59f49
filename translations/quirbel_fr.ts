<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel version %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel est une production Tarnwick. Il est libre d’utilisation et de partage, et fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Les blagues fournies avec Quirbel ont été écrites pour lui par les personnes qui l’ont fait. Faites glisser l’icône de ce programme dans votre groupe de démarrage pour voir une nouvelle blague à chaque démarrage de Windows.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Fait par les développeurs de Quirbel, pour tous ceux à qui un sourire ferait du bien.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Merci de rire avec nous.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Nouvelle blague</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Imprimer la blague</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Copier la blague</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Censure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Censure...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Blague</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>La blague affichée ; Nouvelle blague dans le menu Fichier en tire une autre</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Focus du clavier</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Garde le focus du clavier pour que la blague ne puisse pas être modifiée ; ce qui est tapé ici n’est pas utilisé. La blague est dans l’affichage Blague.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Une nouvelle blague, l’impression de la blague affichée et la sortie du programme</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>La copie de la blague affichée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>La recherche des blagues qui contiennent un texte</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Les thèmes censurés, et le rire à chaque nouvelle blague</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Les thèmes cochés sont censurés : une blague qui en mentionne un s’affiche comme CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>À propos du programme et de la censure</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Erreur dans Main : %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Le Quirbel du jour</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Blonde</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Criminel</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Médecin</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>Troubles &amp;émotionnels</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Ingénieur</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>E&amp;thnique</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Agriculteur</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Féminin</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Hétérosexuel</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omosexuel</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>A&amp;vocat</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>Mascu&amp;lin</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>Troubles me&amp;ntaux</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>Handicap &amp;physique</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Race</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>Reli&amp;gion</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Beaucoup des blagues affichées par ce programme pourront sembler offensantes à certains. Cependant, cette version de Quirbel dispose d’une option de censure dont toutes les catégories de correction sont activées (cochées) par défaut. Dans cet état par défaut, très peu de blagues seront affichées sans censure. Pour voir les blagues d’une catégorie de censure donnée, l’utilisateur doit décocher explicitement cette catégorie dans le menu « Options, Censure ».</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Nous, chez Tarnwick, vous prions de nous excuser pour tout désagrément que cela pourrait vous causer, mais nous pensons qu’il ne devrait désormais plus y avoir de motif sérieux de plainte pour des raisons de correction.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Nous vous remercions d’essayer ce logiciel et espérons que vous saurez l’apprécier avec la légèreté dans laquelle il a été conçu.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>Quirbel dispose désormais d’une censure de correction politique à faire soi-même ! Dans le menu « Options », cliquez sur « Censure », puis cliquez pour activer les thèmes que vous souhaitez censurer.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>La meilleure censure est celle qu’on s’impose. Quand vos thèmes indésirables sont cochés, non seulement tout sera plus lent, mais vous ne pourrez plus voir les blagues qui contiennent ces thèmes !</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Saisissez le texte à rechercher dans la collection de blagues :</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Recherche Quirbel</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Texte recherché introuvable.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Erreur dans OptionsSound : %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Erreur : fichier quirbl.dat introuvable. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Le chemin est un dossier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Lien non suivi</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d’E/S du périphérique</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Impossible d’ouvrir le presse-papiers</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d’imprimante</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Erreur du périphérique audio</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
</context>
</TS>
