<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionAssembler</name>
    <message>
        <source>An action is too large for the movie format.</source>
        <translation>Eine Aktion ist zu groß für das Filmformat.</translation>
    </message>
    <message>
        <source>A function is too large for the movie format.</source>
        <translation>Eine Funktion ist zu groß für das Filmformat.</translation>
    </message>
    <message>
        <source>A branch is too far for the movie format.</source>
        <translation>Ein Sprung ist zu weit für das Filmformat.</translation>
    </message>
</context>
<context>
    <name>AppearancePage</name>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrund­farbe:</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation type="vanished">Transparent:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Caption Fonts:</source>
        <translation>Beschriftungs­schrift:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="vanished">Schriftart</translation>
    </message>
    <message>
        <source>Button font</source>
        <translation>Schriftart der Schaltfläche</translation>
    </message>
    <message>
        <source>Submit Button Image:</source>
        <translation>Schaltflächen­bild:</translation>
    </message>
    <message>
        <source>Background Image for this button</source>
        <translation>Hintergrundbild für diese Schaltfläche</translation>
    </message>
    <message>
        <source>Browse for background image</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Image Transparancy</source>
        <translation>Bildtransparenz</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="vanished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="vanished">Vertikal</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Ausrichtung ändern</translation>
    </message>
    <message>
        <source>The captions and the failure message have less contrast with the background than WCAG 2 AA asks for. The published login shows your colours all the same.</source>
        <translation>Beschriftungen und Fehlermeldung haben weniger Kontrast zum Hintergrund, als WCAG 2 AA verlangt. Die veröffentlichte Anmeldung zeigt Ihre Farben trotzdem.</translation>
    </message>
    <message>
        <source>Hard to read: contrast %1:1, below %2:1.</source>
        <translation>Schwer lesbar: Kontrast %1:1, unter %2:1.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Transparent:</source>
        <translation>&amp;Transparent:</translation>
    </message>
    <message>
        <source>Username caption</source>
        <translation>Beschriftung des Benutzernamens</translation>
    </message>
    <message>
        <source>Password caption</source>
        <translation>Beschriftung des Passworts</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>Submit button image</source>
        <translation>Schaltflächenbild</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>Ve&amp;rtical</source>
        <translation>Ve&amp;rtikal</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene …</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Resize Movie</source>
        <translation>Filmgröße ändern</translation>
    </message>
    <message>
        <source>Arrow keys change the width and height by one pixel, with Shift by ten.</source>
        <translation>Die Pfeiltasten ändern Breite und Höhe um ein Pixel, mit Umschalt um zehn.</translation>
    </message>
    <message>
        <source>Movie, %1 by %2 pixels</source>
        <translation>Film, %1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>EditorLanguage</name>
    <message>
        <source>System</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <source>I/O error: cannot create the folder %1.</source>
        <translation>E/A-Fehler: Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>EmfPictureFamily</name>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>Die Datei ist zu groß für ein Schaltflächenbild</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>Die Datei ist kein Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>Der Dateikopf enthält keine Bildgröße</translation>
    </message>
    <message>
        <source>it is damaged or truncated</source>
        <translation>Die Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>it is damaged (its records cannot be drawn)</source>
        <translation>Die Datei ist beschädigt (ihre Einträge können nicht gezeichnet werden)</translation>
    </message>
    <message>
        <source>it is damaged (its drawing cannot be rendered)</source>
        <translation>Die Datei ist beschädigt (ihre Zeichnung kann nicht dargestellt werden)</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &quot;%1&quot; may not hold a folder, &quot;..&quot; or control characters.</source>
        <translation>Der Dateiname „%1“ darf keinen Ordner, „..“ oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; may not hold control characters.</source>
        <translation>Der Ordner „%1“ darf keine Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>ForeignFile</name>
    <message>
        <source>a Flash movie</source>
        <translation>kein Flash-Film</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>keine Webseite</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2. Replace it?</source>
        <translation>Die Datei „%1“ ist %2. Ersetzen?</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>kein PNG-Bild</translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>Host not found.</source>
        <translation>Host nicht gefunden.</translation>
    </message>
    <message>
        <source>Proxy host not found.</source>
        <translation>Proxy-Host nicht gefunden.</translation>
    </message>
    <message>
        <source>Connection refused or host unreachable.</source>
        <translation>Verbindung abgelehnt oder Host nicht erreichbar.</translation>
    </message>
    <message>
        <source>Login incorrect.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The server refused the file.</source>
        <translation>Der Server hat die Datei abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused access to the folder.</source>
        <translation>Der Server hat den Zugriff auf den Ordner verweigert.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>Die sichere Verbindung konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not trusted.</source>
        <translation>Die Identität des Servers ist nicht vertrauenswürdig.</translation>
    </message>
    <message>
        <source>The server&apos;s identity has changed since it was trusted; not connecting.</source>
        <translation>Die Identität des Servers hat sich seit ihrer Bestätigung geändert; es wird keine Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation>Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Relay proxies are not supported.</source>
        <translation>Relay-Proxys werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Die lokale Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The server sent a folder listing of more than %1 MB; giving up on it.</source>
        <translation>Der Server hat eine Ordnerliste von mehr als %1 MB gesendet; sie wird verworfen.</translation>
    </message>
    <message>
        <source>Using passive mode: active data connections would not be encrypted by this version of the transfer library.</source>
        <translation>Passiver Modus wird verwendet: Aktive Datenverbindungen würden von dieser Version der Übertragungsbibliothek nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The server would not rename onto the existing %1; deleting the old file, then renaming the new one.</source>
        <translation>Der Server überschreibt beim Umbenennen die vorhandene Datei %1 nicht; die alte Datei wird gelöscht und danach die neue umbenannt.</translation>
    </message>
    <message>
        <source>A file or folder name holds control characters; it is not sent to the server.</source>
        <translation>Ein Datei- oder Ordnername enthält Steuerzeichen; er wird nicht an den Server gesendet.</translation>
    </message>
    <message>
        <source>The user name or password holds control characters; it is not sent to the server.</source>
        <translation>Der Benutzername oder das Kennwort enthält Steuerzeichen; die Anmeldung wird nicht an den Server gesendet.</translation>
    </message>
</context>
<context>
    <name>Html5PageExporter</name>
    <message>
        <source>The page script %1 is missing from the program.</source>
        <translation>Das Seitenskript %1 fehlt im Programm.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
</context>
<context>
    <name>JpegImageData</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>It is not a JPEG picture (%1).</source>
        <translation>Die Datei ist kein JPEG-Bild (%1).</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, not %3 x %4.</source>
        <translation>Das Bild hat %1 x %2 Pixel, nicht %3 x %4.</translation>
    </message>
    <message>
        <source>The transparency mask has %1 bytes for %2 x %3 pixels.</source>
        <translation>Die Transparenzmaske hat %1 Bytes für %2 x %3 Pixel.</translation>
    </message>
    <message>
        <source>Cannot encode the picture &quot;%1&quot;. %2</source>
        <translation>Das Bild „%1“ kann nicht kodiert werden. %2</translation>
    </message>
    <message>
        <source>Cannot compress the transparency mask.</source>
        <translation>Die Transparenzmaske kann nicht komprimiert werden.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>No keyring: the password is stored scrambled, not encrypted</source>
        <translation>Kein Schlüsselbund: Das Passwort wird nur verschleiert gespeichert, nicht verschlüsselt</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Language&quot;.</source>
        <translation>Die Einstellung „Sprache“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>From its next start the editor follows the desktop&apos;s language.</source>
        <translation>Ab dem nächsten Start verwendet der Editor die Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Ab dem nächsten Start verwendet der Editor die Sprache %1.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <comment>the desktop&apos;s language, with its access key</comment>
        <translation>&amp;System</translation>
    </message>
</context>
<context>
    <name>MagickPictureFamily</name>
    <message>
        <source>it is not a picture of a kind ImageMagick is asked to read</source>
        <translation>Die Datei ist kein Bild in einem Format, das ImageMagick hier lesen soll</translation>
    </message>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>Die Datei ist zu groß für ein Schaltflächenbild</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing</source>
        <translation>Die ImageMagick-Unterstützung für %1-Bilder fehlt</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>Die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing (%2)</source>
        <translation>Die ImageMagick-Unterstützung für %1-Bilder fehlt (%2)</translation>
    </message>
    <message>
        <source>it is too large: it needs more memory or time than a button picture may (%1)</source>
        <translation>Die Datei ist zu groß: Sie braucht mehr Speicher oder Zeit, als für ein Schaltflächenbild erlaubt ist (%1)</translation>
    </message>
    <message>
        <source>the picture is too large for a Flash movie (%1)</source>
        <translation>Das Bild ist zu groß für einen Flash-Film (%1)</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>Die Datei ist beschädigt oder kein %1-Bild (%2)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>Die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>it could not be converted (%1)</source>
        <translation>Die Datei konnte nicht umgewandelt werden (%1)</translation>
    </message>
</context>
<context>
    <name>MovieEdits</name>
    <message>
        <source>Change Background Color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Change Transparent Background</source>
        <translation>Transparenten Hintergrund ändern</translation>
    </message>
    <message>
        <source>Edit Password Caption</source>
        <translation>Passwort-Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Edit Username Caption</source>
        <translation>Benutzernamen-Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Change Caption Color</source>
        <translation>Beschriftungsfarbe ändern</translation>
    </message>
    <message>
        <source>Change Caption Font</source>
        <translation>Beschriftungsschrift ändern</translation>
    </message>
    <message>
        <source>Change Transparent Color</source>
        <translation>Transparente Farbe ändern</translation>
    </message>
    <message>
        <source>Edit Default Link</source>
        <translation>Standardlink bearbeiten</translation>
    </message>
    <message>
        <source>Edit Default Frame</source>
        <translation>Standard-Frame bearbeiten</translation>
    </message>
    <message>
        <source>Change Button Picture</source>
        <translation>Schaltflächenbild ändern</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>Delete 1 User</source>
        <translation>1 Benutzer löschen</translation>
    </message>
    <message>
        <source>Delete %1 Users</source>
        <translation>%1 Benutzer löschen</translation>
    </message>
    <message>
        <source>Import 1 User</source>
        <translation>1 Benutzer importieren</translation>
    </message>
    <message>
        <source>Import %1 Users</source>
        <translation>%1 Benutzer importieren</translation>
    </message>
    <message>
        <source>Lock Protected Pages</source>
        <translation>Geschützte Seiten sperren</translation>
    </message>
</context>
<context>
    <name>PageCipher</name>
    <message>
        <source>Cannot encrypt a protected page.</source>
        <translation>Eine geschützte Seite kann nicht verschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>PageLocks</name>
    <message>
        <source>%1: an address outside the site folder, not locked.</source>
        <translation>%1: eine Adresse außerhalb des Site-Ordners, nicht gesperrt.</translation>
    </message>
    <message>
        <source>%1 leads out of the site folder.</source>
        <translation>%1 führt aus dem Site-Ordner hinaus.</translation>
    </message>
    <message>
        <source>%1: a folder, not a page; it is not locked.</source>
        <translation>%1: ein Ordner, keine Seite; er wird nicht gesperrt.</translation>
    </message>
    <message>
        <source>%1: not an .html or .htm page, not locked.</source>
        <translation>%1: keine .html- oder .htm-Seite, nicht gesperrt.</translation>
    </message>
    <message>
        <source>%1: the login page and the player are never locked.</source>
        <translation>%1: Die Anmeldeseite und der Player werden nie gesperrt.</translation>
    </message>
    <message>
        <source>Cannot find the protected page &quot;%1&quot;.</source>
        <translation>Die geschützte Seite „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; leads out of the site folder.</source>
        <translation>Die geschützte Seite „%1“ führt aus dem Site-Ordner hinaus.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is larger than 20 MB.</source>
        <translation>Die geschützte Seite „%1“ ist größer als 20 MB.</translation>
    </message>
    <message>
        <source>Cannot read the protected page &quot;%1&quot;. %2</source>
        <translation>Die geschützte Seite „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is not a text file.</source>
        <translation>Die geschützte Seite „%1“ ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is already a locked copy; put the original page there.</source>
        <translation>Die geschützte Seite „%1“ ist bereits eine gesperrte Kopie; legen Sie dort die ursprüngliche Seite ab.</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>it holds no pixels</source>
        <translation>Das Bild enthält keine Pixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large for a Flash movie (at most %3 pixels wide and high and %4 pixels in all)</source>
        <translation>Das Bild hat %1 x %2 Pixel und ist zu groß für einen Flash-Film (höchstens %3 Pixel breit und hoch und insgesamt %4 Pixel)</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>TIFF Bitmap</source>
        <translation>TIFF-Bitmap</translation>
    </message>
    <message>
        <source>CompuServe Bitmap</source>
        <translation>CompuServe-Bitmap</translation>
    </message>
    <message>
        <source>JPEG Bitmap</source>
        <translation>JPEG-Bitmap</translation>
    </message>
    <message>
        <source>PaintBrush</source>
        <translation>PaintBrush</translation>
    </message>
    <message>
        <source>Windows Bitmap</source>
        <translation>Windows-Bitmap</translation>
    </message>
    <message>
        <source>Windows Icon</source>
        <translation>Windows-Symbol</translation>
    </message>
    <message>
        <source>Windows Cursor</source>
        <translation>Windows-Mauszeiger</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows-Metafile</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation>Enhanced Windows Metafile</translation>
    </message>
    <message>
        <source>Targa Bitmap</source>
        <translation>Targa-Bitmap</translation>
    </message>
    <message>
        <source>Portable Pixmap, GreyMap, BitMap</source>
        <translation>Portable Pixmap, GreyMap, BitMap</translation>
    </message>
    <message>
        <source>Wireless Bitmap</source>
        <translation>Wireless Bitmap</translation>
    </message>
    <message>
        <source>JPEG 2000</source>
        <translation>JPEG 2000</translation>
    </message>
    <message>
        <source>Multipage PCX Bitmap</source>
        <translation>Mehrseitiges PCX-Bitmap</translation>
    </message>
    <message>
        <source>Camera RAW</source>
        <translation>Kamera-RAW</translation>
    </message>
    <message>
        <source>Video for Windows</source>
        <translation>Video for Windows</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>Die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>pictures of this kind are read by the package %1, which is not installed</source>
        <translation>Bilder dieser Art liest das Paket %1, das nicht installiert ist</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads without the package %1</source>
        <translation>Die Datei ist kein Bild in einem Format, das dieses Programm ohne das Paket %1 lesen kann</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads</source>
        <translation>Die Datei ist kein Bild in einem Format, das dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>All graphics</source>
        <translation>Alle Grafiken</translation>
    </message>
</context>
<context>
    <name>PreviewServer</name>
    <message>
        <source>Cannot start the local web server for the preview. %1</source>
        <translation>Der lokale Webserver für die Vorschau kann nicht gestartet werden. %1</translation>
    </message>
    <message>
        <source>Cannot find the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value (%2 of the site profile &quot;%3&quot;).</source>
        <translation>„%1“ ist keine gültige ganze Zahl (%2 des Website-Profils „%3“).</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Fehler 1: Die Serverprofile konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‚%1‘ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a %2 from 0 to %3</source>
        <translation>‚%1‘ ist keine %2 von 0 bis %3</translation>
    </message>
    <message>
        <source>movie size</source>
        <translation>Filmgröße</translation>
    </message>
    <message>
        <source>Cannot find the button picture &quot;%1&quot;; the built-in picture is used.</source>
        <translation>Das Schaltflächenbild „%1“ wurde nicht gefunden; das eingebaute Bild wird verwendet.</translation>
    </message>
    <message>
        <source>The built-in picture is used.</source>
        <translation>Das eingebaute Bild wird verwendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Gatewright project file.</source>
        <translation>„%1“ ist keine Gatewright-Projektdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is cut short: its last line is not END.</source>
        <translation>„%1“ ist unvollständig: Die letzte Zeile ist nicht END.</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Cannot open this file version... sorry!</source>
        <translation>Diese Dateiversion kann leider nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is not a line of a Gatewright project: %3</source>
        <translation>Zeile %1 von „%2“ ist keine Zeile eines Gatewright-Projekts: %3</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Fehler 4: Die Proxy-Daten konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Fehler 2: Die Proxy-Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Socks4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Web Standard</source>
        <translation>Web-Standard</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Socks4a</source>
        <translation>SOCKS4a</translation>
    </message>
</context>
<context>
    <name>Publication</name>
    <message>
        <source>Cannot create a temporary folder. %1</source>
        <translation>Es kann kein temporärer Ordner angelegt werden. %1</translation>
    </message>
</context>
<context>
    <name>PublishingModule</name>
    <message>
        <source>The publishing part of the program could not be loaded: %1</source>
        <translation>Der Veröffentlichungsteil des Programms konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The publishing part of the program belongs to another version of it. Please install the program again.</source>
        <translation>Der Veröffentlichungsteil des Programms gehört zu einer anderen Programmversion. Bitte installieren Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>QtPictureFamily</name>
    <message>
        <source>it is not a picture of a kind Qt reads</source>
        <translation>Die Datei ist kein Bild in einem Format, das Qt lesen kann</translation>
    </message>
    <message>
        <source>the Qt image plugin for %1 pictures is missing</source>
        <translation>Das Qt-Bild-Plugin für %1-Bilder fehlt</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>Die Datei ist beschädigt oder kein %1-Bild (%2)</translation>
    </message>
</context>
<context>
    <name>RawPictureFamily</name>
    <message>
        <source>it is not a camera raw file LibRaw knows</source>
        <translation>Die Datei ist keine Kamera-RAW-Datei, die LibRaw kennt</translation>
    </message>
    <message>
        <source>LibRaw cannot open it (%1)</source>
        <translation>LibRaw kann die Datei nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>Die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it cannot be developed (%1)</source>
        <translation>Die Datei kann nicht entwickelt werden (%1)</translation>
    </message>
    <message>
        <source>LibRaw developed it into an unexpected layout</source>
        <translation>LibRaw hat die Datei in ein unerwartetes Format entwickelt</translation>
    </message>
</context>
<context>
    <name>RuffleBundle</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot; (%2 not found). Reinstall the program to restore it, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation>Der Player für Browser ohne Flash fehlt in „%1“ (%2 nicht gefunden). Installieren Sie das Programm neu, um ihn wiederherzustellen, oder schalten Sie „In Browsern ohne Flash abspielen (Ruffle)“ im Menü „Flash“ aus.</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot;. Reinstall the program, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation type="vanished">Der Player für Browser ohne Flash fehlt in „%1“. Installieren Sie das Programm neu oder schalten Sie „In Browsern ohne Flash abspielen (Ruffle)“ im Menü „Flash“ aus.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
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
        <translation>FTP + SSL + Daten</translation>
    </message>
    <message>
        <source>FTP + SSL Implicit</source>
        <translation>FTP + SSL implizit</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings store &quot;%1&quot;.</source>
        <translation>Der Einstellungsspeicher „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A settings value needs a name.</source>
        <translation>Ein Einstellungswert braucht einen Namen.</translation>
    </message>
</context>
<context>
    <name>SwfMovieLibrary</name>
    <message>
        <source>The movie has too many objects for the movie format.</source>
        <translation>Der Film hat zu viele Objekte für das Filmformat.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The transparency mask has %2 bytes for %3 x %4 pixels.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. Die Transparenzmaske hat %2 Bytes für %3 x %4 Pixel.</translation>
    </message>
</context>
<context>
    <name>SwfTagWriter</name>
    <message>
        <source>A button action is too large for the movie format.</source>
        <translation>Eine Schaltflächenaktion ist zu groß für das Filmformat.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Eine Website mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A site name cannot contain a backslash (\), please choose another one.</source>
        <translation>Ein Website-Name darf keinen Backslash (\) enthalten. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Serverprofil-Assistent</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Name des Serverprofils</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Wie soll dieses Serverprofil heißen?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Profilname: (Beispiel: Meine Homepage)</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Mit welchem Benutzernamen und Passwort melden Sie sich bei diesem Server an?</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="vanished">Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="vanished">Passwort:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anonym</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Passwort speichern</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Wie lautet der Standard-Hostname dieses Servers?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.example.com)</source>
        <translation>Hostname: (Beispiel: ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Standardordner auf dem Server: (optional)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Verwenden Sie einen Proxy- oder SOCKS-Server für den Internetzugang?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation type="vanished">Nein, ich weiß nicht einmal, was das ist.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation type="vanished">Ja, ich verwende einen Proxy- oder SOCKS-Server.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Herzlichen Glückwunsch, Sie haben die Servereinrichtung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Serverprofil-Assistent (Schritt %1 von 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="vanished">&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="vanished">Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="vanished">Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Ben&amp;utzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Anonymous</source>
        <translation>An&amp;onym</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>Passwort &amp;speichern</translation>
    </message>
    <message>
        <source>No, I &amp;don&apos;t even  know what that is.</source>
        <translation>&amp;Nein, ich weiß nicht einmal, was das ist.</translation>
    </message>
    <message>
        <source>&amp;Yes, I use a proxy or socks server.</source>
        <translation>&amp;Ja, ich verwende einen Proxy- oder SOCKS-Server.</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is not a file Gatewright reads.</source>
        <translation>„%1“ ist größer als %2 MB: Eine solche Datei liest Gatewright nicht.</translation>
    </message>
    <message>
        <source>Cannot read line %1 of &quot;%2&quot;. %3</source>
        <translation>Zeile %1 von „%2“ kann nicht gelesen werden. %3</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is longer than %3 MB: it is not a line Gatewright reads.</source>
        <translation>Zeile %1 von „%2“ ist länger als %3 MB: Eine solche Zeile liest Gatewright nicht.</translation>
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
        <translation>HTM&amp;L in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>the folder %1 (the player and its login script %2)</source>
        <translation>den Ordner %1 (den Player und sein Anmeldeskript %2)</translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. For it to appear on your web site, also upload beside that page: %1.</source>
        <translation>Hier ist der HTML-Code für diesen Film. Kopieren Sie ihn in die HTML-Seite, auf der der Film erscheinen soll. Damit er auf Ihrer Website erscheint, laden Sie außerdem neben diese Seite hoch: %1.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. These must be on your web site beside that page: %1. Upload puts them there.</source>
        <translation>Hier ist der HTML-Code, der die Anmeldeseite in einer anderen Seite anzeigt. Kopieren Sie ihn an die Stelle, an der die Anmeldung erscheinen soll. Neben dieser Seite müssen auf Ihrer Website liegen: %1. „Hochladen“ legt sie dort ab.</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>den Ordner %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of the files to upload.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. You also need to upload the .swf  file for it appear on your web site.</source>
        <translation type="vanished">Hier ist der HTML-Code für diesen Film. Kopieren Sie ihn in die HTML-Seite, auf der der Film erscheinen soll. Damit er auf Ihrer Website erscheint, müssen Sie außerdem die .swf-Datei hochladen.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. The login page and its button picture must be on your web site beside that page: Upload puts them there.</source>
        <translation type="vanished">Hier ist der HTML-Code, der die Anmeldeseite in einer anderen Seite anzeigt. Kopieren Sie ihn an die Stelle, an der die Anmeldung erscheinen soll. Die Anmeldeseite und ihr Schaltflächenbild müssen auf Ihrer Website neben dieser Seite liegen: „Hochladen“ legt sie dort ab.</translation>
    </message>
    <message>
        <source>HTML code</source>
        <translation>HTML-Code</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TmainWindow</name>
    <message>
        <source>Drop one file at a time: a picture on the movie or on the button picture field to use it as the submit button, or a project file (.gtw) anywhere on the window to open it.</source>
        <translation>Legen Sie jeweils nur eine Datei ab: ein Bild auf dem Film oder auf dem Feld für das Schaltflächenbild, um es als Senden-Schaltfläche zu verwenden, oder eine Projektdatei (.gtw) irgendwo im Fenster, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Play Flash in Browser</source>
        <translation>Flash im Browser abspielen</translation>
    </message>
    <message>
        <source>&amp;Get Code</source>
        <translation>&amp;Code anzeigen</translation>
    </message>
    <message>
        <source>View HTML</source>
        <translation>HTML anzeigen</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>H&amp;ochladen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="vanished">Speichern …</translation>
    </message>
    <message>
        <source>Save As Macromedia Flash (.swf)...</source>
        <translation type="vanished">Als Macromedia Flash (.swf) speichern …</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closes the project</comment>
        <translation type="vanished">Schließen</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation type="vanished">Flash</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Play in Browsers Without Flash (Ruffle)</source>
        <translation type="vanished">In Browsern ohne Flash abspielen (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="vanished">Online-Hilfe</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="vanished">Kontakt</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Gatewright Project|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Gatewright-Projekt|*.gtw</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>Ihrem Projekt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Gatewright File|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Gatewright-Datei|*.gtw</translation>
    </message>
    <message>
        <source>Cannot find the file %1</source>
        <translation>Die Datei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Save Flash File</source>
        <translation>Flash-Datei speichern</translation>
    </message>
    <message>
        <source>SWF File|*.swf</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>SWF-Datei|*.swf</translation>
    </message>
    <message>
        <source>Protecting the logins...</source>
        <translation>Anmeldedaten werden geschützt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Protecting the logins: %1 of %2 users...</source>
        <translation>Anmeldedaten werden geschützt: %1 von %2 Benutzern …</translation>
    </message>
    <message>
        <source>Save changes to current file before closing?</source>
        <translation>Änderungen an der aktuellen Datei vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Play in Browsers Without Flash (Ruffle)&quot;.</source>
        <translation>Die Einstellung „In Browsern ohne Flash abspielen (Ruffle)“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Save as HTML5 Page…</source>
        <translation type="vanished">Als HTML5-Seite speichern …</translation>
    </message>
    <message>
        <source>Preview and Upload &amp;As</source>
        <translation>Vorschau und Hochladen &amp;als</translation>
    </message>
    <message>
        <source>Flash &amp;Movie</source>
        <translation>Flash-&amp;Film</translation>
    </message>
    <message>
        <source>&amp;HTML5 Page (No Player)</source>
        <translation>&amp;HTML5-Seite (ohne Player)</translation>
    </message>
    <message>
        <source>Save HTML5 Page</source>
        <translation>HTML5-Seite speichern</translation>
    </message>
    <message>
        <source>HTML Page|*.html</source>
        <translation>HTML-Seite|*.html</translation>
    </message>
    <message>
        <source>Could not save the choice of what Preview and Upload publish.</source>
        <translation>Die Auswahl, was Vorschau und Hochladen veröffentlichen, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>These users have neither a user name nor a password, so anyone who leaves both boxes empty logs in as them: rows %1.

Continue all the same?</source>
        <translation>Diese Benutzer haben weder einen Benutzernamen noch ein Passwort, daher meldet sich jeder als sie an, der beide Felder leer lässt: Zeilen %1.

Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>This project writes its files into &quot;%1&quot;, a folder it brought along and that you have not chosen yet. Write there?</source>
        <translation>Dieses Projekt schreibt seine Dateien in „%1“, einen Ordner, den es mitgebracht hat und den Sie noch nicht gewählt haben. Dort schreiben?</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; belongs to another project. Replace it with this one?</source>
        <translation>Die Projektdatei „%1“ gehört zu einem anderen Projekt. Durch dieses ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>Save As &amp;Macromedia Flash (.swf)...</source>
        <translation>Als &amp;Macromedia Flash (.swf) speichern …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>closes the project</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Save as &amp;HTML5 Page…</source>
        <translation>Als &amp;HTML5-Seite speichern …</translation>
    </message>
    <message>
        <source>F&amp;lash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation>&amp;Flash</translation>
    </message>
    <message>
        <source>Play in Browsers &amp;Without Flash (Ruffle)</source>
        <translation>In &amp;Browsern ohne Flash abspielen (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the help menu&apos;s item</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contact Us</source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>Show &amp;Tips on Startup</source>
        <translation>&amp;Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>files written in a folder</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <comment>what Save or an export wrote</comment>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Design area</source>
        <translation>Entwurfsbereich</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>TpropertiesWindow</name>
    <message>
        <source>User Properties</source>
        <translation>Benutzereigenschaften</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Enter the username and password for this user here.</source>
        <translation>Geben Sie hier Benutzername und Passwort dieses Benutzers ein.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="vanished">Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Passwort</translation>
    </message>
    <message>
        <source>You can use the default link for this user or enter a different URL below.</source>
        <translation>Verwenden Sie den Standardlink oder geben Sie unten eine andere URL ein.</translation>
    </message>
    <message>
        <source>Use Default Link</source>
        <translation type="vanished">Standardlink verwenden</translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="vanished">Link</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>Link-URL des Applets</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>A user with that name already exists. Please choose another one.</source>
        <translation>Ein Benutzer mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&amp;Username</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>Use &amp;Default Link</source>
        <translation>&amp;Standardlink verwenden</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Link</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Frame</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Meine Websites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="vanished">Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Löschen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="vanished">Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anonym</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="vanished">Passiver Modus</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Passwort speichern</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation type="vanished">Verbindung halten</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Zeitlimit (Sek.)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Startordner auf dem Server</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Lokaler Startordner</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Möchten Sie das Website-Profil %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Anon&amp;ymous</source>
        <translation>&amp;Anonym</translation>
    </message>
    <message>
        <source>&amp;Passive Mode</source>
        <translation>&amp;Passiver Modus</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>Passwort spei&amp;chern</translation>
    </message>
    <message>
        <source>Stay Connec&amp;ted</source>
        <translation>Verbindung hal&amp;ten</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>Remote Server</source>
        <translation>Entfernter Server</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Entfernter Pfad:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Serverordner</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation type="vanished">Dateien hierher hochladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbindung mit %1 wird hergestellt</translation>
    </message>
    <message>
        <source>The certificate of %1 is not signed by an authority this computer trusts.

Subject: %2
SHA-256 fingerprint: %3

Connect only if you know this is your server&apos;s certificate. Trust it and connect?</source>
        <translation>Das Zertifikat von %1 ist nicht von einer Stelle signiert, der dieser Computer vertraut.

Inhaber: %2
SHA-256-Fingerabdruck: %3

Verbinden Sie sich nur, wenn Sie sicher sind, dass dies das Zertifikat Ihres Servers ist. Dem Zertifikat vertrauen und verbinden?</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet.

Fingerprint: %2

Connect only if you know this is your server&apos;s key. Trust it and connect?</source>
        <translation>Der Hostschlüssel von %1 ist noch nicht bekannt.

Fingerabdruck: %2

Verbinden Sie sich nur, wenn Sie sicher sind, dass dies der Schlüssel Ihres Servers ist. Dem Schlüssel vertrauen und verbinden?</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Entfernter Server – %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>The identity of %1 has changed since you trusted it (now %2). Not connecting: someone may be impersonating the server.</source>
        <translation>Die Identität von %1 hat sich geändert, seit Sie ihr vertraut haben (jetzt %2). Es wird keine Verbindung hergestellt: Möglicherweise gibt sich jemand als dieser Server aus.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Website nicht gefunden. Prüfen Sie, ob Sie mit dem Internet verbunden sind und der Hostname richtig geschrieben ist.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Anmeldefehler: Der angegebene Benutzername und/oder das Passwort sind falsch.
<byte value="xd"/>Bitte überprüfen Sie Ihre Servereinstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Entfernter Pfad: %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <extracomment>Upload progress: bytes sent of all bytes, speed.</extracomment>
        <translation>%1 von %2, %3/s</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>%1 wird hochgeladen …</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>HOCHLADEN: %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <translation>Warten auf die Verbindung …</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Upload failed: %1; nothing was uploaded.</source>
        <translation>Übertragung fehlgeschlagen: %1; es wurde nichts hochgeladen.</translation>
    </message>
    <message>
        <source>Upload failed: %1 file(s) did not arrive.</source>
        <translation>Übertragung fehlgeschlagen: %1 Datei(en) nicht angekommen.</translation>
    </message>
    <message>
        <source>Upload failed: %1.</source>
        <translation>Übertragung fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and close the window? The part already sent is removed from the server.</source>
        <translation>Eine Übertragung läuft noch. Abbrechen und das Fenster schließen? Der bereits gesendete Teil wird vom Server entfernt.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Serverordner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Upload Files Here</source>
        <translation>Dateien hierher &amp;hochladen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Sending the locked copies of %n protected page(s): %1</source>
        <translation>
            <numerusform>Die gesperrte Kopie von %n geschützten Seite wird gesendet: %1</numerusform>
            <numerusform>Die gesperrten Kopien von %n geschützten Seiten werden gesendet: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxy-Server</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Proxy-Hostname:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Proxy-Benutzername:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Kurztipps</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="vanished">Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="vanished">Nächster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>&amp;Show Tips on Startup</source>
        <translation>&amp;Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TwinTransparancy</name>
    <message>
        <source>Image Transparency</source>
        <translation>Bildtransparenz</translation>
    </message>
    <message>
        <source>Click the Image to Select the Transparent Color</source>
        <translation>Klicken Sie im Bild auf die transparente Farbe</translation>
    </message>
    <message>
        <source>Note: Transparancy will make your files larger!</source>
        <translation>Hinweis: Transparenz vergrößert Ihre Dateien!</translation>
    </message>
    <message>
        <source>Transparent Color:</source>
        <translation>Transparente Farbe:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No Transparency</source>
        <translation type="vanished">Keine Transparenz</translation>
    </message>
    <message>
        <source>Button picture</source>
        <translation>Bild der Schaltfläche</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, with Shift by ten pixels; Enter picks the colour under it.</source>
        <translation>Die Pfeiltasten bewegen das Fadenkreuz, mit Umschalt um zehn Pixel; die Eingabetaste wählt die Farbe darunter.</translation>
    </message>
    <message>
        <source>&amp;No Transparency</source>
        <translation>&amp;Keine Transparenz</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2.</source>
        <translation>Fadenkreuz bei %1, %2.</translation>
    </message>
</context>
<context>
    <name>UploadEngine</name>
    <message>
        <source>no movie file to send</source>
        <translation>keine Filmdatei zum Senden</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>login incorrect</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>not trusted</source>
        <translation>nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed</source>
        <translation>nicht vertrauenswürdig: Die Identität des Servers hat sich geändert</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>transfer failed</source>
        <translation>Dateiübertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>not trusted: %1 %2</source>
        <translation>nicht vertrauenswürdig: %1 %2</translation>
    </message>
    <message>
        <source>host key</source>
        <translation>Hostschlüssel</translation>
    </message>
    <message>
        <source>certificate SHA-256</source>
        <translation>Zertifikat SHA-256</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed, now %1</source>
        <translation>nicht vertrauenswürdig: Die Identität des Servers hat sich geändert, jetzt %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not on the server</source>
        <translation>Der Ordner „%1“ ist nicht auf dem Server</translation>
    </message>
    <message>
        <source>Trusted by the user: %1</source>
        <translation>Vom Benutzer als vertrauenswürdig bestätigt: %1</translation>
    </message>
    <message>
        <source>transfer failed: %1</source>
        <translation>Dateiübertragung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>UserChars</name>
    <message>
        <source>A link may only lead to a web page (http: or https:), an e-mail address (mailto:) or a page of the site; other kinds, such as javascript: or file:, could run in the page or reach into the visitor&apos;s computer.</source>
        <translation>Ein Link darf nur zu einer Webseite (http: oder https:), einer E-Mail-Adresse (mailto:) oder einer Seite der Website führen; andere Arten wie javascript: oder file: könnten in der Seite ausgeführt werden oder auf den Computer des Besuchers zugreifen.</translation>
    </message>
    <message>
        <source>You cannot use the &quot;%1&quot; character.</source>
        <translation>Sie können das Zeichen „%1“ nicht verwenden.</translation>
    </message>
</context>
<context>
    <name>UserImport</name>
    <message>
        <source>line %1: %2%3</source>
        <translation>Zeile %1: %2%3</translation>
    </message>
    <message>
        <source> (a link of a kind that is not allowed)</source>
        <translation> (ein Link einer nicht erlaubten Art)</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source> (no user name or password)</source>
        <translation> (weder Benutzername noch Passwort)</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Default Protected Page:</source>
        <translation>Geschützte Standardseite:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>Link-URL des Applets</translation>
    </message>
    <message>
        <source>Ne&amp;w User</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>&amp;Delete User</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Importieren</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected users?</source>
        <translation>Möchten Sie die ausgewählten Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All Files|*.*</source>
        <extracomment>File dialog filter: names, each followed by &quot;|&quot; and its file pattern, which stays as it is.</extracomment>
        <translation>Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Blank lines passed over: %1.</source>
        <translation>Übersprungene Leerzeilen: %1.</translation>
    </message>
    <message>
        <source>These lines were not imported: a user name, password, link or frame with a space in it cannot be kept in the project file, a link may not run script, and a user needs a name or a password.

</source>
        <translation>Diese Zeilen wurden nicht importiert: Ein Benutzername, Passwort, Link oder Frame mit Leerzeichen kann nicht in der Projektdatei gespeichert werden, ein Link darf kein Skript ausführen, und ein Benutzer braucht einen Namen oder ein Passwort.

</translation>
    </message>
    <message>
        <source>Default protected page URL</source>
        <translation>URL der geschützten Standardseite</translation>
    </message>
    <message>
        <source>Default protected page frame</source>
        <translation>Frame der geschützten Standardseite</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Enter or F2 edits the selected user, Delete deletes the selection.</source>
        <translation>Eingabetaste oder F2 bearbeitet den gewählten Benutzer, Entf löscht die Auswahl.</translation>
    </message>
    <message>
        <source>%1, goes to the default protected page</source>
        <translation>%1, geht zur geschützten Standardseite</translation>
    </message>
    <message>
        <source>%1, goes to %2</source>
        <translation>%1, geht zu %2</translation>
    </message>
    <message>
        <source>Lock the protected pages: only users who log in can read them</source>
        <translation>Geschützte Seiten sperren: Nur angemeldete Benutzer können sie lesen</translation>
    </message>
    <message>
        <source>The protected pages are published as they are.</source>
        <translation>Die geschützten Seiten werden unverändert veröffentlicht.</translation>
    </message>
    <message>
        <source>The classic movie cannot unlock pages: publish the HTML5 page or play the movie with Ruffle to lock them.</source>
        <translation>Der klassische Film kann keine Seiten entsperren: Veröffentlichen Sie die HTML5-Seite oder spielen Sie den Film mit Ruffle ab, um sie zu sperren.</translation>
    </message>
    <message>
        <source>Save the movie first: the pages are looked for in its folder.</source>
        <translation>Speichern Sie zuerst den Film: Die Seiten werden in seinem Ordner gesucht.</translation>
    </message>
    <message>
        <source>No link names a page in the movie&apos;s folder yet.</source>
        <translation>Noch nennt kein Link eine Seite im Ordner des Films.</translation>
    </message>
    <message numerus="yes">
        <source>Locks %n page(s): %1</source>
        <translation>
            <numerusform>Sperrt %n Seite: %1</numerusform>
            <numerusform>Sperrt %n Seiten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages to lock</source>
        <translation>Zu sperrende Seiten</translation>
    </message>
</context>
<context>
    <name>VideoFramePictureFamily</name>
    <message>
        <source>out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the FFmpeg support for AVI videos is missing</source>
        <translation>Die FFmpeg-Unterstützung für AVI-Videos fehlt</translation>
    </message>
    <message>
        <source>it is damaged or is not an AVI video (%1)</source>
        <translation>Die Datei ist beschädigt oder kein AVI-Video (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>Die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its video</source>
        <translation>FFmpeg hat keinen Decoder für das Video</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>Die Datei enthält kein Video</translation>
    </message>
    <message>
        <source>its video cannot be decoded (%1)</source>
        <translation>Das Video kann nicht dekodiert werden (%1)</translation>
    </message>
    <message>
        <source>no frame of its video could be decoded</source>
        <translation>Keines der Einzelbilder des Videos konnte dekodiert werden</translation>
    </message>
    <message>
        <source>its frames are in a pixel layout that cannot be converted</source>
        <translation>Die Einzelbilder haben ein Pixelformat, das nicht umgewandelt werden kann</translation>
    </message>
    <message>
        <source>its first frame could not be converted</source>
        <translation>Das erste Einzelbild konnte nicht umgewandelt werden</translation>
    </message>
</context>
<context>
    <name>WidgetDialogs</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Diese Datei existiert nicht.
Datei erstellen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
</TS>
