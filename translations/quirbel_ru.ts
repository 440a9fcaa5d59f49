<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel, версия %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel — продукция Tarnwick. Программу можно свободно использовать и распространять; она предоставляется как есть, без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Анекдоты, которые поставляются с Quirbel, написали для него те, кто его сделал. Перетащите значок этой программы в группу автозагрузки, чтобы видеть новый анекдот при каждом запуске Windows.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Сделано разработчиками Quirbel для всех, кому не помешает улыбка.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Спасибо, что смеётесь вместе с нами.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Новый анекдот</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Напечатать анекдот</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Копировать анекдот</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Цензура</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>О цензуре...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Анекдот</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>Показанный анекдот; «Новый анекдот» в меню «Файл» вытягивает другой</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Фокус клавиатуры</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Держит фокус клавиатуры, чтобы анекдот нельзя было изменить; то, что здесь набрано, не используется. Анекдот — в поле «Анекдот».</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Новый анекдот, печать показанного анекдота и выход из программы</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Копирование показанного анекдота в буфер обмена</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Поиск анекдотов, содержащих текст</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Цензурируемые темы и смех при каждом новом анекдоте</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Отмеченные темы цензурируются: анекдот, упоминающий одну из них, показан как CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>О программе и о цензуре</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Ошибка в Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>Quirbel дня</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Блондинки</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>Пр&amp;еступники</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Врачи</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Эмоционально ограниченные</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Инженеры</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>Э&amp;тнические</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Фермеры</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Женщины</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Гетеросексуалы</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>Г&amp;омосексуалы</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>&amp;Адвокаты</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Мужчины</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>&amp;Умственно ограниченные</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>Фи&amp;зически ограниченные</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Раса</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>Ре&amp;лигия</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Многие анекдоты, которые показывает эта программа, кому-то могут показаться оскорбительными. Однако в этой версии Quirbel есть цензура, у которой по умолчанию включены (отмечены) все категории корректности. В этом исходном состоянии очень немногие анекдоты будут показаны без цензуры. Чтобы увидеть анекдоты определённой категории цензуры, пользователь должен явно снять отметку с этой категории в меню «Настройки, Цензура».</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Мы в Tarnwick приносим извинения за все неудобства, которые это может вам доставить, но полагаем, что теперь не должно остаться ни одного убедительного повода для жалоб из соображений корректности.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Благодарим вас за то, что вы попробовали эту программу, и надеемся, что вы сможете наслаждаться ею так же несерьёзно, как она задумана.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>В Quirbel теперь есть цензура политкорректности, которую вы настраиваете сами! В меню «Настройки» выберите «Цензура», а затем отметьте темы, которые хотите цензурировать.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>Лучшая цензура — та, которую налагаешь на себя сам. Когда нежелательные темы отмечены, программа не только станет работать медленнее, но вы ещё и не сможете увидеть анекдоты на эти темы!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Введите текст, который нужно найти в собрании анекдотов:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Поиск в Quirbel</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Искомый текст не найден.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Ошибка в OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Ошибка: не удаётся найти файл quirbl.dat. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неверное имя или номер файла</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>Путь указывает на папку</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Ссылка не прослежена</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Слишком много файлов</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Не удаётся открыть буфер обмена</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Ошибка принтера</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Ошибка звукового устройства</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
</context>
</TS>
