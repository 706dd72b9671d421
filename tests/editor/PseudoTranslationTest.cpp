// Every text a person sees goes through the translation: with a
// pseudo-translation loaded (each text accented and wrapped in ⟦ ⟧, built from
// the sources at build time), no window shows English left over.
#include "EditorFixture.h"
#include "editor/TForm4.h"
#include "editor/ThtmlWindow.h"
#include "editor/TpropertiesWindow.h"
#include "editor/TserversWindow.h"
#include "editor/TwFTP.h"
#include "output/Publication.h"
#include "editor/TwProxy.h"
#include "editor/TwTips.h"
#include "editor/TwinAbout.h"
#include "editor/TwinTransparancy.h"
#include "editor/UsersPage.h"
#include "passObjects/MovieEdits.h"
#include "platform/PrintableText.h"
#include "project/RecentProjects.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

namespace {

// Words that stay as they are in every language: the product's and its
// maker's names and address, this test's own data, link targets.
const QStringList kKeptWords = {
    QStringLiteral("Vellumark"), QStringLiteral("Flash"),  QStringLiteral("Gatewright"),
    QStringLiteral("Software"),  QStringLiteral("Quill"),  QStringLiteral("Lane"),
    QStringLiteral("Harbour"),   QStringLiteral("Town"),   QStringLiteral("HT"),
    QStringLiteral("VM"),        QStringLiteral("support"), QStringLiteral("vellumark"),
    QStringLiteral("www"),       QStringLiteral("com"),    QStringLiteral("zebra"),
    QStringLiteral("http"),      QStringLiteral("self"),   QStringLiteral("top"),
    QStringLiteral("blank"),     QStringLiteral("parent"), QStringLiteral("gtw"),
    QStringLiteral("swf"),       QStringLiteral("Ruffle"),
};

// Texts that are the same in every language: the languages of the
// Language menu, each named in itself.
const QStringList kKeptTexts = {QStringLiteral("English"),  QStringLiteral("Deutsch"),  QStringLiteral("Français"),
                                QStringLiteral("Español"),  QStringLiteral("&English"), QStringLiteral("&Deutsch"),
                                QStringLiteral("&Français"), QStringLiteral("Es&pañol")};

// The English words of a text outside its translated parts, colours and
// file paths.
QStringList englishIn(const QString &text)
{
    static const QRegularExpression translated(QStringLiteral("⟦[^⟧]*⟧"));
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
    static const QRegularExpression path(QStringLiteral("[^\\s\"]*/[^\\s\"]*"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    if (kKeptTexts.contains(text))
        return {};
    QString rest = text;
    rest.remove(translated).remove(colour).remove(path);
    QStringList words;
    for (auto match = word.globalMatch(rest); match.hasNext();) {
        const QString found = match.next().captured();
        if (!kKeptWords.contains(found))
            words << found;
    }
    return words;
}

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every text of a window and all it holds, shown now or later (hidden pages
// and labels included), each with where it was found.
class TextWalk
{
public:
    void window(QWidget *top)
    {
        add(top, QStringLiteral("window title"), top->windowTitle());
        const auto widgets = top->findChildren<QWidget *>();
        widget(top);
        for (QWidget *child : widgets)
            widget(child);
    }

    void text(const QString &where, const QString &text) { add(nullptr, where, text); }
    // Texts that are the author's own data, not the program's.
    void keep(const QStringList &texts) { m_kept += texts; }

    // "where: text [English words]" for each text with English left.
    QStringList leftovers() const { return m_leftovers; }

private:
    void widget(QWidget *w)
    {
        add(w, QStringLiteral("tool tip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, QStringLiteral("label"), plain(label->text()));
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, QStringLiteral("button"), button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add(w, QStringLiteral("group"), group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, QStringLiteral("placeholder"), edit->placeholderText());
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("list entry"), combo->itemText(i));
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, QStringLiteral("tab"), tabs->tabText(i));
        if (auto *tree = qobject_cast<QTreeWidget *>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                add(w, QStringLiteral("column"), tree->headerItem()->text(i));
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(w, QStringLiteral("menu"), menu->title());
            for (QAction *action : menu->actions())
                add(w, QStringLiteral("menu item"), action->text());
        }
    }

    void add(QWidget *w, const QString &kind, const QString &text)
    {
        if (m_kept.contains(text))
            return;
        const QStringList words = englishIn(text);
        if (words.isEmpty())
            return;
        const QString where = w ? QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                  w->objectName(), kind)
                                : kind;
        m_leftovers << QStringLiteral("%1: \"%2\" [%3]").arg(where, text, words.join(QLatin1Char(' ')));
    }

    QStringList m_leftovers;
    QStringList m_kept;
};

class PseudoTranslationTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_translator.load(QStringLiteral(GW_PSEUDO_QM))) << GW_PSEUDO_QM;
        QCoreApplication::installTranslator(&m_translator);
        EditorFixture::SetUp();
    }

    void TearDown() override
    {
        EditorFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    void expectNoEnglish(const TextWalk &walk)
    {
        EXPECT_TRUE(walk.leftovers().isEmpty()) << qPrintable(walk.leftovers().join(QLatin1Char('\n')));
    }

    QTranslator m_translator;
};

// The pseudo-translation is what the test believes it is.
TEST_F(PseudoTranslationTest, TranslatesAndTheWalkSeesEnglish)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vellumark Flash Gatewright"));
    EXPECT_TRUE(window->appearanceTabs->tabText(0).startsWith(QStringLiteral("⟦")));
    TextWalk walk;
    walk.text(QStringLiteral("sample"), QStringLiteral("⟦Ñéŵ~⟧ Project"));
    EXPECT_EQ(walk.leftovers().size(), 1);
}

TEST_F(PseudoTranslationTest, MainWindowWithEveryTabAndMenu)
{
    movie()->AddUser(QStringLiteral("zebra"), QStringLiteral("zebra"), QString(), QString(), true);
    window->RefreshControls();
    // Menus filled when they open, and an undo step named in the Edit menu.
    emit window->recentMenu->aboutToShow();
    MovieEdits::SetBackColor(*movie(), MovieColor::fromRgb(29, 59, 120));
    window->show();
    TextWalk walk;
    // The Recent menu shows file names as the author gave them, defused.
    for (const QString &path : RecentProjects::list()) {
        const QString fileName = QFileInfo(path).fileName();
        walk.keep({fileName, PrintableText::name(fileName)});
    }
    walk.window(window.get());
    expectNoEnglish(walk);
}

TEST_F(PseudoTranslationTest, EveryOtherWindow)
{
    TextWalk walk;
    TpropertiesWindow properties(window.get());
    walk.window(&properties);
    ThtmlWindow code(window.get());
    walk.window(&code);
    TwinTransparancy transparency(window.get());
    walk.window(&transparency);
    TwTips tips(window.get());
    walk.window(&tips);
    auto *about = new TwinAbout(window.get(), [](const QString &) {});
    walk.window(about);
    delete about;
    TwProxy proxy(window.get(), dialogs);
    walk.window(&proxy);
    TserversWindow sites(dialogs, &proxy, window.get());
    walk.window(&sites);
    TForm4 wizard(sites.profiles, dialogs, &proxy, window.get());
    walk.window(&wizard);
    TwFTP upload(window.get(), dialogs, Publication::of(*movie(), {}));
    walk.window(&upload);
    expectNoEnglish(walk);
}

// Messages the editor shows, its own and those of the libraries below it.
TEST_F(PseudoTranslationTest, MessageBoxes)
{
    dialogs.expectInformation().answerQuestion(UserDialogs::Answer::Cancel, UserDialogs::Buttons::YesNoCancel);
    window->dropFiles({QUrl::fromLocalFile(QStringLiteral("/a.gtw")), QUrl::fromLocalFile(QStringLiteral("/b.gtw"))},
                      false);
    QCoreApplication::processEvents(); // the refusal comes after the drop
    movie()->modified = true;
    EXPECT_FALSE(window->FormCloseQuery());

    QFile notProject(appDir.filePath(QStringLiteral("zebra.gtw")));
    ASSERT_TRUE(notProject.open(QIODevice::WriteOnly));
    notProject.write("zebra\n");
    notProject.close();
    movie()->modified = false;
    dialogs.expectError();
    window->runCommand([&] { window->OpenProject(notProject.fileName()); });

    TextWalk walk;
    for (const ScriptedDialogs::Asked &asked : dialogs.asked)
        walk.text(QStringLiteral("message"), asked.text);
    expectNoEnglish(walk);
    EXPECT_EQ(dialogs.asked.size(), 3);
}

} // namespace
