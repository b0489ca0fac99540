#pragma once

#include <QList>

#include <algorithm>

// Look-ups over a table that holds one row per kind of thing (a container, an encoder, a stream
// destination), keyed by one of its columns.
namespace KindTable {

template <typename Row, typename Key>
const Row* find(const QList<Row>& rows, Key Row::*column, Key key)
{
    for (const Row& row : rows) {
        if (row.*column == key)
            return &row;
    }
    return nullptr;
}

// The rows with a positive detection order, first to last.
template <typename Row>
QList<const Row*> inDetectionOrder(const QList<Row>& rows)
{
    QList<const Row*> detected;
    for (const Row& row : rows) {
        if (row.detectionOrder > 0)
            detected.append(&row);
    }
    std::sort(detected.begin(), detected.end(),
              [](const Row* a, const Row* b) { return a->detectionOrder < b->detectionOrder; });
    return detected;
}

} // namespace KindTable
