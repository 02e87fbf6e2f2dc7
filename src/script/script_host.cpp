/*
 * Runs JavaScript in a QJSEngine and connects it with C++ objects. Bridge keeps the objects in a
 * numbered list and gives the program proxies for them; reading, setting or calling through a
 * proxy comes back to Bridge with the number and the name, and fromScript and toScript convert the
 * values. run sets the watchdog, the running host and the file name for its own duration and then
 * puts the previous ones back, so runs can nest. A host copies the shared library when it is
 * built, so procedures must be registered before that.
 */
#include "script/script_host.h"

#include "core/big5.h"
#include "core/files.h"

#include <QDir>
#include <QJSEngine>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStringDecoder>

#include <condition_variable>
#include <deque>
#include <thread>

namespace zf {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

ScriptHost* runningHost = nullptr;

/// Interrupts the engine once its time is used up.
class Watchdog {
public:
    explicit Watchdog(QJSEngine& engine) : thread_([this, &engine](std::stop_token stop) { watch(engine, stop); }) {}

    /// A procedure that takes long is waiting for the user or working; one called endlessly is not.
    template <class Call>
    auto during(Call call)
    {
        const auto start = Clock::now();
        ++calls_;
        // Runs on an exception too. A dialog open for 3 s moves the deadline by 3 s, while calls
        // of up to 20 ms are charged to the program, so an endless loop of them still runs out.
        // The deadline moves before calls_ falls; otherwise watch could see no call and the old
        // deadline.
        const auto resume = qScopeGuard([&] {
            if (const auto spent = Clock::now() - start; spent > 20ms)
                deadline_ = deadline_.load() + spent;
            --calls_;
        });
        return call();
    }

private:
    void watch(QJSEngine& engine, const std::stop_token& stop)
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        // Looks at the clock every 10 ms, but wakes at once when stop is requested, so ending a
        // run does not wait for the tick. The mutex guards no data; wait_for needs a lock.
        while (!sleep.wait_for(lock, stop, 10ms, [&] { return stop.stop_requested(); })) {
            if (calls_ == 0 && Clock::now() > deadline_.load())
                engine.setInterrupted(true);
        }
    }

    std::atomic<Clock::time_point> deadline_{Clock::now() + ScriptHost::timeLimit};
    std::atomic<int> calls_{0};
    // Declared last: the thread reads the other two fields, so it must start after them, and its
    // destructor, which stops and joins it, must run before theirs.
    std::jthread thread_;
};

Value fromScript(const QJSValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDate())
        return value.toDateTime().date();
    if (value.isNumber()) {
        // Fifteen digits are what the double really knows: 1.1 * 3 is 3.3.
        const double tidy = QString::number(value.toNumber(), 'g', 15).toDouble();
        const auto number = Decimal::parse(QString::number(tidy, 'f', QLocale::FloatingPointShortest));
        if (!number)
            throw Error("不是有效的數值: " + value.toString());
        return *number == number->truncated() ? Value(number->toInteger()) : Value(*number);
    }
    return value.isUndefined() || value.isNull() ? Value() : value.toString();
}

/// Makes a Scriptable, known by its number, look like an ordinary object.
constexpr auto wrapperSource = R"js((function (bridge) {
    return id => new Proxy({}, {
        get: (_, name) => typeof name !== 'string' ? undefined
            : bridge.isMethod(id, name) ? (...values) => bridge.call(id, name, values) : bridge.get(id, name),
        set: (_, name, value) => { bridge.set(id, name, value); return true; },
    });
}))js";

// Methods are copied once as functions. Properties become accessors, so reading or setting the
// global reaches the library at that moment. configurable lets a later addGlobals define the same
// name again; without it defineProperty would throw.
constexpr auto globalsSource = R"js((function (global, library, methods, properties) {
    for (const name of methods)
        global[name] = library[name];
    for (const name of properties)
        Object.defineProperty(global, name,
            {get: () => library[name], set: value => { library[name] = value; }, configurable: true});
}))js";

// Tries the exact name, then its lower-case form: with the keys Ask and ask, ASK finds ask. A key
// with capitals is found only as it is written. Null when neither is there.
template <class Map>
auto* lookIn(const Map& map, const QString& name)
{
    auto found = map.find(name);
    if (found == map.end())
        found = map.find(name.toLower());
    return found == map.end() ? nullptr : &found->second;
}

QStringList namesIn(const auto& map)
{
    QStringList names;
    for (const auto& [name, entry] : map)
        names << name;
    return names;
}

} // namespace

class ScriptHost::Bridge : public QObject {
    Q_OBJECT

public:
    Bridge()
    {
        // An object without a parent would pass to the engine's garbage collector in newQObject,
        // so this has to come first.
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        wrapper_ = engine.evaluate(wrapperSource).call({engine.newQObject(this)});
        addGlobals(sharedLibrary());
    }

    void addGlobals(const Scriptable& library)
    {
        engine.evaluate(globalsSource)
            .call({engine.globalObject(), toScript(library), engine.toScriptValue(namesIn(library.methods)),
                   engine.toScriptValue(namesIn(library.properties))});
    }

    QStringList ownNames() { return keys_.call({engine.globalObject()}).toVariant().toStringList(); }

    /// As the program has written it.
    QString spellingOf(const QString& name)
    {
        // An exact match wins over other spellings. With only Total defined, TOTAL gives Total; an
        // unknown name comes back unchanged, so setGlobal creates it as given.
        const QStringList names = ownNames();
        const auto found = std::ranges::find(names, name.toLower(), [](const QString& own) { return own.toLower(); });
        return found == names.end() || names.contains(name) ? name : *found;
    }

    QJSValue toScript(Scriptable object)
    {
        objects_.push_back({std::move(object)});
        return wrapper_.call({static_cast<int>(objects_.size()) - 1});
    }

    QJSValue toScript(const Value& value)
    {
        switch (value.kind()) {
        case Value::Kind::Text: return value.toText();
        case Value::Kind::Logical: return value.toLogical();
        case Value::Kind::Date:
            return value.isEmpty() ? QJSValue(QJSValue::NullValue) : engine.toScriptValue(value.toDate().startOfDay());
        default: return value.toDecimal().toDouble();
        }
    }

    class Call : public Caller {
    public:
        Call(Bridge& bridge, QJSValue arguments) : bridge_(bridge), arguments_(std::move(arguments)) {}

        // Takes the name exactly as given, unlike ScriptHost::global, which goes through
        // spellingOf.
        Value variable(const QString& name) const override { return fromScript(globals().property(name)); }
        void setVariable(const QString& name, const Value& value) override
        {
            globals().setProperty(name, bridge_.toScript(value));
        }
        bool isNull(int argument) const override { return arguments_.property(argument).isNull(); }
        int arrayLength(int argument) const override { return array(argument).property("length").toInt(); }
        void setArray(int argument, const QStringList& elements) override
        {
            // Changes the program's own array. Without the reset, putting two elements into an
            // array of five would leave the last three.
            array(argument).setProperty("length", 0);
            for (quint32 index = 0; const QString& element : elements)
                array(argument).setProperty(index++, element);
        }

    private:
        QJSValue globals() const { return bridge_.engine.globalObject(); }
        QJSValue array(int argument) const
        {
            if (!arguments_.property(argument).isArray())
                throw Error(QString("第 %1 個參數須為陣列").arg(argument + 1));
            return arguments_.property(argument);
        }

        Bridge& bridge_;
        QJSValue arguments_;
    };

    Q_INVOKABLE bool isMethod(int id, const QString& name) const { return lookIn(objects_.at(id).parts.methods, name); }

    Q_INVOKABLE QJSValue call(int id, const QString& name, const QJSValue& values)
    {
        return attempt([&] {
            // Lives on the stack for this one call; a procedure must not keep the pointer.
            Call caller(*this, values);
            Arguments arguments;
            arguments.caller = &caller;
            for (int index = 0; index < values.property("length").toInt(); ++index)
                arguments.push_back(fromScript(values.property(index)));
            const Procedure& method = *lookIn(objects_.at(id).parts.methods, name);
            return toScript(watchdog ? watchdog->during([&] { return method(arguments); }) : method(arguments));
        });
    }

    // A property is asked for afresh on each read. A member is made on its first read and kept, so
    // later reads under the same spelling give the same object. An unknown name gives undefined,
    // whereas set throws.
    Q_INVOKABLE QJSValue get(int id, const QString& name)
    {
        return attempt([&] {
            Object& object = objects_.at(id);
            if (const auto* property = lookIn(object.parts.properties, name))
                return toScript(property->get());
            const auto* member = lookIn(object.parts.members, name);
            if (member && !object.described.contains(name))
                object.described[name] = toScript((*member)());
            return object.described.value(name);
        });
    }

    Q_INVOKABLE void set(int id, const QString& name, const QJSValue& value)
    {
        attempt([&] {
            const auto* property = lookIn(objects_.at(id).parts.properties, name);
            if (!property || !property->set)
                throw Error("無法設定 " + name);
            property->set(fromScript(value));
            return QJSValue();
        });
    }

    QJSEngine engine;
    Watchdog* watchdog = nullptr;
    QString runningFile;

private:
    struct Object {
        Scriptable parts;
        QHash<QString, QJSValue> described;
    };

    /// No C++ exception may pass through the engine.
    template <class Work>
    QJSValue attempt(Work work)
    {
        // throwError raises the message inside the program, which may catch it; uncaught, it
        // leaves run as a ScriptError.
        try {
            return work();
        } catch (const std::exception& error) {
            engine.throwError(QString::fromUtf8(error.what()));
            return {};
        }
    }

    QJSValue wrapper_;
    // Fetched before a program can run, so one that replaces Object does no harm here. The stored
    // QJSValues stand after engine, which must exist before them and outlive them.
    QJSValue keys_ = engine.evaluate("Object.keys");
    // An object's number is its index, so entries are not removed while the host lives. get and
    // call hold references to an entry while the C++ code they call may add others; a deque's
    // push_back leaves those references valid.
    std::deque<Object> objects_;
};

ScriptError::ScriptError(const QString& file, int line, const QString& reason, const QString& englishReason)
    : Error(QString("%1%2: %3")
                .arg(QDir::toNativeSeparators(file), line > 0 ? QString(" 第 %1 行").arg(line) : "", reason)),
      line_(line), english_(QString("%1%2: %3")
                                .arg(QDir::toNativeSeparators(file), line > 0 ? QString(" line %1").arg(line) : "",
                                     englishReason.isEmpty() ? reason : englishReason))
{
}

ScriptHost::ScriptHost() : bridge_(std::make_unique<Bridge>()) {}

ScriptHost::~ScriptHost() = default;

void ScriptHost::define(const QString& name, const Value& value)
{
    bridge_->engine.globalObject().setProperty(name, bridge_->toScript(value));
}

void ScriptHost::define(const QString& name, Scriptable object)
{
    const QJSValue wrapped = bridge_->toScript(std::move(object));
    for (const QString& spelling : {name, name.toLower()})
        bridge_->engine.globalObject().setProperty(spelling, wrapped);
}

void ScriptHost::addGlobals(Scriptable object)
{
    bridge_->addGlobals(object);
}

ScriptHost& ScriptHost::running()
{
    if (!runningHost)
        throw Error("只能由程式呼叫");
    return *runningHost;
}

Value ScriptHost::global(const QString& name) const
{
    return fromScript(bridge_->engine.globalObject().property(bridge_->spellingOf(name)));
}

void ScriptHost::setGlobal(const QString& name, const Value& value)
{
    define(bridge_->spellingOf(name), value);
}

std::map<QString, Value> ScriptHost::globals() const
{
    std::map<QString, Value> values;
    for (const QString& name : bridge_->ownNames()) {
        // Functions, arrays and other objects are left out; a date is an object too, but converts
        // to a Value.
        if (const QJSValue value = bridge_->engine.globalObject().property(name); !value.isObject() || value.isDate())
            values[name] = fromScript(value);
    }
    return values;
}

bool ScriptHost::call(const QString& name)
{
    const QString spelling = bridge_->spellingOf(name);
    if (!bridge_->engine.globalObject().property(spelling).isCallable())
        return false;
    // Evaluating the call as source gives it run's time limit and error reports. The name is
    // copied because run takes a reference and sets runningFile itself.
    run(spelling + "()", QString(bridge_->runningFile));
    return true;
}

Value ScriptHost::run(const QString& source, const QString& fileName)
{
    QJSEngine& engine = bridge_->engine;
    QStringList trace;
    QJSValue result;
    {
        // The inner block ends the watchdog and joins its thread before isInterrupted is read.
        // Otherwise a late interrupt could arrive after the flag was cleared and stop the next
        // run.
        Watchdog watchdog(engine);
        const QScopedValueRollback watching(bridge_->watchdog, &watchdog);
        const QScopedValueRollback host(runningHost, this);
        const QScopedValueRollback file(bridge_->runningFile, fileName);
        result = engine.evaluate(source, "program", 1, &trace);
    }
    if (engine.isInterrupted()) {
        engine.setInterrupted(false);
        throw ScriptError(fileName, 0, "程式執行過久,已被中斷", "The program ran too long and was stopped");
    }
    // After "throw 5" the result is a plain number, and only the trace shows that it was thrown.
    // An object as the last value, other than a date, gives an empty Value.
    if (!result.isError() && trace.isEmpty())
        return result.isObject() && !result.isDate() ? Value() : fromScript(result);

    // A frame reads "function:line:column:file"; the innermost may be the wrapper's.
    const QStringList ownFrames = trace.filter("program");
    // In "total:12:5:program" the second field gives 12; a negative line number loses its sign.
    // Without such a frame the error's own lineNumber is used.
    const int line = ownFrames.isEmpty() ? result.property("lineNumber").toInt()
                                         : std::abs(ownFrames.first().section(u':', 1, 1).toInt());
    throw ScriptError(fileName, line, result.toString());
}

Value ScriptHost::runFile(const QString& path)
{
    return run(readProgram(path), path);
}

void ScriptHost::check(const QString& source, const QString& fileName)
{
    // The whole text is parsed before its first statement runs, and that statement ends the run.
    QJSEngine engine;
    // The prefix stays on the first line, so line numbers hold. If the text parses, the result is
    // the number 0, which is no Error; a syntax error is one.
    const QJSValue result = engine.evaluate("throw 0; " + source);
    if (result.isError())
        throw ScriptError(fileName, result.property("lineNumber").toInt(), result.toString());
}

QString readProgram(const QString& path)
{
    const QByteArray bytes = readFile(path);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // hasError speaks of what has been decoded so far, so the text is made first. Big5 bytes that
    // happen to be valid UTF-8 are read as UTF-8.
    return utf8.hasError() ? big5::decode(bytes) : text;
}

bool isEmptyProgram(const QString& source)
{
    // An empty source splits into one blank line and counts as empty; a block comment does not.
    return std::ranges::all_of(QStringView(source).split(u'\n'),
                               [](QStringView line) { return isBlank(line) || line.trimmed().startsWith(u"//"); });
}

Scriptable& sharedLibrary()
{
    static Scriptable library;
    return library;
}

void registerProcedure(const QString& name, Procedure procedure)
{
    // The lower-case entry is what lookIn falls back on. It takes a copy, so it has to come before
    // the move. Registering a name again replaces the procedure.
    sharedLibrary().methods[name.toLower()] = procedure;
    sharedLibrary().methods[name] = std::move(procedure);
}

} // namespace zf

#include "script_host.moc"
