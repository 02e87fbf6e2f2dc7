/*
 * Converts text between traditional and simplified characters with OpenCC; the name of the
 * configuration picks the direction.
 */
#include "platform/chinese_script.h"

#include "core/error.h"

#include <SimpleConverter.hpp>

#include <map>

namespace zf {
namespace {

QString converted(const QString& text, const std::string& configuration)
{
    static std::map<std::string, opencc::SimpleConverter> converters;
    try {
        // Each configuration is loaded on first use and then kept. One that fails to load is not
        // stored, so the next call tries it again.
        const auto& converter = converters.try_emplace(configuration, configuration).first->second;
        return QString::fromStdString(converter.Convert(text.toStdString()));
    } catch (const std::exception& error) {
        throw Error(QString("無法轉換繁簡字體: ") + error.what());
    }
}

} // namespace

QString toSimplified(const QString& text)
{
    return converted(text, "tw2s.json");
}

QString toTraditional(const QString& text)
{
    return converted(text, "s2tw.json");
}

} // namespace zf
