#pragma once

#include <QDialog>

class Bmovie;
class Publication;
class QPlainTextEdit;
class QAbstractButton;
class QLabel;

// The code window: shows the embed code of the movie for copying.
class ThtmlWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ThtmlWindow(QWidget *parent = nullptr);

    // Refills the box from the document as it is now and shows the window
    // modally; returns when it is closed. The code embeds what publication
    // publishes (the movie, with the line that loads the player for
    // browsers without Flash when it brings the player, or an iframe that
    // shows the HTML5 page), and the header names every file and folder of
    // it to upload.
    void ShowCode(const Bmovie *movie, const Publication &publication);

    QPlainTextEdit *htmlBox = nullptr;
    QAbstractButton *copyButton = nullptr;
    QAbstractButton *closeButton = nullptr;
    QLabel *header = nullptr;

    // Copies the whole text as plain text.
    void copyCode();

private:
    static QString movieHeader(const QString &files);
    static QString html5Header(const QString &files);
    // The files and folders to upload, for the header.
    static QString uploadList(const Publication &publication);
    void showText(const QString &code);
};
