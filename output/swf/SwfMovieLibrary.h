#pragma once

#include "MovieLibrary.h"

#include <functional>
#include <memory>

class LoginTable;

// The real movie library: encodes the movie as an uncompressed SWF 5 file.
class SwfMovieLibrary : public MovieLibrary
{
public:
    // Makes the login table of each movie (initPasswordStuff asks for a
    // fresh one): the caller decides how logins are protected.
    using LoginTableFactory = std::function<std::unique_ptr<LoginTable>()>;

    explicit SwfMovieLibrary(LoginTableFactory newLoginTable);
    ~SwfMovieLibrary() override;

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

    // The complete file as writeMovie would write it (for tests and tools).
    QByteArray movieBytes(int stageWidth, int stageHeight, int frameRate) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
