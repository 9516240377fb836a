/*
 * Parses, reads, changes and prints JSON on top of a RapidJSON tree. Views and object handles only
 * point into the tree of a SaveDocument, so they must not outlive it or a change to what they
 * point at. Text is checked once, on parsing, and the recursive steps after that rely on its
 * limited depth.
 */
#include "progress/store/SaveDocument.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kivo {
namespace {

/// The game's own saves are four levels deep. Writing recurses, so a deeper text must not get in.
constexpr int MAX_DEPTH = 64;
constexpr int SIGNIFICANT_DIGITS = 6;

class SaveWriter final : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;

    // Hides the base writer's Double, and `Accept` finds it through the static type. A float 0.1
    // is printed as 0.1 and not as 0.10000000149; 1234567.0 becomes 1.23457e+06. 3.0 becomes 3,
    // which reads back as an int.
    bool Double(double value)
    {
        char text[32];
        const char* end = std::to_chars(text, std::end(text), std::isfinite(value) ? value : 0.0,
                                        std::chars_format::general, SIGNIFICANT_DIGITS)
                              .ptr;
        return RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
    }
};

// Stops at the limit itself, so its own recursion is bounded too. With one level left {"a":{}}
// fits, but {"a":{"b":1}} does not.
bool fitsDepth(const rapidjson::Value& value, int levelsLeft)
{
    const auto fits = [levelsLeft](const rapidjson::Value& inner) {
        return levelsLeft > 0 && fitsDepth(inner, levelsLeft - 1);
    };
    if (value.IsArray())
        return std::all_of(value.Begin(), value.End(), fits);
    if (value.IsObject())
        return std::all_of(value.MemberBegin(), value.MemberEnd(),
                           [&](const auto& member) { return fits(member.value); });
    return true;
}

// Borrows the text without copying, so the result is for lookups only. An empty view may have a
// null pointer, hence the literal.
rapidjson::Value referenceTo(std::string_view text)
{
    return rapidjson::Value(rapidjson::StringRef(text.empty() ? "" : text.data(), text.size()));
}

} // namespace

JsonView JsonView::operator[](std::string_view name) const
{
    // FindMember needs an object. Returning an absent view lets lookups be chained through missing
    // names.
    if (!isObject())
        return JsonView();
    const auto member = m_value->FindMember(referenceTo(name));
    return JsonView(member == m_value->MemberEnd() ? nullptr : &member->value);
}

float JsonView::asFloat() const
{
    const double value = isNumber() ? m_value->GetDouble() : 0;
    // The range is tested before the cast, because converting a double beyond float's range is
    // undefined. NaN fails the comparison and also gives 0.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

std::vector<JsonView> JsonView::elements() const
{
    std::vector<JsonView> elements;
    if (m_value && m_value->IsArray()) {
        for (const rapidjson::Value& element : m_value->GetArray())
            elements.emplace_back(&element);
    }
    return elements;
}

std::vector<int> JsonView::asInts() const
{
    std::vector<int> integers;
    for (const JsonView element : elements()) {
        if (element.isInt())
            integers.push_back(element.asInt());
    }
    return integers;
}

void JsonObject::remove(std::string_view name)
{
    // A text from elsewhere may hold a name more than once.
    while (m_object.RemoveMember(referenceTo(name))) {
    }
}

rapidjson::Value& JsonObject::put(std::string_view name, rapidjson::Value value)
{
    // AddMember does not look for an equal name, so the old ones must go first. The new member is
    // therefore the last one.
    remove(name);
    m_object.AddMember(copyOf(name), value, m_allocator);
    return (m_object.MemberEnd() - 1)->value;
}

rapidjson::Value JsonObject::copyOf(std::string_view text)
{
    return {text.data(), static_cast<rapidjson::SizeType>(text.size()), m_allocator};
}

std::optional<SaveDocument> SaveDocument::parse(std::string_view text)
{
    // The parser would take a zero byte for the end, and overlook what follows.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;

    SaveDocument document;
    rapidjson::Document& root = document.m_root;
    // The iterative parser keeps nesting off the call stack, which matters because the depth is
    // checked only afterwards.
    root.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (root.HasParseError() || !root.IsObject() || !fitsDepth(root, MAX_DEPTH))
        return std::nullopt;
    return document;
}

std::string SaveDocument::text() const
{
    rapidjson::StringBuffer buffer;
    SaveWriter writer(buffer);
    m_root.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace kivo
