<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel verze %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel je produkce firmy Tarnwick. Smí se volně používat a sdílet a dodává se tak, jak je, bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Vtipy, které jsou s Quirbelem dodávány, pro něj napsali lidé, kteří ho vytvořili. Přetáhněte ikonu tohoto programu do skupiny Po spuštění a při každém startu Windows uvidíte nový vtip.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Vytvořili vývojáři Quirbelu pro každého, komu se hodí úsměv.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Děkujeme, že se smějete s námi.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Nový vtip</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Vytisknout vtip</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Kopírovat vtip</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Najít...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Najít &amp;další</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Cenzura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Cenzura...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Vtip</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>Zobrazený vtip; Nový vtip v nabídce Soubor vylosuje jiný</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Zaměření klávesnice</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Drží zaměření klávesnice, aby vtip nešel upravit; co se sem napíše, se nepoužije. Vtip je v poli Vtip.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Nový vtip, tisk zobrazeného vtipu a ukončení programu</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Kopírování zobrazeného vtipu do schránky</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Hledání vtipů, které obsahují text</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Cenzurovaná témata a smích s každým novým vtipem</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Zaškrtnutá témata jsou cenzurována: vtip, který některé zmiňuje, se zobrazí jako CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>O programu a o cenzuře</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Chyba v Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Dnešní Quirbel</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Blondýna</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Zločinec</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Lékař</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Citově omezený</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Inženýr</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>&amp;Etnikum</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Farmář</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Žena</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Heterosexuál</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omosexuál</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>&amp;Advokát</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Muž</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>&amp;Duševně omezený</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>&amp;Tělesně omezený</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Rasa</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>&amp;Náboženství</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VAROVÁNÍ</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Mnohé z vtipů, které tento program zobrazuje, mohou někomu připadat urážlivé. Tato verze Quirbelu však má volbu cenzury, která má ve výchozím stavu zapnuté (zaškrtnuté) všechny kategorie korektnosti. V tomto výchozím stavu se bez cenzury zobrazí jen velmi málo vtipů. Chce-li uživatel vidět vtipy určité kategorie cenzury, musí tuto kategorii výslovně odškrtnout v nabídce „Možnosti, Cenzura“.</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>My ve firmě Tarnwick se omlouváme za všechny nepříjemnosti, které vám to může způsobit, ale věříme, že nyní by již neměl existovat žádný věrohodný důvod ke stížnostem z hlediska korektnosti.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Děkujeme, že jste tento software vyzkoušeli, a doufáme, že si ho dokážete užít tak nevážně, jak byl zamýšlen.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>Quirbel má nyní funkci cenzury politické korektnosti pro kutily! V nabídce „Možnosti“ klikněte na „Cenzura“ a potom klikáním zapněte témata, která chcete cenzurovat.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>Nejlepší cenzura je ta, kterou si uložíte sami. Když jsou vaše nežádoucí témata zaškrtnutá, nejen že se vše zpomalí, ale navíc neuvidíte vtipy, které tato témata obsahují!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Zadejte text, který chcete hledat ve sbírce vtipů:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Hledání v Quirbelu</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Hledaný text nebyl nalezen.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Chyba v OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Chyba: soubor quirbl.dat nelze najít. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Chybný název nebo číslo souboru</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Čtení za koncem souboru</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Cesta je složka</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Odkaz nebyl následován</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Vstupně-výstupní chyba zařízení</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Přetečení</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Příliš mnoho souborů</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Schránku nelze otevřít</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Chyba tiskárny</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Chyba zvukového zařízení</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Vnitřní chyba</translation>
    </message>
</context>
</TS>
