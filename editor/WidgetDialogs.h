#pragma once

#include "platform/UserDialogs.h"

#include <QString>

class QWidget;

// The real message boxes and file, colour and font dialogs, modal over a
// parent window.
class WidgetDialogs : public UserDialogs
{
public:
    explicit WidgetDialogs(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }

    Answer question(const QString &text, Buttons buttons) override;
    void information(const QString &text) override;
    void error(const QString &text) override;
    QString saveFileName(const FileRequest &request) override;
    QString openFileName(const FileRequest &request) override;
    QString folderName(const FolderRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;

    // "Name|*.a;*.b|Name2|*.c" to Qt's "Name (*.a *.b);;Name2 (*.c)".
    static QString qtFilter(const QString &pairs);

private:
    QString startPath(const FileRequest &request) const;

    QWidget *m_parent;
};
