<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionAssembler</name>
    <message>
        <source>An action is too large for the movie format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A function is too large for the movie format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A branch is too far for the movie format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearancePage</name>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Fonts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit Button Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image for this button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Transparancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Resize Movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorLanguage</name>
    <message>
        <source>System</source>
        <comment>the desktop&apos;s language</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <source>I/O error: cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmfPictureFamily</name>
    <message>
        <source>the file is too large for a button picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or truncated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (its records cannot be drawn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (its drawing cannot be rendered)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &quot;%1&quot; may not hold a folder, &quot;..&quot; or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; may not hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForeignFile</name>
    <message>
        <source>a Flash movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>Host not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy host not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection refused or host unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused access to the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s identity is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s identity has changed since it was trusted; not connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay proxies are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a folder listing of more than %1 MB; giving up on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using passive mode: active data connections would not be encrypted by this version of the transfer library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server would not rename onto the existing %1; deleting the old file, then renaming the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder name holds control characters; it is not sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegImageData</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a JPEG picture (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, not %3 x %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transparency mask has %1 bytes for %2 x %3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot encode the picture &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compress the transparency mask.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>The picture is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>No keyring: the password is stored scrambled, not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Language&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the editor follows the desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagickPictureFamily</name>
    <message>
        <source>it is not a picture of a kind ImageMagick is asked to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for a button picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large: it needs more memory or time than a button picture may (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large for a Flash movie (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be converted (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovieEdits</name>
    <message>
        <source>Change Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Transparent Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Password Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Username Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Caption Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Caption Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Transparent Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Default Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Default Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Button Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 1 User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import 1 User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 Users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>it holds no pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large for a Flash movie (at most %3 pixels wide and high and %4 pixels in all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>TIFF Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompuServe Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaintBrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targa Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Pixmap, GreyMap, BitMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG 2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipage PCX Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads without its picture codecs module (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All graphics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewServer</name>
    <message>
        <source>Cannot start the local web server for the preview. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value (%2 of the site profile &quot;%3&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a %2 from 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movie size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the button picture &quot;%1&quot;; the built-in picture is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in picture is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Gatewright project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is cut short: its last line is not END.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open this file version... sorry!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks4a</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishingModule</name>
    <message>
        <source>The publishing part of the program could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The publishing part of the program belongs to another version of it. Please install the program again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPictureFamily</name>
    <message>
        <source>it is not a picture of a kind Qt reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Qt image plugin for %1 pictures is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawPictureFamily</name>
    <message>
        <source>it is not a camera raw file LibRaw knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibRaw cannot open it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be developed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibRaw developed it into an unexpected layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuffleBundle</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot;. Reinstall the program, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerData</name>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP + SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP + SSL + Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP + SSL Implicit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings store &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A settings value needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwfMovieLibrary</name>
    <message>
        <source>The movie has too many objects for the movie format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The transparency mask has %2 bytes for %3 x %4 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwfTagWriter</name>
    <message>
        <source>A button action is too large for the movie format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A site name cannot contain a backslash (\), please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Profile Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.example.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThtmlWindow</name>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. You also need to upload the .swf  file for it appear on your web site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy HTM&amp;L to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TmainWindow</name>
    <message>
        <source>Drop one file at a time: a picture on the movie or on the button picture field to use it as the submit button, or a project file (.gtw) anywhere on the window to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Flash in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Get Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Macromedia Flash (.swf)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closes the project</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in Browsers Without Flash (Ruffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gatewright Project|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gatewright File|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Flash File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF File|*.swf</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protecting the logins...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protecting the logins: %1 of %2 users...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to current file before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Play in Browsers Without Flash (Ruffle)&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TpropertiesWindow</name>
    <message>
        <source>User Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the username and password for this user here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the default link for this user or enter a different URL below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user with that name already exists. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>Remote Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 is not signed by an authority this computer trusts.

Subject: %2
SHA-256 fingerprint: %3

Connect only if you know this is your server&apos;s certificate. Trust it and connect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet.

Fingerprint: %2

Connect only if you know this is your server&apos;s key. Trust it and connect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The identity of %1 has changed since you trusted it (now %2). Not connecting: someone may be impersonating the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <extracomment>Upload progress: bytes sent of all bytes, speed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed: %1; nothing was uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed: %1 file(s) did not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and close the window? The part already sent is removed from the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwinTransparancy</name>
    <message>
        <source>Image Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Image to Select the Transparent Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Transparancy will make your files larger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadEngine</name>
    <message>
        <source>no movie file to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not trusted: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>certificate SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed, now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trusted by the user: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserChars</name>
    <message>
        <source>You cannot use the %1 character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link may not start with javascript:, vbscript: or data:, which would run in the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserImport</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (a link that runs script)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Default Protected Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;w User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected users?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files|*.txt|All Files|*.*</source>
        <extracomment>File dialog filter: names, each followed by &quot;|&quot; and its file pattern, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These lines were not imported: a user name, password, link or frame with a space in it cannot be kept in the project file, and a link may not run script.

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoFramePictureFamily</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the FFmpeg support for AVI videos is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or is not an AVI video (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its video cannot be decoded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no frame of its video could be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frames are in a pixel layout that cannot be converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first frame could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetDialogs</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
