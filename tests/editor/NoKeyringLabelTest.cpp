#include "SitesFixture.h"
#include "editor/NoKeyringLabel.h"
#include "editor/TForm4.h"
#include "editor/TserversWindow.h"
#include "editor/TwProxy.h"

#include <QLineEdit>

#include <memory>

namespace {

class NoKeyringLabelTest : public SitesFixture
{
};

// The notice shares the parent of the password box it speaks of.
void expectNoticeBeside(QWidget *window, QLineEdit *password)
{
    const auto notices = window->findChildren<NoKeyringLabel *>();
    ASSERT_EQ(notices.size(), 1) << window->metaObject()->className();
    EXPECT_EQ(notices.first()->text(), QStringLiteral("No keyring: the password is stored scrambled, not encrypted"));
    EXPECT_EQ(notices.first()->parentWidget(), password->parentWidget()) << window->metaObject()->className();
}

} // namespace

// The tests run without a keyring: every window that keeps a password says so.
TEST_F(NoKeyringLabelTest, EveryPasswordKeptBetweenRunsSaysItIsOnlyScrambled)
{
    storeProfiles({site(QStringLiteral("Home"))});
    TwProxy proxy(nullptr, dialogs);
    expectNoticeBeside(&proxy, proxy.passwordEdit);
    TserversWindow sites(dialogs, &proxy);
    expectNoticeBeside(&sites, sites.txtPassword);
    ProfileStore profiles;
    TForm4 wizard(profiles, dialogs, &proxy);
    expectNoticeBeside(&wizard, wizard.ePass);
}
