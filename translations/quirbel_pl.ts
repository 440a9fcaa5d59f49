<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel, wersja %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel to produkcja firmy Tarnwick. Można go swobodnie używać i udostępniać; jest dostarczany w takim stanie, w jakim jest, bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Dowcipy dołączone do Quirbela napisali specjalnie dla niego ludzie, którzy go stworzyli. Przeciągnij ikonę tego programu do grupy autostartu, aby przy każdym uruchomieniu Windows zobaczyć nowy dowcip.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Stworzony przez twórców Quirbela dla każdego, komu przyda się uśmiech.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Dziękujemy, że śmiejesz się razem z nami.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Nowy dowcip</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Drukuj dowcip</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Kopiuj dowcip</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Cenzura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żaden</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Cenzura...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Dowcip</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>Wyświetlany dowcip; Nowy dowcip w menu Plik losuje inny</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Fokus klawiatury</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Trzyma fokus klawiatury, aby dowcipu nie dało się edytować; to, co tu wpisano, nie jest używane. Dowcip jest w polu Dowcip.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Nowy dowcip, drukowanie wyświetlanego dowcipu i wyjście z programu</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Kopiowanie wyświetlanego dowcipu do schowka</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Szukanie dowcipów zawierających tekst</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Cenzurowane tematy i śmiech przy każdym nowym dowcipie</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Zaznaczone tematy są cenzurowane: dowcip, który wspomina o jednym z nich, jest wyświetlany jako CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>O programie i o cenzurze</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Błąd w Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Dzisiejszy Quirbel</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Blondynka</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Przestępca</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Lekarz</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Emocjonalnie ograniczony</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Inżynier</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>E&amp;tniczny</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Rolnik</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Kobieta</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Heteroseksualny</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omoseksualny</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>&amp;Adwokat</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Mężczyzna</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>&amp;Umysłowo ograniczony</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>&amp;Fizycznie ograniczony</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>Ra&amp;sa</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>Reli&amp;gia</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OSTRZEŻENIE</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Wiele dowcipów wyświetlanych przez ten program może się niektórym wydać obraźliwe. Jednak ta wersja Quirbela ma opcję cenzury, w której domyślnie wszystkie kategorie poprawności są włączone (zaznaczone). W tym domyślnym stanie bardzo niewiele dowcipów zostanie wyświetlonych bez cenzury. Aby zobaczyć dowcipy z danej kategorii cenzury, użytkownik musi wyraźnie odznaczyć tę kategorię w menu „Opcje, Cenzura”.</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>My tutaj w Tarnwick przepraszamy za wszelkie niedogodności, jakie może to Ci sprawić, ale wierzymy, że teraz nie powinno już być żadnego wiarygodnego powodu do skarg ze względu na poprawność.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Dziękujemy za wypróbowanie tego programu i mamy nadzieję, że będziesz się nim cieszyć z takim brakiem powagi, z jakim został pomyślany.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>Quirbel ma teraz funkcję cenzury poprawności politycznej do samodzielnego ustawienia! W menu „Opcje” kliknij „Cenzura”, a następnie kliknij, aby włączyć tematy, które chcesz cenzurować.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>Najlepsza cenzura to ta narzucona sobie samemu. Gdy niechciane tematy są zaznaczone, nie tylko wszystko zwolni, ale też nie zobaczysz dowcipów zawierających te tematy!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Wpisz tekst, którego chcesz szukać w zbiorze dowcipów:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Szukanie w Quirbelu</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Nie znaleziono szukanego tekstu.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Błąd w OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Błąd: nie można znaleźć pliku quirbl.dat. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Zła nazwa lub numer pliku</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Ścieżka jest katalogiem</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Nie podążono za dowiązaniem</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Błąd wejścia-wyjścia urządzenia</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zbyt wiele plików</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Nie można otworzyć schowka</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Błąd drukarki</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Błąd urządzenia dźwiękowego</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
</context>
</TS>
