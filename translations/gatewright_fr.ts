<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionAssembler</name>
    <message>
        <source>An action is too large for the movie format.</source>
        <translation>Une action est trop volumineuse pour le format de l&apos;animation.</translation>
    </message>
    <message>
        <source>A function is too large for the movie format.</source>
        <translation>Une fonction est trop volumineuse pour le format de l&apos;animation.</translation>
    </message>
    <message>
        <source>A branch is too far for the movie format.</source>
        <translation>Un saut est trop lointain pour le format de l&apos;animation.</translation>
    </message>
</context>
<context>
    <name>AppearancePage</name>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d&apos;arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation type="vanished">Transparent&#xa0;:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Caption Fonts:</source>
        <translation>Police des libellés&#xa0;:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="vanished">Police</translation>
    </message>
    <message>
        <source>Button font</source>
        <translation>Police du bouton</translation>
    </message>
    <message>
        <source>Submit Button Image:</source>
        <translation>Image du bouton&#xa0;:</translation>
    </message>
    <message>
        <source>Background Image for this button</source>
        <translation>Image d&apos;arrière-plan de ce bouton</translation>
    </message>
    <message>
        <source>Browse for background image</source>
        <translation>Choisir une image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Image Transparancy</source>
        <translation>Transparence de l&apos;image</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement&#xa0;:</translation>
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
        <translation>la modification de l&apos;alignement</translation>
    </message>
    <message>
        <source>The captions and the failure message have less contrast with the background than WCAG 2 AA asks for. The published login shows your colours all the same.</source>
        <translation>Les légendes et le message d’échec contrastent moins avec l’arrière-plan que ne le demande WCAG 2 AA. La connexion publiée affiche néanmoins vos couleurs.</translation>
    </message>
    <message>
        <source>Hard to read: contrast %1:1, below %2:1.</source>
        <translation>Peu lisible&#xa0;: contraste de %1:1, sous %2:1.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Transparent:</source>
        <translation>&amp;Transparent :</translation>
    </message>
    <message>
        <source>Username caption</source>
        <translation>Libellé du nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password caption</source>
        <translation>Libellé du mot de passe</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Couleur des libellés</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>Po&amp;lice</translation>
    </message>
    <message>
        <source>Submit button image</source>
        <translation>Image du bouton</translation>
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
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Resize Movie</source>
        <translation>le redimensionnement de l&apos;animation</translation>
    </message>
    <message>
        <source>Arrow keys change the width and height by one pixel, with Shift by ten.</source>
        <translation>Les touches fléchées modifient la largeur et la hauteur d&apos;un pixel, de dix avec Maj.</translation>
    </message>
    <message>
        <source>Movie, %1 by %2 pixels</source>
        <translation>Animation, %1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>EditorLanguage</name>
    <message>
        <source>System</source>
        <comment>the desktop&apos;s language</comment>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <source>I/O error: cannot create the folder %1.</source>
        <translation>Erreur d&apos;entrée/sortie&#xa0;: impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>EmfPictureFamily</name>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>le fichier est trop volumineux pour une image de bouton</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>ce n&apos;est pas un métafichier Windows amélioré</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>son en-tête n&apos;indique pas la taille de l&apos;image</translation>
    </message>
    <message>
        <source>it is damaged or truncated</source>
        <translation>le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>it is damaged (its records cannot be drawn)</source>
        <translation>le fichier est endommagé (ses enregistrements ne peuvent pas être dessinés)</translation>
    </message>
    <message>
        <source>it is damaged (its drawing cannot be rendered)</source>
        <translation>le fichier est endommagé (son dessin ne peut pas être rendu)</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file name &quot;%1&quot; may not hold a folder, &quot;..&quot; or control characters.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne doit contenir ni dossier, ni «&#xa0;..&#xa0;», ni caractères de contrôle.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; may not hold control characters.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne doit pas contenir de caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>ForeignFile</name>
    <message>
        <source>a Flash movie</source>
        <translation>une animation Flash</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>une page web</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2. Replace it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas %2. Le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>Host not found.</source>
        <translation>Hôte introuvable.</translation>
    </message>
    <message>
        <source>Proxy host not found.</source>
        <translation>Hôte du proxy introuvable.</translation>
    </message>
    <message>
        <source>Connection refused or host unreachable.</source>
        <translation>Connexion refusée ou hôte injoignable.</translation>
    </message>
    <message>
        <source>Login incorrect.</source>
        <translation>Identifiants incorrects.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connexion au serveur a été perdue.</translation>
    </message>
    <message>
        <source>The server refused the file.</source>
        <translation>Le serveur a refusé le fichier.</translation>
    </message>
    <message>
        <source>The server refused access to the folder.</source>
        <translation>Le serveur a refusé l&apos;accès au dossier.</translation>
    </message>
    <message>
        <source>The secure connection could not be set up.</source>
        <translation>La connexion sécurisée n&apos;a pas pu être établie.</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not trusted.</source>
        <translation>L&apos;identité du serveur n&apos;est pas approuvée.</translation>
    </message>
    <message>
        <source>The server&apos;s identity has changed since it was trusted; not connecting.</source>
        <translation>L&apos;identité du serveur a changé depuis son approbation&#x202f;; connexion abandonnée.</translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation>Envoi annulé.</translation>
    </message>
    <message>
        <source>Relay proxies are not supported.</source>
        <translation>Les proxys de type «&#xa0;Relais&#xa0;» ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>The local file could not be read.</source>
        <translation>Le fichier local n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The server sent a folder listing of more than %1 MB; giving up on it.</source>
        <translation>Le serveur a envoyé une liste de dossier de plus de %1 Mo&#x202f;; elle est ignorée.</translation>
    </message>
    <message>
        <source>Using passive mode: active data connections would not be encrypted by this version of the transfer library.</source>
        <translation>Utilisation du mode passif&#xa0;: cette version de la bibliothèque de transfert ne chiffrerait pas les connexions de données actives.</translation>
    </message>
    <message>
        <source>The server would not rename onto the existing %1; deleting the old file, then renaming the new one.</source>
        <translation>Le serveur refuse de renommer le fichier en remplaçant le fichier existant %1&#x202f;; suppression de l&apos;ancien fichier, puis renommage du nouveau.</translation>
    </message>
    <message>
        <source>A file or folder name holds control characters; it is not sent to the server.</source>
        <translation>Un nom de fichier ou de dossier contient des caractères de contrôle&#x202f;; il n&apos;est pas envoyé au serveur.</translation>
    </message>
    <message>
        <source>The user name or password holds control characters; it is not sent to the server.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe contient des caractères de contrôle&#x202f;; il n&apos;est pas envoyé au serveur.</translation>
    </message>
</context>
<context>
    <name>Html5PageExporter</name>
    <message>
        <source>The page script %1 is missing from the program.</source>
        <translation>Le script de page %1 est absent du programme.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
</context>
<context>
    <name>JpegImageData</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is not a JPEG picture (%1).</source>
        <translation>Ce n&apos;est pas une image JPEG (%1).</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, not %3 x %4.</source>
        <translation>L&apos;image fait %1 × %2 pixels, et non %3 × %4.</translation>
    </message>
    <message>
        <source>The transparency mask has %1 bytes for %2 x %3 pixels.</source>
        <translation>Le masque de transparence compte %1 octets pour %2 × %3 pixels.</translation>
    </message>
    <message>
        <source>Cannot encode the picture &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;encoder l&apos;image «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot compress the transparency mask.</source>
        <translation>Impossible de compresser le masque de transparence.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>No keyring: the password is stored scrambled, not encrypted</source>
        <translation>Aucun trousseau de clés&#xa0;: le mot de passe est enregistré brouillé, et non chiffré</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Language&quot;.</source>
        <translation>Impossible d&apos;enregistrer le paramètre «&#xa0;Langue&#xa0;».</translation>
    </message>
    <message>
        <source>From its next start the editor follows the desktop&apos;s language.</source>
        <translation>Au prochain démarrage, l&apos;éditeur suivra la langue du bureau.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Au prochain démarrage, l&apos;éditeur utilisera la langue suivante&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <comment>the desktop&apos;s language, with its access key</comment>
        <translation>&amp;Système</translation>
    </message>
</context>
<context>
    <name>MagickPictureFamily</name>
    <message>
        <source>it is not a picture of a kind ImageMagick is asked to read</source>
        <translation>ce n&apos;est pas un type d&apos;image qu&apos;ImageMagick est chargé de lire</translation>
    </message>
    <message>
        <source>the file is too large for a button picture</source>
        <translation>le fichier est trop volumineux pour une image de bouton</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing</source>
        <translation>la prise en charge des images %1 par ImageMagick est absente</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>the ImageMagick support for %1 pictures is missing (%2)</source>
        <translation>la prise en charge des images %1 par ImageMagick est absente (%2)</translation>
    </message>
    <message>
        <source>it is too large: it needs more memory or time than a button picture may (%1)</source>
        <translation>le fichier est trop volumineux&#xa0;: il demande plus de mémoire ou de temps que ce qui est permis pour une image de bouton (%1)</translation>
    </message>
    <message>
        <source>the picture is too large for a Flash movie (%1)</source>
        <translation>l&apos;image est trop grande pour une animation Flash (%1)</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>le fichier est endommagé ou n&apos;est pas une image %1 (%2)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>it could not be converted (%1)</source>
        <translation>le fichier n&apos;a pas pu être converti (%1)</translation>
    </message>
</context>
<context>
    <name>MovieEdits</name>
    <message>
        <source>Change Background Color</source>
        <translation>la modification de la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change Transparent Background</source>
        <translation>la modification de l&apos;arrière-plan transparent</translation>
    </message>
    <message>
        <source>Edit Password Caption</source>
        <translation>la modification du libellé du mot de passe</translation>
    </message>
    <message>
        <source>Edit Username Caption</source>
        <translation>la modification du libellé du nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Change Caption Color</source>
        <translation>la modification de la couleur des libellés</translation>
    </message>
    <message>
        <source>Change Caption Font</source>
        <translation>la modification de la police des libellés</translation>
    </message>
    <message>
        <source>Change Transparent Color</source>
        <translation>la modification de la couleur transparente</translation>
    </message>
    <message>
        <source>Edit Default Link</source>
        <translation>la modification du lien par défaut</translation>
    </message>
    <message>
        <source>Edit Default Frame</source>
        <translation>la modification du cadre par défaut</translation>
    </message>
    <message>
        <source>Change Button Picture</source>
        <translation>la modification de l&apos;image du bouton</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>l&apos;ajout d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>la modification d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Delete 1 User</source>
        <translation>la suppression d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Delete %1 Users</source>
        <translation>la suppression de %1 utilisateurs</translation>
    </message>
    <message>
        <source>Import 1 User</source>
        <translation>l&apos;importation d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Import %1 Users</source>
        <translation>l&apos;importation de %1 utilisateurs</translation>
    </message>
    <message>
        <source>Lock Protected Pages</source>
        <translation>le verrouillage des pages protégées</translation>
    </message>
</context>
<context>
    <name>PageCipher</name>
    <message>
        <source>Cannot encrypt a protected page.</source>
        <translation>Impossible de chiffrer une page protégée.</translation>
    </message>
</context>
<context>
    <name>PageLocks</name>
    <message>
        <source>%1: an address outside the site folder, not locked.</source>
        <translation>%1&#xa0;: une adresse hors du dossier du site, non verrouillée.</translation>
    </message>
    <message>
        <source>%1 leads out of the site folder.</source>
        <translation>%1 mène hors du dossier du site.</translation>
    </message>
    <message>
        <source>%1: a folder, not a page; it is not locked.</source>
        <translation>%1&#xa0;: un dossier, pas une page&#x202f;; il n&apos;est pas verrouillé.</translation>
    </message>
    <message>
        <source>%1: not an .html or .htm page, not locked.</source>
        <translation>%1&#xa0;: pas une page .html ou .htm, non verrouillée.</translation>
    </message>
    <message>
        <source>%1: the login page and the player are never locked.</source>
        <translation>%1&#xa0;: la page de connexion et le lecteur ne sont jamais verrouillés.</translation>
    </message>
    <message>
        <source>Cannot find the protected page &quot;%1&quot;.</source>
        <translation>La page protégée «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; leads out of the site folder.</source>
        <translation>La page protégée «&#xa0;%1&#xa0;» mène hors du dossier du site.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is larger than 20 MB.</source>
        <translation>La page protégée «&#xa0;%1&#xa0;» dépasse 20 Mo.</translation>
    </message>
    <message>
        <source>Cannot read the protected page &quot;%1&quot;. %2</source>
        <translation>Impossible de lire la page protégée «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is not a text file.</source>
        <translation>La page protégée «&#xa0;%1&#xa0;» n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The protected page &quot;%1&quot; is already a locked copy; put the original page there.</source>
        <translation>La page protégée «&#xa0;%1&#xa0;» est déjà une copie verrouillée&#x202f;; mettez-y la page d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>it holds no pixels</source>
        <translation>l&apos;image ne contient aucun pixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large for a Flash movie (at most %3 pixels wide and high and %4 pixels in all)</source>
        <translation>l&apos;image fait %1 × %2 pixels, ce qui est trop grand pour une animation Flash (au plus %3 pixels de large et de haut, et %4 pixels au total)</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>TIFF Bitmap</source>
        <translation>Image TIFF</translation>
    </message>
    <message>
        <source>CompuServe Bitmap</source>
        <translation>Image CompuServe</translation>
    </message>
    <message>
        <source>JPEG Bitmap</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>PaintBrush</source>
        <translation>PaintBrush</translation>
    </message>
    <message>
        <source>Windows Bitmap</source>
        <translation>Image bitmap Windows</translation>
    </message>
    <message>
        <source>Windows Icon</source>
        <translation>Icône Windows</translation>
    </message>
    <message>
        <source>Windows Cursor</source>
        <translation>Curseur Windows</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Métafichier Windows</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation>Métafichier Windows amélioré</translation>
    </message>
    <message>
        <source>Targa Bitmap</source>
        <translation>Image Targa</translation>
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
        <translation>Image PCX multipage</translation>
    </message>
    <message>
        <source>Camera RAW</source>
        <translation>Image RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Video for Windows</source>
        <translation>Video for Windows</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>pictures of this kind are read by the package %1, which is not installed</source>
        <translation>les images de ce type sont lues par le paquet %1, qui n&apos;est pas installé</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads without the package %1</source>
        <translation>ce n&apos;est pas un type d&apos;image que ce programme sait lire sans le paquet %1</translation>
    </message>
    <message>
        <source>it is not a picture of a kind this program reads</source>
        <translation>ce n&apos;est pas un type d&apos;image que ce programme sait lire</translation>
    </message>
    <message>
        <source>All graphics</source>
        <translation>Toutes les images</translation>
    </message>
</context>
<context>
    <name>PreviewServer</name>
    <message>
        <source>Cannot start the local web server for the preview. %1</source>
        <translation>Impossible de démarrer le serveur web local pour l&apos;aperçu. %1</translation>
    </message>
    <message>
        <source>Cannot find the folder &quot;%1&quot;.</source>
        <translation>Impossible de trouver le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value (%2 of the site profile &quot;%3&quot;).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide (%2 du profil de site «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Erreur 1&#xa0;: impossible d&apos;enregistrer les profils de serveur.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a %2 from 0 to %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une %2 comprise entre 0 et %3</translation>
    </message>
    <message>
        <source>movie size</source>
        <translation>taille d&apos;animation</translation>
    </message>
    <message>
        <source>Cannot find the button picture &quot;%1&quot;; the built-in picture is used.</source>
        <translation>Impossible de trouver l&apos;image de bouton «&#xa0;%1&#xa0;»&#x202f;; l&apos;image intégrée est utilisée.</translation>
    </message>
    <message>
        <source>The built-in picture is used.</source>
        <translation>L&apos;image intégrée est utilisée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Gatewright project file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de projet Gatewright.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is cut short: its last line is not END.</source>
        <translation>«&#xa0;%1&#xa0;» est tronqué&#xa0;: sa dernière ligne n&apos;est pas END.</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>taille de police</translation>
    </message>
    <message>
        <source>Cannot open this file version... sorry!</source>
        <translation>Impossible d&apos;ouvrir cette version de fichier... désolé&#x202f;!</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is not a line of a Gatewright project: %3</source>
        <translation>La ligne %1 de «&#xa0;%2&#xa0;» n&apos;est pas une ligne de projet Gatewright&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Error 4: Could not open the proxy data.</source>
        <translation>Erreur 4&#xa0;: impossible d&apos;ouvrir les données du proxy.</translation>
    </message>
    <message>
        <source>Error 2: Could not save the proxy data.</source>
        <translation>Erreur 2&#xa0;: impossible d&apos;enregistrer les données du proxy.</translation>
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
        <translation>Web standard</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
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
        <translation>Impossible de créer un dossier temporaire. %1</translation>
    </message>
</context>
<context>
    <name>PublishingModule</name>
    <message>
        <source>The publishing part of the program could not be loaded: %1</source>
        <translation>Le module de publication du programme n&apos;a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The publishing part of the program belongs to another version of it. Please install the program again.</source>
        <translation>Le module de publication appartient à une autre version du programme. Veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>QtPictureFamily</name>
    <message>
        <source>it is not a picture of a kind Qt reads</source>
        <translation>ce n&apos;est pas un type d&apos;image que Qt sait lire</translation>
    </message>
    <message>
        <source>the Qt image plugin for %1 pictures is missing</source>
        <translation>le greffon Qt pour les images %1 est absent</translation>
    </message>
    <message>
        <source>it is damaged or is not a %1 picture (%2)</source>
        <translation>le fichier est endommagé ou n&apos;est pas une image %1 (%2)</translation>
    </message>
</context>
<context>
    <name>RawPictureFamily</name>
    <message>
        <source>it is not a camera raw file LibRaw knows</source>
        <translation>ce n&apos;est pas un fichier RAW d&apos;appareil photo connu de LibRaw</translation>
    </message>
    <message>
        <source>LibRaw cannot open it (%1)</source>
        <translation>LibRaw ne peut pas l&apos;ouvrir (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>it cannot be developed (%1)</source>
        <translation>le fichier ne peut pas être développé (%1)</translation>
    </message>
    <message>
        <source>LibRaw developed it into an unexpected layout</source>
        <translation>LibRaw l&apos;a développé dans une disposition de pixels inattendue</translation>
    </message>
</context>
<context>
    <name>RuffleBundle</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot; (%2 not found). Reinstall the program to restore it, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation>Le lecteur pour les navigateurs sans Flash est absent de «&#xa0;%1&#xa0;» (%2 introuvable). Réinstallez le programme pour le rétablir, ou désactivez «&#xa0;Lire dans les navigateurs sans Flash (Ruffle)&#xa0;» dans le menu Flash.</translation>
    </message>
    <message>
        <source>The player for browsers without Flash is missing from &quot;%1&quot;. Reinstall the program, or turn off &quot;Play in Browsers Without Flash (Ruffle)&quot; in the Flash menu.</source>
        <translation type="vanished">Le lecteur pour les navigateurs sans Flash est absent de «&#xa0;%1&#xa0;». Réinstallez le programme ou désactivez «&#xa0;Lire dans les navigateurs sans Flash (Ruffle)&#xa0;» dans le menu Flash.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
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
        <translation>FTP + SSL + données</translation>
    </message>
    <message>
        <source>FTP + SSL Implicit</source>
        <translation>FTP + SSL implicite</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot write the settings store &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire dans le stockage des paramètres «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A settings value needs a name.</source>
        <translation>Une valeur de paramètre doit avoir un nom.</translation>
    </message>
</context>
<context>
    <name>SwfMovieLibrary</name>
    <message>
        <source>The movie has too many objects for the movie format.</source>
        <translation>L&apos;animation contient plus d&apos;objets que son format ne le permet.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The transparency mask has %2 bytes for %3 x %4 pixels.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». Le masque de transparence compte %2 octets pour %3 × %4 pixels.</translation>
    </message>
</context>
<context>
    <name>SwfTagWriter</name>
    <message>
        <source>A button action is too large for the movie format.</source>
        <translation>Une action de bouton est trop volumineuse pour le format de l&apos;animation.</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>A site with that name already exists, please choose another one.</source>
        <translation>Un site portant ce nom existe déjà, veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>A site name cannot contain a backslash (\), please choose another one.</source>
        <translation>Un nom de site ne peut pas contenir de barre oblique inverse (\), veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistant de profil de serveur</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nom du profil de serveur</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Quel nom souhaitez-vous donner à ce profil de serveur&#x202f;?</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nom du profil&#xa0;: (exemple&#xa0;: Mon site perso)</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nom d&apos;utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Quels sont le nom d&apos;utilisateur et le mot de passe qui vous permettent de vous connecter à ce serveur&#x202f;?</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="vanished">Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="vanished">Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anonyme</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Quel est le nom d&apos;hôte par défaut de ce serveur&#x202f;?</translation>
    </message>
    <message>
        <source>Hostname: (example: ftp.example.com)</source>
        <translation>Nom d&apos;hôte&#xa0;: (exemple&#xa0;: ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Dossier par défaut sur l&apos;hôte&#xa0;: (facultatif)</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Utilisez-vous un serveur proxy ou SOCKS pour accéder à Internet&#x202f;?</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation type="vanished">Non, je ne sais même pas ce que c&apos;est.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation type="vanished">Oui, j&apos;utilise un serveur proxy ou SOCKS.</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Félicitations, vous avez terminé la configuration du serveur.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistant de profil de serveur (étape %1 sur 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="vanished">&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="vanished">Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="vanished">Terminer</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Anonymous</source>
        <translation>Anon&amp;yme</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>&amp;Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>No, I &amp;don&apos;t even  know what that is.</source>
        <translation>N&amp;on, je ne sais même pas ce que c&apos;est.</translation>
    </message>
    <message>
        <source>&amp;Yes, I use a proxy or socks server.</source>
        <translation>Ou&amp;i, j&apos;utilise un serveur proxy ou SOCKS.</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is not a file Gatewright reads.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2&#xa0;Mo&#xa0;: Gatewright ne lit pas un tel fichier.</translation>
    </message>
    <message>
        <source>Cannot read line %1 of &quot;%2&quot;. %3</source>
        <translation>Impossible de lire la ligne %1 de «&#xa0;%2&#xa0;». %3</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; is longer than %3 MB: it is not a line Gatewright reads.</source>
        <translation>La ligne %1 de «&#xa0;%2&#xa0;» dépasse %3&#xa0;Mo&#xa0;: Gatewright ne lit pas une telle ligne.</translation>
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
        <translation>Copier le code HTM&amp;L dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>the folder %1 (the player and its login script %2)</source>
        <translation>le dossier %1 (le lecteur et son script de connexion %2)</translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. For it to appear on your web site, also upload beside that page: %1.</source>
        <translation>Voici le code HTML nécessaire pour cette animation. Copiez-le et collez-le dans la page HTML où l’animation doit apparaître. Pour qu’elle apparaisse sur votre site web, mettez aussi en ligne à côté de cette page&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. These must be on your web site beside that page: %1. Upload puts them there.</source>
        <translation>Voici le code HTML qui affiche la page de connexion à l’intérieur d’une autre page. Copiez-le et collez-le là où la connexion doit apparaître. Ceci doit se trouver sur votre site web à côté de cette page&#xa0;: %1. La commande Mettre en ligne les y place.</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>le dossier %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of the files to upload.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Here is the HTML required for this movie. Copy and paste it in the HTML page which you want the movie to appear. You also need to upload the .swf  file for it appear on your web site.</source>
        <translation type="vanished">Voici le code HTML nécessaire pour cette animation. Copiez-le et collez-le dans la page HTML où l&apos;animation doit apparaître. Vous devez aussi mettre en ligne le fichier .swf pour qu&apos;elle apparaisse sur votre site web.</translation>
    </message>
    <message>
        <source>Here is the HTML that shows the login page inside another page. Copy and paste it where the login should appear. The login page and its button picture must be on your web site beside that page: Upload puts them there.</source>
        <translation type="vanished">Voici le code HTML qui affiche la page de connexion à l&apos;intérieur d&apos;une autre page. Copiez-le et collez-le là où la connexion doit apparaître. La page de connexion et l&apos;image de son bouton doivent se trouver sur votre site web à côté de cette page&#xa0;: la commande Mettre en ligne les y place.</translation>
    </message>
    <message>
        <source>HTML code</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TmainWindow</name>
    <message>
        <source>Drop one file at a time: a picture on the movie or on the button picture field to use it as the submit button, or a project file (.gtw) anywhere on the window to open it.</source>
        <translation>Déposez un seul fichier à la fois&#xa0;: une image sur l&apos;animation ou sur le champ de l&apos;image du bouton pour en faire le bouton de validation, ou un fichier de projet (.gtw) n&apos;importe où dans la fenêtre pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Play Flash in Browser</source>
        <translation>Lire l&apos;animation Flash dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;Get Code</source>
        <translation>Obtenir le &amp;code</translation>
    </message>
    <message>
        <source>View HTML</source>
        <translation>Afficher le code HTML</translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Mettre en ligne</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Mettre en ligne</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="vanished">Enregistrer...</translation>
    </message>
    <message>
        <source>Save As Macromedia Flash (.swf)...</source>
        <translation type="vanished">Enregistrer au format Macromedia Flash (.swf)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un projet &amp;récent</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closes the project</comment>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation type="vanished">Flash</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Play in Browsers Without Flash (Ruffle)</source>
        <translation type="vanished">Lire dans les navigateurs sans Flash (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Aide</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="vanished">Aide en ligne</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="vanished">Nous contacter</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Gatewright Project|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Projet Gatewright|*.gtw</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>votre projet</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications apportées à %1&#x202f;?</translation>
    </message>
    <message>
        <source>Gatewright File|*.gtw</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Fichier Gatewright|*.gtw</translation>
    </message>
    <message>
        <source>Cannot find the file %1</source>
        <translation>Impossible de trouver le fichier %1</translation>
    </message>
    <message>
        <source>Save Flash File</source>
        <translation>Enregistrer le fichier Flash</translation>
    </message>
    <message>
        <source>SWF File|*.swf</source>
        <extracomment>File dialog filter: a name, then &quot;|&quot; and the file pattern, which stays as it is.</extracomment>
        <translation>Fichier SWF|*.swf</translation>
    </message>
    <message>
        <source>Protecting the logins...</source>
        <translation>Protection des identifiants...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Protecting the logins: %1 of %2 users...</source>
        <translation>Protection des identifiants&#xa0;: %1 sur %2 utilisateurs...</translation>
    </message>
    <message>
        <source>Save changes to current file before closing?</source>
        <translation>Enregistrer les modifications du fichier actuel avant de fermer&#x202f;?</translation>
    </message>
    <message>
        <source>Could not save the setting &quot;Play in Browsers Without Flash (Ruffle)&quot;.</source>
        <translation>Impossible d&apos;enregistrer le paramètre «&#xa0;Lire dans les navigateurs sans Flash (Ruffle)&#xa0;».</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Save as HTML5 Page…</source>
        <translation type="vanished">Enregistrer comme page HTML5…</translation>
    </message>
    <message>
        <source>Preview and Upload &amp;As</source>
        <translation>&amp;Format de l&apos;aperçu et de la mise en ligne</translation>
    </message>
    <message>
        <source>Flash &amp;Movie</source>
        <translation>&amp;Animation Flash</translation>
    </message>
    <message>
        <source>&amp;HTML5 Page (No Player)</source>
        <translation>Page &amp;HTML5 (sans lecteur)</translation>
    </message>
    <message>
        <source>Save HTML5 Page</source>
        <translation>Enregistrer la page HTML5</translation>
    </message>
    <message>
        <source>HTML Page|*.html</source>
        <translation>Page HTML|*.html</translation>
    </message>
    <message>
        <source>Could not save the choice of what Preview and Upload publish.</source>
        <translation>Impossible d&apos;enregistrer le format choisi pour l&apos;aperçu et la mise en ligne.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>These users have neither a user name nor a password, so anyone who leaves both boxes empty logs in as them: rows %1.

Continue all the same?</source>
        <translation>Ces utilisateurs n&apos;ont ni nom d&apos;utilisateur ni mot de passe&#xa0;: quiconque laisse les deux champs vides se connecte en leur nom. Lignes %1.

Continuer malgré tout&#x202f;?</translation>
    </message>
    <message>
        <source>This project writes its files into &quot;%1&quot;, a folder it brought along and that you have not chosen yet. Write there?</source>
        <translation>Ce projet écrit ses fichiers dans «&#xa0;%1&#xa0;», un dossier qu’il a apporté et que vous n’avez pas encore choisi. Y écrire&#xa0;?</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; belongs to another project. Replace it with this one?</source>
        <translation>Le fichier de projet «&#xa0;%1&#xa0;» appartient à un autre projet. Le remplacer par celui-ci&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save As &amp;Macromedia Flash (.swf)...</source>
        <translation>Enregistrer au format &amp;Macromedia Flash (.swf)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>closes the project</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Save as &amp;HTML5 Page…</source>
        <translation>Enregistrer comme page &amp;HTML5…</translation>
    </message>
    <message>
        <source>F&amp;lash</source>
        <extracomment>Menu title: the commands that make the Flash movie.</extracomment>
        <translation>Flas&amp;h</translation>
    </message>
    <message>
        <source>Play in Browsers &amp;Without Flash (Ruffle)</source>
        <translation>&amp;Lire dans les navigateurs sans Flash (Ruffle)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the help menu&apos;s item</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ai&amp;de en ligne</translation>
    </message>
    <message>
        <source>&amp;Contact Us</source>
        <translation>&amp;Nous contacter</translation>
    </message>
    <message>
        <source>Show &amp;Tips on Startup</source>
        <translation>Afficher les as&amp;tuces au démarrage</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>files written in a folder</comment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <comment>what Save or an export wrote</comment>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Design area</source>
        <translation>Zone de conception</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>TpropertiesWindow</name>
    <message>
        <source>User Properties</source>
        <translation>Propriétés de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Enter the username and password for this user here.</source>
        <translation>Saisissez ici le nom d&apos;utilisateur et le mot de passe de cet utilisateur.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="vanished">Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="vanished">Mot de passe</translation>
    </message>
    <message>
        <source>You can use the default link for this user or enter a different URL below.</source>
        <translation>Vous pouvez utiliser le lien par défaut pour cet utilisateur ou saisir une autre URL ci-dessous.</translation>
    </message>
    <message>
        <source>Use Default Link</source>
        <translation type="vanished">Utiliser le lien par défaut</translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="vanished">Lien</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>URL du lien de l&apos;applet</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>A user with that name already exists. Please choose another one.</source>
        <translation>Un utilisateur portant ce nom existe déjà. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>&amp;Username</source>
        <translation>&amp;Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>Use &amp;Default Link</source>
        <translation>&amp;Utiliser le lien par défaut</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lien</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Cadre</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Mes sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="vanished">Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Supprimer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="vanished">Se connecter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="vanished">Anonyme</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="vanished">Mode passif</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation type="vanished">Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation type="vanished">Rester connecté</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Délai d&apos;attente (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Type de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Dossier initial sur l&apos;hôte</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Dossier local initial</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Voulez-vous vraiment supprimer le profil de site %1&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Anon&amp;ymous</source>
        <translation>Anon&amp;yme</translation>
    </message>
    <message>
        <source>&amp;Passive Mode</source>
        <translation>&amp;Mode passif</translation>
    </message>
    <message>
        <source>&amp;Save Password</source>
        <translation>&amp;Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Stay Connec&amp;ted</source>
        <translation>&amp;Rester connecté</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>Remote Server</source>
        <translation>Serveur distant</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Chemin distant&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Dossier du serveur</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation type="vanished">Mettre en ligne ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not signed by an authority this computer trusts.

Subject: %2
SHA-256 fingerprint: %3

Connect only if you know this is your server&apos;s certificate. Trust it and connect?</source>
        <translation>Le certificat de %1 n&apos;est pas signé par une autorité reconnue par cet ordinateur.

Sujet&#xa0;: %2
Empreinte SHA-256&#xa0;: %3

Ne vous connectez que si vous savez qu&apos;il s&apos;agit bien du certificat de votre serveur. Faire confiance à ce certificat et se connecter&#x202f;?</translation>
    </message>
    <message>
        <source>The host key of %1 is not known yet.

Fingerprint: %2

Connect only if you know this is your server&apos;s key. Trust it and connect?</source>
        <translation>La clé d&apos;hôte de %1 n&apos;est pas encore connue.

Empreinte&#xa0;: %2

Ne vous connectez que si vous savez qu&apos;il s&apos;agit bien de la clé de votre serveur. Faire confiance à cette clé et se connecter&#x202f;?</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Serveur distant - %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>The identity of %1 has changed since you trusted it (now %2). Not connecting: someone may be impersonating the server.</source>
        <translation>L&apos;identité de %1 a changé depuis que vous l&apos;avez approuvée (désormais %2). Connexion abandonnée&#xa0;: quelqu&apos;un se fait peut-être passer pour ce serveur.</translation>
    </message>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site introuvable. Vérifiez que vous êtes connecté à Internet et que le nom d&apos;hôte est correctement orthographié.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Erreur d&apos;identification&#xa0;: le nom d&apos;utilisateur ou le mot de passe fourni est incorrect.
<byte value="xd"/>Veuillez vérifier les paramètres de votre serveur et réessayer.</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Chemin distant&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <extracomment>Upload progress: bytes sent of all bytes, speed.</extracomment>
        <translation>%1 sur %2, %3/s</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Envoi de %1...</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>ENVOI&#xa0;: %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Waiting for the connection...</source>
        <translation>En attente de la connexion...</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Envoi annulé.</translation>
    </message>
    <message>
        <source>Upload failed: %1; nothing was uploaded.</source>
        <translation>Échec de l&apos;envoi&#xa0;: %1&#x202f;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Upload failed: %1 file(s) did not arrive.</source>
        <translation>Échec de l&apos;envoi&#xa0;: %1 fichier(s) non transféré(s).</translation>
    </message>
    <message>
        <source>Upload failed: %1.</source>
        <translation>Échec de l&apos;envoi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and close the window? The part already sent is removed from the server.</source>
        <translation>Un envoi est encore en cours. L&apos;arrêter et fermer la fenêtre&#x202f;? La partie déjà envoyée sera supprimée du serveur.</translation>
    </message>
    <message>
        <source>Server folder</source>
        <translation>Dossier du serveur</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Upload Files Here</source>
        <translation>&amp;Mettre en ligne ici</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Sending the locked copies of %n protected page(s): %1</source>
        <translation>
            <numerusform>Envoi de la copie verrouillée de %n page protégée&#xa0;: %1</numerusform>
            <numerusform>Envoi des copies verrouillées de %n pages protégées&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nom d&apos;hôte du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Identifiant du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Mot de passe du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation type="vanished">Afficher au démarrage</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="vanished">Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>&amp;Show Tips on Startup</source>
        <translation>&amp;Afficher au démarrage</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Téléphone %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TwinTransparancy</name>
    <message>
        <source>Image Transparency</source>
        <translation>Transparence de l&apos;image</translation>
    </message>
    <message>
        <source>Click the Image to Select the Transparent Color</source>
        <translation>Cliquez sur l&apos;image pour choisir la couleur transparente</translation>
    </message>
    <message>
        <source>Note: Transparancy will make your files larger!</source>
        <translation>Remarque&#xa0;: la transparence augmente la taille de vos fichiers&#x202f;!</translation>
    </message>
    <message>
        <source>Transparent Color:</source>
        <translation>Couleur transparente&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No Transparency</source>
        <translation type="vanished">Aucune transparence</translation>
    </message>
    <message>
        <source>Button picture</source>
        <translation>Image du bouton</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, with Shift by ten pixels; Enter picks the colour under it.</source>
        <translation>Les touches fléchées déplacent le réticule, de dix pixels avec Maj ; Entrée choisit la couleur sous le réticule.</translation>
    </message>
    <message>
        <source>&amp;No Transparency</source>
        <translation>&amp;Aucune transparence</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2.</source>
        <translation>Réticule en %1, %2.</translation>
    </message>
</context>
<context>
    <name>UploadEngine</name>
    <message>
        <source>no movie file to send</source>
        <translation>aucun fichier d&apos;animation à envoyer</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>login incorrect</source>
        <translation>identifiants incorrects</translation>
    </message>
    <message>
        <source>not trusted</source>
        <translation>serveur non approuvé</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed</source>
        <translation>serveur non approuvé&#xa0;: l&apos;identité du serveur a changé</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>transfer failed</source>
        <translation>l&apos;envoi a échoué</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>not trusted: %1 %2</source>
        <translation>serveur non approuvé&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>host key</source>
        <translation>clé d&apos;hôte</translation>
    </message>
    <message>
        <source>certificate SHA-256</source>
        <translation>certificat SHA-256</translation>
    </message>
    <message>
        <source>not trusted: the server&apos;s identity has changed, now %1</source>
        <translation>serveur non approuvé&#xa0;: l&apos;identité du serveur a changé, désormais %1</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not on the server</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas sur le serveur</translation>
    </message>
    <message>
        <source>Trusted by the user: %1</source>
        <translation>Approuvé par l&apos;utilisateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>transfer failed: %1</source>
        <translation>l&apos;envoi a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UserChars</name>
    <message>
        <source>A link may only lead to a web page (http: or https:), an e-mail address (mailto:) or a page of the site; other kinds, such as javascript: or file:, could run in the page or reach into the visitor&apos;s computer.</source>
        <translation>Un lien ne peut mener qu&apos;à une page web (http: ou https:), à une adresse e-mail (mailto:) ou à une page du site&#x202f;; les autres types, comme javascript: ou file:, pourraient s&apos;exécuter dans la page ou atteindre l&apos;ordinateur du visiteur.</translation>
    </message>
    <message>
        <source>You cannot use the &quot;%1&quot; character.</source>
        <translation>Vous ne pouvez pas utiliser le caractère « %1 ».</translation>
    </message>
</context>
<context>
    <name>UserImport</name>
    <message>
        <source>line %1: %2%3</source>
        <translation>ligne %1&#xa0;: %2%3</translation>
    </message>
    <message>
        <source> (a link of a kind that is not allowed)</source>
        <translation> (un lien d&apos;un type non autorisé)</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source> (no user name or password)</source>
        <translation> (ni nom d&apos;utilisateur ni mot de passe)</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Default Protected Page:</source>
        <translation>Page protégée par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Applet link URL</source>
        <translation>URL du lien de l&apos;applet</translation>
    </message>
    <message>
        <source>Ne&amp;w User</source>
        <translation>Ajo&amp;uter</translation>
    </message>
    <message>
        <source>&amp;Delete User</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="vanished">Importer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected users?</source>
        <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All Files|*.*</source>
        <extracomment>File dialog filter: names, each followed by &quot;|&quot; and its file pattern, which stays as it is.</extracomment>
        <translation>Fichiers texte|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Blank lines passed over: %1.</source>
        <translation>Lignes vides ignorées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>These lines were not imported: a user name, password, link or frame with a space in it cannot be kept in the project file, a link may not run script, and a user needs a name or a password.

</source>
        <translation>Ces lignes n&apos;ont pas été importées&#xa0;: un nom d&apos;utilisateur, un mot de passe, un lien ou un cadre contenant un espace ne peut pas être conservé dans le fichier de projet, un lien ne doit pas exécuter de script, et un utilisateur a besoin d&apos;un nom ou d&apos;un mot de passe.

</translation>
    </message>
    <message>
        <source>Default protected page URL</source>
        <translation>URL de la page protégée par défaut</translation>
    </message>
    <message>
        <source>Default protected page frame</source>
        <translation>Cadre de la page protégée par défaut</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Enter or F2 edits the selected user, Delete deletes the selection.</source>
        <translation>Entrée ou F2 modifie l&apos;utilisateur sélectionné, Suppr supprime la sélection.</translation>
    </message>
    <message>
        <source>%1, goes to the default protected page</source>
        <translation>%1, va vers la page protégée par défaut</translation>
    </message>
    <message>
        <source>%1, goes to %2</source>
        <translation>%1, va vers %2</translation>
    </message>
    <message>
        <source>Lock the protected pages: only users who log in can read them</source>
        <translation>Verrouiller les pages protégées&#xa0;: seuls les utilisateurs connectés peuvent les lire</translation>
    </message>
    <message>
        <source>The protected pages are published as they are.</source>
        <translation>Les pages protégées sont publiées telles quelles.</translation>
    </message>
    <message>
        <source>The classic movie cannot unlock pages: publish the HTML5 page or play the movie with Ruffle to lock them.</source>
        <translation>Le film classique ne peut pas déverrouiller de pages&#xa0;: publiez la page HTML5 ou lisez le film avec Ruffle pour les verrouiller.</translation>
    </message>
    <message>
        <source>Save the movie first: the pages are looked for in its folder.</source>
        <translation>Enregistrez d&apos;abord le film&#xa0;: les pages sont cherchées dans son dossier.</translation>
    </message>
    <message>
        <source>No link names a page in the movie&apos;s folder yet.</source>
        <translation>Aucun lien ne désigne encore une page du dossier du film.</translation>
    </message>
    <message numerus="yes">
        <source>Locks %n page(s): %1</source>
        <translation>
            <numerusform>Verrouille %n page&#xa0;: %1</numerusform>
            <numerusform>Verrouille %n pages&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages to lock</source>
        <translation>Pages à verrouiller</translation>
    </message>
</context>
<context>
    <name>VideoFramePictureFamily</name>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the FFmpeg support for AVI videos is missing</source>
        <translation>la prise en charge des vidéos AVI par FFmpeg est absente</translation>
    </message>
    <message>
        <source>it is damaged or is not an AVI video (%1)</source>
        <translation>le fichier est endommagé ou n&apos;est pas une vidéo AVI (%1)</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its video</source>
        <translation>FFmpeg n&apos;a pas de décodeur pour sa vidéo</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>le fichier ne contient aucune vidéo</translation>
    </message>
    <message>
        <source>its video cannot be decoded (%1)</source>
        <translation>sa vidéo ne peut pas être décodée (%1)</translation>
    </message>
    <message>
        <source>no frame of its video could be decoded</source>
        <translation>aucune image de sa vidéo n&apos;a pu être décodée</translation>
    </message>
    <message>
        <source>its frames are in a pixel layout that cannot be converted</source>
        <translation>ses images utilisent une disposition de pixels qui ne peut pas être convertie</translation>
    </message>
    <message>
        <source>its first frame could not be converted</source>
        <translation>sa première image n&apos;a pas pu être convertie</translation>
    </message>
</context>
<context>
    <name>WidgetDialogs</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Ce fichier n&apos;existe pas.
Créer le fichier&#x202f;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
</TS>
