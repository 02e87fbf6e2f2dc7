#pragma once

#include "core/error.h"
#include "script/scriptable.h"

#include <chrono>

namespace zf {

/// The message names the file and the line.
class ScriptError : public Error {
public:
    /// The engine's reasons are English already; a reason of the host's own gives its English too.
    ScriptError(const QString& file, int line, const QString& reason, const QString& englishReason = {});

    int line() const { return line_; }
    /// The message for the English message set.
    const QString& englishMessage() const { return english_; }

private:
    int line_;
    QString english_;
};

/// Runs editable programs: JavaScript, with the shared library at hand. What one run defines, the next run on the same
/// host can use.
class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();

    void define(const QString& name, const Value& value);
    void define(const QString& name, Scriptable object);
    /// The object's properties and methods, as names of their own.
    void addGlobals(Scriptable object);

    /// The host whose program has called the procedure that asks. Throws Error when none is running.
    static ScriptHost& running();

    // The program's own variables, by their names in any case. One that it lacks is empty.
    Value global(const QString& name) const;
    void setGlobal(const QString& name, const Value& value);
    std::map<QString, Value> globals() const;
    /// Runs a function of the program, or a shared procedure, without arguments. False when there is none.
    bool call(const QString& name);

    /// The value of the last expression. Throws ScriptError when the program fails, or computes for too long.
    Value run(const QString& source, const QString& fileName = {});
    Value runFile(const QString& path);

    /// "Compiles": throws ScriptError unless the syntax is right. Nothing is run.
    static void check(const QString& source, const QString& fileName = {});

    /// Time spent waiting for the user does not count.
    static inline std::chrono::milliseconds timeLimit{5000};

private:
    class Bridge;
    std::unique_ptr<Bridge> bridge_;
};

/// UTF-8, or else Big5. Throws Error.
QString readProgram(const QString& path);
/// Nothing but line comments, as every program is until someone edits it: not worth starting a host for.
bool isEmptyProgram(const QString& source);

} // namespace zf
