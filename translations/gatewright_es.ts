<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionAssembler</name>
    <message>
        <source>An action is too large for the movie format.</source>
        <translation>Una acción es demasiado grande para el formato de película.</translation>
    </message>
    <message>
        <source>A function is too large for the movie format.</source>
        <translation>Una función es demasiado grande para el formato de película.</translation>
    </message>
    <message>
        <source>A branch is too far for the movie format.</source>
        <translation>Un salto es demasiado largo para el formato de película.</translation>
    </message>
</context>
<context>
    <name>AppearancePage</name>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation type="vanished">Transparente:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texto del botón</translation>
    </message>
    <message>
        <source>Caption Fonts:</source>
        <translation>Fuente de etiquetas:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="vanished">Fuente</translation>
    </message>
    <message>
        <source>Button font</source>
        <translation>Fuente del botón</translation>
    </message>
    <message>
        <source>Submit Button Image:</source>
        <translation>Imagen del botón:</translation>
    </message>
    <message>
        <source>Background Image for this button</source>
        <translation>Imagen de fondo de este botón</translation>
    </message>
    <message>
        <source>Browse for background image</source>
        <translation>Elegir la imagen de fondo</translation>
    </message>
    <message>
        <source>Image Transparancy</source>
        <translation>Transparencia de la imagen</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="vanished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="vanished">Vertical</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>cambio de alineación</translation>
    </message>
    <message>
        <source>The captions and the failure message have less contrast with the background than WCAG 2 AA asks for. The published login shows your colours all the same.</source>
        <translation>Los títulos y el mensaje de error tienen menos contraste con el fondo del que exige WCAG 2 AA. El inicio de sesión publicado muestra sus colores de todos modos.</translation>
    </message>
    <message>
        <source>Hard to read: contrast %1:1, below %2:1.</source>
        <translation>Difícil de leer: contraste %1:1, por debajo de %2:1.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>&amp;Transparent:</source>
        <translation>&amp;Transparente:</translation>
    </message>
    <message>
        <source>Username caption</source>
        <translation>Etiqueta del nombre de usuario</translation>
    </message>
    <message>
        <source>Password caption</source>
        <translation>Etiqueta de la contraseña</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Color de las etiquetas</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Submit button image</source>
        <translation>Imagen del botón</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>Ve&amp;rtical</source>
        <translation>Ve&amp;rtical</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Resize Movie</source>
        <translation>cambio de tamaño de la película</translation>
    </message>
    <message>
        <source>Arrow keys change the width and height by one pixel, with Shift by ten.</source>
        <translation>Las teclas de flecha cambian el ancho y el alto en un píxel; con Mayús, en diez.</translation>
    </message>
    <message>
        <source>Movie, %1 by %2 pixels</source>
        <translation>Película, %1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>EditorLanguage</name>
    <message>
        <source>System</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <source>I/O error: cannot create the folder %1.</source>
        <translation>Error de E/S: no se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>EmfPictureFamily</name>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>el archivo es demasiado grande para una imagen de botón</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>no es un metarchivo mejorado</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>su cabecera no indica el tamaño de la imagen</translation>
    </message>
    <message>
        <source>it is damaged or truncated</source>
        <translation>está dañado o truncado</translation>
    </message>
    <message>
        <source>it is damaged (its records cannot be drawn)</source>
        <translation>está dañado (sus registros no se pueden dibujar)</translation>
    </message>
    <message>
        <source>it is damaged (its drawing cannot be rendered)</source>
        <translation>está dañado (su dibujo no se puede representar)</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &quot;%1&quot; may not hold a folder, &quot;..&quot; or control characters.</source>
        <translation>El nombre de archivo «%1» no puede contener una carpeta, «..» ni caracteres de control.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; may not hold control characters.</source>
        <translation>La carpeta «%1» no puede contener caracteres de control.</translation>
    </message>
</context>
<context>
    <name>ForeignFile</name>
    <message>
        <source>a Flash movie</source>
        <translation>una película Flash</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>una página web</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2. Replace it?</source>
        <translation>El archivo «%1» no es %2. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>una imagen PNG</translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>Host not found.</source>
        <translation>No se encuentra el host.</translation>
    </message>
    <message>
        <source>Proxy host not found.</source>
        <translation>No se encuentra el host del proxy.</translation>
    </message>
    <message>
        <source>Connection refused or host unreachable.</source>
        <translation>Conexión rechazada o host inaccesible.</translation>
    </message>
    <message>
        <source>Login incorrect.</source>
        <translation>Inicio de sesión incorrecto.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Se ha perdido la conexión con el servidor.</translation>
    </message>
    <message>
        <source>The server refused the file.</source>
        <translation>El servidor ha rechazado el archivo.</translation>
    </message>
    <message>
        <source>The server refused access to the folder.</source>
        <translation>El servidor ha denegado el acceso a la carpeta.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>No se ha podido establecer la conexión segura.</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not trusted.</source>
        <translation>La identidad del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>The server&apos;s identity has changed since it was trusted; not connecting.</source>
        <translation>La identidad del servidor ha cambiado desde que se confió en ella; no se establecerá la conexión.</translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation>Transferencia cancelada.</translation>
    </message>
    <message>
        <source>Relay proxies are not supported.</source>
        <translation>No se admiten los proxies de retransmisión.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>No hay conexión.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>No se ha podido leer el archivo local.</translation>
    </message>
    <message>
        <source>The server sent a folder listing of more than %1 MB; giving up on it.</source>
        <translation>El servidor ha enviado un listado de carpeta de más de %1 MB; se descarta.</translation>
    </message>
    <message>
        <source>Using passive mode: active data connections would not be encrypted by this version of the transfer library.</source>
        <translation>Se usa el modo pasivo: esta versión de la biblioteca de transferencia no cifraría las conexiones de datos activas.</translation>
    </message>
    <message>
        <source>The server would not rename onto the existing %1; deleting the old file, then renaming the new one.</source>
        <translation>El servidor no permite cambiar el nombre sobre el archivo existente %1; se elimina el archivo antiguo y después se cambia el nombre del nuevo.</translation>
    </message>
    <message>
        <source>A file or folder name holds control characters; it is not sent to the server.</source>
        <translation>Un nombre de archivo o de carpeta contiene caracteres de control; no se envía al servidor.</translation>
    </message>
    <message>
        <source>The user name or password holds control characters; it is not sent to the server.</source>
        <translation>El nombre de usuario o la contraseña contiene caracteres de control; no se envía al servidor.</translation>
    </message>
</context>
<context>
    <name>Html5PageExporter</name>
    <message>
        <source>The page script %1 is missing from the program.</source>
        <translation>Falta en el programa el script de la página %1.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
</context>
<context>
    <name>JpegImageData</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It is not a JPEG picture (%1).</source>
        <translation>No es una imagen JPEG (%1).</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, not %3 x %4.</source>
        <translation>La imagen mide %1 x %2 píxeles, no %3 x %4.</translation>
    </message>
    <message>
        <source>The transparency mask has %1 bytes for %2 x %3 pixels.</source>
        <translation>La máscara de transparencia tiene %1 bytes para %2 x %3 píxeles.</translation>
    </message>
    <message>
        <source>Cannot encode the picture &quot;%1&quot;. %2</source>
        <translation>No se puede codificar la imagen «%1». %2</translation>
    </message>
    <message>
        <source>Cannot compress the transparency mask.</source>
        <translation>No se puede comprimir la máscara de transparencia.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>No keyring: the password is stored scrambled, not encrypted</source>
        <translation>Sin anillo de claves: la contraseña se guarda ofuscada, no cifrada</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Language&quot;.</source>
        <translation>No se ha podido guardar la opción «Idioma».</translation>
    </message>
    <message>
        <source>From its next start the editor follows the desktop&apos;s language.</source>
        <translation>A partir del próximo inicio, el editor usará el idioma del escritorio.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>A partir del próximo inicio, el editor usará el idioma %1.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <comment>the desktop&apos;s language, with its access key</comment>
        <translation>&amp;Sistema</translation>
    </message>
</context>
<context>
    <name>MagickPictureFamily</name>
    <message>
        <source>it is not a picture of a kind ImageMagick is asked to read</source>
        <translation>no es una imagen de un tipo que ImageMagick deba leer</translation>
    </message>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>el archivo es demasiado grande para una imagen de botón</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing</source>
        <translation>falta la compatibilidad de ImageMagick con las imágenes %1</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing (%2)</source>
        <translation>falta la compatibilidad de ImageMagick con las imágenes %1 (%2)</translation>
    </message>
    <message>
        <source>it is too large: it needs more memory or time than a button picture may (%1)</source>
        <translation>es demasiado grande: necesita más memoria o tiempo del que se permite a una imagen de botón (%1)</translation>
    </message>
    <message>
        <source>the picture is too large for a Flash movie (%1)</source>
        <translation>la imagen es demasiado grande para una película Flash (%1)</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>está dañado o no es una imagen %1 (%2)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>it could not be converted (%1)</source>
        <translation>no se ha podido convertir (%1)</translation>
    </message>
</context>
<context>
    <name>MovieEdits</name>
    <message>
        <source>Change Background Color</source>
        <translation>cambio del color de fondo</translation>
    </message>
    <message>
        <source>Change Transparent Background</source>
        <translation>cambio del fondo transparente</translation>
    </message>
    <message>
        <source>Edit Password Caption</source>
        <translation>edición de la etiqueta de contraseña</translation>
    </message>
    <message>
        <source>Edit Username Caption</source>
        <translation>edición de la etiqueta de nombre de usuario</translation>
    </message>
    <message>
        <source>Change Caption Color</source>
        <translation>cambio del color de las etiquetas</translation>
    </message>
    <message>
        <source>Change Caption Font</source>
        <translation>cambio de la fuente de las etiquetas</translation>
    </message>
    <message>
        <source>Change Transparent Color</source>
        <translation>cambio del color transparente</translation>
    </message>
    <message>
        <source>Edit Default Link</source>
        <translation>edición del enlace predeterminado</translation>
    </message>
    <message>
        <source>Edit Default Frame</source>
        <translation>edición del marco predeterminado</translation>
    </message>
    <message>
        <source>Change Button Picture</source>
        <translation>cambio de la imagen del botón</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>nuevo usuario</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>edición de usuario</translation>
    </message>
    <message>
        <source>Delete 1 User</source>
        <translation>eliminación de 1 usuario</translation>
    </message>
    <message>
        <source>Delete %1 Users</source>
        <translation>eliminación de %1 usuarios</translation>
    </message>
    <message>
        <source>Import 1 User</source>
        <translation>importación de 1 usuario</translation>
    </message>
    <message>
        <source>Import %1 Users</source>
        <translation>importación de %1 usuarios</translation>
    </message>
    <message>
        <source>Lock Protected Pages</source>
        <translation>bloqueo de las páginas protegidas</translation>
    </message>
</context>
<context>
    <name>PageCipher</name>
    <message>
        <source>Cannot encrypt a protected page.</source>
        <translation>No se puede cifrar una página protegida.</translation>
    </message>
</context>
<context>
    <name>PageLocks</name>
    <message>
        <source>%1: an address outside the site folder, not locked.</source>
        <translation>%1: una dirección fuera de la carpeta del sitio, no bloqueada.</translation>
    </message>
    <message>
        <source>%1 leads out of the site folder.</source>
        <translation>%1 sale de la carpeta del sitio.</translation>
    </message>
    <message>
        <source>%1: a folder, not a page; it is not locked.</source>
        <translation>%1: una carpeta, no una página; no se bloquea.</translation>
    </message>
    <message>
        <source>%1: not an .html or .htm page, not locked.</source>
        <translation>%1: no es una página .html o .htm, no bloqueada.</translation>
    </message>
    <message>
        <source>%1: the login page and the player are never locked.</source>
        <translation>%1: la página de inicio de sesión y el reproductor nunca se bloquean.</translation>
    </message>
    <message>
        <source>Cannot find the protected page &quot;%1&quot;.</source>
        <translation>No se encuentra la página protegida «%1».</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; leads out of the site folder.</source>
        <translation>La página protegida «%1» sale de la carpeta del sitio.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is larger than 20 MB.</source>
        <translation>La página protegida «%1» ocupa más de 20 MB.</translation>
    </message>
    <message>
        <source>Cannot read the protected page &quot;%1&quot;. %2</source>
        <translation>No se puede leer la página protegida «%1». %2</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is not a text file.</source>
        <translation>La página protegida «%1» no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is already a locked copy; put the original page there.</source>
        <translation>La página protegida «%1» ya es una copia bloqueada; coloque allí la página original.</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>it holds no pixels</source>
        <translation>no contiene ningún píxel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large for a Flash movie (at most %3 pixels wide and high and %4 pixels in all)</source>
        <translation>la imagen mide %1 x %2 píxeles, demasiado grande para una película Flash (como máximo %3 píxeles de ancho y de alto y %4 píxeles en total)</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>TIFF Bitmap</source>
        <translation>Mapa de bits TIFF</translation>
    </message>
    <message>
        <source>CompuServe Bitmap</source>
        <translation>Mapa de bits CompuServe</translation>
    </message>
    <message>
        <source>JPEG Bitmap</source>
        <translation>Mapa de bits JPEG</translation>
    </message>
    <message>
        <source>PaintBrush</source>
        <translation>PaintBrush</translation>
    </message>
    <message>
        <source>Windows Bitmap</source>
        <translation>Mapa de bits de Windows</translation>
    </message>
    <message>
        <source>Windows Icon</source>
        <translation>Icono de Windows</translation>
    </message>
    <message>
        <source>Windows Cursor</source>
        <translation>Cursor de Windows</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Metarchivo de Windows</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation>Metarchivo mejorado de Windows</translation>
    </message>
    <message>
        <source>Targa Bitmap</source>
        <translation>Mapa de bits Targa</translation>
    </message>
    <message>
        <source>Portable Pixmap, GreyMap, BitMap</source>
        <translation>Portable Pixmap, GreyMap, BitMap</translation>
    </message>
    <message>
        <source>Wireless Bitmap</source>
        <translation>Mapa de bits inalámbrico</translation>
    </message>
    <message>
        <source>JPEG 2000</source>
        <translation>JPEG 2000</translation>
    </message>
    <message>
        <source>Multipage PCX Bitmap</source>
        <translation>Mapa de bits PCX multipágina</translation>
    </message>
    <message>
        <source>Camera RAW</source>
        <translation>RAW de cámara</translation>
    </message>
    <message>
        <source>Video for Windows</source>
        <translation>Video for Windows</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede leer la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>pictures of this kind are read by the package %1, which is not installed</source>
        <translation>las imágenes de este tipo las lee el paquete %1, que no está instalado</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads without the package %1</source>
        <translation>no es una imagen de un tipo que este programa pueda leer sin el paquete %1</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads</source>
        <translation>no es una imagen de un tipo que este programa pueda leer</translation>
    </message>
    <message>
        <source>All graphics</source>
        <translation>Todas las imágenes</translation>
    </message>
</context>
<context>
    <name>PreviewServer</name>
    <message>
        <source>Cannot start the local web server for the preview. %1</source>
        <translation>No se puede iniciar el servidor web local para la vista previa. %1</translation>
    </message>
    <message>
        <source>Cannot find the folder &quot;%1&quot;.</source>
        <translation>No se encuentra la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value (%2 of the site profile &quot;%3&quot;).</source>
        <translation>«%1» no es un valor entero válido (%2 del perfil del sitio «%3»).</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Error 1: no se han podido guardar los perfiles de servidor.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a %2 from 0 to %3</source>
        <translation>«%1» no es un %2 entre 0 y %3</translation>
    </message>
    <message>
        <source>movie size</source>
        <translation>tamaño de película</translation>
    </message>
    <message>
        <source>Cannot find the button picture &quot;%1&quot;; the built-in picture is used.</source>
        <translation>No se encuentra la imagen del botón «%1»; se usa la imagen integrada.</translation>
    </message>
    <message>
        <source>The built-in picture is used.</source>
        <translation>Se usa la imagen integrada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Gatewright project file.</source>
        <translation>«%1» no es un archivo de proyecto de Gatewright.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is cut short: its last line is not END.</source>
        <translation>«%1» está incompleto: su última línea no es END.</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>tamaño de fuente</translation>
    </message>
    <message>
        <source>Cannot open this file version... sorry!</source>
        <translation>No se puede abrir esta versión del archivo… ¡Lo sentimos!</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is not a line of a Gatewright project: %3</source>
        <translation>La línea %1 de «%2» no es una línea de un proyecto de Gatewright: %3</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Error 4: no se han podido abrir los datos del proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Error 2: no se han podido guardar los datos del proxy.</translation>
    </message>
    <message>
        <source>Socks4</source>
        <translation>Socks4</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>Web Standard</source>
        <translation>Estándar web</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Retransmisión</translation>
    </message>
    <message>
        <source>Socks4a</source>
        <translation>Socks4a</translation>
    </message>
</context>
<context>
    <name>Publication</name>
    <message>
        <source>Cannot create a temporary folder. %1</source>
        <translation>No se puede crear una carpeta temporal. %1</translation>
    </message>
</context>
<context>
    <name>PublishingModule</name>
    <message>
        <source>The publishing part of the program could not be loaded: %1</source>
        <translation>No se ha podido cargar la parte de publicación del programa: %1</translation>
    </message>
    <message>
        <source>The publishing part of the program belongs to another version of it. Please install the program again.</source>
        <translation>La parte de publicación del programa pertenece a otra versión del mismo. Vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>QtPictureFamily</name>
    <message>
        <source>it is not a picture of a kind Qt reads</source>
        <translation>no es una imagen de un tipo que Qt pueda leer</translation>
    </message>
    <message>
        <source>the Qt image plugin for %1 pictures is missing</source>
        <translation>falta el complemento de imagen de Qt para las imágenes %1</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>está dañado o no es una imagen %1 (%2)</translation>
    </message>
</context>
<context>
    <name>RawPictureFamily</name>
    <message>
        <source>it is not a camera raw file LibRaw knows</source>
        <translation>no es un archivo RAW de cámara que LibRaw conozca</translation>
    </message>
    <message>
        <source>LibRaw cannot open it (%1)</source>
        <translation>LibRaw no puede abrirlo (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it cannot be developed (%1)</source>
        <translation>no se puede revelar (%1)</translation>
    </message>
    <message>
        <source>LibRaw developed it into an unexpected layout</source>
        <translation>LibRaw lo ha revelado con una disposición inesperada</translation>
    </message>
</context>
<context>
    <name>RuffleBundle</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot; (%2 not found). Reinstall the program to restore it, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation>Falta el reproductor para navegadores sin Flash en «%1» (no se encuentra %2). Vuelva a instalar el programa para restaurarlo o desactive «Reproducir en navegadores sin Flash (Ruffle)» en el menú Flash.</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot;. Reinstall the program, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation type="vanished">Falta el reproductor para navegadores sin Flash en «%1». Vuelva a instalar el programa o desactive «Reproducir en navegadores sin Flash (Ruffle)» en el menú Flash.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>ServerData</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>FTP + SSL</source>
        <translation>FTP + SSL</translation>
    </message>
    <message>
        <source>FTP + SSL + Data</source>
        <translation>FTP + SSL + datos</translation>
    </message>
    <message>
        <source>FTP + SSL Implicit</source>
        <translation>FTP + SSL implícito</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings store &quot;%1&quot;.</source>
        <translation>No se puede escribir en el almacén de configuración «%1».</translation>
    </message>
    <message>
        <source>A settings value needs a name.</source>
        <translation>Un valor de configuración necesita un nombre.</translation>
    </message>
</context>
<context>
    <name>SwfMovieLibrary</name>
    <message>
        <source>The movie has too many objects for the movie format.</source>
        <translation>La película tiene demasiados objetos para el formato de película.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The transparency mask has %2 bytes for %3 x %4 pixels.</source>
        <translation>No se puede leer el archivo «%1». La máscara de transparencia tiene %2 bytes para %3 x %4 píxeles.</translation>
    </message>
</context>
<context>
    <name>SwfTagWriter</name>
    <message>
        <source>A button action is too large for the movie format.</source>
        <translation>Una acción de botón es demasiado grande para el formato de película.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Ya existe un sitio con ese nombre; elija otro.</translation>
    </message>
    <message>
        <source>A site name cannot contain a backslash (\), please choose another one.</source>
        <translation>El nombre de un sitio no puede contener una barra invertida (\); elija otro.</translation>
    </message>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Asistente de perfiles de servidor</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nombre del perfil de servidor</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>¿Qué nombre desea dar a este perfil de servidor?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nombre del perfil: (ejemplo: Mi sitio personal)</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nombre de usuario y contraseña</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>¿Qué nombre de usuario y contraseña usa para conectarse a este servidor?</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="vanished">Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="vanished">Contraseña:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anónimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Guardar contraseña</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>¿Cuál es el nombre de host predeterminado de este servidor?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.example.com)</source>
        <translation>Nombre de host: (ejemplo: ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Carpeta predeterminada en el host: (opcional)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>¿Usa un servidor proxy o SOCKS para acceder a Internet?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation type="vanished">No, ni siquiera sé qué es eso.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation type="vanished">Sí, uso un servidor proxy o SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Enhorabuena, ha completado correctamente la configuración del servidor.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Asistente de perfiles de servidor (paso %1 de 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="vanished">&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="vanished">Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="vanished">Finalizar</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>&amp;Anonymous</source>
        <translation>Anóni&amp;mo</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>&amp;Guardar contraseña</translation>
    </message>
    <message>
        <source>No, I &amp;don&apos;t even  know what that is.</source>
        <translation>N&amp;o, ni siquiera sé qué es eso.</translation>
    </message>
    <message>
        <source>&amp;Yes, I use a proxy or socks server.</source>
        <translation>Sí, uso un servidor &amp;proxy o SOCKS.</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is not a file Gatewright reads.</source>
        <translation>«%1» ocupa más de %2 MB: Gatewright no lee un archivo así.</translation>
    </message>
    <message>
        <source>Cannot read line %1 of &quot;%2&quot;. %3</source>
        <translation>No se puede leer la línea %1 de «%2». %3</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is longer than %3 MB: it is not a line Gatewright reads.</source>
        <translation>La línea %1 de «%2» ocupa más de %3 MB: Gatewright no lee una línea así.</translation>
    </message>
</context>
<context>
    <name>ThtmlWindow</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Copy HTM&amp;L to Clipboard</source>
        <translation>Copiar HTM&amp;L al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>the folder %1 (the player and its login script %2)</source>
        <translation>la carpeta %1 (el reproductor y su script de inicio de sesión %2)</translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. For it to appear on your web site, also upload beside that page: %1.</source>
        <translation>Este es el código HTML necesario para esta película. Cópielo y péguelo en la página HTML en la que desee que aparezca la película. Para que aparezca en su sitio web, suba también junto a esa página: %1.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. These must be on your web site beside that page: %1. Upload puts them there.</source>
        <translation>Este es el código HTML que muestra la página de inicio de sesión dentro de otra página. Cópielo y péguelo donde deba aparecer el inicio de sesión. Esto debe estar en su sitio web junto a esa página: %1. «Subir» lo coloca allí.</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>la carpeta %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of the files to upload.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. You also need to upload the .swf  file for it appear on your web site.</source>
        <translation type="vanished">Este es el código HTML necesario para esta película. Cópielo y péguelo en la página HTML en la que desee que aparezca la película. También debe subir el archivo .swf para que aparezca en su sitio web.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. The login page and its button picture must be on your web site beside that page: Upload puts them there.</source>
        <translation type="vanished">Este es el código HTML que muestra la página de inicio de sesión dentro de otra página. Cópielo y péguelo donde deba aparecer el inicio de sesión. La página de inicio de sesión y la imagen de su botón deben estar en su sitio web junto a esa página: «Subir» las coloca allí.</translation>
    </message>
    <message>
        <source>HTML code</source>
        <translation>Código HTML</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TmainWindow</name>
    <message>
        <source>Drop one file at a time: a picture on the movie or on the button picture field to use it as the submit button, or a project file (.gtw) anywhere on the window to open it.</source>
        <translation>Suelte un solo archivo cada vez: una imagen sobre la película o sobre el campo de imagen del botón para usarla como botón de envío, o un archivo de proyecto (.gtw) en cualquier parte de la ventana para abrirlo.</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Play Flash in Browser</source>
        <translation>Reproducir Flash en el navegador</translation>
    </message>
    <message>
        <source>&amp;Get Code</source>
        <translation>&amp;Obtener código</translation>
    </message>
    <message>
        <source>View HTML</source>
        <translation>Ver HTML</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="vanished">Guardar…</translation>
    </message>
    <message>
        <source>Save As Macromedia Flash (.swf)...</source>
        <translation type="vanished">Guardar como Macromedia Flash (.swf)…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closes the project</comment>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation type="vanished">Flash</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Play in Browsers Without Flash (Ruffle)</source>
        <translation type="vanished">Reproducir en navegadores sin Flash (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="vanished">Ayuda en línea</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="vanished">Contacto</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Gatewright Project|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Proyecto de Gatewright|*.gtw</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>su proyecto</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Gatewright File|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Archivo de Gatewright|*.gtw</translation>
    </message>
    <message>
        <source>Cannot find the file %1</source>
        <translation>No se encuentra el archivo %1</translation>
    </message>
    <message>
        <source>Save Flash File</source>
        <translation>Guardar archivo Flash</translation>
    </message>
    <message>
        <source>SWF File|*.swf</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Archivo SWF|*.swf</translation>
    </message>
    <message>
        <source>Protecting the logins...</source>
        <translation>Protegiendo las credenciales…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Protecting the logins: %1 of %2 users...</source>
        <translation>Protegiendo las credenciales: %1 de %2 usuarios…</translation>
    </message>
    <message>
        <source>Save changes to current file before closing?</source>
        <translation>¿Desea guardar los cambios del archivo actual antes de cerrar?</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Play in Browsers Without Flash (Ruffle)&quot;.</source>
        <translation>No se ha podido guardar la opción «Reproducir en navegadores sin Flash (Ruffle)».</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Save as HTML5 Page…</source>
        <translation type="vanished">Guardar como página HTML5…</translation>
    </message>
    <message>
        <source>Preview and Upload &amp;As</source>
        <translation>&amp;Formato de vista previa y transferencia</translation>
    </message>
    <message>
        <source>Flash &amp;Movie</source>
        <translation>&amp;Película Flash</translation>
    </message>
    <message>
        <source>&amp;HTML5 Page (No Player)</source>
        <translation>Página &amp;HTML5 (sin reproductor)</translation>
    </message>
    <message>
        <source>Save HTML5 Page</source>
        <translation>Guardar página HTML5</translation>
    </message>
    <message>
        <source>HTML Page|*.html</source>
        <translation>Página HTML|*.html</translation>
    </message>
    <message>
        <source>Could not save the choice of what Preview and Upload publish.</source>
        <translation>No se ha podido guardar qué publican «Vista previa» y «Subir».</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>These users have neither a user name nor a password, so anyone who leaves both boxes empty logs in as them: rows %1.

Continue all the same?</source>
        <translation>Estos usuarios no tienen ni nombre de usuario ni contraseña, así que cualquiera que deje ambos campos vacíos inicia sesión como ellos: filas %1.

¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>This project writes its files into &quot;%1&quot;, a folder it brought along and that you have not chosen yet. Write there?</source>
        <translation>Este proyecto escribe sus archivos en «%1», una carpeta que trajo consigo y que usted aún no ha elegido. ¿Desea escribir allí?</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; belongs to another project. Replace it with this one?</source>
        <translation>El archivo de proyecto «%1» pertenece a otro proyecto. ¿Desea reemplazarlo por este?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Save As &amp;Macromedia Flash (.swf)...</source>
        <translation>Guardar como &amp;Macromedia Flash (.swf)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>closes the project</comment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Save as &amp;HTML5 Page…</source>
        <translation>Guardar como página &amp;HTML5…</translation>
    </message>
    <message>
        <source>F&amp;lash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation>F&amp;lash</translation>
    </message>
    <message>
        <source>Play in Browsers &amp;Without Flash (Ruffle)</source>
        <translation>&amp;Reproducir en navegadores sin Flash (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the help menu&apos;s item</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Contact Us</source>
        <translation>&amp;Contacto</translation>
    </message>
    <message>
        <source>Show &amp;Tips on Startup</source>
        <translation>&amp;Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>files written in a folder</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <comment>what Save or an export wrote</comment>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Design area</source>
        <translation>Área de diseño</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>TpropertiesWindow</name>
    <message>
        <source>User Properties</source>
        <translation>Propiedades del usuario</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Enter the username and password for this user here.</source>
        <translation>Escriba aquí el nombre de usuario y la contraseña de este usuario.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="vanished">Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Contraseña</translation>
    </message>
    <message>
        <source>You can use the default link for this user or enter a different URL below.</source>
        <translation>Puede usar el enlace predeterminado para este usuario o escribir otra URL a continuación.</translation>
    </message>
    <message>
        <source>Use Default Link</source>
        <translation type="vanished">Usar el enlace predeterminado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="vanished">Enlace</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>URL del enlace del applet</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>A user with that name already exists. Please choose another one.</source>
        <translation>Ya existe un usuario con ese nombre. Elija otro.</translation>
    </message>
    <message>
        <source>&amp;Username</source>
        <translation>&amp;Nombre de usuario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Use &amp;Default Link</source>
        <translation>&amp;Usar el enlace predeterminado</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Enlace</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Marco</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Mis sitios</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="vanished">Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Eliminar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="vanished">Conectar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anónimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="vanished">Modo pasivo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Guardar contraseña</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation type="vanished">Mantener la conexión</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Tiempo de espera (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Carpeta inicial en el host</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Carpeta local inicial</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>¿Está seguro de que desea eliminar el perfil del sitio %1?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Anon&amp;ymous</source>
        <translation>Anó&amp;nimo</translation>
    </message>
    <message>
        <source>&amp;Passive Mode</source>
        <translation>&amp;Modo pasivo</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>&amp;Guardar contraseña</translation>
    </message>
    <message>
        <source>Stay Connec&amp;ted</source>
        <translation>Man&amp;tener la conexión</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>Remote Server</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Ruta remota:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Carpeta del servidor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation type="vanished">Subir archivos aquí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not signed by an authority this computer trusts.

Subject: %2
SHA-256 fingerprint: %3

Connect only if you know this is your server&apos;s certificate. Trust it and connect?</source>
        <translation>El certificado de %1 no está firmado por ninguna autoridad en la que confíe este equipo.

Sujeto: %2
Huella digital SHA-256: %3

Conéctese solo si sabe que este es el certificado de su servidor. ¿Desea confiar en él y conectarse?</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet.

Fingerprint: %2

Connect only if you know this is your server&apos;s key. Trust it and connect?</source>
        <translation>Todavía no se conoce la clave de host de %1.

Huella digital: %2

Conéctese solo si sabe que esta es la clave de su servidor. ¿Desea confiar en ella y conectarse?</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Servidor remoto - %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Error al conectar</translation>
    </message>
    <message>
        <source>The identity of %1 has changed since you trusted it (now %2). Not connecting: someone may be impersonating the server.</source>
        <translation>La identidad de %1 ha cambiado desde que confió en ella (ahora %2). No se establecerá la conexión: alguien podría estar suplantando al servidor.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>No se encuentra el sitio. Asegúrese de estar conectado a Internet y de que el nombre de host esté bien escrito.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Error de inicio de sesión: el nombre de usuario o la contraseña no son correctos.
<byte value="xd"/>Compruebe la configuración del servidor e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Ruta remota: %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <extracomment>Upload progress: bytes sent of all bytes, speed.</extracomment>
        <translation>%1 de %2, %3/s</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Subiendo %1…</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>SUBIENDO: %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <translation>Esperando la conexión…</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Transferencia cancelada.</translation>
    </message>
    <message>
        <source>Upload failed: %1; nothing was uploaded.</source>
        <translation>Error en la transferencia: %1; no se ha subido nada.</translation>
    </message>
    <message>
        <source>Upload failed: %1 file(s) did not arrive.</source>
        <translation>Error en la transferencia: no han llegado %1 archivo(s).</translation>
    </message>
    <message>
        <source>Upload failed: %1.</source>
        <translation>Error en la transferencia: %1.</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and close the window? The part already sent is removed from the server.</source>
        <translation>Todavía hay una transferencia en curso. ¿Desea detenerla y cerrar la ventana? La parte ya enviada se eliminará del servidor.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Carpeta del servidor</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Upload Files Here</source>
        <translation>&amp;Subir archivos aquí</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message numerus="yes">
        <source>Sending the locked copies of %n protected page(s): %1</source>
        <translation>
            <numerusform>Enviando la copia bloqueada de %n página protegida: %1</numerusform>
            <numerusform>Enviando las copias bloqueadas de %n páginas protegidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nombre de host del proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Contraseña del proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Consejos rápidos</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="vanished">Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="vanished">Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>&amp;Show Tips on Startup</source>
        <translation>&amp;Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Teléfono %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TwinTransparancy</name>
    <message>
        <source>Image Transparency</source>
        <translation>Transparencia de la imagen</translation>
    </message>
    <message>
        <source>Click the Image to Select the Transparent Color</source>
        <translation>Haga clic en la imagen para seleccionar el color transparente</translation>
    </message>
    <message>
        <source>Note: Transparancy will make your files larger!</source>
        <translation>Nota: ¡la transparencia aumenta el tamaño de los archivos!</translation>
    </message>
    <message>
        <source>Transparent Color:</source>
        <translation>Color transparente:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>No Transparency</source>
        <translation type="vanished">Sin transparencia</translation>
    </message>
    <message>
        <source>Button picture</source>
        <translation>Imagen del botón</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, with Shift by ten pixels; Enter picks the colour under it.</source>
        <translation>Las teclas de flecha mueven la cruz, diez píxeles con Mayús; Intro elige el color que hay debajo.</translation>
    </message>
    <message>
        <source>&amp;No Transparency</source>
        <translation>&amp;Sin transparencia</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2.</source>
        <translation>Cruz en %1, %2.</translation>
    </message>
</context>
<context>
    <name>UploadEngine</name>
    <message>
        <source>no movie file to send</source>
        <translation>no hay ningún archivo de película que enviar</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no hay conexión</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>no se encuentra el host</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>login incorrect</source>
        <translation>inicio de sesión incorrecto</translation>
    </message>
    <message>
        <source>not trusted</source>
        <translation>el servidor no es de confianza</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed</source>
        <translation>el servidor no es de confianza: su identidad ha cambiado</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>no se encuentra la carpeta</translation>
    </message>
    <message>
        <source>transfer failed</source>
        <translation>error de transferencia</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>se ha cancelado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>se ha producido un error</translation>
    </message>
    <message>
        <source>not trusted: %1 %2</source>
        <translation>el servidor no es de confianza: %1 %2</translation>
    </message>
    <message>
        <source>host key</source>
        <translation>clave de host</translation>
    </message>
    <message>
        <source>certificate SHA-256</source>
        <translation>certificado SHA-256</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed, now %1</source>
        <translation>el servidor no es de confianza: su identidad ha cambiado, ahora %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not on the server</source>
        <translation>la carpeta «%1» no existe en el servidor</translation>
    </message>
    <message>
        <source>Trusted by the user: %1</source>
        <translation>Marcado como de confianza por el usuario: %1</translation>
    </message>
    <message>
        <source>transfer failed: %1</source>
        <translation>error de transferencia: %1</translation>
    </message>
</context>
<context>
    <name>UserChars</name>
    <message>
        <source>A link may only lead to a web page (http: or https:), an e-mail address (mailto:) or a page of the site; other kinds, such as javascript: or file:, could run in the page or reach into the visitor&apos;s computer.</source>
        <translation>Un enlace solo puede llevar a una página web (http: o https:), a una dirección de correo electrónico (mailto:) o a una página del sitio; otros tipos, como javascript: o file:, podrían ejecutarse en la página o acceder al equipo del visitante.</translation>
    </message>
    <message>
        <source>You cannot use the &quot;%1&quot; character.</source>
        <translation>No puede usar el carácter «%1».</translation>
    </message>
</context>
<context>
    <name>UserImport</name>
    <message>
        <source>line %1: %2%3</source>
        <translation>línea %1: %2%3</translation>
    </message>
    <message>
        <source> (a link of a kind that is not allowed)</source>
        <translation> (un enlace de un tipo no permitido)</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source> (no user name or password)</source>
        <translation> (sin nombre de usuario ni contraseña)</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Default Protected Page:</source>
        <translation>Página protegida predeterminada:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>URL del enlace del applet</translation>
    </message>
    <message>
        <source>Ne&amp;w User</source>
        <translation>Nuevo &amp;usuario</translation>
    </message>
    <message>
        <source>&amp;Delete User</source>
        <translation>Eli&amp;minar usuario</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Importar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected users?</source>
        <translation>¿Está seguro de que desea eliminar los usuarios seleccionados?</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All Files|*.*</source>
        <extracomment>File dialog filter: names, each followed by &quot;|&quot; and its file pattern, which stays as it is.</extracomment>
        <translation>Archivos de texto|*.txt|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Blank lines passed over: %1.</source>
        <translation>Líneas en blanco omitidas: %1.</translation>
    </message>
    <message>
        <source>These lines were not imported: a user name, password, link or frame with a space in it cannot be kept in the project file, a link may not run script, and a user needs a name or a password.

</source>
        <translation>Estas líneas no se han importado: un nombre de usuario, una contraseña, un enlace o un marco que contenga un espacio no se puede guardar en el archivo de proyecto, un enlace no puede ejecutar scripts, y un usuario necesita un nombre o una contraseña.

</translation>
    </message>
    <message>
        <source>Default protected page URL</source>
        <translation>URL de la página protegida predeterminada</translation>
    </message>
    <message>
        <source>Default protected page frame</source>
        <translation>Marco de la página protegida predeterminada</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Enter or F2 edits the selected user, Delete deletes the selection.</source>
        <translation>Intro o F2 edita el usuario seleccionado; Supr elimina la selección.</translation>
    </message>
    <message>
        <source>%1, goes to the default protected page</source>
        <translation>%1, va a la página protegida predeterminada</translation>
    </message>
    <message>
        <source>%1, goes to %2</source>
        <translation>%1, va a %2</translation>
    </message>
    <message>
        <source>Lock the protected pages: only users who log in can read them</source>
        <translation>Bloquear las páginas protegidas: solo los usuarios que inicien sesión pueden leerlas</translation>
    </message>
    <message>
        <source>The protected pages are published as they are.</source>
        <translation>Las páginas protegidas se publican tal como están.</translation>
    </message>
    <message>
        <source>The classic movie cannot unlock pages: publish the HTML5 page or play the movie with Ruffle to lock them.</source>
        <translation>La película clásica no puede desbloquear páginas: publique la página HTML5 o reproduzca la película con Ruffle para bloquearlas.</translation>
    </message>
    <message>
        <source>Save the movie first: the pages are looked for in its folder.</source>
        <translation>Guarde primero la película: las páginas se buscan en su carpeta.</translation>
    </message>
    <message>
        <source>No link names a page in the movie&apos;s folder yet.</source>
        <translation>Ningún enlace nombra todavía una página de la carpeta de la película.</translation>
    </message>
    <message numerus="yes">
        <source>Locks %n page(s): %1</source>
        <translation>
            <numerusform>Bloquea %n página: %1</numerusform>
            <numerusform>Bloquea %n páginas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages to lock</source>
        <translation>Páginas que se bloquearán</translation>
    </message>
</context>
<context>
    <name>VideoFramePictureFamily</name>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the FFmpeg support for AVI videos is missing</source>
        <translation>falta la compatibilidad de FFmpeg con los vídeos AVI</translation>
    </message>
    <message>
        <source>it is damaged or is not an AVI video (%1)</source>
        <translation>está dañado o no es un vídeo AVI (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its video</source>
        <translation>FFmpeg no tiene ningún descodificador para su vídeo</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>no contiene ningún vídeo</translation>
    </message>
    <message>
        <source>its video cannot be decoded (%1)</source>
        <translation>su vídeo no se puede descodificar (%1)</translation>
    </message>
    <message>
        <source>no frame of its video could be decoded</source>
        <translation>no se ha podido descodificar ningún fotograma de su vídeo</translation>
    </message>
    <message>
        <source>its frames are in a pixel layout that cannot be converted</source>
        <translation>sus fotogramas tienen un formato de píxeles que no se puede convertir</translation>
    </message>
    <message>
        <source>its first frame could not be converted</source>
        <translation>no se ha podido convertir su primer fotograma</translation>
    </message>
</context>
<context>
    <name>WidgetDialogs</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Este archivo no existe.
¿Desea crearlo?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
</TS>
