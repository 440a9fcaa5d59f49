<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel versione %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel è una produzione Tarnwick. Si può usare e condividere liberamente, ed è fornito così com’è, senza garanzie di alcun tipo.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Le barzellette fornite con Quirbel sono state scritte apposta dalle persone che lo hanno realizzato. Trascina l’icona di questo programma nel gruppo di esecuzione automatica per vedere una nuova barzelletta ogni volta che avvii Windows.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Realizzato dagli sviluppatori di Quirbel, per chiunque abbia bisogno di un sorriso.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Grazie di ridere con noi.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Nuova barzelletta</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Stampa barzelletta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Copia barzelletta</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Censura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Censura...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Barzelletta</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>La barzelletta mostrata; Nuova barzelletta nel menu File ne estrae un’altra</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Focus della tastiera</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Tiene il focus della tastiera perché la barzelletta non si possa modificare; ciò che si scrive qui non viene usato. La barzelletta è nel riquadro Barzelletta.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Una nuova barzelletta, la stampa di quella mostrata e l’uscita dal programma</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>La copia negli appunti della barzelletta mostrata</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>La ricerca delle barzellette che contengono un testo</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Gli argomenti censurati e la risata a ogni nuova barzelletta</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Gli argomenti spuntati sono censurati: una barzelletta che ne nomina uno appare come CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>Informazioni sul programma e sulla censura</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Errore in Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Il Quirbel di oggi</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Bionda</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Criminale</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Medico</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Emotivamente svantaggiato</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Ingegnere</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>E&amp;tnico</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Agricoltore</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Femminile</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>Etero&amp;sessuale</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>&amp;Omosessuale</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>A&amp;vvocato</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>Masc&amp;hile</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>Me&amp;ntalmente svantaggiato</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>Fisicamente svanta&amp;ggiato</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>Ra&amp;zza</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>&amp;Religione</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVVERTENZA</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Molte delle barzellette mostrate da questo programma potrebbero risultare offensive per qualcuno. Tuttavia questa versione di Quirbel ha un’opzione di censura che in partenza ha tutte le sue categorie di correttezza attivate (spuntate). In questa condizione predefinita, pochissime barzellette verranno mostrate senza censura. Per vedere le barzellette di una particolare categoria di censura, l’utente deve togliere esplicitamente la spunta alla categoria nel menu «Opzioni, Censura».</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Noi qui alla Tarnwick ci scusiamo per ogni disagio che questo possa causarti, ma crediamo che ora non debba più esserci alcun motivo credibile di lamentela per ragioni di correttezza.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Ti ringraziamo per aver provato questo programma e speriamo che tu possa goderlo con la leggerezza con cui è stato pensato.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>Quirbel ora ha una funzione di censura della correttezza politica fai-da-te! Dal menu «Opzioni» fai clic su «Censura» e poi fai clic per attivare gli argomenti che vuoi censurare.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>La censura migliore è quella che ci si impone da sé. Quando gli argomenti indesiderati sono spuntati, non solo tutto andrà più lento, ma non potrai nemmeno vedere le barzellette che li contengono!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Inserisci il testo da cercare nella raccolta di barzellette:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Ricerca di Quirbel</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Testo cercato non trovato.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Errore in OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Errore: impossibile trovare il file quirbl.dat. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome o numero di file non valido</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Il percorso è una cartella</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Collegamento non seguito</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O del dispositivo</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Troppi file</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Impossibile aprire gli appunti</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Errore della stampante</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Errore del dispositivo audio</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
</context>
</TS>
