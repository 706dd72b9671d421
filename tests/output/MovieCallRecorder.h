#pragma once

#include "output/swf/MovieLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A movie library that only writes down every call, one readable line each
// ("makeShape(Arial,73,16,[...])=5"), and hands out ids 1, 2, 3, ...
class MovieCallRecorder : public MovieLibrary
{
public:
    struct Call
    {
        QString name;
        QList<int> numbers;    // the integer arguments and lists, in order
        QList<QByteArray> texts;
        int result = 0;        // the id handed out, 0 for calls without one
        QString line;
    };

    QList<Call> calls;

    QStringList lines() const;
    QList<Call> named(const QString &name) const;
    // Every call from the first one named from (inclusive) to the first named
    // to after it (exclusive).
    QStringList linesBetween(const QString &from, const QString &to) const;

    void createMovie(int version) override;
    void setBkColor(int red, int green, int blue) override;
    int addTextBox(int x, int y, int width, int height, int flags) override;
    int addTextBoxPassword(int x, int y, int width, int height, int flags) override;
    int makeShape(const QByteArray &family, int charCode, int count, const Values &values) override;
    int makeJpeg(const QString &fileName, int width, int height, int maskLength,
                 const QByteArray &mask) override;
    void transformObject(int id, int sameId, const Placement &values) override;
    void removeObject(int id) override;
    void initPasswordStuff() override;
    void addUsePassURL(const QByteArray &loginKey, const QByteArray &url, const QByteArray &frame) override;
    int makePasswordButton(int up, int over, int down, int hit) override;
    int makeButton(int up, int over, int down, int hit, int kind, int flags, const QByteArray &text1,
                   const QByteArray &text2) override;
    void addActionStop() override;
    void showFrame() override;
    void writeMovie(const QString &fileName, int stageWidth, int stageHeight, int frameRate,
                    int flags) override;

    // Formats a list of integers as the lines show it: [1,2,3].
    static QString list(const QList<int> &values);

private:
    int record(const QString &name, const QList<int> &numbers, const QList<QByteArray> &texts,
               const QString &arguments, bool returnsId);
    int m_nextId = 1;
};
