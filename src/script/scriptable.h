#pragma once

#include "core/value.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zf {

/// The program that makes a call, for the few procedures that answer through its variables or fill its arrays.
class Caller {
public:
    virtual ~Caller() = default;

    virtual Value variable(const QString& name) const = 0;
    virtual void setVariable(const QString& name, const Value& value) = 0;

    // By the argument's place in the call.
    virtual bool isNull(int argument) const = 0;
    /// These two throw Error when the argument is no array.
    virtual int arrayLength(int argument) const = 0;
    virtual void setArray(int argument, const QStringList& elements) = 0;
};

/// The arguments of a call from a program. Those left out read as empty.
class Arguments : public std::vector<Value> {
public:
    using vector::vector;
    Value operator[](size_t index) const { return index < size() ? at(index) : Value(); }
    QString text(size_t index) const { return (*this)[index].toText(); }
    int integer(size_t index) const { return (*this)[index].to<int>(); }

    /// Null when the call comes from C++.
    Caller* caller = nullptr;
};

/// May throw Error, which the program sees as an exception.
using Procedure = std::function<Value(const Arguments&)>;

/// What a program sees of an object. Names are written in lower case here, and in any case in a program.
struct Scriptable {
    struct Property {
        std::function<Value()> get;
        /// Empty when it cannot be set.
        std::function<void(const Value&)> set;
    };

    std::map<QString, Property> properties;
    std::map<QString, Procedure> methods;
    /// Objects inside this one, described when a program first asks for them.
    std::map<QString, std::function<Scriptable()>> members;
    /// Keeps alive what the others refer to.
    std::shared_ptr<void> owner;

    /// A property kept in a variable, which must outlive the program's run.
    template <class T>
    void expose(const QString& name, T& variable)
    {
        properties[name] = {[&variable] { return Value(variable); },
                            [&variable](const Value& value) { variable = value.to<T>(); }};
    }
};

/// The procedures and globals that every program can use. Each layer adds its own.
Scriptable& sharedLibrary();

/// Under this spelling and in lower case.
void registerProcedure(const QString& name, Procedure procedure);

} // namespace zf
