// Every window read as a screen reader reads it and worked as a keyboard
// user works it, in each language the editor speaks: every interactive
// control has a name, every menu item and button an access key, and no two
// of them share one where both can be reached at once.
#include "EditorFixture.h"
#include "editor/DesignSurface.h"
#include "editor/TForm4.h"
#include "editor/ThtmlWindow.h"
#include "editor/TpropertiesWindow.h"
#include "editor/TserversWindow.h"
#include "editor/TwFTP.h"
#include "editor/TwProxy.h"
#include "editor/TwTips.h"
#include "editor/TwinAbout.h"
#include "editor/TwinTransparancy.h"
#include "passObjects/MovieEdits.h"
#include "project/RecentProjects.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QSet>
#include <QStackedWidget>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const char kPassword[] = "kiwi77secret";

QChar accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" shows one ampersand
    }
    return {};
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The pages of stacks (tabs, wizard steps) a widget sits on, outermost
// first: two widgets on different pages of one stack are never reached at once.
QList<const QWidget *> pagesOf(const QWidget *widget)
{
    QList<const QWidget *> pages;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget *>(w->parentWidget()))
            pages.prepend(w);
    return pages;
}

bool reachableTogether(const QList<const QWidget *> &a, const QList<const QWidget *> &b)
{
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return a[i]->parentWidget() != b[i]->parentWidget(); // two pages of one stack never show together
    return true;
}

const QList<QAccessible::Role> kInteractive = {
    QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::List,        QAccessible::Tree,
    QAccessible::Table,      QAccessible::ListItem,     QAccessible::TreeItem,    QAccessible::MenuItem,
    QAccessible::PageTab,    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::Link,
    QAccessible::Slider,
};

class AccessibilityTest : public EditorFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QStringLiteral("en")) {
            const QString file = QStringLiteral(GW_QM_DIR "/gatewright_%1.qm").arg(language);
            ASSERT_TRUE(m_translator.load(file)) << qPrintable(file);
            QCoreApplication::installTranslator(&m_translator);
        }
        EditorFixture::SetUp();
    }

    void TearDown() override
    {
        EditorFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Menus: each item with text has an access key of its own in its menu.
    void checkMenu(const QMenu *menu)
    {
        if (menu == m_fileNamesMenu)
            return; // Open Recent lists file names, the author's own
        QMap<QChar, QStringList> owners;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            const QChar key = accessKey(action->text());
            if (key.isNull())
                m_faults << QStringLiteral("menu %1: \"%2\" has no access key").arg(menu->title(), action->text());
            else
                owners[key] << action->text();
            if (action->menu())
                checkMenu(action->menu());
        }
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            if (it.value().size() > 1)
                m_faults << QStringLiteral("menu %1: Alt+%2 for %3")
                                .arg(menu->title(), QString(it.key()), it.value().join(QStringLiteral(", ")));
    }

    // A window's buttons each have an access key; buttons, labels that lead
    // to a field and the menu bar's titles never share one where both can
    // be reached at once.
    void checkWindowKeys(QWidget *window)
    {
        struct Owner { QString text; QList<const QWidget *> pages; };
        QList<std::pair<QChar, Owner>> keys;
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            const QString text = button->text();
            if (!hasLetter(text))
                continue; // a picture-only button, named for screen readers instead
            const QChar key = accessKey(text);
            if (key.isNull())
                m_faults << QStringLiteral("%1: button \"%2\" has no access key").arg(window->windowTitle(), text);
            else
                keys.append({key, {text, pagesOf(button)}});
        }
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (const QChar key = accessKey(label->text()); !key.isNull() && label->buddy())
                keys.append({key, {label->text(), pagesOf(label)}});
        if (auto *main = qobject_cast<QMainWindow *>(window))
            for (const QAction *menu : main->menuBar()->actions())
                if (const QChar key = accessKey(menu->text()); !key.isNull())
                    keys.append({key, {menu->text(), {}}});
        for (qsizetype i = 0; i < keys.size(); ++i)
            for (qsizetype j = i + 1; j < keys.size(); ++j)
                if (keys[i].first == keys[j].first && reachableTogether(keys[i].second.pages, keys[j].second.pages))
                    m_faults << QStringLiteral("%1: Alt+%2 for \"%3\" and \"%4\"")
                                    .arg(window->windowTitle(), QString(keys[i].first), keys[i].second.text,
                                         keys[j].second.text);
    }

    // The window's accessibility tree, as a screen reader walks it.
    void checkNames(QWidget *window)
    {
        walk(QAccessible::queryAccessibleInterface(window), window->windowTitle(), 0);
    }

    void walk(QAccessibleInterface *node, const QString &where, int depth)
    {
        if (!node || depth > 40)
            return;
        const QString name = node->text(QAccessible::Name);
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            if (node->text(kind).contains(QLatin1String(kPassword)))
                m_faults << QStringLiteral("%1: a password is read out").arg(where);
        const QAccessible::Role role = node->role();
        // A combo box's drop-down list is reached through the combo box, which names it.
        const bool comboList = role == QAccessible::List && node->parent()
            && node->parent()->role() == QAccessible::ComboBox;
        // A widget that hands its focus on (a tab widget to its tabs) is not
        // itself where the reader lands.
        const QWidget *focusTaker = qobject_cast<const QWidget *>(node->object());
        const bool interactive = kInteractive.contains(role)
            || (node->state().focusable && !(focusTaker && focusTaker->focusProxy()));
        if (interactive && !comboList && role != QAccessible::ScrollBar) {
            // A field named only by the group around it is not named.
            const QWidget *widget = qobject_cast<const QWidget *>(node->object());
            const auto *group = widget ? qobject_cast<const QGroupBox *>(widget->parentWidget()) : nullptr;
            if (name.trimmed().isEmpty() || (group && role == QAccessible::EditableText && name == group->title()))
                m_faults << QStringLiteral("%1: %2 %3 has no name")
                                .arg(where, QString::number(role, 16),
                                     widget ? QString::fromLatin1(widget->metaObject()->className()) : QString());
        }
        const QString inside = name.isEmpty() ? where : where + QStringLiteral(" > ") + name;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), inside, depth + 1);
    }

    void expectNoFaults()
    {
        EXPECT_TRUE(m_faults.isEmpty()) << GetParam() << ":\n" << qPrintable(m_faults.join(QLatin1Char('\n')));
    }

    QTranslator m_translator;
    QStringList m_faults;
    const QMenu *m_fileNamesMenu = nullptr;
};

TEST_P(AccessibilityTest, MainWindowNamesEveryControlAndReadsUsersWithoutPasswords)
{
    RecentProjects::add(projects() + QStringLiteral("members.gtw"));
    userData zebra;
    zebra.useDefaultLink = true;
    zebra.userName = QStringLiteral("zebra");
    zebra.password = QString::fromLatin1(kPassword);
    MovieEdits::AddUser(*movie(), zebra);
    userData okapi = zebra;
    okapi.useDefaultLink = false;
    okapi.userName = QStringLiteral("okapi");
    okapi.link = QStringLiteral("http://example.com/o");
    okapi.frame = QStringLiteral("_top");
    MovieEdits::AddUser(*movie(), okapi);
    emit window->recentMenu->aboutToShow();
    m_fileNamesMenu = window->recentMenu;
    window->show();

    checkWindowKeys(window.get());
    for (QAction *menu : window->menuBar()->actions())
        checkMenu(menu->menu());
    checkMenu(window->SaveSubmenu);
    checkNames(window.get());
    expectNoFaults();

    // The movie tells its size, and follows it.
    const QString size = QAccessible::queryAccessibleInterface(window->designSurface)->text(QAccessible::Name);
    EXPECT_TRUE(size.contains(QStringLiteral("120")) && size.contains(QStringLiteral("100"))) << qPrintable(size);
    movie()->SetSize(150, 90);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(window->designSurface)
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("150")));

    // A user reads as name and destination.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window->userListBox);
    QStringList entries;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ListItem)
            entries << list->child(i)->text(QAccessible::Name);
    ASSERT_EQ(entries.size(), 2) << qPrintable(entries.join(u'|'));
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("zebra"))) << qPrintable(entries[0]);
    EXPECT_NE(entries[0], QStringLiteral("zebra"));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("okapi")) && entries[1].contains(QStringLiteral("example.com/o")))
        << qPrintable(entries[1]);
}

TEST_P(AccessibilityTest, EveryOtherWindow)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.emplace_back(std::make_unique<TpropertiesWindow>(window.get()));
    windows.emplace_back(std::make_unique<ThtmlWindow>(window.get()));
    windows.emplace_back(std::make_unique<TwinTransparancy>(window.get()));
    windows.emplace_back(std::make_unique<TwTips>(window.get()));
    windows.emplace_back(std::make_unique<TwinAbout>(window.get(), [](const QString &) {}));
    auto proxy = std::make_unique<TwProxy>(window.get(), dialogs);
    auto sites = std::make_unique<TserversWindow>(dialogs, proxy.get(), window.get());
    windows.emplace_back(std::make_unique<TForm4>(sites->profiles, dialogs, proxy.get(), window.get()));
    windows.emplace_back(std::make_unique<TwFTP>(window.get(), dialogs, Publication::of(*movie(), Publication::currentChoices())));
    for (auto &w : windows) {
        w->show();
        checkWindowKeys(w.get());
        checkNames(w.get());
        w->hide();
    }
    for (QWidget *w : {static_cast<QWidget *>(proxy.get()), static_cast<QWidget *>(sites.get())}) {
        w->show();
        checkWindowKeys(w);
        checkNames(w);
        w->hide();
    }
    windows.clear();
    sites.reset();
    proxy.reset();
    expectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibilityTest, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
