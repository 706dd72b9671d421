#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class Bmovie;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

// The Image Transparency window: the author clicks a pixel of the button's
// picture and every pixel of that colour becomes transparent in the movie.
// Created once and hidden; each opening starts from the button's own point.
// Only "&Ok" keeps or sets the point: every other way of closing removes it.
class TwinTransparancy : public QDialog
{
    Q_OBJECT

public:
    enum class ClosingMode { Remove, Keep };

    explicit TwinTransparancy(QWidget *parent = nullptr);

    // Shows the picture of the movie's button with its transparent colour
    // (the colour of pixel (1, 1) when the button has none) and runs the
    // window modally.
    void openFor(Bmovie &movie);

    // A click on the picture at (x, y) in image pixels; beyond the image's
    // last column or row it is ignored.
    void imageClicked(int x, int y);

    // The keyboard's cross-hair, moved by the arrow keys while the picture
    // has the focus; Enter picks under it as a click does.
    void moveCrossHair(int dx, int dy);
    QPoint crossHair() const { return m_crossHair; }

    QPoint pickedPoint() const { return m_picked; }
    QColor pickedColor() const;
    ClosingMode closingMode() const { return m_mode; }

    QScrollArea *pictureArea = nullptr;
    QLabel *picture = nullptr;
    QFrame *colorPanel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *noTransparencyButton = nullptr;

    // Every closing ends here: by "&Ok", "No Transparency", the close box or Esc.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepPoint();
    void removePoint();
    void pick(QPoint point);
    void showPicture();

    Bmovie *m_movie = nullptr;
    QImage m_image;
    QSize m_bounds;
    QPoint m_picked;
    QPoint m_crossHair;
    QImage m_keyed; // the picture with its picked colour showing the ground
    QPoint m_pointAtOpening;
    ClosingMode m_mode = ClosingMode::Remove;
};
