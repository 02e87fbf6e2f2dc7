#pragma once

/// How users reach the maker. Each is a setting of the build.
namespace zf::maker {

extern const char* const website;
extern const char* const mail;
extern const char* const telephone;

/// A failure is told.
void visitWebsite();

} // namespace zf::maker
