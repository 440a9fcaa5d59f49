<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel versão %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel é uma produção da Tarnwick. É livre para usar e compartilhar, e vem como está, sem garantia de nenhum tipo.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>As piadas que vêm com o Quirbel foram escritas para ele pelas pessoas que o fizeram. Arraste o ícone deste programa para o seu grupo de inicialização para ver uma piada nova toda vez que iniciar o Windows.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Feito pelos desenvolvedores do Quirbel, para qualquer um que precise de um sorriso.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Obrigado por rir com a gente.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Nova piada</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Imprimir piada</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Copiar piada</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Censorship</source>
        <translation>&amp;Censura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Censura...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Piada</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>A piada exibida; Nova piada no menu Arquivo sorteia outra</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Foco do teclado</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Mantém o foco do teclado para que a piada não possa ser editada; o que é digitado aqui não é usado. A piada está na área Piada.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Uma nova piada, imprimir a piada exibida e sair do programa</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Copiar a piada exibida para a área de transferência</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Localizar as piadas que contêm um texto</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Os temas censurados e a risada a cada nova piada</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Os temas marcados são censurados: uma piada que menciona um deles aparece como CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>Sobre o programa e sobre a censura</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Erro em Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>O Quirbel de hoje</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Loira</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Criminoso</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Médico</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>&amp;Emocionalmente limitado</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>E&amp;ngenheiro</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>É&amp;tnico</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Agricultor</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Feminino</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Heterossexual</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omossexual</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>Ad&amp;vogado</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>Ma&amp;sculino</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>Mentalmente l&amp;imitado</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>Fisicamente limita&amp;do</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Raça</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>Reli&amp;gião</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Muitas das piadas exibidas por este programa podem ser consideradas ofensivas por algumas pessoas. No entanto, esta versão do Quirbel tem uma opção de censura que, por padrão, tem todas as suas categorias de correção ativadas (marcadas). Nessa condição padrão, pouquíssimas piadas serão exibidas sem censura. Para ver as piadas de uma determinada categoria de censura, o usuário precisa desmarcar explicitamente a categoria no menu “Opções, Censura”.</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Nós aqui da Tarnwick pedimos desculpas por qualquer inconveniente que isso possa lhe causar, mas acreditamos que agora não deve mais haver nenhum motivo crível de reclamação por questões de correção.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Agradecemos por experimentar este software e esperamos que você consiga aproveitá-lo da maneira nada séria com que ele foi pensado.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>O Quirbel agora tem um recurso de censura de correção política faça você mesmo! No menu “Opções”, clique em “Censura” e depois clique para ativar os temas que deseja censurar.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>A melhor censura é a autoimposta. Quando os seus temas indesejados estiverem marcados, não só tudo ficará mais lento, como você não conseguirá ver as piadas que contêm esses temas!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Digite o texto que deseja procurar na coleção de piadas:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Pesquisa do Quirbel</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Texto procurado não encontrado.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Erro em OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Erro: não foi possível encontrar o arquivo quirbl.dat. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome ou número de arquivo inválido</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>O caminho é uma pasta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Link não seguido</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S do dispositivo</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Arquivos demais</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>Não é possível abrir a área de transferência</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erro da impressora</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Erro do dispositivo de som</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
</context>
</TS>
