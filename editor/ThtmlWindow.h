#pragma once

#include <QDialog>

class Bmovie;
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
    // modally; returns when it is closed. withRuffle: the code carries the
    // line that loads the player for browsers without Flash.
    void ShowCode(const Bmovie *movie, bool withRuffle = false);
    // The same for the HTML5 page: an iframe that shows the page.
    void ShowHtml5Code(const Bmovie *movie);

    QPlainTextEdit *htmlBox = nullptr;
    QAbstractButton *copyButton = nullptr;
    QAbstractButton *closeButton = nullptr;
    QLabel *header = nullptr;

    // Copies the whole text as plain text.
    void copyCode();

private:
    static QString movieHeader();
    static QString html5Header();
    void showText(const QString &code);
};
