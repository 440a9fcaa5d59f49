<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel Version %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel ist eine Produktion von Tarnwick. Es darf frei benutzt und weitergegeben werden und kommt so, wie es ist, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Die Witze, die Quirbel mitbringt, haben die Leute, die es gemacht haben, eigens dafür geschrieben. Ziehen Sie das Symbol dieses Programms in Ihre Autostart-Gruppe, um bei jedem Start von Windows einen neuen Witz zu sehen.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Gemacht von den Quirbel-Entwicklern, für alle, die ein Lächeln brauchen können.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Danke, dass Sie mit uns lachen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Neuer Witz</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Witz drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Witz kopieren</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Zensur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Zensur...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Witz</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>Der angezeigte Witz; Neuer Witz im Menü Datei zieht einen anderen</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Tastaturfokus</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Hält den Tastaturfokus, damit der Witz nicht bearbeitet werden kann; was hier getippt wird, wird nicht verwendet. Der Witz steht in der Witz-Anzeige.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Ein neuer Witz, den angezeigten Witz drucken und das Programm verlassen</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Den angezeigten Witz in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Die Witze finden, die einen Text enthalten</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Die zensierten Themen und das Lachen zu jedem neuen Witz</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Angekreuzte Themen werden zensiert: ein Witz, der eines erwähnt, erscheint als CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>Über das Programm und über die Zensur</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Fehler in Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Quirbel des Tages</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Blondine</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Verbrecher</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Arzt</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Emotional benachteiligt</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Ingenieur</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>E&amp;thnisch</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>Ba&amp;uer</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Weiblich</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Heterosexuell</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omosexuell</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>Anwa&amp;lt</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Männlich</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>&amp;Geistig benachteiligt</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>&amp;Körperlich benachteiligt</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>Haut&amp;farbe</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>&amp;Religion</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Viele der Witze, die dieses Programm anzeigt, könnten manchen anstößig erscheinen. Diese Version von Quirbel hat jedoch eine Zensur, bei der von Haus aus alle Korrektheitskategorien eingeschaltet (angekreuzt) sind. In diesem Grundzustand werden nur sehr wenige Witze ohne Zensur angezeigt. Um die Witze einer bestimmten Zensurkategorie zu sehen, muss der Benutzer die Kategorie ausdrücklich im Menü „Optionen, Zensur“ abwählen.</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Wir hier bei Tarnwick entschuldigen uns für alle Unannehmlichkeiten, die Ihnen daraus entstehen mögen, glauben aber, dass es nun keinen glaubwürdigen Grund mehr für Beschwerden aus Gründen der Korrektheit geben sollte.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Wir danken Ihnen, dass Sie diese Software ausprobieren, und hoffen, dass Sie sie so unernst genießen können, wie sie gemeint ist.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>Quirbel hat jetzt eine Zensur für politische Korrektheit zum Selbermachen! Klicken Sie im Menü „Optionen“ auf „Zensur“ und dann auf die Themen, die Sie zensieren möchten.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>Die beste Zensur ist die selbst auferlegte. Wenn Ihre unerwünschten Themen angekreuzt sind, wird nicht nur alles langsamer, Sie können die Witze mit diesen Themen auch nicht mehr sehen!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Bitte geben Sie den Text ein, nach dem Sie in der Witzsammlung suchen möchten:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Quirbel-Suche</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Suchtext nicht gefunden.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Fehler in OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Fehler: Die Datei quirbl.dat ist nicht zu finden. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer ungültig</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Pfad ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Verknüpfung nicht gefolgt</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Zwischenablage kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Fehler des Tongeräts</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
</context>
</TS>
