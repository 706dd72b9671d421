#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// Derived login keys kept between exports of one run, so that a second
// export, Preview or Upload of unchanged users costs no key stretching. The
// keys are as good as the passwords: they live in memory only and are never
// written anywhere. Each movie (by its file path) keeps its salt for the run,
// which is what lets its keys be found again. Thread-safe.
class DerivedKeyCache
{
public:
    // The program's one cache.
    static DerivedKeyCache &shared();

    // The salt of a movie for this run: made at the first request.
    QByteArray saltFor(const QString &movieId, int size);

    std::optional<QByteArray> find(const QByteArray &salt, int iterations, const QByteArray &loginKey) const;
    void insert(const QByteArray &salt, int iterations, const QByteArray &loginKey, const QByteArray &derivedKey);

    qsizetype size() const;
    // Forgets every key and salt.
    void clear();

private:
    static QByteArray entryKey(const QByteArray &salt, int iterations, const QByteArray &loginKey);

    // A bound on memory: past it the cache starts over (some 150 bytes an entry).
    static constexpr qsizetype kMaxEntries = 200000;

    mutable QMutex m_mutex;
    QHash<QByteArray, QByteArray> m_keys;
    QHash<QString, QByteArray> m_salts;
};
