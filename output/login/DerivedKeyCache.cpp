/*
 * Keeps a single process-wide store of derived login keys and per-movie salts, each method taking
 * one mutex. A movie's salt is drawn at random on its first request and then reused. Cached keys
 * are looked up under salt, iteration count and login key together. Past a fixed entry count, all
 * keys are dropped at once.
 */
#include "DerivedKeyCache.h"

#include <QMutexLocker>
#include <QRandomGenerator>

DerivedKeyCache &DerivedKeyCache::shared()
{
    static DerivedKeyCache cache;
    return cache;
}

QByteArray DerivedKeyCache::saltFor(const QString &movieId, int size)
{
    const QMutexLocker lock(&m_mutex);
    QByteArray &salt = m_salts[movieId];
    // A request with a different size redraws the salt, so keys stored under the old salt are
    // never found again.
    if (salt.size() != size) {
        salt.resize(size);
        QRandomGenerator::system()->generate(salt.begin(), salt.end());
    }
    return salt;
}

QByteArray DerivedKeyCache::entryKey(const QByteArray &salt, int iterations, const QByteArray &loginKey)
{
    // Salt and count have fixed sizes in front, so no two inputs share a key.
    QByteArray key;
    key.reserve(1 + salt.size() + 4 + loginKey.size());
    key.append(char(salt.size()));
    key.append(salt);
    // The count goes in as its raw in-memory bytes, giving each value the same fixed width.
    key.append(reinterpret_cast<const char *>(&iterations), sizeof iterations);
    key.append(loginKey);
    return key;
}

std::optional<QByteArray> DerivedKeyCache::find(const QByteArray &salt, int iterations,
                                                const QByteArray &loginKey) const
{
    const QMutexLocker lock(&m_mutex);
    const auto it = m_keys.constFind(entryKey(salt, iterations, loginKey));
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

void DerivedKeyCache::insert(const QByteArray &salt, int iterations, const QByteArray &loginKey,
                             const QByteArray &derivedKey)
{
    const QMutexLocker lock(&m_mutex);
    // Nothing is evicted one by one: at the bound every key goes, while salts remain.
    if (m_keys.size() >= kMaxEntries)
        m_keys.clear();
    m_keys.insert(entryKey(salt, iterations, loginKey), derivedKey);
}

qsizetype DerivedKeyCache::size() const
{
    const QMutexLocker lock(&m_mutex);
    return m_keys.size();
}

void DerivedKeyCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_keys.clear();
    m_salts.clear();
}
