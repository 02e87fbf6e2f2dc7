#pragma once

#include "data/record.h"

#include <QDate>

namespace zf {

enum class Closed { Closed = 1, Open, All };

/// The message records of the period, in date order: the caller's name and the staff code must match exactly when
/// given.
Records periodMessages(QDate from, QDate to, const QString& name, const QString& staff, Closed closed);

/// The to-do items entered in the period, ordered by the entry date as the firm writes dates, then by number.
Records periodToDos(QDate from, QDate to, const QString& handler, const QString& subject);

} // namespace zf
