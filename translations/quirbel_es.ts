<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>platform</name>
    <message>
        <source>Quirbel version %1</source>
        <translation>Quirbel versión %1</translation>
    </message>
    <message>
        <source>Quirbel is a Tarnwick production. It is free to use and to share, and comes as it is, without warranty of any kind.</source>
        <translation>Quirbel es una producción de Tarnwick. Se puede usar y compartir libremente, y se ofrece tal cual, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>The jokes that come with Quirbel were written for it by the people who made it. Drag this program&apos;s icon into your startup group to see a new joke every time you start Windows.</source>
        <translation>Los chistes que trae Quirbel los escribieron para él las personas que lo hicieron. Arrastre el icono de este programa a su grupo de inicio para ver un chiste nuevo cada vez que inicie Windows.</translation>
    </message>
    <message>
        <source>Made by the Quirbel developers, for anyone who could use a smile.</source>
        <translation>Hecho por los desarrolladores de Quirbel, para todo aquel a quien le venga bien una sonrisa.</translation>
    </message>
    <message>
        <source>Thank you for laughing with us.</source>
        <translation>Gracias por reírse con nosotros.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Joke</source>
        <translation>Chiste nuevo</translation>
    </message>
    <message>
        <source>Print Joke</source>
        <translation>Imprimir chiste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Copy Joke</source>
        <translation>Copiar chiste</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Censorship...</source>
        <translation>Censura...</translation>
    </message>
    <message>
        <source>Joke</source>
        <translation>Chiste</translation>
    </message>
    <message>
        <source>The joke shown; New Joke on the File menu draws another</source>
        <translation>El chiste mostrado; Chiste nuevo en el menú Archivo saca otro</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Foco del teclado</translation>
    </message>
    <message>
        <source>Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. The joke is in the Joke display.</source>
        <translation>Retiene el foco del teclado para que el chiste no se pueda editar; lo que se escriba aquí no se usa. El chiste está en la vista Chiste.</translation>
    </message>
    <message>
        <source>A new joke, printing the joke shown, and leaving the program</source>
        <translation>Un chiste nuevo, imprimir el chiste mostrado y salir del programa</translation>
    </message>
    <message>
        <source>Copying the joke shown to the clipboard</source>
        <translation>Copiar el chiste mostrado al portapapeles</translation>
    </message>
    <message>
        <source>Finding the jokes that hold a text</source>
        <translation>Buscar los chistes que contienen un texto</translation>
    </message>
    <message>
        <source>The censored topics, and the laugh with each new joke</source>
        <translation>Los temas censurados y la risa con cada chiste nuevo</translation>
    </message>
    <message>
        <source>Checked topics are censored: a joke that mentions one shows as CENSORED</source>
        <translation>Los temas marcados se censuran: un chiste que menciona uno se muestra como CENSORED</translation>
    </message>
    <message>
        <source>About the program, and about censorship</source>
        <translation>Acerca del programa y de la censura</translation>
    </message>
    <message>
        <source>Error in Main: %1 %2</source>
        <translation>Error en Main: %1 %2</translation>
    </message>
    <message>
        <source>Today&apos;s Quirbel</source>
        <translation>El Quirbel de hoy</translation>
    </message>
    <message>
        <source>&amp;Blonde</source>
        <translation>&amp;Rubia</translation>
    </message>
    <message>
        <source>&amp;Criminal</source>
        <translation>&amp;Delincuente</translation>
    </message>
    <message>
        <source>&amp;Doctor</source>
        <translation>&amp;Médico</translation>
    </message>
    <message>
        <source>Em&amp;otionally Challenged</source>
        <translation>Con problemas &amp;emocionales</translation>
    </message>
    <message>
        <source>&amp;Engineer</source>
        <translation>&amp;Ingeniero</translation>
    </message>
    <message>
        <source>E&amp;thnic</source>
        <translation>É&amp;tnico</translation>
    </message>
    <message>
        <source>F&amp;armer</source>
        <translation>&amp;Campesino</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Femenino</translation>
    </message>
    <message>
        <source>&amp;Heterosexual</source>
        <translation>&amp;Heterosexual</translation>
    </message>
    <message>
        <source>&amp;Homosexual</source>
        <translation>H&amp;omosexual</translation>
    </message>
    <message>
        <source>&amp;Lawyer</source>
        <translation>&amp;Abogado</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>Ma&amp;sculino</translation>
    </message>
    <message>
        <source>Men&amp;tally Challenged</source>
        <translation>Con problemas me&amp;ntales</translation>
    </message>
    <message>
        <source>&amp;Physically Challenged</source>
        <translation>Con &amp;problemas físicos</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>Ra&amp;za</translation>
    </message>
    <message>
        <source>Rel&amp;igion</source>
        <translation>Re&amp;ligión</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Many of the jokes displayed by this program may be found to be offensive to some. However, this version of Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a particular censorship category, the user must explicitly uncheck the category in the &apos;Options, Censorship&apos; menu.</source>
        <translation>Muchos de los chistes que muestra este programa pueden resultar ofensivos para algunas personas. Sin embargo, esta versión de Quirbel tiene una opción de censura que, de forma predeterminada, tiene activadas (marcadas) todas sus categorías de corrección. En este estado predeterminado se mostrarán muy pocos chistes sin censura. Para ver los chistes de una categoría de censura concreta, el usuario debe desmarcar expresamente la categoría en el menú «Opciones, Censura».</translation>
    </message>
    <message>
        <source>We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there should no longer be any credible reason for complaint on correctness grounds.</source>
        <translation>Los que estamos aquí en Tarnwick pedimos disculpas por cualquier molestia que esto pueda causarle, pero creemos que ahora ya no debería haber ningún motivo creíble de queja por razones de corrección.</translation>
    </message>
    <message>
        <source>We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in which it is intended.</source>
        <translation>Le agradecemos que pruebe este programa y esperamos que pueda disfrutarlo con la falta de seriedad con la que fue concebido.</translation>
    </message>
    <message>
        <source>Quirbel now has a political correctness do-it-yourself censorship feature! From the &apos;Options&apos; menu click &apos;Censorship&apos; and then click to enable the topics you wish to censor.</source>
        <translation>¡Quirbel tiene ahora una función de censura de corrección política hágalo usted mismo! En el menú «Opciones», haga clic en «Censura» y luego haga clic para activar los temas que desee censurar.</translation>
    </message>
    <message>
        <source>The best censorship is self-imposed. When your undesired topics are checked, not only will it slow performance, but you will be unable to see the jokes containing those topics!</source>
        <translation>La mejor censura es la que uno se impone. Cuando sus temas no deseados estén marcados, no solo irá todo más lento, ¡sino que además no podrá ver los chistes que contienen esos temas!</translation>
    </message>
    <message>
        <source>Please enter the string you wish to search the joke database for:</source>
        <translation>Escriba el texto que desea buscar en la colección de chistes:</translation>
    </message>
    <message>
        <source>Quirbel Search</source>
        <translation>Búsqueda de Quirbel</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>No se encontró el texto buscado.</translation>
    </message>
    <message>
        <source>Error in OptionsSound: %1</source>
        <translation>Error en OptionsSound: %1</translation>
    </message>
    <message>
        <source>Error: cannot find quirbl.dat file. %1</source>
        <translation>Error: no se encuentra el archivo quirbl.dat. %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Path is a directory</source>
        <translation>La ruta es una carpeta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Link not followed</source>
        <translation>Enlace no seguido</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Demasiados archivos</translation>
    </message>
    <message>
        <source>Can&apos;t open Clipboard</source>
        <translation>No se puede abrir el portapapeles</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation>Error del dispositivo de sonido</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
</context>
</TS>
