#pragma once

#include <QDialog>
#include <functional>

class QLabel;

// The about box: product, version and maker. Created for each showing and
// freed when it closes.
class TwinAbout : public QDialog
{
    Q_OBJECT

public:
    // openLink receives the maker's web address when the link label is clicked.
    explicit TwinAbout(QWidget *parent, std::function<void(const QString &)> openLink);

    static const QString makerHome;

    QLabel *versionLabel = nullptr;
    QLabel *makerLink = nullptr; // the link label

    void openMakerLink();
    void closeAbout();

private:
    std::function<void(const QString &)> m_openLink;
};
