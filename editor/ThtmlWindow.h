#pragma once

#include <QDialog>

class Bmovie;
class QPlainTextEdit;
class QAbstractButton;

// The code window: shows the embed code of the movie for copying.
class ThtmlWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ThtmlWindow(QWidget *parent = nullptr);

    // Refills the box from the document as it is now and shows the window
    // modally; returns when it is closed.
    void ShowCode(const Bmovie *movie);

    QPlainTextEdit *htmlBox = nullptr;
    QAbstractButton *copyButton = nullptr;
    QAbstractButton *closeButton = nullptr;

    // Copies the whole text as plain text.
    void CopyButtonClick();
};
