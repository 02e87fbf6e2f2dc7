#pragma once

#include <QString>

namespace zf {

// Each of these asks its questions and tells the user how it went. Folders are given as typed.

/// Puts the files of `source`, and the settings, in place of the files of `target`.
void backUpFolder(const QString& source, const QString& target);
/// Puts the files of `backup` in place of those of `target`, and its settings in place of the installation's.
void restoreFolder(const QString& backup, const QString& target);

/// How the rotating backup's messages show its folder: `backup7` as it is, `backupcld` in square brackets.
enum class RootShown { Plain, Bracketed };

/// Copies data, layouts, programs and settings into the folder of the weekday. False when it stopped before copying;
/// otherwise the caller ends the program.
[[nodiscard]] bool backUpWeekday(RootShown shown = RootShown::Plain);

} // namespace zf
